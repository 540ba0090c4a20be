// The revolution lesson's module: "Prefabs/Globe/Earth_GongZhuan".
#include "models/lessons/lesson_modules.h"
#include "platform/scene/world.h"

namespace geo {

void RegisterRevolutionLesson(World&) {}

}  // namespace geo
