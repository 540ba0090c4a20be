/*
 * Holds the process's one set of folder paths. Setting replaces all three, and a reference handed
 * out earlier then shows the new values; no lock guards them, so they must be set before other
 * threads read.
 */
#include "platform/storage/folders.h"

#include <utility>

namespace geo {
namespace {

Folders& TheFolders() {
  static Folders folders;
  return folders;
}

// Joined paths are written with one slash.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // "/data//" becomes "/data", while "/" and an empty path stay as they are.
  return path;
}

}  // namespace

void SetFolders(Folders folders) {
  TheFolders() = {.streaming_assets = WithoutTrailingSlash(std::move(folders.streaming_assets)),
                  .persistent_data = WithoutTrailingSlash(std::move(folders.persistent_data)),
                  .temporary_cache = WithoutTrailingSlash(std::move(folders.temporary_cache))};
}

const Folders& GetFolders() { return TheFolders(); }

}  // namespace geo
