/*
 * Simplifies, measures and rasterises shapes given in longitude and latitude. Distances are taken
 * in plain degrees, as if the map were flat, while areas are taken on a sphere. RingAreaKm2 also
 * decides which polygon counts as the largest, both for the label and for the ring an outline
 * falls back on.
 */
#include "bake/globe/outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/json.h"

namespace geo {
namespace {

constexpr double kEarthRadiusKm = 6371.0088;
constexpr double kRadians = std::numbers::pi / 180;

float SegmentDistance(LonLat p, LonLat a, LonLat b) {
  const float dx = b.lon - a.lon, dy = b.lat - a.lat;
  const float length2 = dx * dx + dy * dy;
  // t is how far along the segment the nearest point lies; a segment of no length uses its first
  // end, which avoids a division by zero.
  float t = length2 > 0 ? ((p.lon - a.lon) * dx + (p.lat - a.lat) * dy) / length2 : 0;
  t = std::clamp(t, 0.f, 1.f);
  return std::hypot(p.lon - (a.lon + t * dx), p.lat - (a.lat + t * dy));
}

void KeepFarthest(const Ring& ring, size_t first, size_t last, float tolerance,
                  std::vector<bool>& keep) {
  float farthest = 0;
  size_t index = first;
  for (size_t i = first + 1; i < last; ++i) {
    const float d = SegmentDistance(ring[i], ring[first], ring[last]);
    if (d > farthest) farthest = d, index = i;
  }
  // The caller has already kept both ends. Adjacent points have nothing between them, so farthest
  // stays 0 and, with a tolerance of 0 or more, the recursion ends.
  if (farthest <= tolerance) return;
  keep[index] = true;
  KeepFarthest(ring, first, index, tolerance, keep);
  KeepFarthest(ring, index, last, tolerance, keep);
}

// Signed area on the sphere in km², by the trapezoid rule in sin(latitude).
double RingAreaKm2(const Ring& ring) {
  double sum = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const LonLat a = ring[i], b = ring[(i + 1) % ring.size()];
    // An edge adds twice the strip between it and the south pole, and strips walked back cancel.
    // For a 1° square on the equator the sum is 2 × (π/180) × sin 1° in size, which comes to about
    // 12,364 km².
    sum +=
        (b.lon - a.lon) * kRadians * (2 + std::sin(a.lat * kRadians) + std::sin(b.lat * kRadians));
  }
  return std::abs(sum) * kEarthRadiusKm * kEarthRadiusKm / 2;
}

// Rounds in double: 12.345678 is written as 12.35, where a rounded float would bring a long tail
// of digits.
double Round2(float value) { return std::round(value * 100.0) / 100.0; }

Json RingJson(const Ring& ring) {
  Json flat = Json::array();
  for (const LonLat& point : ring) {
    flat.push_back(Round2(point.lon));
    flat.push_back(Round2(point.lat));
  }
  return flat;
}

}  // namespace

Ring SimplifyRing(const Ring& ring, float tolerance) {
  if (ring.size() < 4) return ring.size() == 3 ? ring : Ring{};
  // Split the ring at its first point and the point farthest from it, then simplify both halves.
  size_t far = 0;
  // Starts below zero so that far moves off index 0 even if all the points coincide.
  float farthest = -1;
  for (size_t i = 1; i < ring.size(); ++i) {
    const float d = std::hypot(ring[i].lon - ring[0].lon, ring[i].lat - ring[0].lat);
    if (d > farthest) farthest = d, far = i;
  }
  Ring closed = ring;
  // The first point again at the end lets the second half run from far back to the start; the
  // output loop leaves this copy out. A 10° square with a tolerance of 1 splits at the opposite
  // corner, and the other two corners stay, being 7.07° off the diagonal.
  closed.push_back(ring.front());
  std::vector<bool> keep(closed.size(), false);
  keep[0] = keep[far] = true;
  KeepFarthest(closed, 0, far, tolerance, keep);
  KeepFarthest(closed, far, closed.size() - 1, tolerance, keep);
  Ring out;
  for (size_t i = 0; i + 1 < closed.size(); ++i) {
    if (keep[i]) out.push_back(closed[i]);
  }
  return out.size() >= 3 ? out : Ring{};
}

double AreaKm2(const Shape& shape) {
  double area = 0;
  for (const Polygon& polygon : shape.polygons) {
    for (size_t i = 0; i < polygon.rings.size(); ++i) {
      // The first ring is the outer one; the rest are holes.
      area += (i == 0 ? 1 : -1) * RingAreaKm2(polygon.rings[i]);
    }
  }
  return area;
}

Json OutlineJson(const Shape& shape, float tolerance) {
  Json polygons = Json::array();
  const Ring* largest = nullptr;
  double largest_area = -1;
  for (const Polygon& polygon : shape.polygons) {
    Json rings = Json::array();
    for (const Ring& ring : polygon.rings) {
      const Ring simple = SimplifyRing(ring, tolerance);
      if (!simple.empty()) rings.push_back(RingJson(simple));
    }
    if (!polygon.rings.empty() && RingAreaKm2(polygon.rings[0]) > largest_area) {
      largest = &polygon.rings[0];
      largest_area = RingAreaKm2(polygon.rings[0]);
    }
    // A polygon whose outer ring vanished loses its holes too.
    if (!rings.empty() && !SimplifyRing(polygon.rings[0], tolerance).empty()) {
      polygons.push_back(std::move(rings));
    }
  }
  // The fallback ring is written unsimplified, so an island smaller than the tolerance still has
  // an outline to pick.
  if (polygons.empty() && largest != nullptr) polygons.push_back({RingJson(*largest)});
  return polygons;
}

