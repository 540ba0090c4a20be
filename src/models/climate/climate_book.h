#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace geo {

// A place's long-term monthly normals, January first.
struct CityNormals {
  std::string place, climate;
  LonLat at;                              // where it lies, degrees
  std::array<float, 12> temperature{};    // °C, monthly means
  std::array<float, 12> precipitation{};  // mm a month
};

// One of the world's climate types as the course teaches them: its key (the name of its
// region, carousel card and animator trigger), its name, the city of its chart, a line about
// it, and where it lies, as lon/lat rings that the coast clips.
struct ClimateType {
  std::string key, name, city, about;
  Color color = Color::White();  // its colour on the map
  std::vector<std::vector<LonLat>> regions;
};

// "maps/climates.json": the climate types and the cities' normals, read by the lesson and by
// the bake's climate diagrams.
struct ClimateBook {
  std::vector<ClimateType> types;  // in the order that decides a place's type
  std::vector<std::string> order;  // the keys in the order the lesson shows them
  std::vector<CityNormals> cities;

  const CityNormals* City(std::string_view place) const;
  const ClimateType* Type(std::string_view key) const;
  // The key of the first type whose rings hold the place, or empty.
  std::string KeyAt(LonLat place) const;
};

Result<ClimateBook> ParseClimateBook(std::string_view json);
// The baked book, read once; a missing or damaged one is logged and reads as empty.
const ClimateBook& SharedClimateBook();

// Whether the ring (lon/lat degrees, not crossing ±180°) holds the place.
bool RingHolds(const std::vector<LonLat>& ring, LonLat place);

}  // namespace geo
