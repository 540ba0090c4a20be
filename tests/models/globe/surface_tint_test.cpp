// The globe's tints: country outlines filled into lon/lat cells, a mask coloured with its coast,
// and layers laid over the sphere's picture.

#include "models/globe/surface_tint.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(SurfaceTint, OutlinesFillTheirCellsAcrossTheDateLineAndLeaveTheirLakes) {
  // Ten degrees either side of the date line, written past 180° as the baked rings are, with a
  // lake in the middle of its eastern half.
  AtlasCountry country;
  country.polygons = {
      {{{170, -10}, {190, -10}, {190, 10}, {170, 10}}, {{182, -2}, {186, -2}, {186, 2}, {182, 2}}}};
  const CoverMask mask = CountriesMask({&country}, 360, 180);  // a degree a cell
  auto covered = [&](float lon, float lat) {
    return mask.covered(static_cast<int>(lon + 180), static_cast<int>(90 - lat));
  };
  EXPECT_TRUE(covered(175.5f, 0.5f));
  EXPECT_TRUE(covered(-171.5f, 0.5f));  // the part beyond 180°, wrapped to the west
  EXPECT_TRUE(covered(-175.5f, 5.5f));
  EXPECT_FALSE(covered(-175.5f, 0.5f));  // the lake
  EXPECT_FALSE(covered(-169.5f, 0.5f));
  EXPECT_FALSE(covered(0.5f, 0.5f));
  EXPECT_FALSE(covered(175.5f, 10.5f));
  EXPECT_EQ(mask.count(), 20u * 20 - 4 * 4);
}

TEST(SurfaceTint, AMaskIsColouredWithItsCoastAndClearElsewhere) {
  CoverMask mask(8, 4);
  for (int y = 0; y < 3; ++y) {
    for (int x = 2; x < 5; ++x) mask.Cover(x, y);
  }
  const Color fill = Color::Hex(0xFFC43D, 0.5f), edge = Color::Hex(0xFFC43D, 1);
  const Picture picture = TintPicture(mask, fill, edge);
  auto alpha = [](const Picture& p, int x, int y) { return p.At(x, y)[3]; };
  EXPECT_EQ(alpha(picture, 3, 1), 128);  // within
  EXPECT_EQ(alpha(picture, 2, 1), 255);  // beside the open sea
  EXPECT_EQ(alpha(picture, 3, 0), 128);  // the pole is no coast
  EXPECT_EQ(alpha(picture, 3, 2), 255);
  EXPECT_EQ(alpha(picture, 6, 1), 0);
  EXPECT_EQ(picture.At(6, 1)[0], 255);  // clear, but of the tint's colour, to filter cleanly
  EXPECT_EQ(alpha(TintPicture(mask, fill), 2, 1), 128);  // without an edge colour
}

TEST(SurfaceTint, LayersAreLaidOverTheWholePictureByTheirAlpha) {
  const Picture base(4, 2, Color::Hex(0xFF0000));
  auto half_blue = std::make_shared<const Picture>(2, 1, Color::Hex(0x0000FF, 0.5f));
  auto clear = std::make_shared<const Picture>(1, 1, Color::Clear());
  const Picture laid = LayPictures(base, {clear, half_blue, nullptr});
  const std::uint8_t* pixel = laid.At(3, 1);
  EXPECT_NEAR(pixel[0], 128, 1);
  EXPECT_EQ(pixel[1], 0);
  EXPECT_NEAR(pixel[2], 128, 1);
  EXPECT_EQ(pixel[3], 255);
  EXPECT_EQ(LayPictures(base, {clear}).rgba, base.rgba);

  // Levels 1, 2, ... side by side from the left, as the GPU takes baked mips.
  const Picture strip = MipStrip(Picture(8, 4, Color::White()));
  EXPECT_EQ(strip.width, 4 + 2 + 1);
  EXPECT_EQ(strip.height, 2);
  EXPECT_EQ(strip.Get(6, 0), Color::White());
}

}  // namespace
}  // namespace geo