Shape Unwrapped(const Shape& shape) {
  Shape out = shape;
  for (Polygon& polygon : out.polygons) {
    for (Ring& ring : polygon.rings) {
      Ring continuous = ring;
      for (size_t i = 1; i < continuous.size(); ++i) {
        // The later points move along too, so the next step is measured from the corrected place:
        // 179, -179, 178 becomes 179, 181, 538 and then 179, 181, 178.
        const float step = continuous[i].lon - continuous[i - 1].lon;
        if (step > 180) {
          for (size_t j = i; j < continuous.size(); ++j) continuous[j].lon -= 360;
        } else if (step < -180) {
          for (size_t j = i; j < continuous.size(); ++j) continuous[j].lon += 360;
        }
      }
      // A ring that ends a whole turn away from where it began goes round a pole.
      const bool round_a_pole =
          !continuous.empty() && std::abs(continuous.back().lon - continuous.front().lon) > 180;
      if (!round_a_pole) ring = std::move(continuous);
    }
  }
  return out;
}

LonLat LabelPoint(const Shape& shape) {
  const Polygon* largest = nullptr;
  double largest_area = -1;
  for (const Polygon& polygon : shape.polygons) {
    if (polygon.rings.empty()) continue;
    const double area = RingAreaKm2(polygon.rings[0]);
    if (area > largest_area) largest = &polygon, largest_area = area;
  }
  if (largest == nullptr) return {};
  // Scan rows through the bounds and take the middle of the widest run inside.
  const LonLatBox box = BoundsOf(largest->rings[0]);
  LonLat best{(box.min_lon + box.max_lon) / 2, (box.min_lat + box.max_lat) / 2};
  float best_run = -1;
  constexpr int kSteps = 40;
  for (int row = 1; row < kSteps; ++row) {
    const float lat = box.min_lat + (box.max_lat - box.min_lat) * row / kSteps;
    float run_start = 0, run = 0;
    for (int column = 0; column <= kSteps * 2; ++column) {
      const float lon = box.min_lon + (box.max_lon - box.min_lon) * column / (kSteps * 2);
      if (Contains(*largest, {lon, lat})) {
        if (run == 0) run_start = lon;
        // The small extra makes the run non-zero from its first sample, since 0 means outside.
        run = lon - run_start + 1e-4f;
        // Weigh rows near the middle a little more, so that labels sit centrally.
        const float weight = run * (1 - 0.3f * std::abs(row - kSteps / 2.f) / kSteps);
        if (weight > best_run) best_run = weight, best = {run_start + run / 2, lat};
      } else {
        run = 0;
      }
    }
  }
  // A sliver can slip between the samples, or the middle of a run can fall in a narrow hole; a
  // point of the outline then has to do.
  if (!Contains(*largest, best)) return largest->rings[0].front();
  return best;
}

int ItemGrid::AtPlace(LonLat place) const {
  // Does not wrap: 180° lands in the last column, and so would 190°, so bring longitudes into
  // range first.
  const int x =
      std::clamp(static_cast<int>(std::floor((place.lon + 180) / cell_degrees)), 0, width - 1);
  const int y =
      std::clamp(static_cast<int>(std::floor((90 - place.lat) / cell_degrees)), 0, height - 1);
  return At(x, y);
}

ItemGrid GridOf(const std::vector<const Shape*>& shapes, float cell_degrees) {
  ItemGrid grid;
  grid.cell_degrees = cell_degrees;
  // The cell size should divide 180 evenly: 0.5 gives 720 × 360 cells.
  grid.width = static_cast<int>(std::lround(360 / cell_degrees));
  grid.height = static_cast<int>(std::lround(180 / cell_degrees));
  grid.items.assign(static_cast<size_t>(grid.width) * grid.height, -1);
  std::vector<LonLatBox> bounds;
  for (const Shape* shape : shapes) bounds.push_back(shape->Bounds());
  for (int y = 0; y < grid.height; ++y) {
    const float lat = 90 - (y + 0.5f) * cell_degrees;
    for (int x = 0; x < grid.width; ++x) {
      const LonLat centre{-180 + (x + 0.5f) * cell_degrees, lat};
      for (size_t i = 0; i < shapes.size(); ++i) {
        if (bounds[i].Contains(centre) && shapes[i]->Contains(centre)) {
          grid.items[static_cast<size_t>(y) * grid.width + x] = static_cast<int>(i);
          break;
        }
      }
    }
  }
  return grid;
}

Json GridJson(const ItemGrid& grid) {
  Json rows = Json::array();
  for (int y = 0; y < grid.height; ++y) {
    Json row = Json::array();
    // Runs end with the row: -1 -1 3 3 3 becomes [-1, 2, 3, 3], and the runs of a row add up to
    // the width.
    for (int x = 0; x < grid.width;) {
      const int item = grid.At(x, y);
      int run = 1;
      while (x + run < grid.width && grid.At(x + run, y) == item) ++run;
      row.push_back(item);
      row.push_back(run);
      x += run;
    }
    rows.push_back(std::move(row));
  }
  return {{"cell_degrees", grid.cell_degrees},
          {"width", grid.width},
          {"height", grid.height},
          {"rows", std::move(rows)}};
}

}  // namespace geo
