#include "topics/puzzles/puzzle_score.h"

#include <gtest/gtest.h>

#include <locale>

#include "topics/puzzles/puzzle_rules.h"

namespace geo::puzzle {
namespace {

TEST(PuzzleScore, FinalScoreFollowsTimeAndBestRun) {
  const ScoreRules provinces = kProvincesRules.score, countries = kNeighboursRules.score;
  const struct {
    const ScoreRules& rules;
    int score;
    float seconds;
    int run;
    int final_score;
  } cases[] = {
      {provinces, 34000, 40, 34, 129200},  // T 1.9, C 2
      {provinces, 34000, 0, 34, 170000},   // the most: T 2.5
      {provinces, 34000, 100, 34, 68000},  // at the standard time T is 1
      {provinces, 34000, 250, 0, 34000},   // never below the hits
      {provinces, 34000, 50, 17, 89250},   // T 1.75, C 1.5
      {countries, 24000, 40, 24, 91200},   // the whole run of 24 doubles it
      {countries, 24000, 100, 30, 48000},  // a longer run still doubles, no more
      {provinces, 1001, 100, 17, 1502},    // 1501.5 goes to the even neighbour
      {provinces, 1003, 100, 17, 1504},    // and so does 1504.5
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FinalScore(c.rules, c.score, c.seconds, c.run), c.final_score)
        << c.score << " in " << c.seconds << " s, run " << c.run;
  }
}

// The clock's minutes and seconds: the hour is dropped.
TEST(PuzzleScore, MinutesSecondsDropHours) {
  EXPECT_EQ(MinutesSeconds(3600 + 2 * 60 + 5), "02分05秒");
  EXPECT_EQ(MinutesSeconds(59.9), "00分59秒");
  EXPECT_EQ(MinutesSeconds(-75), "01分15秒");  // a clock set back counts the same span
}

// A locale that writes decimal commas must not change what the puzzle reads or prints.
TEST(PuzzleScore, TimesReadAndPrintTheSameInEveryLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  EXPECT_EQ(ShortestText(RoundedSeconds(27.7 - 2.8, 3)), "24.9");
  EXPECT_EQ(ShortestText(RoundedSeconds(12.3456, 2)), "12.35");
  EXPECT_EQ(ShortestText(40), "40");
  std::locale::global(before);
}

}  // namespace
}  // namespace geo::puzzle
