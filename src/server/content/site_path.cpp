/*
 * Rebuilds a request's path segment by segment under the site folder, refusing the whole path at
 * the first forbidden segment, and then asks the file system whether the result is a folder.
 */
#include "server/content/site_path.h"

#include <filesystem>
#include <system_error>

namespace geo {

std::optional<std::string> SitePath(std::string_view site, std::string_view request_path) {
  if (!request_path.starts_with('/')) return std::nullopt;
  std::string relative;
  std::size_t start = 1;
  while (start <= request_path.size()) {
    std::size_t end = request_path.find('/', start);
    if (end == std::string_view::npos) end = request_path.size();
    const std::string_view segment = request_path.substr(start, end - start);
    start = end + 1;
    // Doubled and trailing slashes vanish here: "/maps//china.png" gives "/maps/china.png".
    if (segment.empty()) continue;
    // The length 2 is explicit because the view would otherwise end at the NUL it has to contain.
    if (segment == "." || segment == ".." ||
        segment.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
      return std::nullopt;
    }
    relative += '/';
    relative += segment;
  }
  std::string path = std::string(site) + relative;
  std::error_code error;
  // With an error code given, a path that doesn't exist counts as no folder instead of throwing.
  if (std::filesystem::is_directory(path, error)) path += "/index.html";
  return path;
}

}  // namespace geo
