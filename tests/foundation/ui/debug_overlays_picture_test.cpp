// Draws the frame-rate and log overlays over the course's backdrop into
// build/debug_overlays.png, for a person to look at, and checks that the picture holds the red
// figure and the log window's card.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/ui/show_fps.h"
#include "foundation/ui/show_log.h"
#include "foundation/ui/theme.h"
#include "platform/base/log.h"
#include "platform/render/painter_2d.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"
#include "support/ui_draw_painter.h"

namespace geo {
namespace {

TEST(DebugOverlaysPicture, ShowsTheFigureAndTheOpenLogWindow) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  constexpr int kWidth = 1280, kHeight = 720;
  auto window = Window::Open({.width = kWidth, .height = kHeight, .vsync = false});
  ASSERT_TRUE(window) << window.error();
  const PixelSize size = (*window)->DrawableSize();

  World world;
  world.SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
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

  {
    Renderer renderer;
    renderer.SetTarget(nullptr, size);
    renderer.Clear(Color::Black());
    Painter2D painter;
    painter.Begin(size.width, size.height);
    painter.Box(
        {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)},
        {.fill = theme::kBackdropTop, .fill_bottom = theme::kBackdropBottom, .gradient = true});
    testing::PaintUiDraws(painter, world.Service<UiSystem>().drawList());
    painter.End();
    const Picture picture = renderer.ReadPixels();
    const auto path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "debug_overlays.png";
    std::ofstream(path, std::ios::binary) << EncodePng(picture);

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
}

}  // namespace
}  // namespace geo
