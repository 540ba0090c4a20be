#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "server/quiz/host_lines.h"

// The quiz show's questions: the course quiz's, read from the site's course folder, each with
// the length of its spoken text from the site's quiz/voices/index.json, which the bake writes.
namespace geo::quiz {

struct QuizQuestion {
  int id = 0;
  std::string content;
  std::vector<std::string> options;  // in the author's order
  int correct = 0;                   // the right option's place
  int level = 1;
  std::string source, analysis;
  std::string voice;  // the spoken text's path on the site, as "quiz/voices/12.mp3"; or ""
  double speech = 0;  // its length in seconds; guessed from the text when there is none
};

class QuestionBank {
 public:
  // A site without course files gives an empty bank; without voices, guessed lengths.
  static Result<QuestionBank> Load(const std::string& site);
  // Made from given questions (tests).
  explicit QuestionBank(std::vector<QuizQuestion> questions, HostLines host = HostLines())
      : questions_(std::move(questions)), host_(std::move(host)) {}

  bool empty() const { return questions_.empty(); }
  std::size_t size() const { return questions_.size(); }
  // `count` different questions at random (fewer when the bank is smaller).
  std::vector<QuizQuestion> Draw(int count, std::mt19937& random) const;

  const HostLines& host() const { return host_; }

 private:
  std::vector<QuizQuestion> questions_;
  HostLines host_;
};

// Seconds a text takes to speak when no voice has been baked: the bake's voice says about four
// characters a second.
double GuessedSpeech(const std::string& text);

}  // namespace geo::quiz
