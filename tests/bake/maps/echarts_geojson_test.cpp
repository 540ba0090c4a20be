/*
 * Checks that ECharts map files turn into shapes at the right places on the earth. It starts with
 * the coded ring format on its own, goes on to GeoJSON texts that must be refused, and ends with
 * package files for China, Hainan and the world. A result holds either a value or an error text,
 * so success is asserted before the shapes are looked at. The last three tests need the echarts
 * package where `test::PackageFile` can find it.
 */
#include "bake/maps/echarts_geojson.h"

#include <gtest/gtest.h>

#include "map_data.h"

namespace geo {
namespace {

// Six code points make three lon/lat pairs, and each pair is added to the one before, starting
// from the offsets, in units of 1/1024 degree: longitude runs 0, +1, +1001. The literal is in two
// pieces because `\x90A` would be read as one longer hex escape.
TEST(EchartsGeoJson, DecodesAHandMadeRing) {
  // Deltas zigzag-coded plus 64: "@" 0, "B" +1, "A" -1, U+0810 (2064 - 64 = 2000) +1000.
  auto ring = DecodeEchartsRing(
      "@@B@\xE0\xA0\x90"
      "A",
      100 * 1024, 30 * 1024);
  ASSERT_TRUE(ring) << ring.error();
  ASSERT_EQ(ring->size(), 3u);
  EXPECT_FLOAT_EQ((*ring)[0].lon, 100);
  EXPECT_FLOAT_EQ((*ring)[0].lat, 30);
  EXPECT_FLOAT_EQ((*ring)[1].lon, 100 + 1 / 1024.f);
  EXPECT_FLOAT_EQ((*ring)[1].lat, 30);
  EXPECT_FLOAT_EQ((*ring)[2].lon, 100 + 1001 / 1024.f);
  EXPECT_FLOAT_EQ((*ring)[2].lat, 30 - 1 / 1024.f);
}

TEST(EchartsGeoJson, RefusesBadRingsAndFeatures) {
  EXPECT_FALSE(DecodeEchartsRing("@@B", 0, 0));         // odd length
  EXPECT_FALSE(DecodeEchartsRing("@@?@", 0, 0));        // below 64
  EXPECT_FALSE(DecodeEchartsRing("@@\xE0\xA0", 0, 0));  // cut UTF-8

  // `error` is a piece the message must contain, so a refusal for some other reason fails the
  // test. Case D's ring decodes to three points, enough for a polygon, so the missing offsets and
  // not its length must be what stops it.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"[]", "FeatureCollection"},
      {R"({"type":"FeatureCollection","features":[{"properties":{"name":"A"},
          "geometry":{"type":"Point","coordinates":[1,2]}}]})",
       "\"A\""},
      {R"({"type":"FeatureCollection","features":[{"properties":{"name":"B"},
          "geometry":{"type":"Polygon","coordinates":[[[0,0],[1,0]]]}}]})",
       "fewer than 3"},
      {R"({"type":"FeatureCollection","features":[{"properties":{"name":"C"},
          "geometry":{"type":"Polygon","coordinates":[[[0,0],[1,0],[1,200]]]}}]})",
       "off the earth"},
      {R"({"type":"FeatureCollection","UTF8Encoding":true,"features":[{"properties":{"name":"D"},
          "geometry":{"type":"Polygon","coordinates":["@@B@B@"]}}]})",
       "encodeOffsets"},
  };
  for (const auto& c : cases) {
    auto shapes = ReadEchartsGeoJson(c.text);
    ASSERT_FALSE(shapes) << c.text;
    EXPECT_NE(shapes.error().find(c.error), std::string::npos) << shapes.error();
  }
}

TEST(EchartsGeoJson, ChinaLiesWhereItIs) {
  auto provinces = LoadEchartsGeoJson(test::PackageFile("echarts/map/json/china.json"));
  ASSERT_TRUE(provinces) << provinces.error();
  EXPECT_EQ(provinces->size(), 34u);
  // The box has to start out empty: one that started as the point 0, 0 would keep min_lon at 0
  // instead of about 73.5.
  LonLatBox china;
  for (const Shape& province : *provinces) china.Add(province.Bounds());
  EXPECT_NEAR(china.min_lon, 73.5, 0.5);
  EXPECT_NEAR(china.max_lon, 135, 0.5);
  EXPECT_NEAR(china.min_lat, 18, 0.5);  // the mainland file leaves the southern islands out
  EXPECT_NEAR(china.max_lat, 53.5, 0.5);

  const struct {
    const char* province;
    LonLat city;
  } capitals[] = {{"北京", {116.40f, 39.90f}}, {"湖北", {114.30f, 30.59f}},
                  {"西藏", {91.11f, 29.65f}},  {"新疆", {87.62f, 43.83f}},
                  {"台湾", {121.56f, 25.04f}}, {"海南", {110.33f, 20.03f}}};
  for (const auto& c : capitals) {
    const Shape* province = FindShape(*provinces, c.province);
    ASSERT_NE(province, nullptr) << c.province;
    EXPECT_TRUE(province->Contains(c.city)) << c.province;
  }
}

TEST(EchartsGeoJson, HainanHoldsTheSouthChinaSeaIslands) {
  auto cities = LoadEchartsGeoJson(test::PackageFile("echarts/map/json/province/hainan.json"));
  ASSERT_TRUE(cities) << cities.error();
  const Shape* sansha = FindShape(*cities, "三沙市");
  ASSERT_NE(sansha, nullptr);
  const LonLatBox box = sansha->Bounds();
  EXPECT_LT(box.min_lat, 5);  // the Zengmu Reef, near 4° N
  EXPECT_GT(sansha->polygons.size(), 100u);
}

TEST(EchartsGeoJson, WorldCountriesLieWhereTheyAre) {
  auto world = LoadEchartsGeoJson(test::PackageFile("echarts/map/json/world.json"));
  ASSERT_TRUE(world) << world.error();
  EXPECT_EQ(world->size(), 217u);
  // Places on both sides of Greenwich and of the equator catch a lost sign, and a swapped pair
  // would put Beijing at 116° N.
  const struct {
    const char* country;
    LonLat capital;
  } cases[] = {{"China", {116.40f, 39.90f}},         {"United Kingdom", {-0.13f, 51.51f}},
               {"Brazil", {-47.88f, -15.79f}},       {"Australia", {149.13f, -35.28f}},
               {"United States", {-77.04f, 38.90f}}, {"Japan", {139.69f, 35.69f}},
               {"South Africa", {28.19f, -25.75f}},  {"Russia", {37.62f, 55.75f}}};
  for (const auto& c : cases) {
    const Shape* shape = FindShape(*world, c.country);
    ASSERT_NE(shape, nullptr) << c.country;
    EXPECT_TRUE(shape->Contains(c.capital)) << c.country;
  }
}

}  // namespace
}  // namespace geo
