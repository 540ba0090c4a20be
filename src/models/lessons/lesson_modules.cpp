#include "models/lessons/lesson_modules.h"

namespace geo {

void RegisterLessonModules(World& world) {
  RegisterRotationLesson(world);
  RegisterRevolutionLesson(world);
}

}  // namespace geo
