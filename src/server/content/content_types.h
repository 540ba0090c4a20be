#pragma once

#include <string_view>

namespace geo {

// The Content-Type for a file name, by its extension in any case; "application/octet-stream" for
// one not listed.
std::string_view ContentTypeOf(std::string_view file_name);

}  // namespace geo
