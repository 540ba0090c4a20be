#pragma once

namespace geo {

class Object;
class World;

// The globe of the model viewer: its shell (menus, info card) and the module it shows.
void BuildGlobe(Object& root);

// "Prefabs/3DModel/Globe", its page template and its modules under "Prefabs/Globe/":
// Earth_Normal, Earth_Country, Earth_Continent, Earth_Plate, Earth_JingWeiWang, Earth_Navigator.
void RegisterGlobeTemplates(World& world);

}  // namespace geo
