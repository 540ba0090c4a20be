#pragma once

namespace geo {

class World;

// The earth-science lessons as modules of the globe, under "Prefabs/Globe/": the rotation
// ("Earth_ZiZhuan"), the revolution ("Earth_GongZhuan"), the latitude/longitude net
// ("Earth_JingWeiWangLesson") and the contour lines ("Earth_DengGaoXian").
void RegisterLessonModules(World& world);

void RegisterRotationLesson(World& world);
void RegisterRevolutionLesson(World& world);
void RegisterNetLesson(World& world);
void RegisterContourLesson(World& world);

}  // namespace geo
