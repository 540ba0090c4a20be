/*
 * Turns an archive entry's name into a path under a folder by checking it and rebuilding it step
 * by step, purely on text and without touching the disk.
 */
#include "platform/archive/entry_path.h"

#include <fmt/core.h>

#include <algorithm>

namespace geo {

Result<std::string> EntryTarget(std::string_view folder, std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  // A drive letter is refused even without a slash after it, as in "C:notes".
  const bool drive =
      path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  if (path.starts_with('/') || drive)
    return Failure{fmt::format("the entry {} names a place outside its folder", name)};

  std::string relative;
  size_t start = 0;
  // With folder "out", the name "a\./b//c" becomes "out/a/b/c". Any ".." is refused, even in
  // "a/../b", which would stay inside.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view step = std::string_view(path).substr(start, end - start);
    start = end + 1;
    if (step.empty() || step == ".") continue;
    if (step == "..") return Failure{fmt::format("the entry {} climbs out of its folder", name)};
    if (!relative.empty()) relative += '/';
    relative += step;
  }
  if (relative.empty()) return Failure{fmt::format("the entry \"{}\" names no file", name)};
  std::string target(folder);
  if (!target.empty() && target.back() != '/') target += '/';
  return target + relative;
}

}  // namespace geo
