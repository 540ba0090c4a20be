#pragma once

#include <cstdint>
#include <string>

namespace geo {

// File routines of the content downloads. Any thread, except ClearFile: main thread.
struct ResUtility {
  // The archive's file entries: those whose names do not end in "/". 0 for a missing or
  // unreadable archive; an entry that cannot be read ends the count.
  static int GetZipFileCount(const std::string& zipPath);
  // Bytes of a file, or of every file below a folder; 0 for anything else.
  static std::int64_t CalculateSize(const std::string& path);
  // Removes the folder with everything below it (logged when that fails), then forgets the
  // installed content's version: the preference "assetVersion".
  static void ClearFile(const std::string& filePath);
};

}  // namespace geo
