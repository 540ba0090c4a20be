#pragma once

#include "bake/maps/geo_shapes.h"
#include "platform/math/vector.h"

namespace geo {

// Lon/lat to picture pixels: x to the right, y down, (0, 0) the top left corner of the
// picture, north up and east to the right.
//
// Equirectangular: x and y linear in lon and lat, for textures of the globe and world maps.
// Mercator: conformal, y by ln(tan(45° + lat/2)); the window must stay within ±85°.
// Conic: Lambert's conformal conic about a central meridian with two standard parallels;
//   it is the usual projection for a map of all China (105° E, 25° N and 47° N).
//
// The window's outline, projected, is fitted into `area` of the picture: stretched to fill it
// exactly, or with keep_aspect scaled alike on both axes and centred.
//
// Longitudes are taken as given, not wrapped: for a window beyond ±180° (a Pacific-centred
// map), shift the outlines by 360° first. The conic alone measures longitude from its central
// meridian the short way round.
struct ProjectionOptions {
  enum class Kind { Equirectangular, Mercator, Conic };
  Kind kind = Kind::Equirectangular;
  LonLatBox window{-180, -90, 180, 90};
  float area_x = 0, area_y = 0, area_width = 1024, area_height = 512;  // pixels
  bool keep_aspect = false;
  float central_lon = 105, parallel1 = 25, parallel2 = 47;  // conic only, degrees
};

class MapProjection {
 public:
  explicit MapProjection(const ProjectionOptions& options);
  static MapProjection Equirectangular(const LonLatBox& window, int width, int height);

  Vec2 Project(LonLat place) const;    // pixels
  LonLat Unproject(Vec2 pixel) const;  // the inverse
  const ProjectionOptions& options() const { return options_; }
  // Pixels per degree of latitude near the window's centre, for sizing lines and labels.
  float PixelsPerDegree() const;

 private:
  Vec2 Plane(LonLat place) const;  // unscaled projection, y up
  LonLat FromPlane(Vec2 point) const;

  ProjectionOptions options_;
  double n_ = 1, f_ = 1, rho0_ = 0;  // conic constants
  double scale_x_ = 1, scale_y_ = 1, offset_x_ = 0, offset_y_ = 0;
};

}  // namespace geo
