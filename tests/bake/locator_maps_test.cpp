/*
 * Bakes locator pictures and checks them by the colour of chosen pixels. A test turns a longitude
 * and latitude into a pixel with PixelOf, which must be given the longitude that the map is
 * centred on, then asks IsAccent whether the place is highlighted. Each bake runs only the tasks
 * for the item named and needs the installed packages.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "globe_bake.h"
#include "platform/math/vector.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

constexpr Color kAccent = Color::Hex(0xFFC43D);

bool IsAccent(const Picture& picture, int x, int y) {
  const Color c = picture.Get(x, y);
  // The three channels share one allowance, so a pixel slightly off the exact accent still counts.
  return std::abs(c.r - kAccent.r) + std::abs(c.g - kAccent.g) + std::abs(c.b - kAccent.b) < 0.12f;
}

bool IsAccent(const Picture& picture, Vec2 pixel) {
  return IsAccent(picture, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

// The pixel of a place on a locator centred on `centre_lon`: 320° wide, pole to pole.
Vec2 PixelOf(LonLat place, float centre_lon) {
  // The remainder brings the difference into -180 to 180, so places across the date line stay
  // close: on a map centred on -150, longitude 170 is 320 away and becomes -40. A place more than
  // 160 from the centre falls outside the picture.
  const float lon = std::remainder(place.lon - centre_lon, 360.f);
  // On the map centred on 20, Moscow at 37.6, 55.8 is 17.6 east of the centre, which gives x = 444
  // and y = 85.5.
  return {(lon + 160) / 320 * 800, (90 - place.lat) / 180 * 450};
}

class LocatorMaps : public testing::Test {
 protected:
  void SetUp() override {
    if (!test::PackagesInstalled()) GTEST_SKIP() << "the data packages are not installed";
  }
  Picture Bake(const std::string& item, const char* file = "1.png") {
    // The flag is a task of its own, so both names are asked for.
    auto ran = test::RunTasks(LocatorMapsStage(), test::RealFolders(scratch_.path()),
                              {item, item + "-flag"});
    EXPECT_TRUE(ran) << ran.error();
    auto picture = ReadPicture(scratch_ / ("bake-parts/Info/Globe/" + item + "/" + file));
    EXPECT_TRUE(picture) << picture.error();
    // An ASSERT cannot be used in a function that returns a value, so after a failed read the test
    // goes on with an empty picture.
    return picture ? *picture : Picture{};
  }
  ScratchFolder scratch_;
};

// The country is drawn in the accent colour at its true place, the map centred on it; a
// small state gets a ring that a pupil can find.
TEST_F(LocatorMaps, CountriesShowInTheAccentWhereTheyAre) {
  const Picture china = Bake("CHN");
  ASSERT_EQ(china.width, 800);
  ASSERT_EQ(china.height, 450);
  double sum_x = 0, sum_y = 0;
  int count = 0;
  for (int y = 0; y < 450; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (IsAccent(china, x, y)) sum_x += x, sum_y += y, ++count;
    }
  }
  ASSERT_GT(count, 2000);
  EXPECT_NEAR(sum_x / count, 400, 30);           // centred on China
  // The picture has 450 rows for 180 degrees, 2.5 to a degree: a mean row of 137.5 is 55 degrees
  // below the pole, or 35° N.
  EXPECT_NEAR(90 - sum_y / count / 2.5, 35, 4);  // about 35° N
  EXPECT_FALSE(IsAccent(china, 150, 200));       // 100° to the west: Africa's horn

  const Picture singapore = Bake("SGP");
  int ring = 0;
  // The window is 50 pixels wide and high around the picture's middle, where Singapore lies
  // because the map is centred on it and it is close to the equator.
  for (int y = 200; y < 250; ++y) {
    for (int x = 375; x < 425; ++x) ring += IsAccent(singapore, x, y);
  }
  EXPECT_GT(ring, 40);

  const Picture flag = Bake("CHN", "2.png");
  EXPECT_EQ(flag.width, 400);
  EXPECT_EQ(flag.height, 300);
  EXPECT_EQ(flag.Get(5, 295), Color::Hex(0xEE1C25));  // the red field
}

TEST_F(LocatorMaps, ContinentsPartCountriesThatSpanTwo) {
  const Vec2 moscow_in_europe = PixelOf({37.6f, 55.8f}, 20);
  const Vec2 siberia_in_europe = PixelOf({100, 62}, 20);
  const Picture europe = Bake("Europe");
  EXPECT_TRUE(IsAccent(europe, moscow_in_europe));
  EXPECT_FALSE(IsAccent(europe, siberia_in_europe));
  const Picture asia = Bake("Asia");
  // The same two places need new pixels, as this map is centred on 100: Moscow moves from x = 444
  // to x = 244.
  const Vec2 siberia = PixelOf({100, 62}, 100), moscow = PixelOf({37.6f, 55.8f}, 100);
  EXPECT_TRUE(IsAccent(asia, siberia));
  EXPECT_FALSE(IsAccent(asia, moscow));
}

TEST_F(LocatorMaps, PlatesAndOceansAreTinted) {
  const Picture plate = Bake("IndianOceanPlate");
  const Vec2 india = PixelOf({78, 22}, 80), china = PixelOf({105, 35}, 80);
  EXPECT_TRUE(IsAccent(plate, india));
  EXPECT_FALSE(IsAccent(plate, china));
  const Picture ocean = Bake("PacificOcean");
  const Vec2 open = PixelOf({-150, 0}, -150), atlantic = PixelOf({-30, 30}, -150);
  // Only a difference between the two waters is asked for, not the accent colour itself.
  EXPECT_NE(ocean.Get(static_cast<int>(open.x), static_cast<int>(open.y)),
            ocean.Get(static_cast<int>(atlantic.x), static_cast<int>(atlantic.y)));
}

}  // namespace
}  // namespace geo::bake
