/*
 * Keeps the one table that ties each AR target's name to its content template, built on the first
 * call and then shared by reference.
 */
#include "models/ar/ar_targets.h"

namespace geo {

const std::vector<ARTarget>& ARTargets() {
  // Flags left out of a row keep ARTarget's defaults, so each target here shows both buttons and
  // hides when lost.
  static const std::vector<ARTarget> targets = {
      {.name = "Globe", .content = kARGlobe},
      {.name = "Coloring", .content = kARColoring},
      {.name = "Avatar", .content = kARAvatar},
      {.name = "Cube", .content = kARCube, .cube = true},
      {.name = "LessonZiZhuan", .content = kARLessonZiZhuan},
      {.name = "LessonGongZhuan", .content = kARLessonGongZhuan},
      {.name = "LessonJingWeiWang", .content = kARLessonJingWeiWang},
      {.name = "LessonDengGaoXian", .content = kARLessonDengGaoXian},
      {.name = "Mars", .content = "AR/PlanetMars"},
      {.name = "SolarSystem", .content = "AR/SolarSystem"},
  };
  return targets;
}

}  // namespace geo
