#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/files.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr const char* kPronunciations = "speech/pronunciation.json";

bool IsSafeId(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// Every line of every speech file, checked: each entry needs a unique id fit for a file name
// and some text.
std::string StringField(const nlohmann::json& entry, const char* key) {
  const auto found = entry.is_object() ? entry.find(key) : entry.end();
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Result<std::vector<SpeechLine>> ReadLines(const std::vector<std::string>& files) {
  std::vector<SpeechLine> lines;
  std::set<std::string> ids;
  for (const auto& path : files) {
    auto text = ReadFile(path);
    if (!text) return Failure{text.error()};
    nlohmann::json json;
    try {
      json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
      return Failure{path + ": " + error.what()};
    }
    if (!json.is_array()) return Failure{path + ": must be a list of {\"id\", \"text\"}"};
    for (size_t i = 0; i < json.size(); ++i) {
      const auto& entry = json[i];
      const std::string where = path + ": entry " + std::to_string(i);
      const std::string id = StringField(entry, "id");
      const std::string words = StringField(entry, "text");
      if (!IsSafeId(id)) return Failure{where + ": \"id\" must be letters, digits, _ or -"};
      if (words.empty()) return Failure{where + " (" + id + "): \"text\" is missing"};
      if (!ids.insert(id).second) return Failure{where + ": id \"" + id + "\" is used twice"};
      lines.push_back({id, words});
    }
  }
  return lines;
}

std::vector<std::string> SpeechFiles(const Folders& folders) {
  std::vector<std::string> files;
  for (const auto& name : ListFiles(folders.Content("speech"))) {
    if (name.ends_with(".json") && name.find('/') == std::string::npos &&
        "speech/" + name != kPronunciations) {
      files.push_back(folders.Content("speech/" + name));
    }
  }
  return files;
}

Result<> BakeSpeech(const Folders& folders, const std::vector<std::string>& files) {
  auto lines = ReadLines(files);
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
            const std::string id = StringField(entry, "id");
            if (!IsSafeId(id)) continue;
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
