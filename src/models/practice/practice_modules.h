#pragma once

namespace geo {

class World;

// The globe's exercises as modules: the map scale ("Prefabs/Globe/Earth_BiLiChi") and the
// order of China's mountain ranges ("Prefabs/Globe/Earth_ShanMai").
void RegisterPracticeModules(World& world);

}  // namespace geo
