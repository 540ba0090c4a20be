#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace geo {

class Object;

// Where a screen pixel (from the bottom left) falls in a UI object's rectangle, in its canvas
// units from its pivot, as the last layout placed it; none before its first layout.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 pixel);

// The object's rectangle in its own canvas units, from the last layout; none before it.
std::optional<Vec2> LocalSize(const Object& object);

// Canvas units per screen pixel at the object, from the last layout; 1 before it.
float UnitsPerPixel(const Object& object);

}  // namespace geo
