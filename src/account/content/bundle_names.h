#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace geo {

// A bundle's name as it may stand under a bundles' folder: "globe/china". Names reach us from a
// server's manifest, so one that could lead out of the folder is refused: empty, absolute, with
// an empty, "." or ".." segment, or with a NUL. Back slashes count as slashes and come back as
// slashes.
std::optional<std::string> SafeBundleName(std::string_view name);

}  // namespace geo
