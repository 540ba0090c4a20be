/*
 * Checks how facts about a country become spoken Chinese, first as text and then as voiced files.
 * The small tests call SpokenArea and CountryLine on values made by hand, while the last one runs
 * the whole stage and skips when the packages are not installed. The stage's output comes in pairs
 * with one stem, a JSON file with the words and an OGG file with the voice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/globe/country_narration.h"
#include "bake/stages.h"
#include "globe_bake.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// Larger areas are rounded to three significant figures and read in units of 万, ten thousand:
// 377975 becomes 378000, and 17098242 becomes 17100000. Values such as 316 and 0.44 have no more
// than three figures and are read as they are.
TEST(SpokenAreaTest, ReadsThreeFiguresInWords) {
  const struct {
    double km2;
    const char* spoken;
  } cases[] = {
      {377975, "三十七万八千"},  {9600000, "九百六十万"}, {17098242, "一千七百一十万"},
      {1964375, "一百九十六万"}, {316, "三百一十六"},     {0.44, "零点四四"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenArea(c.km2), c.spoken) << c.km2;
}

TEST(CountryLineTest, NamesContinentCapitalAndArea) {
  WorldCountry japan{.country = {.name_zh = "日本", .area_km2 = 377975, .capital_zh = "东京"},
                     .continent = "亚洲"};
  japan.country.independent = true;
  EXPECT_EQ(CountryLine(japan), "日本位于亚洲，首都东京，面积约三十七万八千平方千米。");
  WorldCountry greenland{.country = {.name_zh = "格陵兰", .area_km2 = 2166086},
                         .continent = "北美洲"};
  EXPECT_EQ(CountryLine(greenland), "格陵兰位于北美洲，面积约二百一十七万平方千米。");
  // Greenland is not marked independent, so its capital is introduced as 首府, where Japan's is 首都.
  // Before this line it had no capital, and the whole clause was left out.
  greenland.country.capital_zh = "努克";
  EXPECT_NE(CountryLine(greenland).find("首府努克"), std::string::npos);
  japan.note = "某国地跨两洲";
  // The note follows the area as a sentence of its own, and its full stop is added, as the note
  // itself has none.
  EXPECT_TRUE(CountryLine(japan).ends_with("平方千米。某国地跨两洲。"));
}

// The whole stage over the real data: every country the globe shows gets a line, hand-written
// ones are left to the speech stage, and the words beside each voice carry no digits.
TEST(CountrySpeechStageTest, VoicesEveryCountryWithoutAHandLine) {
  if (!test::PackagesInstalled()) GTEST_SKIP() << "the data packages are not installed";
  ScratchFolder scratch;
  const Folders folders = test::RealFolders(scratch.path());
  auto ran = test::RunTasks(CountrySpeechStage(), folders);
  ASSERT_TRUE(ran) << ran.error();
  const std::string folder = folders.Resource("Audios/Speech/");

  EXPECT_FALSE(FileExists(folder + "globe_JPN.json")) << "Japan has a hand-written line";
  auto peru = ReadFile(folder + "globe_PER.json");
  ASSERT_TRUE(peru) << peru.error();
  const std::string text = nlohmann::json::parse(*peru)["text"];
  EXPECT_NE(text.find("首都利马"), std::string::npos) << text;
  EXPECT_TRUE(FileExists(folder + "globe_PER.ogg"));

  int lines = 0;
  for (const auto& name : ListFiles(folder)) {
    if (!name.ends_with(".json")) continue;
    ++lines;
    const std::string words = nlohmann::json::parse(*ReadFile(folder + name))["text"];
    // The test goes byte by byte, which is sound for UTF-8: every byte of a Chinese character is
    // 0x80 or above and cannot pass for a digit.
    EXPECT_TRUE(
        std::none_of(words.begin(), words.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << name << ": " << words;
    // The five characters cut off are ".json", so globe_PER.json gives globe_PER.
    const std::string stem = name.substr(0, name.size() - 5);
    EXPECT_TRUE(FileExists(folder + stem + ".ogg")) << stem;
  }
  EXPECT_GT(lines, 150);  // the world map has over two hundred shapes, 30 of them hand-voiced
}

}  // namespace
}  // namespace geo::bake
