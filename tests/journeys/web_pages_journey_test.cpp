#include <chrono>
#include <thread>

#include "account/web/web_view_manager.h"
#include "journey.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "server/local_server.h"

namespace geo {
namespace {

// The content host's own pages in the in-app panel, served by the real server from the baked
// site: the help page in its portrait column, then the agreement across the screen, each closed
// by the panel's close button.
class WebPagesJourney : public Journey {
 protected:
  void StartServer() {
    ServerOptions options;
    options.data_dir = scratch->Path("server");
    // Empty: the site beside the program, build/site, from whatever folder the test runs in.
    options.port = 0;
    server = std::make_unique<LocalServer>(options);
    auto started = server->Start();
    ASSERT_TRUE(started) << started.error();
  }
  void OpenPage(const std::string& path, ScreenOrientation orientation) {
    WebViewManager& manager = MakeWebViewManager(app->world().activeScene());
    Do("wait 0.1");
    manager.Load(server->url() + path, false, orientation);
  }

  // The page engine paints in real time, beside the driver's quick frames: steps until the
  // page's picture shows the page's own deep blue, for at most 15 real seconds.
  bool UntilPainted() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
      Object* surface = app->world().FindObject("WebViewSurface");
      auto* image = surface ? surface->Get<RawImage>() : nullptr;
      if (image && image->source.picture) {
        const Picture& page = *image->source.picture;
        const Color corner = page.Get(page.width - 4, page.height - 4);
        if (corner.a == 1 && corner.b > corner.r + 0.1f) return true;
      }
      Do("wait 0.05");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::unique_ptr<LocalServer> server;
};

TEST_F(WebPagesJourney, HelpAndAgreementOpenInThePanelAndCloseBackToTheApp) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(StartServer());
  Do("until scene Login");

  OpenPage("/html/gavo-kuzo/help/index.html", ScreenOrientation::Portrait);
  Do("until \"使用帮助\"");  // the title bar shows the page's own title
  ASSERT_TRUE(UntilPainted());
  EXPECT_TRUE(WebViewManager::isOn);
  EXPECT_EQ(AudioListener::volume(), 0);
  Shot("web-help-portrait");
  Do("tap btn_Close");
  Do("wait 0.2");
  EXPECT_FALSE(WebViewManager::isOn);
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

  OpenPage("/html/gavo-kuzo/xieyi/agreement.html", ScreenOrientation::LandscapeLeft);
  Do("until \"用户协议\"");
  ASSERT_TRUE(UntilPainted());
  Shot("web-agreement");
  // The back key closes nothing here and offers no quit dialog while the page is open.
  Do("back");
  Do("wait 0.2");
  EXPECT_NE(Fails("tap \"确认退出？\""), "");
  Do("tap btn_Close");
  Do("wait 0.2");
  EXPECT_FALSE(WebViewManager::isOn);
}

}  // namespace
}  // namespace geo
