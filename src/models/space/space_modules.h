#pragma once

namespace geo {

class World;

// The globe's modules of the earth in space: "Prefabs/Globe/Earth_PlateMotion" (plate motion
// through the earth's history), "Prefabs/Globe/Earth_Satellite" (the three spacecraft round
// the globe) and "Prefabs/Space/EarthInSpace" (the earth in space with its ring menu).
void RegisterSpaceModules(World& world);

// The parts each module's file registers.
void RegisterPlateMotionModule(World& world);
void RegisterSatelliteModule(World& world);
void RegisterEarthInSpace(World& world);

}  // namespace geo
