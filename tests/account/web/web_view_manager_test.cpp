#include "account/web/web_view_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "foundation/shell/shell_state.h"
#include "foundation/shell/shell_templates.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "support/http_test_server.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

using namespace std::chrono_literals;

// The manager on a 1920 × 1080 screen, over pages served from a scratch folder on loopback
// (pages opened from files have no referrers), which send the pages' messages when the test
// asks them to.
class WebViewManagerTest : public ::testing::Test {
 protected:
  WebViewManagerTest() {
    world.SetScreenSize({1920, 1080});
    RegisterShellTemplates(world);
    manager = &MakeWebViewManager(world.activeScene());
    world.WakePending();
    world.Step(1 / 60.f);
    scratch.Put("first.html",
                "<html><head><meta charset=utf-8><title>使用帮助</title></head><body>"
                "<a id=next href='second.html'>下一页</a></body></html>");
    scratch.Put("second.html",
                "<html><head><meta charset=utf-8><title>第二页</title></head><body></body></html>");
    server.routes().set_mount_point("/", scratch.root());
    server.Start();
  }
  ~WebViewManagerTest() override {
    if (manager) manager->Close();
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    AudioListener::SetVolume(1);
  }

  std::string Url(const std::string& name) { return server.Url("/" + name); }

  template <class Ready>
  bool WaitFor(Ready ready) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!ready()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world.Step(1 / 60.f);
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }
  bool TitleIs(const std::string& title) {
    return WaitFor([&] { return manager->titleText->text == title; });
  }
  // Has the open page send a message, as its links and scripts do.
  void Send(const std::string& message) {
    manager->webView->EvaluateJavaScript("location.href='geocourse://" + message + "'; 1", nullptr);
  }
  bool backShown() const { return manager->btn_GoBack->object().activeSelf(); }

  World world;
  testing::ScratchFolders scratch;
  testing::HttpTestServer server;
  WebViewManager* manager = nullptr;
};

TEST_F(WebViewManagerTest, APortraitPageMutesTheAppAndClosingRestoresLandscapeAndFullVolume) {
  AudioListener::SetVolume(0.3f);
  manager->Load(Url("first.html"), false, ScreenOrientation::Portrait);
  EXPECT_TRUE(WebViewManager::isOn);
  EXPECT_TRUE(Shell::webPageOpen);  // the back key offers no quit dialog now
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(manager->webViewCanvas->referenceResolution, (Vec2{750, 1334}));
  ASSERT_TRUE(TitleIs("使用帮助"));
  EXPECT_FALSE(backShown());  // no referrer yet

  // Following a link within the page gives it a referrer, and the back button appears.
  manager->webView->EvaluateJavaScript("document.getElementById('next').click(); 1", nullptr);
  ASSERT_TRUE(TitleIs("第二页"));
  EXPECT_TRUE(WaitFor([&] { return backShown(); }));
  manager->Back();
  ASSERT_TRUE(TitleIs("使用帮助"));

  Send("unity_close");
  ASSERT_TRUE(WaitFor([&] { return !WebViewManager::isOn; }));
  EXPECT_FALSE(manager->webView);
  EXPECT_FALSE(Shell::webPageOpen);
  EXPECT_EQ(AudioListener::volume(), 1);  // full volume, not what it was before
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(manager->webViewCanvas->referenceResolution, (Vec2{1334, 750}));
  EXPECT_FALSE(manager->toolBarPanel->activeSelf());
}

TEST_F(WebViewManagerTest, OpenUrlClosesThePageUnlessCloseSelfIsOtherThanTrue) {
  struct Case {
    std::string message;
    bool stays;
  };
  // The scheme "nosuch" is refused by the opener, so nothing leaves the test.
  const Case cases[] = {
      {"unity_openurl?url=a&scheme=nosuch&close_self=false", true},
      {"unity_openurl?url=a&scheme=nosuch&close_self=TRUE", true},
      {"unity_openurl?url=a&scheme=nosuch&close_self=true", false},
      {"unity_openurl?url=a&scheme=nosuch", false},
      {"unity_openurl?url=a", false},  // no scheme: nothing opens, the page still closes
      {"unity_unknown", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.message);
    manager->Load(Url("first.html"), false, ScreenOrientation::LandscapeLeft);
    ASSERT_TRUE(TitleIs("使用帮助"));
    int closes = 0, heard = 0;
    manager->event_Close = [&] { ++closes; };
    // Heard after the manager, which listened first.
    Connection listen = manager->webView->messageReceived.Connect(
        [&](const std::string&, const WebMessageArgs&) { ++heard; });
    Send(each.message);
    ASSERT_TRUE(WaitFor([&] { return heard > 0; }));
    EXPECT_EQ(WebViewManager::isOn, each.stays);
    EXPECT_EQ(closes, each.stays ? 0 : 1);
    manager->Close();
    EXPECT_FALSE(manager->event_Close);  // dropped after one close
  }
}

}  // namespace
}  // namespace geo
