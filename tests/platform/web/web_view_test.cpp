#include "platform/web/web_view.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "../ui/pointer_fixture.h"
#include "platform/ui/graphic.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

using namespace std::chrono_literals;

// A page engine over a panel of 800 × 600 units in the middle of the screen (pixels 80..880 by
// 120..420 at half scale). Pages are files in a scratch folder.
class WebViewTest : public PointerTest {
 protected:
  WebViewTest() {
    panel = &Box("panel", *canvas, {1600, 600});
    view = &world.activeScene().Create("manager").Add<WebView>();
    Start();
    view->SetReference(*panel);
    messages =
        view->messageReceived.Connect([this](const std::string& path, const WebMessageArgs& args) {
          got.push_back(path);
          last = args;
        });
    finished = view->pageFinished.Connect([this](int, const std::string&) { ++loads; });
  }

  std::string Page(const std::string& name, const std::string& html) {
    std::string path = scratch.root() + "/" + name;
    std::ofstream(path) << html;
    return "file://" + path;
  }

  // Steps frames in real time until the condition holds, for at most 20 seconds.
  template <class Ready>
  bool WaitFor(Ready ready) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!ready()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame();
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  testing::ScratchFolders scratch;
  Object* panel = nullptr;
  WebView* view = nullptr;
  Connection messages, finished;
  std::vector<std::string> got;
  WebMessageArgs last;
  int loads = 0;
};

TEST_F(WebViewTest, APageIsDrawnAndItsMessagesArriveDecoded) {
  view->Load(Page("a.html",
                  "<html><head><meta charset=utf-8><title>帮助</title></head>"
                  "<body style='background:#14305C'><script>"
                  "setTimeout(()=>{location.href='geocourse://unity_openurl?url=example.cn%2Fa%20b"
                  "&scheme=https&close_self=false'},200)</script></body></html>"));
  ASSERT_TRUE(WaitFor([&] { return !got.empty(); })) << "no message from the page";
  EXPECT_EQ(got[0], "unity_openurl");
  EXPECT_EQ(last.at("url"), "example.cn/a b");
  EXPECT_EQ(last.at("scheme"), "https");
  EXPECT_EQ(last.at("close_self"), "false");
  // The message did not navigate away, and the page reached the screen.
  EXPECT_NE(view->url().find("a.html"), std::string::npos);
  // The engine may show a blank page before the styled one: wait for the page's own blue.
  const ImageSource& shown = panel->Find("WebViewSurface")->Get<RawImage>()->source;
  ASSERT_TRUE(WaitFor([&] {
    return shown.picture && std::abs(shown.picture->Get(400, 150).b - 0x5C / 255.f) < 0.02f;
  })) << "the page's picture never showed its background";
  EXPECT_EQ(shown.picture->width, 800);  // the panel's pixels: pages are drawn sharp
  const Color middle = shown.picture->Get(400, 150);
  EXPECT_NEAR(middle.b, 0x5C / 255.f, 0.02f);  // the page's own background, not a blank
  EXPECT_EQ(middle.a, 1);

  std::string title;
  view->EvaluateJavaScript("document.title;", [&](std::string text) { title = std::move(text); });
  ASSERT_TRUE(WaitFor([&] { return !title.empty(); }));
  EXPECT_EQ(title, "帮助");
}

TEST_F(WebViewTest, ATapOnTheSurfaceReachesTheLinkUnderIt) {
  // A link covering the whole page: a tap in the panel's middle follows it.
  view->Load(Page("b.html",
                  "<html><body style='margin:0'><a href='geocourse://unity_close' "
                  "style='display:block;width:100vw;height:100vh'>x</a></body></html>"));
  ASSERT_TRUE(WaitFor([&] { return loads > 0 && view->frames() > 0; }));
  Tap({480, 270});
  ASSERT_TRUE(WaitFor([&] { return !got.empty(); }));
  EXPECT_EQ(got[0], "unity_close");
  EXPECT_TRUE(last.empty());
}

}  // namespace
}  // namespace geo
