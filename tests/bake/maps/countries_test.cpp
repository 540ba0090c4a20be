/*
 * Checks the table of countries read from the installed package and two content files, and that
 * malformed tables are refused. The fixture loads the table anew before each of its tests, which
 * then look countries up by their three-letter code or match them with the shapes of a world map.
 * The last test hands short texts straight to ReadCountries and needs no files.
 */
#include "bake/maps/countries.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bake/maps/echarts_geojson.h"
#include "map_data.h"

namespace geo {
namespace {

class Countries : public testing::Test {
 protected:
  void SetUp() override {
    auto read = LoadCountries(test::PackageFile("world-countries/countries.json"),
                              test::ContentFile("maps/capitals.json"),
                              test::ContentFile("maps/country_names.json"));
    ASSERT_TRUE(read) << read.error();
    countries = std::move(*read);
  }
  std::vector<Country> countries;
};

TEST_F(Countries, ReadsTheFields) {
  const Country* china = FindCountry(countries, "CHN");
  ASSERT_NE(china, nullptr);
  EXPECT_EQ(china->cca2, "CN");
  EXPECT_EQ(china->name_zh, "中国");
  EXPECT_EQ(china->name_en, "China");
  EXPECT_EQ(china->region, "Asia");
  EXPECT_EQ(china->subregion, "Eastern Asia");
  EXPECT_EQ(china->capital_en, "Beijing");
  EXPECT_EQ(china->capital_zh, "北京");
  EXPECT_NEAR(china->area_km2, 9.6e6, 0.2e6);
  EXPECT_NEAR(china->centre.lon, 105, 1);  // latlng is [lat, lon] in the file
  EXPECT_NEAR(china->centre.lat, 35, 1);
  // The atlases' names replace the table's where they differ.
  EXPECT_EQ(FindCountry(countries, "DMA")->name_zh, "多米尼克");
  // The Chinese names of DMA and DOM differ only in their last character, so both are checked and
  // a mix-up would show.
  EXPECT_EQ(FindCountry(countries, "DOM")->name_zh, "多米尼加");
  EXPECT_EQ(FindCountry(countries, "TWN")->name_zh, "中国台湾");
}

TEST_F(Countries, EveryCapitalHasAChineseName) {
  // The pupils' atlases show these as parts of China and of Serbia, with no capital.
  const std::set<std::string> not_states = {"TWN", "HKG", "UNK"};
  // The codes are gathered and compared once at the end, so one failure lists every country that
  // lacks a name.
  std::string missing;
  for (const Country& country : countries) {
    // A country with no English capital in the table has nothing to translate and is passed over.
    if (!country.capital_en.empty() && country.capital_zh.empty() &&
        !not_states.contains(country.cca3)) {
      missing += " " + country.cca3;
    }
  }
  // Each exempt code must truly have no Chinese capital, so one that gains a capital has to leave
  // the list.
  for (const std::string& code : not_states)
    EXPECT_EQ(FindCountry(countries, code)->capital_zh, "");
  EXPECT_EQ(missing, "") << "no Chinese capital for these";
}

TEST_F(Countries, EveryWorldShapeFindsItsCountry) {
  auto world = LoadEchartsGeoJson(test::PackageFile("echarts/map/json/world.json"));
  ASSERT_TRUE(world) << world.error();
  std::string misses;
  // The keys are views of the codes held in countries, which must stay unchanged while this map is
  // in use.
  std::map<std::string_view, int> shapes_of;
  for (const Shape& shape : *world) {
    const Country* country = MatchShape(shape, countries);
    if (country == nullptr) {
      misses += " \"" + shape.name + "\"";
    } else {
      ++shapes_of[country->cca3];
    }
  }
  EXPECT_EQ(misses, "");
  // Only the shapes of Kashmir and northern Cyprus join another shape's country.
  for (const auto& [code, count] : shapes_of) {
    if (code == "IND")
      EXPECT_EQ(count, 3);
    else if (code == "CYP")
      EXPECT_EQ(count, 2);
    else if (code == "PAK")
      EXPECT_EQ(count, 2);
    else
      EXPECT_EQ(count, 1) << code;
  }
  EXPECT_EQ(MatchShape(*FindShape(*world, "China"), countries)->cca3, "CHN");
  // The map calls this shape just "Korea", and it must find KOR.
  EXPECT_EQ(MatchShape(*FindShape(*world, "Korea"), countries)->cca3, "KOR");
}

TEST(CountriesData, RefusesBadTables) {
  const struct {
    const char* countries;
    const char* capitals;
    // A piece of text that the message must contain, so that it points to the bad field, code or
    // table.
    const char* error;
  } cases[] = {
      {"{}", "{}", "not an array"},
      {R"([{"cca3":"XX","name":{"common":"X"},"latlng":[0,0]}])", "{}", "cca3"},
      {R"([{"cca3":"XXX","name":{"common":"X"}}])", "{}", "latlng"},
      {R"([{"cca3":"XXX","name":{"common":"X"},"latlng":[0,0]}])", R"({"YYY":"某"})", "YYY"},
      {R"([{"cca3":"XXX","name":{"common":"X"},"latlng":[0,0]}])", R"({"XXX":1})", "XXX"},
      {R"([{"cca3":"XXX","name":{"common":"X"},"latlng":[0,0]}])", "[", "capitals"},
  };
  // The first three cases have a bad country table and empty capitals. The other three have a good
  // table and bad capitals: a code that no country has, a number in place of a name, and JSON that
  // breaks off.
  for (const auto& c : cases) {
    auto read = ReadCountries(c.countries, c.capitals);
    ASSERT_FALSE(read) << c.countries;
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
  }
}

}  // namespace
}  // namespace geo
