#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace geo {

// Where an archive entry goes under `folder`: the folder joined with the entry's name, with "\"
// read as "/" (archives made on Windows) and "." and empty steps dropped. A name from outside
// cannot lead out of the folder: an absolute name, a drive letter or a ".." step is refused.
// Folder names keep no trailing "/".
Result<std::string> EntryTarget(std::string_view folder, std::string_view name);

}  // namespace geo
