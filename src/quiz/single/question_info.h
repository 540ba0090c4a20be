#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace geo {

enum class QuestionState : std::int32_t { Default = 0, Wrong = 1, Correct = 2 };

// One option of a question, as the question list of the API gives it.
struct OptionInfo {
  int Id = 0;
  std::string Option;  // the option's text
  bool IsCorrect = false;
  int QuestionId = 0;
};

// One question of a course.
struct QuestionInfo {
  int Id = 0;
  std::string Question;     // the question's text
  std::string QuestionImg;  // kept; no screen shows it
  std::string Analysis;     // the explanation shown on review
  std::string Source;
  int Level = 0;
  std::vector<OptionInfo> Options;  // in the server's order
  QuestionState State = QuestionState::Default;
};

}  // namespace geo
