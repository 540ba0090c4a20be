/*
 * Holds the fixed table of bodies behind the planet models and answers lookups in it. The small
 * helpers fill in the layer lists that several bodies share, and the table is built from them on
 * first use. Scene builders read an entry for its pictures, tilt, layers and satellites, and
 * SpinSecondsOf turns its true rotation period into one short enough to watch. Nothing here
 * changes after the table is built.
 */
#include "models/planets/planet_bodies.h"

#include <cmath>

namespace geo {
namespace {

// The layer colours are shared, so that a material looks the same in different bodies: the cores
// of Mercury, Mars and the Moon are all kIron.
constexpr Color kIron = Color::Hex(0xE8A33C);
constexpr Color kInnerIron = Color::Hex(0xFFE08A);
constexpr Color kMantle = Color::Hex(0xC8552E);
constexpr Color kCrust = Color::Hex(0x7A5A44);
constexpr Color kMetallicHydrogen = Color::Hex(0xB8925A);
constexpr Color kLiquidHydrogen = Color::Hex(0xD9C29A);
constexpr Color kGas = Color::Hex(0xF0E2C4);
constexpr Color kIce = Color::Hex(0x5FA8C8);
constexpr Color kRock = Color::Hex(0x8A6A50);
constexpr Color kIceGas = Color::Hex(0xA8DCE6);

// Rocky bodies: core, mantle, crust (the crust drawn thicker than it is, so it can be seen).
std::vector<PlanetLayer> Rocky(float core, float mantle) {
  // The arguments are outer edges, not thicknesses: Rocky(0.5, 0.95) gives a core from 0 to 0.5, a
  // mantle from there to 0.95 and a crust up to 1.
  return {{"核", core, kIron}, {"幔", mantle, kMantle}, {"壳", 1, kCrust}};
}

std::vector<PlanetLayer> GasGiant(float core, float metallic, float liquid) {
  // Edges again, which must rise: for Jupiter 0.15, 0.8 and 0.97 leave the last 0.03 of the radius
  // to the atmosphere.
  return {{"岩石核", core, kRock},
          {"金属氢层", metallic, kMetallicHydrogen},
          {"液态氢和氦", liquid, kLiquidHydrogen},
          {"大气层", 1, kGas}};
}

std::vector<PlanetLayer> IceGiant() {
  // Uranus and Neptune share these proportions, so a change here shows in both.
  return {{"岩石核", 0.25f, kRock},
          {"冰幔（水、氨、甲烷）", 0.75f, kIce},
          {"大气层（氢、氦、甲烷）", 1, kIceGas}};
}

const std::vector<PlanetBody>& Bodies() {
  // Built once, on the first call, and constant from then on, so pointers and spans into it stay
  // valid. An entry's fields must follow the order in which PlanetBody declares them. Layers must
  // run outwards with rising edges up to 1, because BuildProfile starts each layer where the one
  // before ended: the Sun's run 0 to 0.25, 0.25 to 0.7, 0.7 to 0.97 and 0.97 to 1. A satellite
  // with a null texture is built as a probe.
  static const std::vector<PlanetBody> bodies = {
      {.key = "Sun",
       .target = "SunTarget",
       .chinese = "太阳",
       .texture = "Textures/Solar/Sun",
       .diameterKm = 1392700,
       .tilt = 7.25f,
       .spinHours = 609.12,
       .layers = {{"核心", 0.25f, Color::Hex(0xFFF6C8)},
                  {"辐射区", 0.7f, Color::Hex(0xFFC43D)},
                  {"对流区", 0.97f, Color::Hex(0xF08A24)},
                  {"光球层", 1, Color::Hex(0xE0601A)}},
       .satellites = {{"Parker", "帕克", nullptr},
                      {"XiHe", "羲和号", nullptr},
                      {"KuaFu", "夸父一号", nullptr}}},
      {.key = "Mercury",
       .target = "SXTarget",
       .chinese = "水星",
       .texture = "Textures/Solar/Mercury",
       .diameterKm = 4879,
       .tilt = 0.03f,
       .spinHours = 1407.6,
       .layers = {{"铁核", 0.83f, kIron}, {"幔", 0.95f, kMantle}, {"壳", 1, kCrust}}},
      {.key = "Venus",
       .target = "JXTarget",
       .chinese = "金星",
       .texture = "Textures/Solar/Venus",
       .diameterKm = 12104,
       .tilt = 177.36f,
       .spinHours = 5832.6,
       .venus = true,
       .layers = Rocky(0.5f, 0.95f)},
      {.key = "Earth",
       .target = "EarthTarget",
       .chinese = "地球",
       .texture = "Textures/Earth/Day2k",
       .diameterKm = 12756,
       .tilt = 23.44f,
       .spinHours = 23.9345,
       .layers = {{"内核", 0.19f, kInnerIron},
                  {"外核", 0.55f, kIron},
                  {"地幔", 0.95f, kMantle},
                  {"地壳", 1, kCrust}},
       .satellites = {{"Moon", "月球", "Textures/Solar/Moon"}}},
      {.key = "Moon",
       .target = "MoonTarget",
       .chinese = "月球",
       .texture = "Textures/Solar/Moon",
       .diameterKm = 3475,
       .tilt = 6.68f,
       .spinHours = 655.7,
       .layers = {{"月核", 0.2f, kIron}, {"月幔", 0.95f, kMantle}, {"月壳", 1, kCrust}}},
      {.key = "Mars",
       .target = "HXTarget",
       .chinese = "火星",
       .texture = "Textures/Solar/Mars",
       .diameterKm = 6792,
       .tilt = 25.19f,
       .spinHours = 24.6229,
       .layers = Rocky(0.54f, 0.95f),
       .satellites = {{"Phobos", "火卫一", "Textures/Planets/Phobos", 0.7f},
                      {"Deimos", "火卫二", "Textures/Planets/Deimos", 0.75f}}},
      {.key = "Jupiter",
       .target = "MXTarget",
       .chinese = "木星",
       .texture = "Textures/Solar/Jupiter",
       .diameterKm = 142984,
       .tilt = 3.13f,
       .spinHours = 9.925,
       .layers = GasGiant(0.15f, 0.8f, 0.97f),
       .satellites = {{"Io", "木卫一", "Textures/Solar/Io"},
                      {"Europa", "木卫二", "Textures/Solar/Europa"},
                      {"Ganymede", "木卫三", "Textures/Solar/Ganymede"},
                      {"Callisto", "木卫四", "Textures/Solar/Callisto"}}},
      {.key = "Saturn",
       .target = "TXTarget",
       .chinese = "土星",
       .texture = "Textures/Solar/Saturn",
       .diameterKm = 120536,
       .tilt = 26.73f,
       .spinHours = 10.656,
       .rings = true,
       .layers = GasGiant(0.2f, 0.5f, 0.95f),
       .satellites = {{"Titan", "土卫六", "Textures/Solar/Titan"},
                      {"Enceladus", "土卫二", "Textures/Planets/Enceladus"},
                      {"Rhea", "土卫五", "Textures/Planets/Rhea"}}},
      {.key = "Uranus",
       .target = "TWXTarget",
       .chinese = "天王星",
       .texture = "Textures/Solar/Uranus",
       .diameterKm = 51118,
       .tilt = 97.77f,
       .spinHours = 17.24,
       .layers = IceGiant(),
       .satellites = {{"Titania", "天卫三", "Textures/Planets/Titania"},
                      {"Oberon", "天卫四", "Textures/Planets/Oberon"},
                      {"Miranda", "天卫五", "Textures/Planets/Miranda"}}},
      {.key = "Neptune",
       .target = "HWXTarget",
       .chinese = "海王星",
       .texture = "Textures/Solar/Neptune",
       .diameterKm = 49528,
       .tilt = 28.32f,
       .spinHours = 16.11,
       .layers = IceGiant(),
       .satellites = {{"Triton", "海卫一", "Textures/Planets/Triton"},
                      {"Proteus", "海卫八", "Textures/Planets/Proteus", 0.8f}}},
  };
  return bodies;
}

}  // namespace

// A view of the table itself, not a copy; the caller may keep it.
std::span<const PlanetBody> PlanetBodies() { return Bodies(); }

const PlanetBody* FindPlanetBody(std::string_view name) {
  for (const PlanetBody& body : Bodies()) {
    // The whole name must match, with its case: "Mars" and "HXTarget" find the same entry, while
    // "mars" finds none and gives null, which callers must test for.
    if (name == body.key || name == body.target) return &body;
  }
  return nullptr;
}

// An exponent between 0 and 1 keeps the order but narrows the range: the Sun's period is about 25
// times the earth's, yet its turn takes about 93 s, some 3 times as long. spinHours must be above
// 0, since BuildBodyView divides by the result. The sense of the turn is not in it; the tilt
// carries that.
float SpinSecondsOf(const PlanetBody& body) {
  // The earth turns in 30 s; other periods by their ratio to the earth's day to the power 0.35,
  // so that Jupiter takes 22 s and Venus 3½ minutes, still in the true order.
  return static_cast<float>(30 * std::pow(body.spinHours / 23.9345, 0.35));
}

}  // namespace geo
