#include <gtest/gtest.h>

#include "bake/pictures/mip_levels.h"
#include "bake/pictures/picture_files.h"

namespace geo::bake {
namespace {

struct Layout {
  int width, height;
  int levels;
  std::vector<int> xs;  // where levels 1, 2, … start
  int strip_width;
};

TEST(MipLevelsTest, LevelsSitSideBySide) {
  const Layout layouts[] = {
      {4096, 2048, 12, {0, 2048, 3072, 3584, 3840, 3968, 4032, 4064, 4080, 4088, 4092, 4094}, 4095},
      {8, 2, 3, {0, 4, 6}, 7},  // the short side stops at one pixel while the long one halves
      {2, 8, 3, {0, 1, 2}, 3},  // tall: every level is one pixel wide
      {1, 1, 0, {}, 0},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(testing::Message() << layout.width << " x " << layout.height);
    ASSERT_EQ(MipLevelCount(layout.width, layout.height), layout.levels);
    for (int k = 1; k <= layout.levels; ++k) {
      EXPECT_EQ(MipLevelX(layout.width, k), layout.xs[k - 1]) << "level " << k;
    }
    EXPECT_EQ(MipStripWidth(layout.width, layout.height), layout.strip_width);
  }
}

// A 4 × 2 picture: left half red, right half blue, and one transparent pixel.
TEST(MipLevelsTest, StripHoldsBoxFilteredLevels) {
  Picture picture = BlankPicture(4, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      std::uint8_t* p = picture.At(x, y);
      p[x < 2 ? 0 : 2] = 200;
      p[3] = 255;
    }
  }
  picture.At(0, 0)[3] = 0;  // its colour must not darken the mean
  picture.At(0, 0)[0] = 0;

  const Picture strip = MipStrip(picture);
  ASSERT_EQ(strip.width, 3);
  ASSERT_EQ(strip.height, 1);
  const std::uint8_t* red = strip.At(0, 0);  // level 1, left pixel
  EXPECT_EQ(red[0], 200);
  EXPECT_EQ(red[3], 191);  // three of four pixels opaque
  const std::uint8_t* blue = strip.At(1, 0);
  EXPECT_EQ(blue[2], 200);
  EXPECT_EQ(blue[3], 255);
  const std::uint8_t* last = strip.At(2, 0);  // level 2, the mean of everything
  EXPECT_NEAR(last[0], 86, 1);                // 3 × 200 over 7 opaque pixels
  EXPECT_NEAR(last[2], 114, 1);
}

}  // namespace
}  // namespace geo::bake
