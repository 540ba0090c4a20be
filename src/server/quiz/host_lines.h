#pragma once

#include <map>
#include <string>

// How long the host's lines around a question last, from the bake's site/quiz/voices/host.json,
// so that a question waits for its introduction and its result for the host's comment.
namespace geo::quiz {

class HostLines {
 public:
  // No lengths known when the file is absent or broken.
  static HostLines Load(const std::string& site);
  explicit HostLines(std::map<std::string, double> seconds = {}) : seconds_(std::move(seconds)) {}

  // Seconds from a question's message to its spoken text: the host's line for that place (the
  // last question has its own) and a breath; `fallback` when the line's length is unknown.
  double Intro(int index, int count, double fallback) const;
  // Seconds from the start of a game to its first question: the app waits 1.6 s, the host says
  // "Begin" and the opening line that `audio_id` picks, and a jingle follows.
  double Opening(int audio_id, double fallback) const;
  // Seconds of the host's line after a question, picked by the result's audioId.
  double Outro(int audio_id, double fallback) const;

 private:
  double Length(const std::string& id, double fallback) const;
  std::map<std::string, double> seconds_;
};

}  // namespace geo::quiz
