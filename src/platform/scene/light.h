#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace geo {

enum class LightType { Directional, Point };

// A light of the scene. A directional light shines along its object's +z.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;  // point lights, world units
};

// The scene's ambient light, added to every lit surface.
struct Environment {
  Color ambient = Color::Hex(0x3A4660);
  float ambientIntensity = 1;  // lessons dim and brighten the scene through this
};

}  // namespace geo
