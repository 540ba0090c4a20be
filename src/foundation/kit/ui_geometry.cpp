/*
 * Reads the box, pivot and scale that the UI system's last layout stored for an object, and
 * converts between screen pixels and canvas units with them.
 */
#include "foundation/kit/ui_geometry.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 pixel) {
  const UiNode* node = object.world().Service<UiSystem>().NodeOf(object);
  if (!node || node->units_to_pixels <= 0) return std::nullopt;
  const Rect& box = node->pixels;
  const Vec2 pivot{box.x + box.width * node->pivot.x, box.y + box.height * node->pivot.y};
  // With a box at x 100, 200 wide, pivot 0.5 and 2 pixels per unit, pixel 260 gives 30.
  return (pixel - pivot) / node->units_to_pixels;
}

std::optional<Vec2> LocalSize(const Object& object) {
  const UiNode* node = object.world().Service<UiSystem>().NodeOf(object);
  if (!node || node->units_to_pixels <= 0) return std::nullopt;
  return node->pixels.size() / node->units_to_pixels;
}

float UnitsPerPixel(const Object& object) {
  const UiNode* node = object.world().Service<UiSystem>().NodeOf(object);
  return node && node->units_to_pixels > 0 ? 1 / node->units_to_pixels : 1;
}

}  // namespace geo
