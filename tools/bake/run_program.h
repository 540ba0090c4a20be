#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace geo::bake {

// Runs a program found on PATH, with no shell, feeding it `input` and collecting what it
// prints. A non-zero exit is a failure that quotes the end of its standard error.
Result<std::string> RunProgram(const std::vector<std::string>& arguments,
                               std::string_view input = {});

}  // namespace geo::bake
