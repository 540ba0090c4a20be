#include "platform/render/painter_2d.h"

#include <gmock/gmock.h>

#include <string>

#include "render_fixture.h"

namespace geo {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class PainterTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    painter_ = std::make_unique<Painter2D>();
    painter_->Begin(kWidth, kHeight);
  }
  void TearDown() override {
    painter_.reset();
    RenderTest::TearDown();
  }
  Picture Shot() {
    painter_->End();
    return renderer_->ReadPixels();
  }
  std::unique_ptr<Painter2D> painter_;
};

TEST_F(PainterTest, BoxLandsOnItsPixelsFromTheBottomLeft) {
  painter_->Box({10, 20, 30, 40}, {.fill = kRed});
  const Picture shot = Shot();
  EXPECT_THAT(PixelAt(shot, 10, 20), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 39, 59), IsColor(kRed, 0.01f));
  for (const auto [x, y] : {std::pair{9, 30}, {40, 30}, {20, 19}, {20, 60}}) {
    EXPECT_THAT(PixelAt(shot, x, y), IsColor(Color::Black(), 0.01f)) << x << "," << y;
  }
}

TEST_F(PainterTest, RoundedCornersBordersAndGradients) {
  // Only the top left corner is round.
  painter_->Box({10, 10, 60, 60}, {.fill = kRed,
                                   .fill_bottom = kBlue,
                                   .gradient = true,
                                   .corners = {.top_left = 20},
                                   .border_width = 3,
                                   .border_color = kGreen});
  const Picture shot = Shot();
  EXPECT_THAT(PixelAt(shot, 11, 68), IsColor(Color::Black(), 0.01f));  // cut off by the corner
  EXPECT_THAT(PixelAt(shot, 68, 68), IsColor(kGreen, 0.01f));          // square corner, border
  EXPECT_THAT(PixelAt(shot, 11, 40), IsColor(kGreen, 0.01f));          // the left border
  const Color top = PixelAt(shot, 40, 64), bottom = PixelAt(shot, 40, 15);
  EXPECT_GT(top.r, 0.8f);
  EXPECT_GT(bottom.b, 0.8f);
  // The round edge is smooth: some pixel on it is part covered.
  bool partial = false;
  for (int x = 10; x < 30; ++x) {
    const float g = PixelAt(shot, x, 70 - (x - 10)).g;
    partial |= g > 0.1f && g < 0.9f;
  }
  EXPECT_TRUE(partial);
}

// Square fills take a cheaper program of their own: they must still keep their gradient and
// their place among the rounded shapes drawn before and after them.
TEST_F(PainterTest, SquareGradientsKeepTheirColoursAndTheirPlace) {
  painter_->Box({0, 0, 60, 60}, {.fill = kRed, .corners = Corners::All(8)});
  painter_->Box({20, 0, 60, 60}, {.fill = kRed, .fill_bottom = kBlue, .gradient = true});
  painter_->Box({40, 0, 60, 60}, {.fill = kGreen, .corners = Corners::All(8)});
  const Picture shot = Shot();
  EXPECT_THAT(PixelAt(shot, 10, 30), IsColor(kRed, 0.01f));
  EXPECT_GT(PixelAt(shot, 30, 58).r, 0.9f);  // the square one's top, over the first
  EXPECT_GT(PixelAt(shot, 30, 1).b, 0.9f);   // and its bottom
  EXPECT_THAT(PixelAt(shot, 50, 30), IsColor(kGreen, 0.01f));
}

TEST_F(PainterTest, CircleClipAndOpacity) {
  painter_->PushClip({0, 0, 64, 96});
  painter_->Circle({64, 48}, 30, kRed);  // only its left half shows
  painter_->PopClip();
  painter_->PushOpacity(0.5f);
  painter_->Box({100, 10, 20, 20}, {.fill = kGreen});
  painter_->PopOpacity();
  const Picture shot = Shot();
  EXPECT_THAT(PixelAt(shot, 50, 48), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 70, 48), IsColor(Color::Black(), 0.01f));
  EXPECT_THAT(PixelAt(shot, 64 - 28, 48 + 28),
              IsColor(Color::Black(), 0.01f));  // outside the round
  EXPECT_THAT(PixelAt(shot, 110, 20), IsColor((Color{0, 0.5f, 0, 1}), 0.02f));
}

TEST_F(PainterTest, RoundedClipCutsItsCorners) {
  // Drawn in a viewport away from the window's corner, to check that the clip follows it.
  renderer_->SetViewport(20, 10, 100, 80);
  painter_->Begin(100, 80);
  painter_->PushClip({10, 10, 60, 60}, 20);
  painter_->Box({0, 0, 100, 80}, {.fill = kRed});
  painter_->PopClip();
  const Picture shot = Shot();
  EXPECT_THAT(PixelAt(shot, 40, 40), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 40, 12), IsColor(kRed, 0.01f));            // an edge's middle
  EXPECT_THAT(PixelAt(shot, 11, 11), IsColor(Color::Black(), 0.01f));  // a cut corner
  EXPECT_THAT(PixelAt(shot, 68, 68), IsColor(Color::Black(), 0.01f));
  EXPECT_THAT(PixelAt(shot, 75, 40), IsColor(Color::Black(), 0.01f));  // outside
}

