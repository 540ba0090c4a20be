#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace geo {

// The text without the white space at both ends: ASCII spaces, tabs and line breaks, and the
// Unicode spaces (no-break, ideographic and the like).
std::string_view TrimSpace(std::string_view text);

// The URL may be fetched: http or https, scheme in any letter case.
bool IsWebUrl(std::string_view url);

// The name of a URL's cache file: the MD5 of the trimmed URL's UTF-8 bytes, its first 15 bytes
// as 30 lower-case hexadecimal digits, with no extension.
std::string CacheFileName(std::string_view url);

// A folder of bodies fetched by URL under the temporary cache, one file per URL holding the body
// as it came. Files are written beside and renamed into place, so one is whole or absent. Any
// thread; two writers of one URL must not overlap (the last rename wins).
class UrlCache {
 public:
  explicit UrlCache(std::string folder) : folder_(std::move(folder)) {}

  // The temporary cache + "/" + folder + "/".
  std::string BasePath() const;
  std::string Path(std::string_view url) const;
  bool Exits(std::string_view url) const;
  // Writes the body whole, making the folder; the path on success.
  Result<std::string> SaveCache(std::string_view url, std::string_view bytes) const;
  // Removes every file of the folder: true when done or when there is no folder.
  bool CleanCache() const;

 private:
  std::string folder_;
};

}  // namespace geo
