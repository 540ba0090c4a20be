#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/stage.h"

namespace geo::bake {

// A digest of what a task's result depends on: the stage's name and version, the task's name,
// its inputs' paths, sizes and modification times, and its outputs' paths. A missing input
// counts too, so that one appearing later re-runs the task.
std::uint64_t TaskDigest(const Stage& stage, const Task& task);

// Stamps live in OUT/stamps/<stage>/<task>.stamp.
std::string StampPath(const Folders& folders, const Stage& stage, const Task& task);
// Fresh when the stamp holds this digest and every output exists.
bool IsFresh(const Folders& folders, const Stage& stage, const Task& task);
// The stamp lists the task's outputs, so that those it no longer makes can be removed.
Result<> WriteStamp(const Folders& folders, const Stage& stage, const Task& task);
// Removes the outputs and stamps of the stage's tasks that are no longer planned, as when a
// content file has been deleted or renamed.
void RemoveStale(const Folders& folders, const Stage& stage, const std::vector<Task>& tasks);

}  // namespace geo::bake
