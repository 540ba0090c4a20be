/*
 * Gives each drawing list a Begin and End of its own, so callers add neither.
 */
#include "support/ui_painter.h"

#include "platform/render/ui_painting.h"

namespace geo::testing {

void UiPainter::Paint(const UiDrawList& draws, int width, int height) {
  painter_.Begin(width, height);
  PaintUiDrawList(draws, painter_, textures_);
  painter_.End();
}

}  // namespace geo::testing
