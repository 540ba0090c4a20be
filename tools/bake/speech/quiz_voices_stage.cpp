// The quiz show's questions spoken: site/quiz/voices/<question id>.mp3, and index.json with each
// one's words and length, by which the quiz server paces its questions. The lengths of the
// host's opening lines and of those before and after a question go to host.json.
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/run_program.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

struct SpokenQuestion {
  int id = 0;  // as the server numbers them: in file-name order, from 1
  std::string text;
};

constexpr const char* kHostLines = "quiz/host_lines.json";

// The host's lines that the rooms wait for, {id, text}, when the show's lines are written: the
// opening, and those before and after a question.
std::vector<std::pair<std::string, std::string>> HostLines(const Folders& folders) {
  std::vector<std::pair<std::string, std::string>> lines;
  auto text = ReadFile(folders.Content(kHostLines));
  const auto json = nlohmann::json::parse(text ? *text : "", nullptr, false);
  if (!json.is_array()) return lines;
  for (const auto& entry : json) {
    if (!entry.is_object()) continue;
    const std::string id = entry.value("id", "");
    const std::string words = entry.value("text", "");
    const bool paced = id == "Begin" || id.starts_with("StartGame") ||
                       id.starts_with("QuestionBegin") || id.starts_with("QuestionEnd");
    if (paced && !words.empty()) {
      lines.emplace_back(id, words);
    }
  }
  return lines;
}

std::vector<std::string> CourseFiles(const Folders& folders) {
  std::vector<std::string> files;
  for (const auto& name : ListFiles(folders.Content("course"))) {
    if (name.ends_with(".json") && name.find('/') == std::string::npos) {
      files.push_back(folders.Content("course/" + name));
    }
  }
  return files;
}

// Every course's questions in the order the server reads them; a broken file fails, named.
Result<std::vector<SpokenQuestion>> ReadQuestions(const std::vector<std::string>& files) {
  std::vector<SpokenQuestion> questions;
  int id = 0;
  for (const auto& path : files) {
    auto text = ReadFile(path);
    if (!text) return Failure{text.error()};
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return Failure{path + ": not a JSON object"};
    for (const auto& course : json.value("courses", nlohmann::json::array())) {
      for (const auto& question : course.value("questions", nlohmann::json::array())) {
        ++id;
        const auto content = question.value("content", nlohmann::json());
        if (content.is_string() && !content.get<std::string>().empty()) {
          questions.push_back({id, content.get<std::string>()});
        }
      }
    }
  }
  return questions;
}

struct Pcm {
  int rate = 0;
  std::string samples;  // 16-bit mono
};

// The voice streams its WAV, leaving the header's sizes at their maximum: take what follows
// the data chunk's header.
Result<Pcm> ReadWave(const std::string& wav) {
  if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0) return Failure{"not a WAV"};
  Pcm pcm;
  pcm.rate = static_cast<unsigned char>(wav[24]) | static_cast<unsigned char>(wav[25]) << 8 |
             static_cast<unsigned char>(wav[26]) << 16;
  const auto data = wav.find("data", 12);
  if (data == std::string::npos || pcm.rate <= 0) return Failure{"a WAV without data"};
  pcm.samples = wav.substr(data + 8);
  if (pcm.samples.size() % 2) pcm.samples.pop_back();
  return pcm;
}

Result<> BakeVoices(const Folders& folders, const std::vector<std::string>& files) {
  auto questions = ReadQuestions(files);
  if (!questions) return Failure{questions.error()};
  const auto host = HostLines(folders);
  std::vector<std::string> texts;
  for (const auto& question : *questions) texts.push_back(question.text);
  for (const auto& [id, words] : host) texts.push_back(words);
  auto waves = VoiceWaves(folders, texts);
  if (!waves) return Failure{waves.error()};
  nlohmann::ordered_json index = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < questions->size(); ++i) {
    const SpokenQuestion& question = (*questions)[i];
    auto pcm = ReadWave((*waves)[i]);
    if (!pcm) return Failure{"question " + std::to_string(question.id) + ": " + pcm.error()};
    const std::string file = std::to_string(question.id) + ".mp3";
    const std::string target = folders.Site("quiz/voices/" + file);
    MakeFolders(ParentFolder(target));
    const std::string part = target + ".part.mp3";
    auto encoded =
        RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "s16le", "-ar", std::to_string(pcm->rate),
                    "-ac", "1", "-i", "-", "-c:a", "libmp3lame", "-b:a", "64k", part},
                   pcm->samples);
    if (!encoded) return Failure{target + ": " + encoded.error()};
    std::error_code error;
    std::filesystem::rename(part, target, error);
    if (error) return Failure{target + ": " + error.message()};
    const double seconds = static_cast<double>(pcm->samples.size() / 2) / pcm->rate;
    index.push_back({{"id", question.id},
                     {"text", question.text},
                     {"file", file},
                     {"seconds", std::round(seconds * 100) / 100}});
  }
  if (!host.empty()) {
    nlohmann::ordered_json lengths = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < host.size(); ++i) {
      auto pcm = ReadWave((*waves)[questions->size() + i]);
      if (!pcm) return Failure{host[i].first + ": " + pcm.error()};
      const double seconds = static_cast<double>(pcm->samples.size() / 2) / pcm->rate;
      lengths[host[i].first] = std::round(seconds * 100) / 100;
    }
    if (auto written = WriteFile(folders.Site("quiz/voices/host.json"), lengths.dump(1));
        !written) {
      return written;
    }
  }
  return WriteFile(folders.Site("quiz/voices/index.json"), index.dump(1));
}

}  // namespace

Stage QuizVoicesStage() {
  return {
      .name = "quiz voices",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const auto files = CourseFiles(folders);
        std::vector<std::string> outputs = {folders.Site("quiz/voices/index.json")};
        // A broken file is reported when the task runs; here it only leaves its voices out.
        if (auto questions = ReadQuestions(files)) {
          for (const auto& question : *questions) {
            outputs.push_back(folders.Site("quiz/voices/" + std::to_string(question.id) + ".mp3"));
          }
        }
        std::vector<std::string> inputs = files;
        for (auto& input : VoiceInputs(folders)) inputs.push_back(std::move(input));
        if (FileExists(folders.Content(kHostLines))) {
          inputs.push_back(folders.Content(kHostLines));
          outputs.push_back(folders.Site("quiz/voices/host.json"));
        }
        return std::vector<Task>{{
            .name = "questions",
            .inputs = inputs,
            .outputs = outputs,
            .run = [folders, files] { return BakeVoices(folders, files); },
        }};
      },
  };
}

}  // namespace geo::bake
