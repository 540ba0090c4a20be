/*
 * Turns an Image's fields into one UiDraw: Paint fits the rectangle, scales lengths from canvas
 * units to pixels, then fills in either the picture's fields or the shape's. Colours meet in
 * PaintColor, which multiplies the graphic's colour, its state tint and the node's opacity. The
 * setters, here and in CanvasGroup, mark the world changed when a value really differs, so
 * repeating a value marks nothing.
 */
#include "platform/ui/graphic.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_node.h"

namespace geo {

void Graphic::SetColor(Color value) {
  if (value == color) return;
  color = value;
  world().MarkChanged();
}

void Graphic::SetStateTint(Color tint) {
  if (tint == state_tint_) return;
  state_tint_ = tint;
  world().MarkChanged();
}

Color Graphic::PaintColor(const UiNode& node) const {
  Color paint = color * state_tint_;
  paint.a *= node.alpha;
  return paint;
}

void Image::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount == fillAmount) return;
  fillAmount = amount;
  world().MarkChanged();
}

void Image::SetSource(ImageSource value) {
  if (value == source) return;
  source = std::move(value);
  world().MarkChanged();
}

// A 200 by 100 rectangle with a square picture (sourceAspect 1) becomes 100 by 100, moved right by
// 50. The height test also keeps the division below from dividing by zero.
Rect Image::AspectFitted(const Rect& rect) const {
  if (!preserveAspect || sourceAspect <= 0 || rect.height <= 0) return rect;
  const float aspect = rect.width / rect.height;
  if (aspect > sourceAspect) {
    const float width = rect.height * sourceAspect;
    return {rect.x + (rect.width - width) / 2, rect.y, width, rect.height};
  }
  const float height = rect.width / sourceAspect;
  return {rect.x, rect.y + (rect.height - height) / 2, rect.width, height};
}

void Image::Paint(const UiNode& node, UiDrawList& out) const {
  UiDraw draw;
  draw.rect = AspectFitted(node.pixels);
  draw.rotation = node.rotation;
  draw.pivot = node.pivot;
  draw.color = PaintColor(node);
  for (int i = 0; i < 4; ++i) draw.radii[i] = radii[i] * node.units_to_pixels;
  // A picture leaves here without border or shadow, which belong to the shape path below.
  if (!source.empty()) {
    draw.kind = UiDraw::Kind::Image;
    draw.image = source;
    draw.uv = uvRect;
    if (type == ImageType::Sliced) draw.slices = slices;
    if (type == ImageType::Filled) {
      draw.fill = fillMethod;
      draw.fill_amount = fillAmount;
      draw.fill_clockwise = fillClockwise;
    }
    out.push_back(std::move(draw));
    return;
  }
  draw.kind = UiDraw::Kind::Shape;
  // The bottom colour takes the same tint and opacity that PaintColor gives the top, so a pressed
  // or faded gradient changes evenly.
  Color bottom = gradient ? bottomColor * stateTint() : draw.color;
  if (gradient) bottom.a *= node.alpha;
  draw.bottom_color = bottom;
  draw.border_width = borderWidth * node.units_to_pixels;
  draw.border_color = borderColor.WithAlpha(borderColor.a * node.alpha);
  draw.shadow_blur = shadowBlur * node.units_to_pixels;
  draw.shadow_offset = shadowOffset * node.units_to_pixels;
  draw.shadow_color = shadowColor.WithAlpha(shadowColor.a * node.alpha);
  if (type == ImageType::Filled && fillAmount < 1) {
    draw.fill = fillMethod;
    draw.fill_amount = fillAmount;
    draw.fill_clockwise = fillClockwise;
  }
  out.push_back(std::move(draw));
}

void CanvasGroup::SetAlpha(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == alpha) return;
  alpha = value;
  world().MarkChanged();
}

}  // namespace geo
