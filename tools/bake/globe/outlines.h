#pragma once

#include <string>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "platform/base/json_fwd.h"

// Outlines and lookup grids for picking things on the globe.
namespace geo {

// Douglas–Peucker on a closed ring; tolerance in degrees. A ring that shrinks below three
// points comes back empty.
Ring SimplifyRing(const Ring& ring, float tolerance);

// Area in km² on a sphere of the earth's mean radius; holes are subtracted.
double AreaKm2(const Shape& shape);

// The shape simplified, as compact arrays: [[[lon, lat, lon, lat, …], hole, …], …] in degrees
// to 0.01°. Rings that vanish are dropped, but a shape always keeps its largest ring.
Json OutlineJson(const Shape& shape, float tolerance);

// The shape with each ring's longitudes made continuous where a ring jumps across the date
// line, so that a flat map does not draw a band across the world; paint it again at ±360° to
// show the part beyond 180°. Rings around a pole are left as they are.
Shape Unwrapped(const Shape& shape);

// A place inside the shape for its label: the middle of its largest polygon's widest row.
LonLat LabelPoint(const Shape& shape);

// Which item covers each cell of a lon/lat grid, -1 for none. Row 0 is the north edge, column
// 0 starts at 180° W, cells are `cell_degrees` wide.
struct ItemGrid {
  float cell_degrees = 1;
  int width = 360, height = 180;
  std::vector<int> items;

  int At(int x, int y) const { return items[static_cast<size_t>(y) * width + x]; }
  int AtPlace(LonLat place) const;
};

// The item whose shape holds each cell's centre; the first wins where they overlap.
ItemGrid GridOf(const std::vector<const Shape*>& shapes, float cell_degrees);

// {"cell_degrees", "width", "height", "rows": [[item, run, item, run, …], …]}: each row
// run-length coded from the west.
Json GridJson(const ItemGrid& grid);

}  // namespace geo
