#pragma once

#include <string>

#include "bake/stage.h"
#include "platform/base/result.h"

namespace geo::bake {

struct Options {
  Folders folders;
  int jobs = 0;  // 0: one for each core
  bool force = false;
  bool help = false;  // the usage was printed; nothing else to do
};

// "geocourse-bake [--packages DIR] [--content DIR] [--out DIR] [--jobs N] [--force]".
// A bad option is a failure with one line that says why.
Result<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace geo::bake
