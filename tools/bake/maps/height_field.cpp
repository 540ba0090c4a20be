/*
 * Resamples a grid of heights: Sample blends the cells around a place, Window builds a new grid
 * from many such samples, and Mean averages the stored cells directly. Sample reads its neighbours
 * through CellAt, which handles the grid's edges, so it gives a value even outside the window.
 * Callers that must tell real data from stretched edge values ask Covers first.
 */
#include "bake/maps/height_field.h"

#include <algorithm>
#include <cmath>

namespace geo {

// The cast comes before the multiplication, so the cell count is worked out in size_t and not in
// int.
HeightField::HeightField(int width, int height, LonLatBox window, float fill)
    : width_(width),
      height_(height),
      window_(window),
      metres_(static_cast<size_t>(width) * height, fill) {}

// The limit sits just under 360 to allow for float rounding in the window's edges.
bool HeightField::WrapsAround() const { return window_.max_lon - window_.min_lon >= 359.999f; }

float HeightField::CellAt(int x, int y) const {
  if (WrapsAround()) {
    // The remainder keeps the sign of x, so column -1 of 360 stays -1 here and becomes 359 on the
    // next line.
    x %= width_;
    if (x < 0) x += width_;
  } else {
    x = std::clamp(x, 0, width_ - 1);
  }
  return At(x, std::clamp(y, 0, height_ - 1));
}

bool HeightField::Covers(LonLat place) const {
  if (place.lat < window_.min_lat || place.lat > window_.max_lat) return false;
  return WrapsAround() || (place.lon >= window_.min_lon && place.lon <= window_.max_lon);
}

float HeightField::Sample(LonLat place) const {
  if (empty()) return 0;
  const float lon_step = (window_.max_lon - window_.min_lon) / width_;
  const float lat_step = (window_.max_lat - window_.min_lat) / height_;
  float lon = place.lon;
  // Brings the longitude into the window's own turn: with a window from -180 to 180, 190 becomes
  // -170.
  if (WrapsAround()) lon = window_.min_lon + Repeat(lon - window_.min_lon, 360);
  // Subtracting half a cell makes whole numbers fall on cell centres. With four columns over 0 to
  // 360, longitude 0 gives fx = -0.5, so x = -1 and tx = 0.5: an even blend of columns 3 and 0.
  const float fx = (lon - window_.min_lon) / lon_step - 0.5f;
  const float fy = (window_.max_lat - place.lat) / lat_step - 0.5f;
  // Floor is needed because a bare cast rounds towards zero and would turn -0.5 into column 0.
  const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
  const float tx = fx - x, ty = fy - y;
  const float top = CellAt(x, y) + (CellAt(x + 1, y) - CellAt(x, y)) * tx;
  const float bottom = CellAt(x, y + 1) + (CellAt(x + 1, y + 1) - CellAt(x, y + 1)) * tx;
  return top + (bottom - top) * ty;
}

HeightField HeightField::Window(float lon0, float lat0, float lon1, float lat1, int width,
                                int height) const {
  HeightField out(width, height, LonLatBox{lon0, lat0, lon1, lat1});
  // An empty source yields a grid of the requested size filled with zeros.
  if (empty()) return out;
  const float lon_step = (lon1 - lon0) / width, lat_step = (lat1 - lat0) / height;
  // Enough sub-samples per new cell to cover the source cells under it.
  const int across = std::clamp(
      static_cast<int>(std::ceil(lon_step / ((window_.max_lon - window_.min_lon) / width_))), 1, 8);
  // Going from 0.25° cells to 1° cells takes 4 samples along that axis. The cap of 8 limits the
  // work to 64 samples for a new cell, and a finer new grid takes one.
  const int down = std::clamp(
      static_cast<int>(std::ceil(lat_step / ((window_.max_lat - window_.min_lat) / height_))), 1,
      8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
          sum += Sample({lon0 + (x + (i + 0.5f) / across) * lon_step,
                         lat1 - (y + (j + 0.5f) / down) * lat_step});
        }
      }
      out.At(x, y) = sum / (across * down);
    }
  }
  return out;
}

// Cells count alike whatever their latitude, and the box's longitudes are not wrapped. With no
// centre inside the box the result is 0, which can't be told from a true mean at sea level.
float HeightField::Mean(const LonLatBox& box) const {
  const float lon_step = (window_.max_lon - window_.min_lon) / width_;
  const float lat_step = (window_.max_lat - window_.min_lat) / height_;
  // Summed in double, since a float total over a large grid would lose the small terms.
  double sum = 0;
  long count = 0;
  for (int y = 0; y < height_; ++y) {
    const float lat = window_.max_lat - (y + 0.5f) * lat_step;
    if (lat < box.min_lat || lat > box.max_lat) continue;
    for (int x = 0; x < width_; ++x) {
      const float lon = window_.min_lon + (x + 0.5f) * lon_step;
      if (lon < box.min_lon || lon > box.max_lon) continue;
      sum += At(x, y);
      ++count;
    }
  }
  return count ? static_cast<float>(sum / count) : 0;
}

}  // namespace geo
