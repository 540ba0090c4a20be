/*
 * Replays a UI drawing list, in order, as calls on a Painter2D, so a clip covers the draws between
 * its push and its pop.
 */
#include "support/ui_draw_painter.h"

#include <string>

namespace geo::testing {

void PaintUiDraws(Painter2D& painter, const UiDrawList& draws) {
  for (const UiDraw& draw : draws) {
    switch (draw.kind) {
      case UiDraw::Kind::Shape: {
        // The corners take the four radii in the reverse of the draw's order, and a gradient is
        // asked for only when the two colours differ.
        BoxStyle style{.fill = draw.color,
                       .fill_bottom = draw.bottom_color,
                       .gradient = draw.color != draw.bottom_color,
                       .corners = {draw.radii[3], draw.radii[2], draw.radii[1], draw.radii[0]},
                       .border_width = draw.border_width,
                       .border_color = draw.border_color};
        painter.Box(draw.rect, style);
        break;
      }
      case UiDraw::Kind::Text: {
        if (!draw.text) break;
        // The key stands for the text: once it is cached, later draws with the same key reuse that
        // entry, whatever draw.text holds.
        const std::string key = std::to_string(draw.text_key);
        if (!painter.IsCached(key)) painter.Cache(key, *draw.text);
        painter.DrawCached(key, draw.rect, draw.color);
        break;
      }
      case UiDraw::Kind::PushClip:
        painter.PushClip(draw.rect, draw.radii[0]);
        break;
      case UiDraw::Kind::PopClip:
        painter.PopClip();
        break;
      case UiDraw::Kind::Image:
        break;
    }
  }
}

}  // namespace geo::testing
