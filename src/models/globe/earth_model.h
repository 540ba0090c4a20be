#pragma once

#include <string>

#include "platform/math/vector.h"

namespace geo {

class Object;
class Scene;

struct EarthOptions {
  Vec3 position{0, 0, 0};
  float radius = 1;
  float tilt = 23.44f;         // degrees: the axis leans this way, as it does to its orbit
  float turnSpeed = 6;         // degrees a second about its own axis, eastward; 0 stands still
  float startLongitude = 105;  // the longitude that faces the camera at the start (China)
  bool fullSize = false;       // the 4096-wide pictures instead of the 2048-wide ones
};

// The real earth: day and night pictures lit by the sun, drifting clouds and a glowing
// atmosphere, turning eastward about its tilted axis. Its sphere is named "Earth".
Object& BuildEarth(Scene& scene, const EarthOptions& options = {}, Object* parent = nullptr);

// The night sky around the scene: the 5,000 brightest stars at their true places, drawn at
// infinity, so that only turning the camera moves them.
Object& BuildStarField(Scene& scene);

// A directional sun shining along the direction, and a faint ambient light.
Object& BuildSun(Scene& scene, Vec3 shining_along);

}  // namespace geo
