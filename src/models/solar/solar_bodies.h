#pragma once

#include <span>
#include <string_view>

namespace geo {

// The bodies of the solar-system model, in one table: true periods, tilts and senses of rotation,
// with sizes and distances compressed so that all of it fits one screen and each body can still
// be seen. Sources: NASA's planetary fact sheets (sidereal periods, obliquity to the orbit).
struct SolarBody {
  const char* key;      // "Mercury": the camera data's entry and the planet model's body
  const char* target;   // "SXTarget": the body's object and its planet template's name
  const char* chinese;  // "水星": its name tag
  const char* texture;  // "Textures/Solar/Mercury" ("Textures/Earth/Day2k" for the earth)
  float radius;         // scene units (the Sun's 3)
  float orbit;          // distance from the Sun, scene units; 0 for the Sun
  double orbitDays;     // sidereal period of revolution, days; 0 for the Sun
  double spinHours;     // sidereal rotation, hours, about the body's own north
  float tilt;           // obliquity, degrees: above 90 the body turns backwards (Venus, Uranus)
  double longitude;     // mean ecliptic longitude at the epoch J2000.0, degrees
};

struct SolarMoon {
  const char* key;      // "Io"
  const char* chinese;  // "木卫一"
  const char* planet;   // "Jupiter": the body it goes round
  const char* texture;
  float radius;      // scene units
  float orbit;       // distance from its planet's centre, scene units
  double orbitDays;  // sidereal period; each of these moons keeps one face to its planet
  bool equatorial;   // orbits in its planet's equator (else near the ecliptic, as the Moon)
};

// The Sun and the eight planets, in the order of the planet list: index 0 the Sun, 1 Mercury …
// 8 Neptune.
std::span<const SolarBody> SolarBodies();
std::span<const SolarMoon> SolarMoons();
// The body of that key or target name; none when there is none.
const SolarBody* FindSolarBody(std::string_view key_or_target);

// The model's two clocks at speed factor 1. Years and days run at different rates so that both
// the planets' revolutions and their turns can be watched: every period keeps its true ratio
// to the others of its kind (a planet's year to the earth's, a turn or a moon's month to the
// earth's day).
inline constexpr double kSecondsPerYear = 60;  // the earth goes round the Sun in a minute
inline constexpr double kSecondsPerDay = 4;    // and turns once in 4 s
inline constexpr double kDaysPerYear = 365.256;

// Seconds of the model for one revolution of a planet or one turn of a body, at factor 1.
double OrbitSeconds(const SolarBody& body);
double SpinSeconds(const SolarBody& body);
double MoonSeconds(const SolarMoon& moon);

// Where the body stands on its orbit on the model's start date, 1 January 2026 (the mean
// longitude, counted from the March-equinox direction towards the east), degrees 0..360.
double StartLongitude(const SolarBody& body);

// The two belts of small bodies, scene units from the Sun: the asteroid belt between Mars and
// Jupiter, the Kuiper belt beyond Neptune.
inline constexpr float kAsteroidInner = 16.5f, kAsteroidOuter = 19.5f;
inline constexpr float kKuiperInner = 49, kKuiperOuter = 57;

}  // namespace geo
