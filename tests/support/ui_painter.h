#pragma once

#include <map>
#include <string>

#include "platform/render/painter_2d.h"
#include "platform/render/texture.h"
#include "platform/ui/draw_list.h"

namespace geo::testing {

// Paints the UI's drawing list into the current viewport: enough of it for shapes, labels and
// pictures by path, for tests that look at the UI's pixels.
class UiPainter {
 public:
  void Paint(const UiDrawList& draws, int width, int height);

 private:
  void PaintOne(const UiDraw& draw);
  const Texture* TextureOf(const std::string& path);

  Painter2D painter_;
  std::map<std::string, Texture> textures_;
};

}  // namespace geo::testing
