/*
 * Runs the country data stage over the installed packages and checks the JSON it writes against
 * places, names and areas known beforehand. The fixture bakes into a scratch folder before each
 * test, and the test then parses the output it needs. Two helpers read the shapes back:
 * OutlineHolds tells whether a place falls within an item's polygons, and GridAt tells which item
 * index the lookup grid gives for it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/stages.h"
#include "globe_bake.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// Even-odd over every ring of the compact outline, as the app will read it.
bool OutlineHolds(const nlohmann::json& outline, double lon, double lat) {
  for (const auto& polygon : outline) {
    // The flag is carried through all rings of one polygon, so a place inside a hole is flipped
    // twice, once by the outer ring and once by the hole, and ends up outside.
    bool inside = false;
    for (const auto& ring : polygon) {
      const size_t n = ring.size() / 2;
      // Starting j at the last point closes the ring, as the first edge tested joins the last
      // point to the first. For an empty ring n - 1 wraps round, but the loop body then never
      // runs.
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = ring[2 * i], yi = ring[2 * i + 1];
        const double xj = ring[2 * j], yj = ring[2 * j + 1];
        // An edge counts only if its ends lie on different sides of the latitude, which leaves out
        // level edges and so keeps yj - yi from being zero. The edge from (0, 0) to (10, 10)
        // crosses latitude 5 at longitude 5: a place at longitude 3 flips the flag, one at
        // longitude 7 does not.
        if ((yi > lat) != (yj > lat) && lon < (xj - xi) * (lat - yi) / (yj - yi) + xi) {
          inside = !inside;
        }
      }
    }
    if (inside) return true;
  }
  return false;
}

// The run-length coded grid's item at a place.
int GridAt(const nlohmann::json& grid, double lon, double lat) {
  const double cell = grid["cell_degrees"];
  // Columns count east from 180° W and rows count south from the north pole. With cells of 1°, the
  // place 116.40, 39.90 falls in column 296 and row 50.
  const int x = static_cast<int>((lon + 180) / cell), y = static_cast<int>((90 - lat) / cell);
  int column = 0;
  const auto& row = grid["rows"][y];
  // A row is a list of pairs, an item and the number of cells it fills, and column holds the end
  // of the run just read. In the row [-1, 10, 4, 5], cell 12 is past the first run's end at 10 but
  // before 15, so the answer is 4.
  for (size_t i = 0; i < row.size(); i += 2) {
    column += row[i + 1].get<int>();
    if (x < column) return row[i];
  }
  // A row whose runs end before the wanted cell gives -2, which keeps it apart from -1, the value
  // expected over open sea.
  return -2;
}

class CountryData : public testing::Test {
 protected:
  // A skip or a failed assertion here also keeps the test body from running, so the tests can read
  // the output without asking whether the bake worked.
  void SetUp() override {
    if (!test::PackagesInstalled()) GTEST_SKIP() << "the data packages are not installed";
    auto ran = test::RunTasks(CountryDataStage(), test::RealFolders(scratch_.path()));
    ASSERT_TRUE(ran) << ran.error();
  }
  nlohmann::json Read(const std::string& name) {
    return nlohmann::json::parse(*ReadFile(scratch_ / ("assets/Resources/Data/" + name)));
  }
  // The pointer leads into the caller's data, so that value must outlive it; nullptr means no item
  // has the name.
  static const nlohmann::json* Item(const nlohmann::json& data, const std::string& name) {
    for (const auto& item : data["items"]) {
      if (item["name"] == name) return &item;
    }
    return nullptr;
  }
  ScratchFolder scratch_;
};

struct Capital {
  const char* item;
  const char* capital;
  double lon, lat;
};

// The simplified outline and the lookup grid must both find each capital in its country;
// small states are too small for the 1° grid. (The world map is coarse: seaside capitals such
// as Wellington fall just outside its coast.)
TEST_F(CountryData, EachCountryHoldsItsCapital) {
  const nlohmann::json data = Read("Countries.json");
  const Capital capitals[] = {
      {"CHN", "北京", 116.40, 39.90},      {"USA", "华盛顿", -77.04, 38.91},
      {"BRA", "巴西利亚", -47.88, -15.79}, {"RUS", "莫斯科", 37.62, 55.75},
      {"AUS", "堪培拉", 149.13, -35.28},   {"EGY", "开罗", 31.24, 30.04},
      {"IND", "新德里", 77.21, 28.61},     {"ARG", "布宜诺斯艾利斯", -58.38, -34.60},
      {"JPN", "东京", 139.69, 35.69},      {"NOR", "奥斯陆", 10.75, 59.91},
      {"CAN", "渥太华", -75.70, 45.42},    {"KAZ", "阿斯塔纳", 71.43, 51.13},
      {"MNG", "乌兰巴托", 106.92, 47.92},  {"DEU", "柏林", 13.40, 52.52},
  };
  for (const Capital& c : capitals) {
    SCOPED_TRACE(c.item);
    const nlohmann::json* item = Item(data, c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ((*item)["capital"], c.capital);
    EXPECT_TRUE(OutlineHolds((*item)["outline"], c.lon, c.lat));
  }
  const auto index_of = [&](const char* name) {
    // The items of a JSON array lie side by side in memory, so the distance from the first one is
    // the index, the same number that the grid stores.
    return static_cast<int>(Item(data, name) - &data["items"][0]);
  };
  for (const char* big : {"CHN", "USA", "BRA", "RUS", "AUS"}) {
    // Making a std::string of the name compares the letters and not the two pointers. The result
    // is used without a check because the five names are all in the table above.
    const Capital& c = *std::find_if(std::begin(capitals), std::end(capitals),
                                     [&](const Capital& x) { return x.item == std::string(big); });
    EXPECT_EQ(GridAt(data["grid"], c.lon, c.lat), index_of(big)) << big;
  }
  EXPECT_EQ(GridAt(data["grid"], -150, 0), -1);  // the open Pacific
}

TEST_F(CountryData, NamesContinentsAndAreas) {
  const nlohmann::json data = Read("Countries.json");
  const nlohmann::json& china = *Item(data, "CHN");
  EXPECT_EQ(china["name_zh"], "中国");
  EXPECT_EQ(china["continent"], "亚洲");
  // Anything from 9.3 to 9.9 million square kilometres passes.
  EXPECT_NEAR(china["area_km2"].get<double>(), 9.6e6, 0.3e6);
  // Taiwan is drawn as part of China, not as a country of its own.
  EXPECT_TRUE(OutlineHolds(china["outline"], 121.0, 23.8));
  EXPECT_EQ(Item(data, "TWN"), nullptr);
  const nlohmann::json& russia = *Item(data, "RUS");
  EXPECT_EQ(russia["continent"], "欧洲");
  EXPECT_NE(russia["note"].get<std::string>().find("亚欧"), std::string::npos);
  EXPECT_EQ((*Item(data, "BRA"))["continent"], "南美洲");
  EXPECT_EQ((*Item(data, "MEX"))["continent"], "北美洲");
  EXPECT_EQ((*Item(data, "NZL"))["continent"], "大洋洲");
  // The label point lies inside the outline, even for a country shaped like Chile.
  for (const char* name : {"CHL", "NOR", "ITA", "IDN", "CHN"}) {
    const nlohmann::json& item = *Item(data, name);
    EXPECT_TRUE(OutlineHolds(item["outline"], item["label"][0], item["label"][1])) << name;
  }
}

TEST_F(CountryData, ProvincesHoldTheirCapitalsAndAreas) {
  const nlohmann::json data = Read("Provinces.json");
  EXPECT_EQ(data["items"].size(), 34u);
  struct Province {
    const char* name_zh;
    const char* capital;
    double lon, lat, area_km2;
  };
  const Province provinces[] = {
      {"四川", "成都", 104.07, 30.67, 486000},     {"西藏", "拉萨", 91.13, 29.65, 1228000},
      {"新疆", "乌鲁木齐", 87.62, 43.83, 1660000}, {"海南", "海口", 110.35, 20.02, 35400},
      {"北京", "北京", 116.40, 39.90, 16400},      {"黑龙江", "哈尔滨", 126.63, 45.75, 473000},
  };
  for (const Province& p : provinces) {
    SCOPED_TRACE(p.name_zh);
    // Provinces are looked up by their Chinese name, so the helper that compares "name" does not
    // serve here.
    const nlohmann::json* item = nullptr;
    for (const auto& candidate : data["items"]) {
      if (candidate["name_zh"] == p.name_zh) item = &candidate;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ((*item)["capital"], p.capital);
    EXPECT_TRUE(OutlineHolds((*item)["outline"], p.lon, p.lat));
    // The allowance grows with the province: 8% is 1312 square kilometres for 北京 but 132800 for
    // 新疆.
    EXPECT_NEAR((*item)["area_km2"].get<double>(), p.area_km2, p.area_km2 * 0.08);
  }
}

}  // namespace
}  // namespace geo::bake
