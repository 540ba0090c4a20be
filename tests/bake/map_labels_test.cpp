// The relief maps' labels must sit where their names say: a sea on the sea, a plateau high up.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/files.h"
#include "bake/maps/earth_heights.h"
#include "maps/map_data.h"

namespace geo {
namespace {

// The heights allowed for one kind of label, in metres with sea level at 0 and both ends included.
// An end of 1e5 or -1e5 lies beyond any real height and so sets no limit.
struct Rule {
  const char* kind;
  float min_metres, max_metres;
};

// Loose on purpose: the sea-floor grid is coarse (5'), and a label marks a region's middle.
constexpr Rule kRules[] = {
    {"sea", -1e5f, -20},   {"plateau", 300, 1e5f}, {"range", 300, 1e5f}, {"plain", -50, 500},
    {"hills", 0, 1500},    {"desert", 0, 1500},    {"island", 1, 1e5f},  {"river", -50, 5000},
    {"basin", -200, 3500}, {"lake", -500, 5500},
};

// The parameter is the name of a label file, so each file is checked as a test of its own.
class MapLabels : public testing::TestWithParam<const char*> {};

TEST_P(MapLabels, EachLabelSitsOnGroundOfItsKind) {
  // The static keeps the height grid in memory, so it is read once and serves both files.
  static const auto heights = ReadEtopo5Heights(test::kEtopo5);
  ASSERT_TRUE(heights) << heights.error();
  auto text = bake::ReadFile(test::ContentFile(std::string("maps/") + GetParam()));
  ASSERT_TRUE(text) << text.error();
  const auto labels = nlohmann::json::parse(*text)["labels"];
  // Without a least number, an empty list would pass, as the loop below would check nothing.
  ASSERT_GE(labels.size(), 40u);
  std::set<std::string> names;
  for (const auto& label : labels) {
    const std::string name = label["name"], kind = label["kind"];
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
    const LonLat at{label["at"][0].get<float>(), label["at"][1].get<float>()};
    const Rule* rule = nullptr;
    for (const Rule& candidate : kRules) {
      if (kind == candidate.kind) rule = &candidate;
    }
    ASSERT_NE(rule, nullptr) << name << ": no kind " << kind;
    // This must come before the height is sampled. It catches many swapped pairs: [30, 100] for a
    // place at 100° E, 30° N would have a latitude of 100.
    ASSERT_TRUE(std::abs(at.lon) <= 180 && std::abs(at.lat) <= 90) << name << ": not [lon, lat]";
    const float metres = heights->Sample(at);
    EXPECT_GE(metres, rule->min_metres) << name << " at " << at.lon << ", " << at.lat;
    EXPECT_LE(metres, rule->max_metres) << name << " at " << at.lon << ", " << at.lat;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, MapLabels,
                         testing::Values("labels_china.json", "labels_world.json"));

}  // namespace
}  // namespace geo
