#pragma once

#include "platform/picture/picture.h"

namespace geo::bake {

// Pre-baked mip levels 1, 2, … of a W × H picture sit side by side in one strip, top-aligned,
// max(1, H/2) pixels high. Level k (k ≥ 1) is max(1, W >> k) × max(1, H >> k) and starts at
// x = the sum of max(1, W >> i) for i = 1 … k−1. The last level is 1 × 1.
int MipLevelCount(int width, int height);  // levels after the full picture
int MipLevelX(int width, int level);
int MipStripWidth(int width, int height);

// Half the size, each pixel the mean of the 2 × 2 (or 2 × 1) pixels under it, weighted by alpha
// so that transparent pixels lend no colour.
Picture HalfSize(const Picture& picture);
Picture MipStrip(const Picture& picture);

}  // namespace geo::bake
