/*
 * Turns URLs into cache file paths and keeps fetched bodies under them. Trimming is part of the
 * naming, so a URL with stray white space at its ends finds the same file as the bare one. No
 * index is kept: whether a URL is cached is asked of the file system each time, and paths are
 * rebuilt on each call.
 */
#include "account/content/url_cache.h"

#include <array>
#include <cctype>

#include "platform/base/digest.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace geo {
namespace {

// The UTF-8 forms of the Unicode white space beyond ASCII.
constexpr std::array<std::string_view, 19> kUnicodeSpaces = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of the white space that the text starts (or, with from_end, ends) with.
size_t SpaceAt(std::string_view text, bool from_end) {
  // The result is in bytes, not characters: 1 for a tab, 2 for U+00A0, 3 for U+3000. Zero ends the
  // loops in TrimSpace, for empty text too.
  if (text.empty()) return 0;
  if (IsAsciiSpace(from_end ? text.back() : text.front())) return 1;
  for (std::string_view space : kUnicodeSpaces) {
    if (from_end ? text.ends_with(space) : text.starts_with(space)) return space.size();
  }
  return 0;
}

}  // namespace

// Returns a view into the caller's text, which must outlive it.
std::string_view TrimSpace(std::string_view text) {
  while (size_t n = SpaceAt(text, false)) text.remove_prefix(n);
  while (size_t n = SpaceAt(text, true)) text.remove_suffix(n);
  return text;
}

bool IsWebUrl(std::string_view url) {
  auto starts = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      // tolower is undefined for negative char values, hence the cast. Only the URL's letters are
      // lowered, so the scheme passed in must be lower case.
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}

std::string CacheFileName(std::string_view url) { return Md5Hex(TrimSpace(url)).substr(0, 30); }

std::string UrlCache::BasePath() const {
  return GetFolders().temporary_cache + "/" + folder_ + "/";
}

std::string UrlCache::Path(std::string_view url) const { return BasePath() + CacheFileName(url); }

bool UrlCache::Exits(std::string_view url) const { return FileExists(Path(url)); }

Result<std::string> UrlCache::SaveCache(std::string_view url, std::string_view bytes) const {
  std::string path = Path(url);
  if (Result<void> written = WriteFileAtomic(path, bytes); !written) {
    return Failure{written.error()};
  }
  return path;
}

bool UrlCache::CleanCache() const {
  const std::string base = BasePath();
  if (!FolderExists(base)) return true;
  auto entries = ListFolder(base);
  if (!entries) {
    Log::Warning("{}", entries.error());
    return false;
  }
  bool all = true;
  for (const FolderEntry& entry : *entries) {
    if (entry.is_folder) continue;
    // A failed removal is remembered but doesn't end the loop, so the other files still go.
    if (Result<void> removed = RemoveFile(base + entry.name); !removed) {
      Log::Warning("{}", removed.error());
      all = false;
    }
  }
  return all;
}

}  // namespace geo
