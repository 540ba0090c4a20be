/*
 * Does the planar geometry on lon/lat outlines that the map tools rest on: bounding boxes,
 * point-in-area tests, distances and lookup by name. Boxes grow point by point from an inverted
 * start, so a box over no points stays empty. Longitudes are compared as plain numbers, so an
 * outline and a point must use the same 360° range to meet.
 */
#include "bake/maps/geo_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geo {

void LonLatBox::Add(LonLat point) {
  min_lon = std::min(min_lon, point.lon);
  max_lon = std::max(max_lon, point.lon);
  min_lat = std::min(min_lat, point.lat);
  max_lat = std::max(max_lat, point.lat);
}

void LonLatBox::Add(const LonLatBox& box) {
  // An empty box holds min 1e9 and max -1e9; adding those corners would blow this box up to the
  // whole range.
  if (box.empty()) return;
  Add(LonLat{box.min_lon, box.min_lat});
  Add(LonLat{box.max_lon, box.max_lat});
}

bool LonLatBox::Contains(LonLat point) const {
  return point.lon >= min_lon && point.lon <= max_lon && point.lat >= min_lat &&
         point.lat <= max_lat;
}

LonLatBox BoundsOf(const Ring& ring) {
  LonLatBox box;
  for (LonLat point : ring) box.Add(point);
  return box;
}

std::string_view Shape::Property(std::string_view key) const {
  for (const auto& [name, value] : properties) {
    if (name == key) return value;
  }
  return {};
}

LonLatBox Shape::Bounds() const {
  LonLatBox box;
  for (const Polygon& polygon : polygons) {
    // Holes lie within the outer ring, so the first ring alone sets the bounds.
    if (!polygon.rings.empty()) box.Add(BoundsOf(polygon.rings.front()));
  }
  return box;
}

bool Shape::Contains(LonLat point) const {
  // The lambda names geo::Contains in full because the member Contains hides the free function
  // here.
  return std::any_of(polygons.begin(), polygons.end(),
                     [&](const Polygon& polygon) { return geo::Contains(polygon, point); });
}

bool Contains(const Polygon& polygon, LonLat point) {
  bool inside = false;
  for (const Ring& ring : polygon.rings) {
    // For i = 0, j is the last point, which closes the ring; an empty ring skips the loop before j
    // is used.
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const LonLat a = ring[i], b = ring[j];
      // Counts edges crossed by a ray going east. The uneven comparison counts a vertex at exactly
      // this latitude once and rejects level edges, so the division never meets zero. In a square
      // from 0 to 10, the point (5, 5) crosses just the edge at 10 and is inside; a hole from 4 to
      // 6 adds a crossing at 6 and puts it outside again.
      if ((a.lat > point.lat) != (b.lat > point.lat) &&
          point.lon < (b.lon - a.lon) * (point.lat - a.lat) / (b.lat - a.lat) + a.lon) {
        inside = !inside;
      }
    }
  }
  return inside;
}

float DistanceToLine(const Polyline& line, LonLat point) {
  // At 60° north the scale is 0.5, so a point 2° to the east counts as 1° away.
  const float scale = std::cos(point.lat * kPi / 180);
  auto local = [&](LonLat p) { return Vec2((p.lon - point.lon) * scale, p.lat - point.lat); };
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec2 a = local(line[i]);
    // The last point is paired with itself, so a line of one point still gives a distance; an
    // empty line gives infinity.
    const Vec2 b = i + 1 < line.size() ? local(line[i + 1]) : a;
    const Vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // The query point is the origin of the local plane, so this is its foot on the segment, held
    // between the two ends. Zero-length segments take t = 0.
    const float t = length2 > 0 ? Clamp01(-glm::dot(a, ab) / length2) : 0;
    best = std::min(best, glm::length(a + ab * t));
  }
  return best;
}

const Shape* FindShape(const std::vector<Shape>& shapes, std::string_view name) {
  for (const Shape& shape : shapes) {
    if (shape.name == name) return &shape;
  }
  return nullptr;
}

}  // namespace geo
