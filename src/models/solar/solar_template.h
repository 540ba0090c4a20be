#pragma once

namespace geo {

class Object;
class World;

// The solar-system model, "Prefabs/3DModel/SolarSystem": the Sun, the eight planets with their
// orbits, the Moon, Jupiter's four Galilean moons and Titan, Saturn's rings, the asteroid and
// Kuiper belts, name tags, the real stars behind, the orbit rig, the speed slider and the
// sliding planet list. In the model viewer it is seen in the 3D view through its rig.
void BuildSolarSystem(Object& root);

// The same model on its AR picture ("Prefabs/AR/SolarSystem"), with the buttons of the AR
// view (on the picture) and the free 3D view over the stars.
void BuildARSolarSystem(Object& root);

// Both templates.
void RegisterSolarTemplates(World& world);

inline constexpr const char* kSolarTemplate = "Prefabs/3DModel/SolarSystem";
inline constexpr const char* kARSolar = "AR/SolarSystem";  // under "Prefabs/"

}  // namespace geo
