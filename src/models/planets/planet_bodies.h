#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace geo {

// One layer of a body's cut-away, from the centre outwards.
struct PlanetLayer {
  const char* name;  // "地核"
  float outer;       // its outer edge, a share of the body's radius
  Color color;
};

// A moon or spacecraft of the satellite mode: its key in "SatelliteInfo" and its look.
struct PlanetSatellite {
  const char* key;      // "Phobos"
  const char* chinese;  // "火卫一", the button's label
  const char* texture;  // a sphere's picture; none for a spacecraft, drawn as a probe
  float squash = 1;     // a lumpy moon drawn as a flattened ball: its shortest axis's share
};

// A body of the planet models: its key (the camera data's, the texts' and the pictures'), the
// template names it is loaded by, and what its modes show. Figures: NASA's fact sheets.
struct PlanetBody {
  const char* key;      // "Mars"
  const char* target;   // "HXTarget": the solar system's name for it
  const char* chinese;  // "火星"
  const char* texture;
  double diameterKm;
  float tilt;        // obliquity, degrees; above 90 the body turns backwards
  double spinHours;  // sidereal rotation
  bool rings = false;
  bool venus = false;  // has a cloudless surface to switch to
  std::vector<PlanetLayer> layers;
  std::vector<PlanetSatellite> satellites;  // none: the probe mode takes the fourth button
};

// The Sun, the eight planets and the Moon.
std::span<const PlanetBody> PlanetBodies();
// By key or solar-system name; none when there is none.
const PlanetBody* FindPlanetBody(std::string_view key_or_target);

// Seconds the model takes for one turn: true senses, and the order of the true periods kept,
// compressed so that both Jupiter's ten hours and Venus's 243 days can be watched.
float SpinSecondsOf(const PlanetBody& body);

// The text resources of the planet models.
inline constexpr const char* kStarDataText = "planets/StarDataText";
inline constexpr const char* kSatelliteInfo = "planets/SatelliteInfo";
inline constexpr const char* kPlanetCameraData = "planets/PlanetCameraData";
// The same for the models on an AR picture, whose body is 0.07 of the size.
inline constexpr const char* kPlanetCameraDataAR = "planets/PlanetCameraDataAR";

}  // namespace geo
