/*
 * Checks that the equirectangular, Mercator and conic projections place longitudes and latitudes
 * on a picture and read them back. One test sends a grid of places through several set-ups in both
 * directions, another pins the corners and scale of a full-world picture, and the last checks how
 * the conic's meridians lean.
 */
#include "bake/maps/map_projection.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

using Kind = ProjectionOptions::Kind;

TEST(MapProjection, RoundTripsWithNorthUpAndEastRight) {
  const ProjectionOptions cases[] = {
      {.kind = Kind::Equirectangular, .area_width = 2048, .area_height = 1024},
      {.kind = Kind::Mercator,
       .window = {-180, -80, 180, 80},
       .area_width = 1000,
       .area_height = 900},
      {.kind = Kind::Conic,
       .window = {73, 17, 136, 54},
       .area_width = 1600,
       .area_height = 1200,
       .keep_aspect = true},
      {.kind = Kind::Equirectangular,
       .window = {100, 20, 120, 30},
       .area_x = 50,
       .area_y = 70,
       .area_width = 300,
       .area_height = 200},
  };
  for (const ProjectionOptions& options : cases) {
    const MapProjection projection(options);
    const LonLatBox& w = options.window;
    for (float u : {0.1f, 0.5f, 0.9f}) {
      for (float v : {0.2f, 0.5f, 0.8f}) {
        const LonLat place{w.min_lon + (w.max_lon - w.min_lon) * u,
                           w.min_lat + (w.max_lat - w.min_lat) * v};
        const LonLat back = projection.Unproject(projection.Project(place));
        EXPECT_NEAR(back.lon, place.lon, 1e-3) << static_cast<int>(options.kind);
        EXPECT_NEAR(back.lat, place.lat, 1e-3) << static_cast<int>(options.kind);
        const Vec2 p = projection.Project(place);
        // Pixel y grows downwards, so a place further north must have the smaller y.
        EXPECT_LT(projection.Project({place.lon, place.lat + 0.1f}).y, p.y);
        EXPECT_GT(projection.Project({place.lon + 0.1f, place.lat}).x, p.x);
        // The area need not start at 0: in the last case x has to fall within 50 to 350 and y
        // within 70 to 270.
        EXPECT_GE(p.x, options.area_x);
        EXPECT_LE(p.x, options.area_x + options.area_width);
        EXPECT_GE(p.y, options.area_y);
        EXPECT_LE(p.y, options.area_y + options.area_height);
      }
    }
  }
}

TEST(MapProjection, EquirectangularFillsThePicture) {
  const auto projection = MapProjection::Equirectangular({-180, -90, 180, 90}, 2048, 1024);
  const Vec2 top_left = projection.Project({-180, 90}),
             bottom_right = projection.Project({180, -90});
  EXPECT_NEAR(top_left.x, 0, 1e-3);
  EXPECT_NEAR(top_left.y, 0, 1e-3);
  EXPECT_NEAR(bottom_right.x, 2048, 1e-3);
  EXPECT_NEAR(bottom_right.y, 1024, 1e-3);
  // 2048 / 360 and 1024 / 180 are both about 5.69, so one scale holds in both directions.
  EXPECT_NEAR(projection.PixelsPerDegree(), 1024 / 180.f, 1e-3);
}

// The window 73 to 136 has its middle at 104.5, yet 105° E must stand upright to a hundredth of a
// pixel, so the central meridian cannot simply be the window's middle.
TEST(MapProjection, ConicKeepsTheCentralMeridianUpright) {
  const MapProjection conic({.kind = Kind::Conic,
                             .window = {73, 17, 136, 54},
                             .area_width = 1600,
                             .area_height = 1200,
                             .keep_aspect = true});
  // Meridians converge towards the pole: the central one is vertical, the others lean in.
  EXPECT_NEAR(conic.Project({105, 20}).x, conic.Project({105, 50}).x, 1e-2);
  // 80° E lies west of the centre, so going north it moves right; 130° E moves left.
  EXPECT_GT(conic.Project({80, 50}).x - conic.Project({80, 20}).x, 10);
  EXPECT_LT(conic.Project({130, 50}).x - conic.Project({130, 20}).x, -10);
}

}  // namespace
}  // namespace geo
