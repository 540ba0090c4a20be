/*
 * Checks the steps that turn Chinese text into what the voice is given: a table of listed words
 * corrects a converter's syllables, the result is joined into one line of voice text, and digits
 * are spelled out as words. Table entries that can't be used must fail with the word in the
 * message.
 */
#include <gtest/gtest.h>

#include "bake/speech/pinyin.h"

namespace geo::bake {
namespace {

std::vector<Pronunciation> Table(const char* json) {
  // EXPECT, as ASSERT can't be used in a function that returns a value; a bad table is reported
  // and the test goes on with an empty one.
  auto table = ParsePronunciations(json);
  EXPECT_TRUE(table) << table.error();
  return table ? *table : std::vector<Pronunciation>{};
}

TEST(PinyinTest, ListedWordsReplaceTheConvertersReading) {
  const auto table = Table(
      R"({"西藏": "xi1 zang4", "首都": "shou3 du1", "降水量": "jiang4 shui3 liang4", "降水": "jiang4 shui3"})");
  // Syllables as a converter might give them, wrong for 西藏, 首都 and 降.
  const auto fixed = ApplyPronunciations(
      "西藏的首都，降水量",
      {"xi1", "cang2", "de5", "shou3", "dou1", "，", "xiang2", "shui3", "liang4"}, table);
  EXPECT_EQ(fixed, (std::vector<std::string>{"xi1", "zang4", "de5", "shou3", "du1", "，", "jiang4",
                                             "shui3", "liang4"}));
  EXPECT_EQ(VoiceText(fixed), "xi1 zang4 de5 shou3 du1, jiang4 shui3 liang4");
}

TEST(PinyinTest, VoiceTextMarksNeutralTonesAndPauses) {
  EXPECT_EQ(VoiceText({"hao3", "ba0", "！", "lü4", "se4", "？", "A", " "}), "hao3 ba5. lv4 se4.");
}

TEST(PinyinTest, BadTableEntriesAreNamed) {
  // One syllable for two characters, syllables without tone numbers, and a value that is no
  // string.
  const char* cases[] = {R"({"西藏": "xi1"})", R"({"西藏": "xi zang"})", R"({"西藏": 4})"};
  for (const char* json : cases) {
    const auto table = ParsePronunciations(json);
    ASSERT_FALSE(table) << json;
    EXPECT_NE(table.error().find("\"西藏\""), std::string::npos) << table.error();
  }
  EXPECT_FALSE(ParsePronunciations("[1, 2]"));
}

TEST(PinyinTest, NumbersAreSpelledAsWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"珠峰高8848.86米", "珠峰高八千八百四十八点八六米"},
      {"2024年", "二零二四年"},
      {"约71%是海洋", "约百分之七十一是海洋"},
      {"15个", "十五个"},
      {"105", "一百零五"},
      {"10050", "一万零五十"},
      {"960万", "九百六十万"},
      {"1400000000人", "十四亿人"},
      {"0", "零"},
  };
  for (const auto& [text, spoken] : cases) EXPECT_EQ(SpellNumbers(text), spoken) << text;
}

}  // namespace
}  // namespace geo::bake
