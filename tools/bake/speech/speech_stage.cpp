/*
 * Voices the scripts that lie directly in the speech content folder, as a single task. Planning
 * reads them leniently, just to learn from their ids which clips and word files will come out;
 * running reads them again strictly and hands the lines to VoiceLines. The file list is gathered
 * once and shared by both steps.
 */
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr const char* kPronunciations = "speech/pronunciation.json";

std::vector<std::string> SpeechFiles(const Folders& folders) {
  std::vector<std::string> files;
  for (const auto& name : ListFiles(folders.Content("speech"))) {
    // The pronunciation table lies in the same folder but is an object, not a list of lines;
    // ReadSpeechLines would refuse it and the whole bake with it.
    if (name.ends_with(".json") && name.find('/') == std::string::npos &&
        "speech/" + name != kPronunciations) {
      files.push_back(folders.Content("speech/" + name));
    }
  }
  return files;
}

// All files are read together, so an id used in two of them is found before anything is voiced.
Result<> BakeSpeech(const Folders& folders, const std::vector<std::string>& files) {
  auto lines = ReadSpeechLines(files);
  if (!lines) return Failure{lines.error()};
  return VoiceLines(folders, *lines);
}

}  // namespace

Stage SpeechStage() {
  return {
      .name = "speech",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const auto files = SpeechFiles(folders);
        // The outputs depend on the ids inside the files; a broken file is reported when the
        // task runs, so here it only leaves its lines out.
        std::vector<std::string> outputs;
        for (const auto& path : files) {
          auto text = ReadFile(path);
          const auto json = nlohmann::json::parse(text ? *text : "", nullptr, false);
          if (!json.is_array()) continue;
          for (const auto& entry : json) {
            const std::string id = SpeechField(entry, "id");
            if (!IsSafeSpeechId(id)) continue;
            for (auto& output : VoiceOutputs(folders, id)) outputs.push_back(std::move(output));
          }
        }
        std::vector<std::string> inputs = files;
        for (auto& input : VoiceInputs(folders)) inputs.push_back(std::move(input));
        return std::vector<Task>{{
            .name = "lines",
            .inputs = inputs,
            .outputs = outputs,
            .run = [folders, files] { return BakeSpeech(folders, files); },
        }};
      },
  };
}

}  // namespace geo::bake
