#pragma once

namespace geo {

class World;

// The globe's modules under "Prefabs/Globe/": the plain earth, countries, continents and
// oceans, plates, the latitude/longitude net and the voyages.
void RegisterGlobeModules(World& world);

}  // namespace geo
