/*
 * Checks the height grids behind the relief maps, first with small made-up numbers and then with
 * the installed SRTM and ETOPO5 data. The readers fill a `HeightField` from files, and
 * `CombineEarthHeights` joins land and sea into one. The real-data tests look for known high and
 * low places with wide margins, so they catch shifted or flipped grids rather than small errors.
 */
#include <gtest/gtest.h>

#include "bake/maps/earth_heights.h"
#include "map_data.h"

namespace geo {
namespace {

TEST(HeightField, SamplesBilinearAndWrapsAroundTheWorld) {
  // 4 × 2 cells of 90°: centres at -135, -45, 45, 135 and 45, -45.
  HeightField field(4, 2, LonLatBox{-180, -90, 180, 90});
  // Row 0 is the northern one, holding 0, 100, 200 and 300; the southern row is 1000 throughout.
  // So 90° W at 45° N lies midway between 0 and 100, and the equator at 135° W midway between 0
  // and 1000.
  for (int x = 0; x < 4; ++x) field.At(x, 0) = 100.f * x, field.At(x, 1) = 1000;
  EXPECT_FLOAT_EQ(field.Sample({-135, 45}), 0);
  EXPECT_FLOAT_EQ(field.Sample({-90, 45}), 50);
  EXPECT_FLOAT_EQ(field.Sample({-135, 0}), 500);
  EXPECT_FLOAT_EQ(field.Sample({180, 45}), 150);  // halfway between 135° E and 135° W (225°)
  EXPECT_FLOAT_EQ(field.Sample({-135, 89}), 0);   // latitudes clamp

  // The two new cells have the same centres as the source cells, so they must come out as 0 and
  // 100.
  const HeightField half = field.Window(-180, 0, 0, 90, 2, 1);
  EXPECT_EQ(half.width(), 2);
  EXPECT_FLOAT_EQ(half.At(0, 0), field.Sample({-135, 45}));
  EXPECT_FLOAT_EQ(half.At(1, 0), field.Sample({-45, 45}));
  const HeightField coarse = field.Window(-180, -90, 180, 90, 1, 1);  // averages everything
  EXPECT_NEAR(coarse.At(0, 0), (0 + 100 + 200 + 300 + 4000) / 8.f, 1);
}

TEST(HeightField, GreyTableFitsItsPoints) {
  const float table[][2] = {{96, 30}, {128, 160}, {192, 1850}, {240, 5490}, {255, 8000}, {0, 0}};
  for (const auto& [grey, metres] : table) EXPECT_FLOAT_EQ(SrtmGreyToMetres(grey), metres);
  // A straight line from (96, 30) to (128, 160) would give 62.5 here, so the curve has to bend
  // between those two points.
  EXPECT_FLOAT_EQ(SrtmGreyToMetres(104), 45);
  for (int grey = 1; grey < 256; ++grey)
    EXPECT_GT(SrtmGreyToMetres(grey), SrtmGreyToMetres(grey - 1));
}

TEST(EarthHeights, TibetStandsFarAboveTheSichuanBasin) {
  auto land = ReadSrtmHeights(test::kSrtmFolder, {.level = 3, .window = {80, 20, 110, 40}});
  ASSERT_TRUE(land) << land.error();
  EXPECT_EQ(land->width() % 675, 0);
  const float tibet = land->Mean({84, 31, 92, 34});
  const float basin = land->Mean({104, 29.5f, 106, 31});
  EXPECT_GT(tibet, 4000);
  EXPECT_LT(tibet, 5500);
  EXPECT_LT(basin, 800);
  EXPECT_NEAR(land->Sample({86.92f, 27.99f}), 7000, 1500);  // Qomolangma, flattened
}

TEST(EarthHeights, TheSeaFloorLiesDeepUnderThePacific) {
  auto sea = ReadEtopo5Heights(test::kEtopo5);
  ASSERT_TRUE(sea) << sea.error();
  EXPECT_LT(sea->Sample({-150, 0}), -4000);
  EXPECT_LT(sea->Sample({142.5f, 11.3f}), -8000);  // the Mariana Trench
  EXPECT_GT(sea->Sample({87, 28}), 4000);
  EXPECT_GT(sea->Sample({-0.1f, 51.5f}), 0);  // London, across the wrap from 360° E

  auto land = ReadSrtmHeights(test::kSrtmFolder, {.level = 1});
  ASSERT_TRUE(land) << land.error();
  // 720 × 360 cells over the whole earth are half a degree wide and high.
  const HeightField earth = CombineEarthHeights(*land, *sea, {-180, -90, 180, 90}, 720, 360);
  EXPECT_LT(earth.Sample({-150, 0}), -4000);
  EXPECT_GT(earth.Sample({90, 33}), 4000);
  EXPECT_GT(earth.Sample({-60, -10}), 0);  // the Amazon lowland is land, low but above the sea
}

TEST(EarthHeights, NamesWhatIsWrong) {
  auto missing = ReadSrtmHeights("/nonexistent", {.level = 0});
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("/nonexistent/0/000000/000000_000000.jpg"), std::string::npos);
  // A small JSON file is passed as the grid, so the bytes run out.
  auto short_file = ReadEtopo5Heights(test::PackageFile("echarts/package.json"));
  ASSERT_FALSE(short_file);
  EXPECT_NE(short_file.error().find("too short"), std::string::npos);
}

}  // namespace
}  // namespace geo
