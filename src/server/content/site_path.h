#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace geo {

// The file under `site` that a request's path names ("/maps/china.png" → site + "/maps/china.png"),
// or nothing when the path could lead out of the folder: a "." or ".." segment, a backslash or a
// NUL. The path is already percent-decoded. A path naming a folder gives its index.html.
std::optional<std::string> SitePath(std::string_view site, std::string_view request_path);

}  // namespace geo
