#pragma once

#include <string>

#include "bake/stage.h"
#include "platform/base/result.h"

namespace geo::bake::test {

// Folders that read the installed data packages and the project's content, and write to `out`.
Folders RealFolders(const std::string& out);
// Runs the stage's tasks whose names are listed (every task when the list is empty).
Result<> RunTasks(const Stage& stage, const Folders& folders,
                  const std::vector<std::string>& names = {});
bool PackagesInstalled();

}  // namespace geo::bake::test
