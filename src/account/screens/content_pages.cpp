#include "account/screens/content_pages.h"

#include <optional>
#include <string>

#include "account/web/web_view_manager.h"
#include "foundation/core/build_settings.h"
#include "platform/base/log.h"
#include "platform/device/opener.h"
#include "platform/device/screen_orientation.h"
#include "platform/scene/world.h"

namespace geo {

namespace {

// The page's address, when the content host is a web address.
std::optional<std::string> PageUrl(std::string_view page) {
  const std::string url = Settings().content_host + std::string(page);
  if (url.starts_with("http://") || url.starts_with("https://")) return url;
  Log::Warning("not a web address, not opened: {}", url);
  return std::nullopt;
}

}  // namespace

void OpenContentPage(std::string_view page) {
  const auto url = PageUrl(page);
  if (!url) return;
  if (auto opened = OpenUrl(*url); !opened) Log::Warning("{}", opened.error());
}

void ShowContentPage(std::string_view page, bool portrait) {
  const auto url = PageUrl(page);
  if (!url) return;
  MakeWebViewManager(World::Current().activeScene())
      .Load(*url, false, portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
}

}  // namespace geo
