/*
 * Builds the quiz show's questions by joining the course's questions to the baked voices, with the
 * question's own text as the key. Load reads the voices first, turns each course question into a
 * QuizQuestion and keeps those that fit the show. Draw then picks from the kept ones without
 * changing the bank, so the caller's random generator alone decides the outcome.
 */
#include "server/quiz/question_bank.h"

#include <algorithm>
#include <map>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "server/api/course_content.h"

namespace geo::quiz {
namespace {

struct Voice {
  std::string file;
  double seconds = 0;
};

// index.json: [{"id", "text", "file", "seconds"}]. The text is what the voice says, so a question
// whose words changed since the bake falls back to a guessed length instead of a wrong voice.
std::map<std::string, Voice> ReadVoices(const std::string& site) {
  // Keyed by spoken text; when two entries share a text, the later one replaces the earlier.
  std::map<std::string, Voice> voices;
  const std::string path = site + "/quiz/voices/index.json";
  auto text = ReadFile(path);
  if (!text) {
    Log::Warning("quiz: no {}: question lengths are guessed", path);
    return voices;
  }
  auto json = ParseJson(*text);
  if (!json || !json->is_array()) {
    Log::Warning("quiz: {} is not a list: question lengths are guessed", path);
    return voices;
  }
  for (const Json& entry : *json) {
    const std::string file = StringAt(entry, "file");
    const double seconds = NumberAt(entry, "seconds");
    // Only names the bake makes: they go into URLs.
    const bool safe = !file.empty() && file.size() < 64 &&
                      std::all_of(
                          file.begin(), file.end(),
                          [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' ||
                                   c == '_' || c == '-';
                          });
    // Both bounds are exclusive. An entry that fails is skipped alone, and its question gets a
    // guessed length.
    if (!safe || !(seconds > 0 && seconds < 120)) continue;
    voices[StringAt(entry, "text")] = {"quiz/voices/" + file, seconds};
  }
  return voices;
}

QuizQuestion ReadQuestion(const Json& json, const std::map<std::string, Voice>& voices) {
  QuizQuestion question;
  question.id = IntAt(json, "id");
  question.content = StringAt(json, "content");
  question.level = IntAt(json, "level", 1);
  question.source = StringAt(json, "source");
  question.analysis = StringAt(json, "analysis");
  int place = 0;
  for (const Json& option : ArrayAt(json, "question_option")) {
    // The position in the list is the answer's identity, so place must advance for every option,
    // right or wrong. If several are marked, the last one counts; if none is, correct stays 0.
    if (IntAt(option, "is_correct") == 1) question.correct = place;
    question.options.push_back(StringAt(option, "content"));
    ++place;
  }
  // The match is exact, byte for byte: a changed comma in the question is enough to lose its
  // voice.
  if (auto voice = voices.find(question.content); voice != voices.end()) {
    question.voice = voice->second.file;
    question.speech = voice->second.seconds;
  } else {
    // voice stays empty here, which marks the question as having no recording.
    question.speech = GuessedSpeech(question.content);
  }
  return question;
}

}  // namespace

double GuessedSpeech(const std::string& text) {
  // Characters, not bytes: every byte but a UTF-8 continuation starts one.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    // Continuation bytes have the form 10xxxxxx, so masking with 0xc0 leaves 0x80 for them alone.
    // "中国" is six bytes but two characters, giving 0.5 + 2 / 4 = 1.0 second.
    return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  });
  return 0.5 + static_cast<double>(characters) / 4.0;
}

Result<QuestionBank> QuestionBank::Load(const std::string& site) {
  auto courses = CourseContent::Load(site + "/course");
  // Failing to load the course fails the bank, whereas missing voices or host lines only cost
  // exact timings.
  if (!courses) return Failure{courses.error()};
  const auto voices = ReadVoices(site);
  std::vector<QuizQuestion> questions;
  for (const Json& json : courses->AllQuestions()) {
    QuizQuestion question = ReadQuestion(json, voices);
    // The show has four option buttons and robots answer among the first three.
    if (question.options.size() < 2 || question.options.size() > 4 || question.content.empty()) {
      continue;
    }
    questions.push_back(std::move(question));
  }
  Log::Info("quiz: {} questions, {} voiced", questions.size(), voices.size());
  return QuestionBank(std::move(questions), HostLines::Load(site));
}

std::vector<QuizQuestion> QuestionBank::Draw(int count, std::mt19937& random) const {
  std::vector<std::size_t> order(questions_.size());
  // Shuffling positions instead of questions leaves the bank untouched, and as each position
  // occurs once, no question is drawn twice.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), random);
  // A negative count becomes 0 before the unsigned conversion, which would otherwise make it huge.
  // With 3 questions in the bank, a count of 5 gives 3 and a count of -1 gives none.
  order.resize(std::min<std::size_t>(order.size(), static_cast<std::size_t>(std::max(0, count))));
  std::vector<QuizQuestion> drawn;
  for (std::size_t i : order) drawn.push_back(questions_[i]);
  return drawn;
}

}  // namespace geo::quiz
