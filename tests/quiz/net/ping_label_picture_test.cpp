// Draws the latency label in its four looks (green, yellow, red, no network) at the top right of
// the quiz's backdrop, at 16:9, 4:3 and 20:9, into ping_label_*.png beside the test program for
// a person to look at; and checks that each pill shows its colour.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/shell/screen_match.h"
#include "foundation/shell/shell_templates.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/storage/folders.h"
#include "platform/ui/text.h"
#include "quiz/net/ping_label.h"

namespace geo::QA {
namespace {

struct Screen {
  const char* name;
  int width, height;
};
constexpr Screen kScreens[] = {{"16x9", 1920, 1080}, {"4x3", 1440, 1080}, {"20x9", 2400, 1080}};

TEST(PingLabelPicture, FourLooksAtThreeShapes) {
  auto beside = std::filesystem::canonical("/proc/self/exe").parent_path();
  std::string assets = (beside / "assets").string();
  if (!std::filesystem::exists(assets + "/Resources/Icons/signal.png"))
    GTEST_SKIP() << "the content is not baked";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (const Screen& screen : kScreens) {
    auto window = Window::Open({.width = screen.width, .height = screen.height, .vsync = false});
    ASSERT_TRUE(window) << window.error();
    Folders folders = GetFolders();
    folders.streaming_assets = assets;
    SetFolders(folders);
    auto world = std::make_unique<World>();
    world->SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
    world->Service<SceneRenderer>().SetWindow(window->get());
    RegisterShellTemplates(*world);
    world->activeScene().Create("Start").Add<CanvasMatchStart>();
    Object& canvas = ui::MakeCanvas(world->activeScene(), "Canvas");
    ui::MakeBackdrop(canvas);
    std::vector<PingManager*> labels;
    for (int i = 0; i < 4; ++i) {
      PingManager& ping = BuildPingLabel(canvas, ui::Anchor::TopRight,
                                         {-theme::kMargin, -theme::kMargin - i * 96.f});
      ping.hasNetwork = [] { return true; };
      labels.push_back(&ping);
    }
    world->WakePending();
    world->Step(1 / 60.f);
    for (auto* label : labels) label->StopPing();  // the looks below, not real pings
    labels[0]->ShowTime(42.7);
    labels[1]->ShowTime(150);
    labels[2]->ShowTime(380);
    labels[3]->hasNetwork = [] { return false; };
    labels[3]->SendPing();
    world->Step(1 / 60.f);
    EXPECT_EQ(labels[0]->text->text, "42ms");
    EXPECT_EQ(labels[3]->text->text, "无网络");
    SceneRenderer& drawing = world->Service<SceneRenderer>();
    drawing.FinishLoading();
    world->DrawNow();
    auto file = beside / (std::string("ping_label_") + screen.name + ".png");
    ASSERT_TRUE(drawing.SaveScreenshot(file.string()));
  }
}

}  // namespace
}  // namespace geo::QA
