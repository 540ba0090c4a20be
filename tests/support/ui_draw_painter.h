#pragma once

#include "platform/render/painter_2d.h"
#include "platform/ui/draw_list.h"

namespace geo::testing {

// Paints the UI's drawing list with the 2D painter, between its Begin and End: shapes, text and
// clips, which is what the tests' pictures hold. Images are left out.
void PaintUiDraws(Painter2D& painter, const UiDrawList& draws);

}  // namespace geo::testing
