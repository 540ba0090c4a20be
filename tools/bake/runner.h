#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/stage.h"

namespace geo::bake {

struct RunOptions {
  int jobs = 0;                                 // worker threads; 0 takes one for each core
  bool force = false;                           // run every task, fresh or not
  std::function<void(std::string_view)> print;  // progress lines; none when empty
};

struct RunReport {
  int ran = 0;                         // tasks that ran and succeeded
  int skipped = 0;                     // tasks that were fresh
  std::vector<std::string> failures;   // "<stage>: <what and where>", one for each failed task
  std::vector<std::string> ran_tasks;  // "<stage>/<task>" in the order they finished
};

// Plans every stage, removes what its vanished tasks made, then runs the tasks that are not
// fresh on a pool of threads. A failed task
// leaves no stamp, so it runs again next time; the others go on.
RunReport RunStages(const std::vector<Stage>& stages, const Folders& folders,
                    const RunOptions& options);

}  // namespace geo::bake
