// Every cut and every changed byte of a small good file must come back as a value or a failure,
// never a crash (run it under the sanitisers to see the difference).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bake/maps/countries.h"
#include "bake/maps/echarts_geojson.h"
#include "bake/maps/topojson.h"

namespace geo {
namespace {

// The second polygon is empty on purpose, and its list of offsets is empty too, so that the two
// lists still match in length.
const char* kEncoded = R"({"type":"FeatureCollection","UTF8Encoding":true,"features":[
  {"type":"Feature","id":"1","properties":{"name":"甲","cp":[100,30],"childNum":1},
   "geometry":{"type":"MultiPolygon","coordinates":[["@@B@@BA@"],[]],
               "encodeOffsets":[[[102400,30720]],[]]}}]})";
// The arcs hold steps from point to point: the first goes through (0,0), (2,0) and (2,1), which
// the transform turns into (10,20), (11,20) and (11,20.5). The second starts where the first ends
// and leads back, closing the polygon. In the line, -2 means arc 1 read backwards.
const char* kTopology = R"({"type":"Topology","transform":{"scale":[0.5,0.5],"translate":[10,20]},
  "arcs":[[[0,0],[2,0],[0,1]],[[2,1],[-2,-1]]],
  "objects":{"a":{"type":"GeometryCollection","geometries":[
    {"type":"Polygon","arcs":[[0,1]]},{"type":"MultiLineString","arcs":[[0],[-2]]}]}}})";
const char* kCountries = R"([{"cca2":"XX","cca3":"XXX","name":{"common":"X","official":"X"},
  "latlng":[1,2],"capital":["Y"],"area":3,"translations":{"zho":{"common":"某"}}}])";

void CutAndChange(const std::string& good, const std::function<bool(const std::string&)>& read) {
  // The good text has to be accepted first, or a reader that refused everything would pass the
  // cuts below.
  ASSERT_TRUE(read(good));
  // Each text ends with its outermost closing bracket, so any cut leaves the JSON incomplete and
  // must be refused.
  for (size_t length = 0; length < good.size(); ++length) {
    EXPECT_FALSE(read(good.substr(0, length))) << "cut at " << length;
  }
  // The result is not checked, because a changed byte can leave a valid file, such as one digit
  // put in place of another. What counts is that the reader returns.
  for (size_t i = 0; i < good.size(); ++i) {
    // The set has characters that open a list or end a string, ones that alter numbers, and 0xFF,
    // which never occurs in UTF-8.
    for (char replacement : {'[', '"', '0', '-', '@', '\xFF'}) {
      std::string changed = good;
      changed[i] = replacement;
      (void)read(changed);
    }
  }
}

TEST(BadData, ReadersFailCleanly) {
  CutAndChange(kEncoded, [](const std::string& text) {
    auto shapes = ReadEchartsGeoJson(text);
    return static_cast<bool>(shapes);
  });
  CutAndChange(kTopology, [](const std::string& text) {
    auto topology = ReadTopoJson(text);
    return static_cast<bool>(topology);
  });
  CutAndChange(kCountries, [](const std::string& text) {
    // Only the country table is damaged; the capitals stay good and name the same code, XXX.
    auto countries = ReadCountries(text, R"({"XXX":"乙"})");
    return static_cast<bool>(countries);
  });
}

TEST(BadData, TheSmallFilesReadRight) {
  auto shapes = ReadEchartsGeoJson(kEncoded);
  ASSERT_TRUE(shapes) << shapes.error();
  ASSERT_EQ(shapes->size(), 1u);
  const Shape& shape = (*shapes)[0];
  EXPECT_EQ(shape.name, "甲");
  EXPECT_EQ(shape.id, "1");
  // The file holds the number 1, and the property comes back as text.
  EXPECT_EQ(shape.Property("childNum"), "1");
  ASSERT_TRUE(shape.label_point);
  EXPECT_FLOAT_EQ(shape.label_point->lon, 100);
  ASSERT_EQ(shape.polygons.size(), 1u);  // the empty polygon is skipped
  EXPECT_EQ(shape.polygons[0].rings[0].size(), 4u);
}

}  // namespace
}  // namespace geo
