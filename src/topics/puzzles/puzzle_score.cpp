/*
 * Turns a round's hits, time and best run into one score, and durations into text. FinalScore
 * multiplies the raw score by both factors: under the default rules 10000 points in 40 s with a
 * run of 17 give 1.9 × 10000 × 1.5 = 28500. No state is kept between calls.
 */
#include "topics/puzzles/puzzle_score.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace geo::puzzle {

float TimeFactor(const ScoreRules& rules, float seconds) {
  // Without this return a slow round would lose points: 120 s against 100 would give 0.7.
  if (seconds >= rules.standardTime) return 1;
  return static_cast<float>(
      (rules.standardTime - seconds) / rules.standardTime * rules.timeScoreAdd + 1);
}

float ComboFactor(const ScoreRules& rules, int max_combo) {
  const float part = max_combo < rules.standardCombo
                         ? static_cast<float>(max_combo) / rules.standardCombo * rules.comboScoreAdd
                         : rules.comboScoreAdd;
  // A run of 17 against 34 gives 1.5; 34 and 50 both give 2.
  return part + 1;
}

int FinalScore(const ScoreRules& rules, int score, float seconds, int max_combo) {
  const float product =
      TimeFactor(rules, seconds) * static_cast<float>(score) * ComboFactor(rules, max_combo);
  return static_cast<int>(std::nearbyint(product));  // the default rounding: halves to even
}

float RoundedSeconds(double seconds, int decimals) {
  const std::string text = fmt::format("{:.{}f}", seconds, decimals);
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string ShortestText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string MinutesSeconds(double seconds) {
  const long long whole = std::llabs(static_cast<long long>(std::floor(std::fabs(seconds))));
  // 3725 s is 62 minutes and 5 s; the second modulo leaves 02分05秒.
  const long long minutes = (whole / 60) % 60, rest = whole % 60;
  return fmt::format("{:02}分{:02}秒", minutes, rest);
}

}  // namespace geo::puzzle
