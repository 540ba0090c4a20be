#pragma once

#include <string>

// The map puzzles' arithmetic, apart from any scene: the final score from hits, best run and time,
// and the texts of times.
namespace geo::puzzle {

struct ScoreRules {
  int singleScore = 1000;       // a right drop
  double standardTime = 100.0;  // seconds: slower than this earns no time bonus
  float timeScoreAdd = 1.5f;    // the most the time factor adds
  int standardCombo = 34;       // a run this long earns the whole combo bonus
  float comboScoreAdd = 1.0f;   // the most the combo factor adds
};

// 1 at or past the standard time, else up to 1 + timeScoreAdd at 0 s.
float TimeFactor(const ScoreRules& rules, float seconds);
// 1 + comboScoreAdd × run / standardCombo, at most 1 + comboScoreAdd.
float ComboFactor(const ScoreRules& rules, int max_combo);
// (T × score) × C in single precision, rounded to the nearest integer, halves to even.
int FinalScore(const ScoreRules& rules, int score, float seconds, int max_combo);

// The seconds rounded to `decimals` places through their fixed text, as the clock shows them.
float RoundedSeconds(double seconds, int decimals);
// The shortest text that reads back as the same float: "12.5", "40", "0.07". Always with a
// full stop, whatever the locale.
std::string ShortestText(float value);
// The minutes and seconds of a duration, each with a leading 0 below 10: "02分05秒"; hours are
// dropped.
std::string MinutesSeconds(double seconds);

}  // namespace geo::puzzle
