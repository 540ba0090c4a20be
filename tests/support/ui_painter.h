#pragma once

#include "platform/render/painter_2d.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/draw_list.h"

namespace geo::testing {

// Paints the UI's drawing list into the current viewport as the app's drawing system does,
// with pictures by path decoded at once, for tests that look at the UI's pixels.
class UiPainter {
 public:
  UiPainter() { textures_.SetLoadAtOnce(true); }
  void Paint(const UiDrawList& draws, int width, int height);

 private:
  Painter2D painter_;
  TextureCache textures_;
};

}  // namespace geo::testing
