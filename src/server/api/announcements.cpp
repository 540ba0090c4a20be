#include "server/api/announcements.h"

#include <fmt/core.h>

#include "platform/base/json.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

bool IsText(const Json& entry, const char* key) {
  return entry.contains(key) && entry[key].is_string();
}

// A path under the server's root: no way up, no absolute path, nothing a URL would misread.
bool IsPlainPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return false;
  for (const char c : path) {
    const bool fine = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '/' || c == '.' || c == '-' || c == '_';
    if (!fine) return false;
  }
  return true;
}

Result<Announcement> ReadEntry(const Json& entry) {
  if (!entry.is_object()) return Failure{"not an object"};
  if (!entry.contains("id") || !entry["id"].is_number_integer()) return Failure{"no integer id"};
  for (const char* key : {"title", "content", "image", "click_url"}) {
    if (!IsText(entry, key)) return Failure{fmt::format("no text \"{}\"", key)};
  }
  Announcement notice{
      .id = entry["id"].get<int>(),
      .title = entry["title"].get<std::string>(),
      .content = entry["content"].get<std::string>(),
      .image = entry["image"].get<std::string>(),
      .click_url = entry["click_url"].get<std::string>(),
  };
  if (notice.title.empty()) return Failure{"an empty title"};
  const bool url = notice.image.starts_with("http://") || notice.image.starts_with("https://");
  if (!url && !IsPlainPath(notice.image)) return Failure{"an image that is neither URL nor path"};
  return notice;
}

}  // namespace

Result<std::vector<Announcement>> LoadAnnouncements(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  const auto json = ParseJson(*text);
  if (!json) return Failure{path + ": " + json.error()};
  const Json& list = Member(*json, "announcements");
  if (!list.is_array()) return Failure{path + ": no list \"announcements\""};
  std::vector<Announcement> notices;
  for (size_t i = 0; i < list.size(); ++i) {
    auto notice = ReadEntry(list[i]);
    if (!notice)
      return Failure{fmt::format("{}: announcement {}: {}", path, i + 1, notice.error())};
    notices.push_back(std::move(*notice));
  }
  return notices;
}

}  // namespace geo
