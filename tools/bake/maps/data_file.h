#pragma once

#include <string>

#include "platform/base/result.h"

namespace geo {

// The whole file's bytes; a failure names the path.
Result<std::string> ReadDataFile(const std::string& path);

}  // namespace geo
