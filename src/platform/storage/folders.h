#pragma once

#include <string>

namespace geo {

// The three folders that the app reads and writes, without a trailing slash. The app sets them
// once at start, before any scene runs; tests set them to scratch folders.
struct Folders {
  std::string streaming_assets;  // read-only: what the bake made (build/assets)
  std::string persistent_data;   // writable, kept: user record, preferences, downloads
  std::string temporary_cache;   // writable, may be emptied: pictures and sounds by URL
};

void SetFolders(Folders folders);
const Folders& GetFolders();

}  // namespace geo
