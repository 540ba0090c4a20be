/*
 * Joins a page path to the content host and opens the result in the browser.
 */
#include "account/screens/content_pages.h"

#include <string>

#include "foundation/core/build_settings.h"
#include "platform/base/log.h"
#include "platform/device/opener.h"

namespace geo {

void OpenContentPage(std::string_view page) {
  const std::string url = Settings().content_host + std::string(page);
  // With an empty host the address would begin "/html/" and be refused here.
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Log::Warning("not a web address, not opened: {}", url);
    return;
  }
  if (auto opened = OpenUrl(url); !opened) Log::Warning("{}", opened.error());
}

}  // namespace geo
