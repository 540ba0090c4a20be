#include "map_data.h"

#include <filesystem>

namespace geo::test {
namespace {

// Walks up from the test program's folder to the first that holds `relative`.
std::string FindUpwards(const std::string& relative) {
  namespace fs = std::filesystem;
  for (fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();;
       folder = folder.parent_path()) {
    if (fs::exists(folder / relative)) return (folder / relative).string();
    if (folder == folder.root_path()) return relative;
  }
}

}  // namespace

std::string PackageFile(const std::string& relative) { return FindUpwards("packages/" + relative); }
std::string ContentFile(const std::string& relative) { return FindUpwards("content/" + relative); }
std::string SiteFile(const std::string& relative) { return FindUpwards("site/" + relative); }

}  // namespace geo::test
