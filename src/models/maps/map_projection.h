#pragma once

#include "platform/base/json_fwd.h"
#include "platform/math/vector.h"

namespace geo {

// Where a longitude and latitude (degrees) fall on a baked map picture, in pixels from its top
// left: equirectangular, or Lambert's conformal conic about a central meridian with two
// standard parallels, fitted into an area of the picture as the bake fits it.
class MapProjection {
 public:
  // The bake's description: kind, window [min lon, min lat, max lon, max lat], area
  // [x, y, w, h], keep_aspect, and for a conic central_lon and parallels.
  explicit MapProjection(const Json& description);
  Vec2 Project(Vec2 lon_lat) const;
  bool Contains(Vec2 pixel) const;
  bool Covers(Vec2 lon_lat) const;  // within its window

 private:
  Vec2 Plane(Vec2 lon_lat) const;

  bool conic_ = false;
  double central_lon_ = 105, n_ = 0, f_ = 0, rho0_ = 0;
  double scale_x_ = 1, scale_y_ = 1, offset_x_ = 0, offset_y_ = 0;
  float area_[4] = {0, 0, 0, 0};
  float window_[4] = {-180, -90, 180, 90};
};

}  // namespace geo
