#include "server/quiz/host_lines.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace geo::quiz {
namespace {

constexpr double kBreath = 0.3;      // seconds between the host's line and what follows it
constexpr double kBeforeHost = 1.6;  // the app's wait from the start to the host's first word
constexpr double kJingle = 1.5;      // the "GameStart" sound after the opening line

}  // namespace

HostLines HostLines::Load(const std::string& site) {
  const std::string path = site + "/quiz/voices/host.json";
  auto text = ReadFile(path);
  if (!text) return HostLines();
  auto json = ParseJson(*text);
  if (!json || !json->is_object()) {
    Log::Warning("quiz: {} is not an object: the host's lines take the default times", path);
    return HostLines();
  }
  std::map<std::string, double> seconds;
  for (const auto& [id, value] : json->items()) {
    if (value.is_number() && value.get<double>() > 0 && value.get<double>() < 60) {
      seconds[id] = value.get<double>();
    }
  }
  return HostLines(std::move(seconds));
}

double HostLines::Length(const std::string& id, double fallback) const {
  auto found = seconds_.find(id);
  return found == seconds_.end() ? fallback : found->second + kBreath;
}

double HostLines::Intro(int index, int count, double fallback) const {
  // The app's lines: "QuestionBegin1" to "QuestionBegin5", and "QuestionBeginLast" for the last.
  const std::string id =
      index + 1 == count ? "QuestionBeginLast" : "QuestionBegin" + std::to_string(index + 1);
  return Length(id, fallback);
}

double HostLines::Opening(int audio_id, double fallback) const {
  const auto begin = seconds_.find("Begin");
  const auto line = seconds_.find("StartGame" + std::to_string(audio_id + 1));
  if (begin == seconds_.end() || line == seconds_.end()) return fallback;
  return kBeforeHost + begin->second + line->second + kJingle + kBreath;
}

double HostLines::Outro(int audio_id, double fallback) const {
  return Length("QuestionEnd" + std::to_string(audio_id + 1), fallback);
}

}  // namespace geo::quiz
