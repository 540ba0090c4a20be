#include "bake/maps/map_painter.h"

#include <gtest/gtest.h>

#include "bake/maps/relief_colors.h"

namespace geo {
namespace {

Color PixelAt(const Picture& picture, int x, int y) {
  const std::uint8_t* p = picture.At(x, y);
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void ExpectColor(const Picture& picture, int x, int y, Color want) {
  const Color got = PixelAt(picture, x, y);
  EXPECT_NEAR(got.r, want.r, 0.01) << x << "," << y;
  EXPECT_NEAR(got.g, want.g, 0.01) << x << "," << y;
  EXPECT_NEAR(got.b, want.b, 0.01) << x << "," << y;
  EXPECT_NEAR(got.a, want.a, 0.01) << x << "," << y;
}

// A 100 × 50 picture of the window 0..20° E, 0..10° N: 5 pixels a degree.
class MapPainterTest : public testing::Test {
 protected:
  MapPainter painter{100, 50, MapProjection::Equirectangular({0, 0, 20, 10}, 100, 50)};
};

TEST_F(MapPainterTest, FillsShapesWithHolesInTheirPlace) {
  const Color red = Color::Hex(0xE04030), blue = Color::Hex(0x3060C0, 0.5f);
  painter.Fill(blue);
  // The north-west quarter, with a hole in it.
  Shape shape;
  shape.polygons.push_back(
      {{{{0, 5}, {10, 5}, {10, 10}, {0, 10}}, {{4, 6}, {6, 6}, {6, 9}, {4, 9}}}});
  painter.FillShape(shape, red);
  const Picture picture = painter.ToPicture();
  ExpectColor(picture, 5, 5, red);     // top left is north-west
  ExpectColor(picture, 95, 45, blue);  // straight alpha survives
  ExpectColor(picture, 25, 12, blue);  // the hole, at 5° E, 7.5° N
  ExpectColor(picture, 55, 5, blue);
}

TEST_F(MapPainterTest, StrokesAndClips) {
  painter.Fill(Color::White());
  painter.ClipTo(0, 0, 50, 50);
  painter.StrokeLine({{0, 5}, {20, 5}}, {.width = 3, .color = Color::Black()});
  painter.ClearClip();
  const Picture picture = painter.ToPicture();
  ExpectColor(picture, 20, 25, Color::Black());
  ExpectColor(picture, 80, 25, Color::White());  // clipped away
  ExpectColor(picture, 20, 20, Color::White());
}

TEST_F(MapPainterTest, PaintsReliefModes) {
  // West half sea at -3000 m, east half a flat 2000 m plateau.
  HeightField heights(2, 1, LonLatBox{0, 0, 20, 10});
  heights.At(0, 0) = -3000;
  heights.At(1, 0) = 2000;
  painter.PaintRelief(heights, {.shading = 1, .sea_shading = 1});
  Picture picture = painter.ToPicture();
  ExpectColor(picture, 2, 25, HypsometricColor(-3000));  // flat ground keeps its tint
  ExpectColor(picture, 97, 25, HypsometricColor(2000));

  painter.PaintRelief(heights, {.mode = ReliefOptions::Mode::LandMask});
  picture = painter.ToPicture();
  ExpectColor(picture, 2, 25, Color::Black());
  ExpectColor(picture, 97, 25, Color::White());

  painter.PaintRelief(
      heights,
      {.mode = ReliefOptions::Mode::Grey, .shading = 0, .low_metres = -3000, .high_metres = 2000});
  picture = painter.ToPicture();
  ExpectColor(picture, 2, 25, Color::Black());
  ExpectColor(picture, 97, 25, Color::White());
}

TEST(ReliefColors, ShadeFacesTheNorthWest) {
  EXPECT_FLOAT_EQ(HillShade(0, 0), 1);
  EXPECT_GT(HillShade(0.5f, 0.f), 1);  // rising to the east: faces west, lit
  EXPECT_LT(HillShade(0.f, 0.5f), 1);  // rising to the north: faces south, dark
  EXPECT_LT(HillShade(-0.5f, 0.5f), HillShade(0.5f, -0.5f));  // south-east against north-west
  // Tints: blue sea, green lowland, white peaks.
  const Color sea = HypsometricColor(-4000), low = HypsometricColor(100),
              peak = HypsometricColor(7500);
  EXPECT_GT(sea.b, sea.r);
  EXPECT_GT(low.g, low.r);
  EXPECT_GT(peak.r + peak.g + peak.b, 2.9f);
}

}  // namespace
}  // namespace geo
