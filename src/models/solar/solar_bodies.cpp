/*
 * Holds the bodies and moons as constant tables and derives model periods and start angles from
 * them. Callers get spans and pointers into static storage, which stay valid for the whole run and
 * are not theirs to free. Moons name their planet by its key, so renaming a body means changing
 * both tables.
 */
#include "models/solar/solar_bodies.h"

#include <array>
#include <cmath>

namespace geo {
namespace {

// Radii and distances are compressed: the Sun is 3 units across its radius, not 109 earths,
// and the orbits grow steadily outwards instead of 30-fold, in the true order.
constexpr std::array kBodies = {
    SolarBody{"Sun", "SunTarget", "太阳", "Textures/Solar/Sun", 3, 0, 0, 609.12, 7.25, 0},
    SolarBody{"Mercury", "SXTarget", "水星", "Textures/Solar/Mercury", 0.35f, 6, 87.969, 1407.6,
              0.03f, 252.2503},
    SolarBody{"Venus", "JXTarget", "金星", "Textures/Solar/Venus", 0.6f, 8.5f, 224.701, 5832.6,
              177.36f, 181.9791},
    SolarBody{"Earth", "EarthTarget", "地球", "Textures/Earth/Day2k", 0.63f, 11, 365.256, 23.9345,
              23.44f, 100.4646},
    SolarBody{"Mars", "HXTarget", "火星", "Textures/Solar/Mars", 0.45f, 14, 686.980, 24.6229,
              25.19f, 355.4466},
    SolarBody{"Jupiter", "MXTarget", "木星", "Textures/Solar/Jupiter", 1.8f, 25, 4332.589, 9.925,
              3.13f, 34.3964},
    SolarBody{"Saturn", "TXTarget", "土星", "Textures/Solar/Saturn", 1.5f, 32.5f, 10759.22, 10.656,
              26.73f, 49.9542},
    SolarBody{"Uranus", "TWXTarget", "天王星", "Textures/Solar/Uranus", 1, 39, 30685.4, 17.24,
              97.77f, 313.2381},
    SolarBody{"Neptune", "HWXTarget", "海王星", "Textures/Solar/Neptune", 0.97f, 45, 60189, 16.11,
              28.32f, 304.8800},
};

// Each orbit clears the planet's radius plus the moon's own: Io's 2.5 against 1.8 + 0.16.
constexpr std::array kMoons = {
    SolarMoon{"Moon", "月球", "Earth", "Textures/Solar/Moon", 0.17f, 1.3f, 27.3217, false},
    SolarMoon{"Io", "木卫一", "Jupiter", "Textures/Solar/Io", 0.16f, 2.5f, 1.769, true},
    SolarMoon{"Europa", "木卫二", "Jupiter", "Textures/Solar/Europa", 0.14f, 2.95f, 3.551, true},
    SolarMoon{"Ganymede", "木卫三", "Jupiter", "Textures/Solar/Ganymede", 0.22f, 3.5f, 7.155, true},
    SolarMoon{"Callisto", "木卫四", "Jupiter", "Textures/Solar/Callisto", 0.2f, 4.2f, 16.689, true},
    SolarMoon{"Titan", "土卫六", "Saturn", "Textures/Solar/Titan", 0.2f, 4.3f, 15.945, true},
};

// From the epoch J2000.0 (1 January 2000, 12:00) to 1 January 2026, 00:00: 26 years with 7
// leap days, less half a day.
constexpr double kDaysToStart = 26 * 365 + 7 - 0.5;

}  // namespace

std::span<const SolarBody> SolarBodies() { return kBodies; }
std::span<const SolarMoon> SolarMoons() { return kMoons; }

const SolarBody* FindSolarBody(std::string_view name) {
  for (const SolarBody& body : kBodies) {
    // A string_view compares the characters, not the pointers, and the match is exact, including
    // case.
    if (name == body.key || name == body.target) return &body;
  }
  return nullptr;
}

double OrbitSeconds(const SolarBody& body) {
  // Mercury: 87.969 / 365.256 × 60 is about 14.5 s. The Sun gives 0, so check before dividing by
  // the result.
  return body.orbitDays / kDaysPerYear * kSecondsPerYear;
}
// Earth: 23.9345 / 24 × 4 is about 3.99 s. The result carries no sense of rotation; the tilt does.
double SpinSeconds(const SolarBody& body) { return body.spinHours / 24 * kSecondsPerDay; }
double MoonSeconds(const SolarMoon& moon) { return moon.orbitDays * kSecondsPerDay; }

double StartLongitude(const SolarBody& body) {
  // The Sun has no period, and the division below would fail on its 0.
  if (body.orbitDays <= 0) return 0;
  const double turned = 360 * kDaysToStart / body.orbitDays;
  // Earth: 9496.5 days make about 9359.85 degrees; with 100.46 added and whole turns removed,
  // about 100.31 remain.
  const double angle = std::fmod(body.longitude + turned, 360);
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace geo
