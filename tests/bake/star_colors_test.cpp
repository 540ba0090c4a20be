#include <gtest/gtest.h>

#include "bake/pictures/star_colors.h"

namespace geo::bake {
namespace {

// The Sun (B−V 0.65, 5778 K) and Vega (B−V 0.0, about 9600–10000 K).
TEST(StarColorsTest, TemperatureFromColourIndex) {
  EXPECT_NEAR(KelvinFromBv(0.65), 5778, 60);
  EXPECT_NEAR(KelvinFromBv(0.0), 10000, 400);
}

TEST(StarColorsTest, HotStarsAreBlueAndCoolOnesOrange) {
  const Color vega = StarColorFromBv(0.0);
  EXPECT_FLOAT_EQ(vega.b, 1);
  EXPECT_GT(vega.r, 0.75f);  // bluish white, not deep blue

  const Color sun = StarColorFromBv(0.65);
  EXPECT_FLOAT_EQ(sun.r, 1);
  EXPECT_GT(sun.b, 0.85f);  // nearly white

  const Color betelgeuse = StarColorFromBv(1.85);
  EXPECT_FLOAT_EQ(betelgeuse.r, 1);
  EXPECT_LT(betelgeuse.b, 0.6f);  // about 3300 K: orange
  EXPECT_GT(betelgeuse.g, betelgeuse.b);
}

}  // namespace
}  // namespace geo::bake
