// Draws the demo carousel at 1920 x 1080, at rest and in the middle of a drag. With
// GEO_CAROUSEL_SHOT set to a file name stem, the pictures are saved as STEM-rest.png and
// STEM-drag.png, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/ui/demo_carousel.h"
#include "foundation/ui/widgets.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"
#include "support/ui_painter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace geo {
namespace {

class DemoCarouselPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto opened = Window::Open({.width = 1920, .height = 1080, .vsync = false});
    ASSERT_TRUE(opened) << opened.error();
    window_ = std::move(*opened);
    renderer_ = std::make_unique<Renderer>();
    renderer_->SetTarget(nullptr, window_->DrawableSize());
    world_.SetScreenSize({1920, 1080});
    Object& canvas = ui::MakeCanvas(world_.activeScene(), "Canvas");
    ui::MakeBackdrop(canvas);
    ui::BuildDemoCarousel(canvas);
    world_.WakePending();
    world_.Step(1 / 60.f);
  }
  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }
  Picture Shot(const char* name) {
    renderer_->Clear(Color::Black());
    testing::UiPainter painter;
    painter.Paint(world_.Service<UiSystem>().drawList(), 1920, 1080);
    Picture shot = renderer_->ReadPixels();
    if (const char* stem = std::getenv("GEO_CAROUSEL_SHOT")) {
      const std::string file = std::string(stem) + "-" + name + ".png";
      stbi_write_png(file.c_str(), shot.width, shot.height, 4, shot.rgba.data(), shot.width * 4);
    }
    return shot;
  }
  // Pixels from the bottom left, as the UI counts them; the shot's rows run from the top.
  static int Brightness(const Picture& shot, int x, int y) {
    const std::uint8_t* p = shot.At(x, shot.height - 1 - y);
    return p[0] + p[1] + p[2];
  }
  void Send(WindowEvent::Type type, Vec2 at) {
    world_.input().Feed({.type = type, .position = at});
    world_.Step(1 / 60.f);
  }

  World world_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(DemoCarouselPictureTest, TheCentreCardStandsOutAndOuterCardsFade) {
  const Picture rest = Shot("rest");
  // Inside the centre card, the next card and the outermost one, away from their titles.
  const int centre = Brightness(rest, 960, 700), near = Brightness(rest, 1260, 650),
            far = Brightness(rest, 1500, 620);
  EXPECT_GT(centre, near);
  EXPECT_GT(near, far);
  EXPECT_GT(Brightness(rest, 960, 540 + 226), 400);  // the accent ring over the centre card

  Send(WindowEvent::Type::MouseMove, {960, 540});
  Send(WindowEvent::Type::MouseDown, {960, 540});
  Send(WindowEvent::Type::MouseMove, {860, 540});
  const Picture drag = Shot("drag");
  EXPECT_LT(Brightness(drag, 960, 540 + 226), 400);  // no ring while the row moves
}

}  // namespace
}  // namespace geo
