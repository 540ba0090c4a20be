#pragma once

namespace geo {

class World;

// The earth-science lessons as modules of the globe, under "Prefabs/Globe/": the rotation
// ("Earth_ZiZhuan") and the revolution ("Earth_GongZhuan").
void RegisterLessonModules(World& world);

void RegisterRotationLesson(World& world);
void RegisterRevolutionLesson(World& world);

}  // namespace geo
