#pragma once

#include <string>
#include <vector>

#include "platform/base/result.h"

namespace geo {

// One announcement as the home screen's panel shows it: a picture card with an optional
// description and link.
struct Announcement {
  int id = 0;
  std::string title;
  std::string content;    // the description; may be empty
  std::string image;      // a path on this server, as "notices/welcome.png", or a full URL
  std::string click_url;  // may be empty
};

// Reads {"announcements": [{"id", "title", "content", "image", "click_url"}, ...]}, in display
// order. A failure names the file and the entry.
Result<std::vector<Announcement>> LoadAnnouncements(const std::string& path);

}  // namespace geo
