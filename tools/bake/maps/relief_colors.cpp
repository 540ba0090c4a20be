/*
 * Turns heights into picture colours with two independent functions that keep no state: one blends
 * between fixed height stops, the other weighs a slope against a sun direction.
 */
#include "bake/maps/relief_colors.h"

#include <array>
#include <cmath>

#include "platform/math/vector.h"

namespace geo {
namespace {

struct Stop {
  float metres;
  Color color;
};

// Heights must rise strictly, because the search takes the first stop not below the height and
// divides by the gap. The close pair 0 and 0.01 keeps the shoreline sharp.
constexpr std::array<Stop, 16> kStops{{
    {-8000, Color::Hex(0x10336A)},
    {-5000, Color::Hex(0x1F4F8F)},
    {-3000, Color::Hex(0x2F6CAE)},
    {-1000, Color::Hex(0x4F92CC)},
    {-200, Color::Hex(0x82BCE3)},
    {0, Color::Hex(0xB4DAF0)},
    {0.01f, Color::Hex(0x5F9E5A)},
    {200, Color::Hex(0x8DBB6E)},
    {500, Color::Hex(0xCBD68C)},
    {1000, Color::Hex(0xE9D98F)},
    {2000, Color::Hex(0xD9AE6A)},
    {3000, Color::Hex(0xB98350)},
    {4000, Color::Hex(0x9A6440)},
    {5000, Color::Hex(0x8B6650)},
    {6000, Color::Hex(0xCFC3BD)},
    {7000, Color::Hex(0xFFFFFF)},
}};

}  // namespace

Color HypsometricColor(float metres) {
  if (metres <= kStops.front().metres) return kStops.front().color;
  for (size_t i = 1; i < kStops.size(); ++i) {
    if (metres <= kStops[i].metres) {
      const Stop& a = kStops[i - 1];
      const Stop& b = kStops[i];
      // For 350 m the stops are 200 and 500, so the share is 150 / 300 = 0.5.
      return Mix(a.color, b.color, (metres - a.metres) / (b.metres - a.metres));
    }
  }
  return kStops.back().color;
}

float HillShade(float east_slope, float north_slope, float azimuth_degrees,
                float altitude_degrees) {
  const float azimuth = azimuth_degrees * kPi / 180, altitude = altitude_degrees * kPi / 180;
  const Vec3 light(std::cos(altitude) * std::sin(azimuth), std::cos(altitude) * std::cos(azimuth),
                   std::sin(altitude));
  const Vec3 normal = glm::normalize(Vec3(-east_slope, -north_slope, 1));
  // Flat ground has dot product light.z, hence exactly 1. The altitude must not be zero.
  return std::max(glm::dot(normal, light), 0.f) / light.z;
}

}  // namespace geo
