#pragma once

#include <vector>

#include "bake/maps/geo_shapes.h"

namespace geo {

// Heights in metres above sea level (negative below) on a regular lon/lat grid.
//
// Samples are cell centres: column x covers longitudes lon0 + [x, x + 1) * (lon1 - lon0) / width,
// row y covers latitudes lat1 - [y, y + 1) * (lat1 - lat0) / height. Row 0 is the north edge,
// so the grid reads like a picture, top row first. A grid that spans 360° of longitude wraps
// east to west when sampled; latitudes clamp at the edges.
class HeightField {
 public:
  HeightField() = default;
  HeightField(int width, int height, LonLatBox window, float fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  const LonLatBox& window() const { return window_; }
  bool empty() const { return metres_.empty(); }

  float& At(int x, int y) { return metres_[static_cast<size_t>(y) * width_ + x]; }
  float At(int x, int y) const { return metres_[static_cast<size_t>(y) * width_ + x]; }
  std::vector<float>& metres() { return metres_; }
  const std::vector<float>& metres() const { return metres_; }

  // Whether the grid reaches this place: its window, and every longitude if it wraps.
  bool Covers(LonLat place) const;
  // Bilinear between the four nearest cell centres.
  float Sample(LonLat place) const;
  // Resampled to a new grid over another window, bilinear. Averages blocks of cells when the
  // new grid is coarser, so that a small picture of a big field does not shimmer.
  HeightField Window(float lon0, float lat0, float lon1, float lat1, int width, int height) const;
  // The mean over the cells whose centres fall inside the box.
  float Mean(const LonLatBox& box) const;

 private:
  bool WrapsAround() const;
  float CellAt(int x, int y) const;  // wraps or clamps x, clamps y

  int width_ = 0, height_ = 0;
  LonLatBox window_;
  std::vector<float> metres_;
};

}  // namespace geo
