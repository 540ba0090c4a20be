#include "platform/storage/resources.h"

#include <array>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace geo {
namespace {

// The order in which a name is tried: data before pictures before sounds.
constexpr std::array<std::string_view, 9> kExtensions = {".json", ".txt", ".png", ".jpg", ".webp",
                                                         ".wav",  ".ogg", ".mp3", ".bin"};

// A name comes from our code or our content; one that climbs out of the folder is refused.
bool IsInside(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace

std::optional<std::string> FindResource(std::string_view path) {
  if (!IsInside(path)) return std::nullopt;
  const std::string stem = GetFolders().streaming_assets + "/Resources/" + std::string(path);
  // A name may give its extension: where a sound and its word timings share a stem, or for
  // a kind of file of its own (".heights").
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) &&
      FileExists(stem)) {
    return stem;
  }
  for (std::string_view extension : kExtensions) {
    std::string candidate = stem + std::string(extension);
    if (FileExists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> LoadResourceBytes(std::string_view path) {
  const auto found = FindResource(path);
  if (!found) return std::nullopt;
  auto bytes = ReadFile(*found);
  if (!bytes) {
    Log::Warning("{}", bytes.error());
    return std::nullopt;
  }
  return std::move(*bytes);
}

std::optional<std::string> LoadResourceText(std::string_view path) {
  auto bytes = LoadResourceBytes(path);
  if (!bytes) return std::nullopt;
  const std::string_view text = WithoutByteOrderMark(*bytes);
  if (text.size() != bytes->size()) return std::string(text);
  return bytes;
}

}  // namespace geo
