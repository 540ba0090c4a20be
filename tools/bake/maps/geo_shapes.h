#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/vector.h"

// Outlines on the earth, in degrees: longitude east (-180..180) and latitude north (-90..90).
namespace geo {

// A closed ring; the last point need not repeat the first.
using Ring = std::vector<LonLat>;
// An open line, such as a river.
using Polyline = std::vector<LonLat>;

// The outer ring first, then its holes. Winding is whatever the source used: painters fill
// with the even-odd rule, so either winding gives the same area.
struct Polygon {
  std::vector<Ring> rings;
};

// A lon/lat window. Empty while min > max.
struct LonLatBox {
  float min_lon = 1e9f, min_lat = 1e9f, max_lon = -1e9f, max_lat = -1e9f;

  bool empty() const { return min_lon > max_lon || min_lat > max_lat; }
  void Add(LonLat point);
  void Add(const LonLatBox& box);
  bool Contains(LonLat point) const;
};

// A named area made of polygons: a province, a country, a lake.
struct Shape {
  std::string name;
  std::string id;                     // empty when the source gives none
  std::optional<LonLat> label_point;  // where the source suggests a label
  // Every other property, strings as they are and other values as JSON text.
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<Polygon> polygons;

  std::string_view Property(std::string_view key) const;  // empty when absent
  LonLatBox Bounds() const;
  bool Contains(LonLat point) const;
};

LonLatBox BoundsOf(const Ring& ring);
// Even-odd rule over the polygon's rings, so holes are outside.
bool Contains(const Polygon& polygon, LonLat point);
// Shortest distance in degrees from a point to a line, measured on the lon/lat plane with
// longitude scaled by cos(latitude), so that it reads as degrees of latitude.
float DistanceToLine(const Polyline& line, LonLat point);
// The first shape with this name, or null.
const Shape* FindShape(const std::vector<Shape>& shapes, std::string_view name);

}  // namespace geo
