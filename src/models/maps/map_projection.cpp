/*
 * Maps longitude and latitude to pixels of a map image, on a plain degree grid or a conformal cone
 * with two standard parallels. The constructor reads the description, sets the cone's constants,
 * then runs the window's outline through Plane to find the scale and offset that fit it into the
 * area. Project repeats that path for one point, so the constants must be set before Plane is
 * first called.
 */
#include "models/maps/map_projection.h"

#include <algorithm>
#include <cmath>

#include "platform/base/json.h"

namespace geo {
namespace {

constexpr double kRadians = 3.14159265358979323846 / 180;

// Tangent of 45° plus half the latitude: 1 at the equator, 0 at the south pole, unbounded towards
// the north pole.
double Tan45(double lat_degrees) { return std::tan((90 + lat_degrees) * kRadians / 2); }

// -180..180 degrees from one longitude to the other.
double LongitudeStep(double from, double to) { return std::fmod(to - from + 540.0, 360.0) - 180; }

float At(const Json& array, int index, float fallback) {
  return array.is_array() && static_cast<int>(array.size()) > index && array[index].is_number()
             ? array[index].get<float>()
             : fallback;
}

}  // namespace

MapProjection::MapProjection(const Json& description) {
  conic_ = StringAt(description, "kind") == "conic";
  const Json& window = Member(description, "window");
  const float min_lon = At(window, 0, -180), min_lat = At(window, 1, -90),
              max_lon = At(window, 2, 180), max_lat = At(window, 3, 90);
  const Json& area = Member(description, "area");
  for (int i = 0; i < 4; ++i) area_[i] = At(area, i, 0);
  window_[0] = min_lon, window_[1] = min_lat, window_[2] = max_lon, window_[3] = max_lat;
  if (conic_) {
    central_lon_ = NumberAt(description, "central_lon", 105);
    const Json& parallels = Member(description, "parallels");
    const double lat1 = At(parallels, 0, 25), lat2 = At(parallels, 1, 47);
    const double p1 = lat1 * kRadians, p2 = lat2 * kRadians;
    // Equal parallels would give 0/0 in the general formula; the sine is its limit.
    n_ = std::abs(p1 - p2) < 1e-9
             ? std::sin(p1)
             : std::log(std::cos(p1) / std::cos(p2)) / std::log(Tan45(lat2) / Tan45(lat1));
    f_ = std::cos(p1) * std::pow(Tan45(lat1), n_) / n_;
    // Radius of the window's middle latitude, which puts plane y = 0 there on the central
    // meridian.
    rho0_ = f_ / std::pow(Tan45((min_lat + max_lat) / 2), n_);
  }
  // The projected bounds of the window's outline, sampled along its edges.
  double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
  // Parallels bend on the cone, so the corners alone could miss the extremes.
  constexpr int kSteps = 64;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float lon = min_lon + (max_lon - min_lon) * t, lat = min_lat + (max_lat - min_lat) * t;
    for (Vec2 p :
         {Vec2{lon, min_lat}, Vec2{lon, max_lat}, Vec2{min_lon, lat}, Vec2{max_lon, lat}}) {
      const Vec2 q = Plane(p);
      min_x = std::min<double>(min_x, q.x), max_x = std::max<double>(max_x, q.x);
      min_y = std::min<double>(min_y, q.y), max_y = std::max<double>(max_y, q.y);
    }
  }
  scale_x_ = area_[2] / std::max(max_x - min_x, 1e-12);
  scale_y_ = area_[3] / std::max(max_y - min_y, 1e-12);
  // A 360 by 180 window in a 1000 by 400 area takes 2.22, not 2.78, leaving 100 pixels on each
  // side.
  if (BoolAt(description, "keep_aspect")) scale_x_ = scale_y_ = std::min(scale_x_, scale_y_);
  // Centred in the area; y flips so that north is up.
  offset_x_ = area_[0] + (area_[2] - (max_x - min_x) * scale_x_) / 2 - min_x * scale_x_;
  offset_y_ = area_[1] + (area_[3] - (max_y - min_y) * scale_y_) / 2 + max_y * scale_y_;
}

Vec2 MapProjection::Plane(Vec2 lon_lat) const {
  if (!conic_) return lon_lat;
  // The clamp keeps the radius finite near the poles.
  const double rho = f_ / std::pow(Tan45(std::clamp(lon_lat.y, -89.f, 89.f)), n_);
  // Measured the short way round: 105 to -170 is 85°, not -275°.
  const double theta = n_ * LongitudeStep(central_lon_, lon_lat.x) * kRadians;
  return {static_cast<float>(rho * std::sin(theta) / kRadians),
          static_cast<float>((rho0_ - rho * std::cos(theta)) / kRadians)};
}

Vec2 MapProjection::Project(Vec2 lon_lat) const {
  const Vec2 q = Plane(lon_lat);
  return {static_cast<float>(offset_x_ + q.x * scale_x_),
          static_cast<float>(offset_y_ - q.y * scale_y_)};
}

// The right and bottom edges are outside, as in pixel indexing.
bool MapProjection::Contains(Vec2 pixel) const {
  return pixel.x >= area_[0] && pixel.x < area_[0] + area_[2] && pixel.y >= area_[1] &&
         pixel.y < area_[1] + area_[3];
}

}  // namespace geo

namespace geo {

// Both ends count, and longitude isn't wrapped: 190 doesn't match -170.
bool MapProjection::Covers(Vec2 lon_lat) const {
  return lon_lat.x >= window_[0] && lon_lat.x <= window_[2] && lon_lat.y >= window_[1] &&
         lon_lat.y <= window_[3];
}

}  // namespace geo