TEST_F(PainterTest, RotationTurnsAboutItsPoint) {
  // A bar 60 wide and 10 high, turned a quarter about its middle, stands upright.
  painter_->PushRotation(90, {60, 40});
  painter_->Box({30, 35, 60, 10}, {.fill = kRed, .corners = {.top_left = 5}});
  painter_->PopRotation();
  const Picture shot = Shot();
  EXPECT_THAT(PixelAt(shot, 60, 65), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 60, 14), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 80, 40), IsColor(Color::Black(), 0.01f));
  // Its round corner went with it: the top left is now the bottom left.
  EXPECT_THAT(PixelAt(shot, 55, 10), IsColor(Color::Black(), 0.01f));
  EXPECT_THAT(PixelAt(shot, 64, 10), IsColor(kRed, 0.01f));
}

TEST_F(PainterTest, ImageFillsAndUvRectangle) {
  // Left half red, right half blue.
  Picture picture = Filled(4, 4, kRed);
  for (int y = 0; y < 4; ++y) {
    for (int x = 2; x < 4; ++x) Paint(picture, x, y, kBlue);
  }
  const Texture texture(picture, {.linear = false});
  painter_->Image({0, 0, 40, 40}, texture, {.fill = ImageFill::Horizontal, .amount = 0.25f});
  painter_->Image({0, 50, 40, 40}, texture, {.uv = {0.5f, 0, 1, 1}});
  painter_->Image({60, 0, 40, 40}, texture, {.fill = ImageFill::Radial, .amount = 0.25f});
  painter_->Image({60, 50, 40, 40}, texture,
                  {.fill = ImageFill::Radial, .amount = 0.25f, .clockwise = false});
  const Picture shot = Shot();
  EXPECT_THAT(PixelAt(shot, 5, 20), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 15, 20), IsColor(Color::Black(), 0.01f));
  EXPECT_THAT(PixelAt(shot, 5, 70), IsColor(kBlue, 0.01f));
  // A quarter turn clockwise from the top: the top right quarter only.
  EXPECT_THAT(PixelAt(shot, 90, 30), IsColor(kBlue, 0.01f));
  EXPECT_THAT(PixelAt(shot, 70, 30), IsColor(Color::Black(), 0.01f));
  EXPECT_THAT(PixelAt(shot, 90, 10), IsColor(Color::Black(), 0.01f));
  // Anticlockwise: the top left quarter only.
  EXPECT_THAT(PixelAt(shot, 70, 80), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 90, 80), IsColor(Color::Black(), 0.01f));
  EXPECT_THAT(PixelAt(shot, 70, 60), IsColor(Color::Black(), 0.01f));
}

TEST_F(PainterTest, AMenuOfCachedLabelsTakesFewDrawCalls) {
  for (int i = 0; i < 300; ++i) {
    const std::string key = "label " + std::to_string(i);
    if (!painter_->IsCached(key)) painter_->Cache(key, Filled(40, 12, i % 2 ? kGreen : kBlue));
  }
  for (int i = 0; i < 300; ++i) {
    const Rect item{float(i % 3) * 40, float(i / 3 % 8) * 12, 40, 12};
    painter_->Box(item, {.fill = kRed, .corners = Corners::All(4)});
    EXPECT_TRUE(painter_->DrawCached("label " + std::to_string(i), item));
  }
  const Picture shot = Shot();
  EXPECT_LE(painter_->draw_calls(), 2);
  // The last labels drawn are on top: 297 and the rest in the top row are green or blue.
  EXPECT_THAT(PixelAt(shot, 20, 6), IsColor(kBlue, 0.01f));   // label 288
  EXPECT_THAT(PixelAt(shot, 60, 6), IsColor(kGreen, 0.01f));  // label 289
  EXPECT_FALSE(painter_->DrawCached("never cached", {0, 0, 1, 1}));
}

TEST_F(PainterTest, WhenThePagesRunOutTheOldestLabelsAreForgotten) {
  // Each of these fills most of a page of its own.
  const Picture big = Filled(1000, 700, kGreen);
  for (int i = 0; i < 10; ++i) painter_->Cache("big " + std::to_string(i), big);
  EXPECT_FALSE(painter_->IsCached("big 0"));
  EXPECT_TRUE(painter_->IsCached("big 9"));
  // A picture larger than a page still fits, on a page of its own size.
  painter_->Cache("huge", Filled(2000, 10, kRed));
  EXPECT_TRUE(painter_->DrawCached("huge", {0, 0, 128, 10}));
  EXPECT_THAT(PixelAt(Shot(), 64, 5), IsColor(kRed, 0.01f));
}

TEST_F(PainterTest, NineSliceKeepsItsEdges) {
  // A 6 x 6 picture: a 2-pixel red frame around blue.
  Picture picture = Filled(6, 6, kRed);
  for (int y = 2; y < 4; ++y) {
    for (int x = 2; x < 4; ++x) Paint(picture, x, y, kBlue);
  }
  const Texture texture(picture, {.linear = false});
  painter_->NineSlice({10, 10, 100, 60}, texture, {2, 2, 2, 2}, 4);
  const Picture shot = Shot();
  EXPECT_THAT(PixelAt(shot, 13, 40), IsColor(kRed, 0.01f));  // within 8 pixels of the edge
  EXPECT_THAT(PixelAt(shot, 60, 66), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 20, 20), IsColor(kBlue, 0.01f));  // the middle stretches
  EXPECT_THAT(PixelAt(shot, 100, 60), IsColor(kBlue, 0.01f));
}

}  // namespace
}  // namespace geo
