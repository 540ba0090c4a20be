/*
 * Turns a screen size into a canvas's scale and its size in canvas units.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {

float Canvas::ScaleFor(Vec2 screen) const {
  if (!scaleWithScreen || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
    return constantScale;
  }
  const float by_width = std::log2(screen.x / referenceResolution.x);
  const float by_height = std::log2(screen.y / referenceResolution.y);
  // Averaging logarithms weighs doubling and halving alike: twice the width and half the height at
  // match 0.5 give exp2(1 + (-1 - 1) * 0.5) = 1.
  return std::exp2(by_width + (by_height - by_width) * matchWidthOrHeight);
}

Rect Canvas::RectFor(Vec2 screen) const {
  const float scale = ScaleFor(screen);
  return {0, 0, screen.x / scale, screen.y / scale};
}

void Canvas::OnCreate() {
  object().MakeRect();
  world().Service<UiSystem>();
}

}  // namespace geo
