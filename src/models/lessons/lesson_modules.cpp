#include "models/lessons/lesson_modules.h"

namespace geo {

void RegisterLessonModules(World& world) {
  RegisterRotationLesson(world);
  RegisterRevolutionLesson(world);
  RegisterNetLesson(world);
  RegisterContourLesson(world);
}

}  // namespace geo
