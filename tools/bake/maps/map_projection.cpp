/*
 * Converts between places and pixels in two stages: Plane and FromPlane handle the curved formulas
 * on an unscaled plane measured in degrees, then a scale and an offset for each axis place that
 * plane in the picture. The constructor derives all constants once from the options, and the other
 * methods just read them. Both directions use the same constants, so a change to one formula must
 * be mirrored in its inverse.
 */
#include "bake/maps/map_projection.h"

#include <algorithm>
#include <cmath>

namespace geo {
namespace {

constexpr double kRadians = 3.14159265358979323846 / 180;

// The tangent of 45° + lat/2: 1 at the equator, near 0 towards the south pole and growing without
// bound towards the north pole.
double Tan45(double lat_degrees) { return std::tan((90 + lat_degrees) * kRadians / 2); }

}  // namespace

MapProjection::MapProjection(const ProjectionOptions& options) : options_(options) {
  using Kind = ProjectionOptions::Kind;
  // Must run before the bounds are sampled below, since Plane already uses n_, f_ and rho0_.
  if (options_.kind == Kind::Conic) {
    const double p1 = options_.parallel1 * kRadians, p2 = options_.parallel2 * kRadians;
    // Equal parallels would make the general formula 0 / 0, so its limit, the sine, is used.
    // Parallels 25 and 47 give n_ of about 0.59.
    n_ = std::abs(p1 - p2) < 1e-9
             ? std::sin(p1)
             : std::log(std::cos(p1) / std::cos(p2)) /
                   std::log(Tan45(options_.parallel2) / Tan45(options_.parallel1));
    f_ = std::cos(p1) * std::pow(Tan45(options_.parallel1), n_) / n_;
    const LonLatBox& w = options_.window;
    // The radius at the window's middle latitude, which puts y = 0 there on the central meridian.
    rho0_ = f_ / std::pow(Tan45((w.min_lat + w.max_lat) / 2), n_);
  }
  // The projected bounds of the window's outline, sampled along its edges.
  const LonLatBox& w = options_.window;
  double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
  constexpr int kSteps = 64;
  // Corners alone don't bound a conic map: its edges are arcs, and in the north the southern edge
  // dips lowest at the central meridian.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float lon = w.min_lon + (w.max_lon - w.min_lon) * t;
    const float lat = w.min_lat + (w.max_lat - w.min_lat) * t;
    for (LonLat p : {LonLat{lon, w.min_lat}, LonLat{lon, w.max_lat}, LonLat{w.min_lon, lat},
                     LonLat{w.max_lon, lat}}) {
      const Vec2 q = Plane(p);
      min_x = std::min<double>(min_x, q.x), max_x = std::max<double>(max_x, q.x);
      min_y = std::min<double>(min_y, q.y), max_y = std::max<double>(max_y, q.y);
    }
  }
  // The lower limit avoids dividing by zero for a window with no width or height.
  scale_x_ = options_.area_width / std::max(max_x - min_x, 1e-12);
  scale_y_ = options_.area_height / std::max(max_y - min_y, 1e-12);
  // The smaller scale is the one at which both axes still fit.
  if (options_.keep_aspect) scale_x_ = scale_y_ = std::min(scale_x_, scale_y_);
  // Centre the bounds in the area; y flips so that north is up.
  offset_x_ =
      options_.area_x + (options_.area_width - (max_x - min_x) * scale_x_) / 2 - min_x * scale_x_;
  // For the whole world in a 1024 by 1024 area with keep_aspect, the scale is 2.844 and the map
  // 512 high. Half the spare is 256, so the offset is 256 + 90 * 2.844 = 512 and latitude 90 lands
  // on row 256.
  offset_y_ =
      options_.area_y + (options_.area_height - (max_y - min_y) * scale_y_) / 2 + max_y * scale_y_;
}

// Leaves keep_aspect off, so the window fills the whole picture even if that stretches it.
MapProjection MapProjection::Equirectangular(const LonLatBox& window, int width, int height) {
  return MapProjection({.window = window,
                        .area_width = static_cast<float>(width),
                        .area_height = static_cast<float>(height)});
}

Vec2 MapProjection::Plane(LonLat place) const {
  using Kind = ProjectionOptions::Kind;
  switch (options_.kind) {
    case Kind::Equirectangular:
      return {place.lon, place.lat};
    case Kind::Mercator: {
      // The poles lie at infinity, so latitudes past 89 are drawn at 89 and come back from
      // Unproject as 89.
      const double lat = std::clamp(place.lat, -89.f, 89.f);
      // Dividing by kRadians gives y the same unit as the longitude: latitude 60 becomes about
      // 75.5.
      return {place.lon, static_cast<float>(std::log(Tan45(lat)) / kRadians)};
    }
    case Kind::Conic: {
      const double rho = f_ / std::pow(Tan45(std::clamp(place.lat, -89.f, 89.f)), n_);
      const double theta = n_ * DeltaAngle(options_.central_lon, place.lon) * kRadians;
      return {static_cast<float>(rho * std::sin(theta) / kRadians),
              static_cast<float>((rho0_ - rho * std::cos(theta)) / kRadians)};
    }
  }
  return {};
}

LonLat MapProjection::FromPlane(Vec2 point) const {
  using Kind = ProjectionOptions::Kind;
  switch (options_.kind) {
    case Kind::Equirectangular:
      return {point.x, point.y};
    case Kind::Mercator: {
      const double lat = 2 * std::atan(std::exp(point.y * kRadians)) / kRadians - 90;
      return {point.x, static_cast<float>(lat)};
    }
    case Kind::Conic: {
      const double x = point.x * kRadians, y = rho0_ - point.y * kRadians;
      // For a cone opening to the south, n_, f_ and the radius are all negative. Giving rho the
      // sign of n_ keeps f_ / rho positive for the power, and the sign flips in atan2 keep theta
      // near 0 around the central meridian.
      const double rho = std::copysign(std::hypot(x, y), n_);
      const double theta = std::atan2(x * (n_ < 0 ? -1 : 1), y * (n_ < 0 ? -1 : 1));
      const double lat = 2 * std::atan(std::pow(f_ / rho, 1 / n_)) / kRadians - 90;
      // The longitude is not brought back into -180..180, so it can run past 180 far from the
      // central meridian.
      return {static_cast<float>(options_.central_lon + theta / n_ / kRadians),
              static_cast<float>(lat)};
    }
  }
  return {};
}

Vec2 MapProjection::Project(LonLat place) const {
  const Vec2 q = Plane(place);
  // Subtracting y turns the plane's upward axis into the picture's downward rows.
  return {static_cast<float>(offset_x_ + q.x * scale_x_),
          static_cast<float>(offset_y_ - q.y * scale_y_)};
}

LonLat MapProjection::Unproject(Vec2 pixel) const {
  return FromPlane({static_cast<float>((pixel.x - offset_x_) / scale_x_),
                    static_cast<float>((offset_y_ - pixel.y) / scale_y_)});
}

// Measured over one degree centred on the window's middle, because on Mercator and conic maps the
// scale changes with latitude.
float MapProjection::PixelsPerDegree() const {
  const LonLatBox& w = options_.window;
  const LonLat middle{(w.min_lon + w.max_lon) / 2, (w.min_lat + w.max_lat) / 2};
  const Vec2 a = Project({middle.lon, middle.lat - 0.5f}),
             b = Project({middle.lon, middle.lat + 0.5f});
  return glm::length(b - a);
}

}  // namespace geo
