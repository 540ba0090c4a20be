/*
 * Builds smaller copies of a picture by repeated halving and lays them in one strip. The strip's
 * layout comes from MipLevelX alone, so size and positions agree.
 */
#include "bake/pictures/mip_levels.h"

#include <algorithm>
#include <cstring>

#include "bake/pictures/picture_files.h"

namespace geo::bake {

// Counts until both sides are 1: 8 × 4 has three levels, 4 × 2, 2 × 1 and 1 × 1.
int MipLevelCount(int width, int height) {
  int levels = 0;
  while ((width >> levels) > 1 || (height >> levels) > 1) ++levels;
  return levels;
}

int MipLevelX(int width, int level) {
  int x = 0;
  for (int i = 1; i < level; ++i) x += std::max(1, width >> i);
  return x;
}

int MipStripWidth(int width, int height) {
  // The start of the level after the last is the strip's width: 4 + 2 + 1 = 7 for 8 × 4.
  return MipLevelX(width, MipLevelCount(width, height) + 1);
}

Picture HalfSize(const Picture& picture) {
  const int width = std::max(1, picture.width / 2), height = std::max(1, picture.height / 2);
  Picture half = BlankPicture(width, height);
  // A side of 1 is read once, not halved. An odd side drops its last row or column: width 5 gives
  // 2.
  const int step_x = picture.width > 1 ? 2 : 1, step_y = picture.height > 1 ? 2 : 1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < step_y; ++dy) {
        for (int dx = 0; dx < step_x; ++dx) {
          const std::uint8_t* p = picture.At(x * step_x + dx, y * step_y + dy);
          const float alpha = p[3];
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * alpha;
          sum[3] += alpha;
        }
      }
      std::uint8_t* out = half.At(x, y);
      for (int c = 0; c < 3; ++c) {
        // A fully transparent block has no weight to divide by and becomes black.
        out[c] = static_cast<std::uint8_t>(sum[3] > 0 ? sum[c] / sum[3] + 0.5f : 0);
      }
      out[3] = static_cast<std::uint8_t>(sum[3] / (step_x * step_y) + 0.5f);
    }
  }
  return half;
}

Picture MipStrip(const Picture& picture) {
  Picture strip =
      BlankPicture(MipStripWidth(picture.width, picture.height), std::max(1, picture.height / 2));
  Picture level = picture;
  for (int k = 1; k <= MipLevelCount(picture.width, picture.height); ++k) {
    // Each level is made from the one before; rounding down at each step gives the same sizes as W
    // >> k.
    level = HalfSize(level);
    const int x = MipLevelX(picture.width, k);
    for (int y = 0; y < level.height; ++y) {
      std::memcpy(strip.At(x, y), level.At(0, y), static_cast<size_t>(level.width) * 4);
    }
  }
  return strip;
}

}  // namespace geo::bake
