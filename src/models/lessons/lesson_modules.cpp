/*
 * Passes the one world to each lesson's own registration function in turn, those of the climate
 * and practice modules included.
 */
#include "models/lessons/lesson_modules.h"

#include "models/climate/climate_modules.h"
#include "models/practice/practice_modules.h"

namespace geo {

void RegisterLessonModules(World& world) {
  RegisterRotationLesson(world);
  RegisterRevolutionLesson(world);
  RegisterNetLesson(world);
  RegisterContourLesson(world);
  RegisterClimateLesson(world);
  RegisterPracticeModules(world);
}

}  // namespace geo
