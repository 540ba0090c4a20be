#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace geo {

using LonLatRing = std::vector<LonLat>;

// A country as the baked data gives it: its names, facts and outline (polygons, each an outer
// ring and its holes, in degrees).
struct AtlasCountry {
  std::string name;  // ISO 3166-1 alpha-3, the item name of its info
  std::string nameZh, continent, capital, note;
  double areaKm2 = 0;
  LonLat label;
  float minLon = 0, minLat = 0, maxLon = 0, maxLat = 0;
  std::vector<std::vector<LonLatRing>> polygons;

  bool Contains(LonLat place) const;
};

// Which item covers each cell of a lon/lat grid: row 0 at the north edge, column 0 at 180° W.
struct AtlasGrid {
  float cellDegrees = 1;
  int width = 0, height = 0;
  std::vector<int> items;  // -1: none

  int At(LonLat place) const;
};

// The countries of Data/Countries.json.
class CountryAtlas {
 public:
  static Result<CountryAtlas> Parse(std::string_view json);
  // Loads the resource once and keeps it; a failure is logged once and gives an empty atlas.
  static const CountryAtlas& Shared();

  const std::vector<AtlasCountry>& countries() const { return countries_; }
  // The country whose outline holds the place, or -1 (the open sea).
  int IndexAt(LonLat place) const;
  const AtlasCountry* At(LonLat place) const;
  const AtlasCountry* Find(std::string_view name) const;

 private:
  std::vector<AtlasCountry> countries_;
};

// A plate or an ocean of Data/Plates.json.
struct AtlasRegion {
  std::string name, nameZh;
  Color color = Color::Hex(0xA9C0E4);  // a plate's own, on the maps of the plates
};

// The six plates of the textbook and the four oceans, as grids, with the plates' boundaries as
// lon/lat polylines.
class PlateAtlas {
 public:
  static Result<PlateAtlas> Parse(std::string_view json);
  static const PlateAtlas& Shared();

  const std::vector<AtlasRegion>& plates() const { return plates_; }
  const std::vector<AtlasRegion>& oceans() const { return oceans_; }
  const std::vector<LonLatRing>& boundaries() const { return boundaries_; }
  int PlateAt(LonLat place) const { return plate_grid_.At(place); }
  int OceanAt(LonLat place) const { return ocean_grid_.At(place); }

 private:
  std::vector<AtlasRegion> plates_, oceans_;
  std::vector<LonLatRing> boundaries_;
  AtlasGrid plate_grid_, ocean_grid_;
};

// Wraps a longitude into -180..180.
float WrapLongitude(float lon);

}  // namespace geo
