#pragma once

namespace geo {

class World;

// The climate-types lesson as a module of the globe: "Prefabs/Globe/Earth_Climate".
void RegisterClimateLesson(World& world);

}  // namespace geo
