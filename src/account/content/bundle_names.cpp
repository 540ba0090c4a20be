/*
 * Checks a bundle name one segment at a time, refusing it at the first bad one.
 */
#include "account/content/bundle_names.h"

#include <algorithm>

namespace geo {

std::optional<std::string> SafeBundleName(std::string_view name) {
  std::string clean(name);
  std::replace(clean.begin(), clean.end(), '\\', '/');
  if (clean.empty() || clean.find('\0') != std::string::npos) return std::nullopt;
  size_t start = 0;
  // The "<=" catches a trailing slash: for "a/" start reaches 2, the size, and the empty last
  // segment is refused.
  while (start <= clean.size()) {
    const size_t end = std::min(clean.find('/', start), clean.size());
    const std::string_view segment = std::string_view(clean).substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
    start = end + 1;
  }
  return clean;
}

}  // namespace geo
