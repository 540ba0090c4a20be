// Draws the guide over a scene into guide_bubble_short.png and guide_bubble_long.png beside the
// test program, for a person to look at, and checks that the bubble is white with dark words.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "foundation/ui/guide_manager.h"
#include "foundation/ui/guide_template.h"
#include "foundation/ui/widgets.h"
#include "platform/render/painter_2d.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/ui_system.h"
#include "support/scratch_folders.h"
#include "support/ui_painter.h"

namespace geo {
namespace {

// A stand-in for the baked mascot: a navy dial with a red north needle.
Picture Compass() {
  constexpr int kSide = 128;
  Picture picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = x + 0.5f - kSide / 2.f, dy = y + 0.5f - kSide / 2.f;
      // The dial is a disc of radius 60 about the centre (64, 64), so the corners and a 4-pixel
      // rim are never set.
      if (dx * dx + dy * dy > 60 * 60) continue;
      Color color = Color::Hex(0x22406F);
      const float across = std::abs(dx), along = std::abs(dy);
      // The needle tapers from 14 pixels each side at the centre to none 52 rows away: 26 rows out
      // it reaches 14 * (1 - 26 / 52) = 7. Rows before the centre are red.
      if (across < 14 * (1 - along / 52) && along < 52) {
        color = dy < 0 ? Color::Hex(0xF2645A) : Color::Hex(0xF4F8FF);
      }
      picture.Set(x, y, color);
    }
  }
  return picture;
}

TEST(GuidePicture, DrawsTheBubbleOverAScene) {
  // Set before Window::Open, since SDL picks its video driver when it starts; the 1 overrides a
  // value from the environment, so no display is needed.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto window = Window::Open({.width = 1920, .height = 1080, .vsync = false});
  ASSERT_TRUE(window) << window.error();
  testing::ScratchFolders scratch;
  scratch.Put("assets/Resources/Art/Compass.png", EncodePng(Compass()));
  scratch.Put("assets/Resources/Text/GuideJson.json", R"({
    "Short": ["点一点地球，看看它怎样转。", "x"],
    "Long": ["地球绕着地轴不停地自西向东旋转，叫做地球的自转。转一周大约是一天，所以我们有白天和黑夜。点一点下面的按钮，看看太阳照在哪里。", "x"]
  })");
  {
    World world;
    world.SetScreenSize({1920, 1080});
    world.RegisterScene("Lesson", [](Scene& scene) {
      Object& canvas = ui::MakeCanvas(scene, "Canvas");
      ui::MakeBackdrop(canvas);
      Image& card = ui::MakePanel(canvas, "card");
      ui::Place(card.object(), ui::Anchor::Top, {1100, 520}, {0, -140});
      Text& title = ui::MakeLabel(card.object(), "title", "地球的运动",
                                  {.size = theme::kTitleSize, .bold = true});
      ui::Fill(title.object(), 48, 0, 48, 0);
      PlaceGuide(scene);
    });
    world.LoadScene("Lesson");
    auto renderer = std::make_unique<Renderer>();
    renderer->SetTarget(nullptr, (*window)->DrawableSize());
    testing::UiPainter painter;
    for (const char* tag : {"Short", "Long"}) {
      GuideManager::Instance().SetShow(tag);
      for (int frame = 0; frame < 40; ++frame) world.Step(1 / 60.f);  // the slide is over
      // One renderer draws both tags, so without this the second picture would start on top of the
      // first.
      renderer->Clear(Color::Black());
      painter.Paint(world.Service<UiSystem>().drawList(), 1920, 1080);
      const Picture shot = renderer->ReadPixels();
      // Taken from the running program's own path, so the pictures land beside it whatever the
      // working directory is.
      const auto path =
          std::filesystem::read_symlink("/proc/self/exe").parent_path() /
          (std::string("guide_bubble_") + (tag[0] == 'S' ? "short" : "long") + ".png");
      std::ofstream(path, std::ios::binary) << EncodePng(shot);

      // Over the bubble: mostly white paper, with dark words on it.
      const Rect bubble = world.Service<UiSystem>().NodeOf(*GuideManager::Instance().panel)->pixels;
      int paper = 0, ink = 0, seen = 0;
      // The 12-pixel inset keeps the bubble's edge out of the count, and steps of 2 sample one
      // pixel in four.
      for (int y = static_cast<int>(bubble.y) + 12; y < bubble.y + bubble.height - 12; y += 2) {
        for (int x = static_cast<int>(bubble.x) + 12; x < bubble.x + bubble.width - 12; x += 2) {
          // The bubble's y counts down from the top, while the picture read back starts with the
          // bottom row: y = 0 is row 1079.
          const std::uint8_t* p = shot.At(x, shot.height - 1 - y);
          paper += p[0] > 245 && p[1] > 245 && p[2] > 245;
          // Green is not tested, so a navy such as 0x22406F (34, 64, 111) is ink as well as black.
          // Blended letter edges may count as neither.
          ink += p[0] < 90 && p[2] < 120;
          ++seen;
        }
      }
      // Both comparisons are strict, so a bubble too small to sample fails too: with seen at 0, 0
      // > 0 is false.
      EXPECT_GT(paper, seen * 3 / 4) << tag;
      EXPECT_GT(ink, seen / 100) << tag;
    }
    renderer.reset();
  }
}

}  // namespace
}  // namespace geo
