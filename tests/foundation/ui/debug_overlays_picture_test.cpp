// Draws the frame-rate and log overlays over the course's backdrop through the app's own drawing
// into build/debug_overlays.png, for a person to look at, and checks that the picture holds the
// red figure and the log window's card.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/ui/show_fps.h"
#include "foundation/ui/show_log.h"
#include "foundation/ui/theme.h"
#include "platform/base/log.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace geo {
namespace {

TEST(DebugOverlaysPicture, ShowsTheFigureAndTheOpenLogWindow) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto window = Window::Open({.width = 1280, .height = 720, .vsync = false});
  ASSERT_TRUE(window) << window.error();
  const PixelSize size = (*window)->DrawableSize();

  World world;
  world.SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
  SceneRenderer& drawing = world.Service<SceneRenderer>();
  drawing.SetWindow(window->get());
  Object& backdrop = world.activeScene().Create("Backdrop");
  backdrop.Add<Canvas>().sortingOrder = -1;
  Object& fill = world.activeScene().Create("fill", &backdrop);
  fill.MakeRect().Fill();
  Image& gradient = fill.Add<Image>();
  gradient.color = theme::kBackdropTop;
  gradient.gradient = true;
  gradient.bottomColor = theme::kBackdropBottom;

  ShowLog& log = world.activeScene().Create("log").Add<ShowLog>();
  world.WakePending();
  ShowFPS::Show();
  log.mShowLog = true;
  log.mLogWindow = {120, 130, static_cast<float>(size.width) - 500, 560};
  Log::Info("载入场景 Home");
  Log::Warning("网络连接超时：https://api.example/notice 重试 1/3");
  Log::Info("===channelID:AndroidStore");
  for (int i = 1; i <= 30; ++i) Log::Info("第 {} 行：地球自转一周约 24 小时", i);
  for (int i = 0; i < 40; ++i) world.Step(1 / 60.f);

  const auto path =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "debug_overlays.png";
  ASSERT_TRUE(drawing.SaveScreenshot(path.string()));
  const Picture picture = drawing.Screenshot();
  int red = 0;
  for (int y = 10; y < 60; ++y) {
    for (int x = 0; x < 380; ++x) {
      const Color c = picture.Get(x, y);
      red += c.r > 0.8f && c.g < 0.3f && c.b < 0.3f;
    }
  }
  EXPECT_GT(red, 200) << "the red figure at the top left";
  const Color card = picture.Get(140, 400);  // inside the window, left of its lines
  EXPECT_NEAR(card.b, theme::kCard.b, 0.08f);
}

}  // namespace
}  // namespace geo
