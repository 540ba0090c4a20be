#include "bake/globe/outlines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/json.h"

namespace geo {
namespace {

Shape OneRing(Ring ring) {
  Shape shape;
  shape.polygons.push_back({{std::move(ring)}});
  return shape;
}

// A wobbly circle of 720 points, radius 5°, at 40° N.
Ring Circle() {
  Ring ring;
  for (int i = 0; i < 720; ++i) {
    const float a = i * kPi / 360;
    const float r = 5 + 0.01f * std::sin(a * 40);  // wobbles far below the tolerance
    ring.push_back({100 + r * std::cos(a), 40 + r * std::sin(a)});
  }
  return ring;
}

TEST(Outlines, SimplifyingKeepsTheShapeWithFewerPoints) {
  const Ring circle = Circle();
  const Ring simple = SimplifyRing(circle, 0.05f);
  EXPECT_LT(simple.size(), 80u);
  EXPECT_GT(simple.size(), 20u);
  EXPECT_NEAR(AreaKm2(OneRing(simple)) / AreaKm2(OneRing(circle)), 1, 0.01);
  // Area on the sphere: π · 5² square degrees at 40° N, 111.3 km a degree of latitude and
  // cos 40° of that for longitude, about 745,000 km².
  EXPECT_NEAR(AreaKm2(OneRing(circle)), 745000, 10000);
  // A speck smaller than the tolerance vanishes from the outline, unless it is all there is.
  EXPECT_TRUE(SimplifyRing({{0, 0}, {0.01f, 0}, {0.01f, 0.01f}, {0, 0.01f}}, 0.05f).empty());
  Shape speck = OneRing({{0, 0}, {0.01f, 0}, {0.01f, 0.01f}, {0, 0.01f}});
  EXPECT_EQ(OutlineJson(speck, 0.05f).size(), 1u);
}

TEST(Outlines, UnwrappingJoinsRingsAcrossTheDateLine) {
  // An island astride 180°, as the source writes it: east of 180 as -179.
  const Shape island = OneRing({{179, -16}, {-179, -16}, {-179, -18}, {179, -18}});
  const Shape joined = Unwrapped(island);
  const Ring& ring = joined.polygons[0].rings[0];
  for (size_t i = 1; i < ring.size(); ++i) {
    EXPECT_LT(std::abs(ring[i].lon - ring[i - 1].lon), 180) << i;
  }
  // A ring round the pole, and a band with corners every 90°, stay as they are.
  const Ring polar = {{-180, -70}, {-90, -72}, {0, -70},   {90, -71},
                      {180, -70},  {180, -90}, {-180, -90}};
  const Shape round = Unwrapped(OneRing(polar));
  EXPECT_EQ(round.polygons[0].rings[0].size(), polar.size());
  EXPECT_EQ(round.polygons[0].rings[0][4].lon, 180);
}

TEST(Outlines, LabelPointLiesInsideAHookedShape) {
  // A "C" open to the east: its bounding box's centre is outside it.
  const Shape hook =
      OneRing({{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 8}, {10, 8}, {10, 10}, {0, 10}});
  const LonLat label = LabelPoint(hook);
  EXPECT_TRUE(hook.Contains(label)) << label.lon << ", " << label.lat;
}

}  // namespace
}  // namespace geo
