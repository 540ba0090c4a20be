// Draws a card whose picture comes by URL, at 16:9, 4:3 and 20:9: once the picture has arrived,
// and once its fetch has failed, when the card keeps its placeholder. With GEO_LOADERS_SHOT set
// to a file name stem, the pictures are saved as STEM-<width>-<state>.png for a person to look at.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include "account/content/web_image.h"
#include "foundation/ui/widgets.h"
#include "loader_world.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_system.h"
#include "support/ui_painter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace geo {
namespace {

// The baked earth when the bake has run, else a picture of bands.
std::string PictureBytes() {
  if (auto earth = ReadFile("assets/Resources/Textures/Earth/Day2k.jpg")) return *earth;
  Picture bands(512, 256);
  for (int y = 0; y < bands.height; ++y) {
    for (int x = 0; x < bands.width; ++x) {
      bands.Set(x, y, y < 128 ? Color::Hex(0x3D7FCB) : Color::Hex(0x3DCB7F));
    }
  }
  return EncodeJpeg(bands);
}

class WebPictureShot : public testing::LoaderWorld, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    width_ = GetParam();
    auto opened = Window::Open({.width = width_, .height = 1080, .vsync = false});
    ASSERT_TRUE(opened) << opened.error();
    window_ = std::move(*opened);
    renderer_ = std::make_unique<Renderer>();
    renderer_->SetTarget(nullptr, window_->DrawableSize());
    world.SetScreenSize({static_cast<float>(width_), 1080});

    bytes_ = PictureBytes();
    server.routes().Get("/notice.jpg",
                        [this](const httplib::Request&, httplib::Response& response) {
                          response.set_content(bytes_, "image/jpeg");
                        });
    server.Start();

    Object& canvas = ui::MakeCanvas(world.activeScene(), "Canvas");
    ui::MakeBackdrop(canvas);
    Image& card = ui::MakePanel(canvas, "card");
    ui::Place(card.object(), ui::Anchor::Center, {1100, 760});
    Object& frame = ui::Child(card.object(), "picture");
    ui::Place(frame, ui::Anchor::Top, {1100 - 2 * theme::kGap, 540}, {0, -theme::kGap});
    // The default picture, as callers give one, until the fetched one replaces it.
    image_ = &frame.Add<RawImage>();
    image_->SetSource({.picture = std::make_shared<const Picture>(2, 1, theme::kControl)});
    image_->SetRadius(theme::kCorner / 2);
    image_->preserveAspect = true;
    image_->sourceAspect = 2;
    Text& title = ui::MakeLabel(card.object(), "title", "地球的昼半球与夜半球",
                                {.size = theme::kTitleSize, .bold = true});
    ui::Place(title.object(), ui::Anchor::Bottom, {1100 - 2 * theme::kGap, 120}, {0, theme::kGap});
    world.WakePending();
    Frame();
  }
  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  Picture Shot(const char* state) {
    Frame();
    renderer_->Clear(Color::Black());
    testing::UiPainter painter;
    painter.Paint(world.Service<UiSystem>().drawList(), width_, 1080);
    Picture shot = renderer_->ReadPixels();
    if (const char* stem = std::getenv("GEO_LOADERS_SHOT")) {
      const std::string file =
          std::string(stem) + "-" + std::to_string(width_) + "-" + state + ".png";
      stbi_write_png(file.c_str(), shot.width, shot.height, 4, shot.rgba.data(), shot.width * 4);
    }
    return shot;
  }
  // The drawn colour at (u, v) of the image's picture, counted from its top left.
  Color At(const Picture& shot, float u, float v) {
    for (const UiDraw& draw : world.Service<UiSystem>().drawList()) {
      if (draw.kind != UiDraw::Kind::Image || draw.image.picture != image_->source.picture)
        continue;
      const float x = draw.rect.x + u * draw.rect.width;
      const float y = draw.rect.y + (1 - v) * draw.rect.height;  // from the bottom
      return shot.Get(static_cast<int>(x), shot.height - 1 - static_cast<int>(y));
    }
    ADD_FAILURE() << "the picture is not drawn";
    return Color::Clear();
  }

  int width_ = 1920;
  std::string bytes_;
  RawImage* image_ = nullptr;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_P(WebPictureShot, ThePictureFillsItsFrameAndAFailureKeepsThePlaceholder) {
  const auto placeholder_picture = image_->source.picture;
  WebImage::Set(*image_, server.Url("/missing.jpg"));
  Settle();
  EXPECT_EQ(image_->source.picture, placeholder_picture);
  const Color placeholder = At(Shot("failed"), 0.5f, 0.5f);
  EXPECT_NEAR(placeholder.b, theme::kControl.b, 0.05f);

  WebImage::Set(*image_, server.Url("/notice.jpg"));
  ASSERT_TRUE(StepUntil([&] { return image_->source.picture != placeholder_picture; }));
  const auto& picture = *image_->source.picture;
  image_->sourceAspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
  // Where the earth shows the Sahara, or the bands their blue: nothing like the placeholder.
  const float u = 0.54f, v = 0.38f;
  const Color shown = At(Shot("shown"), u, v);
  const Color expected = picture.Sample(u, v);
  EXPECT_GT(std::abs(expected.r - theme::kControl.r) + std::abs(expected.b - theme::kControl.b),
            0.2f);
  EXPECT_NEAR(shown.r, expected.r, 0.1f);
  EXPECT_NEAR(shown.g, expected.g, 0.1f);
  EXPECT_NEAR(shown.b, expected.b, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Screens, WebPictureShot, ::testing::Values(1920, 1440, 2400));

}  // namespace
}  // namespace geo
