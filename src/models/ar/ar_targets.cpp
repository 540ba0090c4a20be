#include "models/ar/ar_targets.h"

namespace geo {

const std::vector<ARTarget>& ARTargets() {
  static const std::vector<ARTarget> targets = {
      {.name = "Globe", .content = kARGlobe},
      {.name = "Coloring", .content = kARColoring},
      {.name = "Avatar", .content = kARAvatar},
      {.name = "Cube", .content = kARCube, .cube = true},
      {.name = "Mars", .content = "AR/PlanetMars"},
      {.name = "SolarSystem", .content = "AR/SolarSystem"},
  };
  return targets;
}

}  // namespace geo
