#pragma once

#include <span>

#include "platform/ui/draw_list.h"

namespace geo {

class Painter2D;
class TextureCache;

// Draws the UI's list through the painter, between its Begin and End: shapes, pictures (by
// path, made at run time or drawn by the GPU), text labels from the painter's atlas, clips
// and turns about each step's pivot.
void PaintUiDrawList(std::span<const UiDraw> draws, Painter2D& painter, TextureCache& textures);

}  // namespace geo
