// Audios/Speech/globe_<cca3>.ogg and .json: a spoken line for every country on the globe that
// content/speech/ has no hand-written line for, made from the same data as Countries.json.
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/files.h"
#include "bake/globe/country_narration.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr const char* kPrefix = "globe_";  // the globe's loader looks for globe_<item>.ogg

std::vector<std::string> HandWrittenFiles(const Folders& folders) {
  std::vector<std::string> files;
  for (const auto& name : ListFiles(folders.Content("speech"))) {
    if (name.ends_with(".json") && name.find('/') == std::string::npos &&
        name != "pronunciation.json") {
      files.push_back(folders.Content("speech/" + name));
    }
  }
  return files;
}

// The ids the speech stage voices; a broken file is that stage's to report.
std::set<std::string> HandWrittenIds(const std::vector<std::string>& files) {
  std::set<std::string> ids;
  for (const auto& path : files) {
    auto text = ReadFile(path);
    const auto json = nlohmann::json::parse(text ? *text : "", nullptr, false);
    if (!json.is_array()) continue;
    for (const auto& entry : json) {
      if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) {
        ids.insert(entry["id"].get<std::string>());
      }
    }
  }
  return ids;
}

}  // namespace

Stage CountrySpeechStage() {
  return {
      .name = "country speech",
      .version = 2,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        auto countries = LoadWorldCountries(folders);
        if (!countries) return Failure{countries.error()};
        const auto files = HandWrittenFiles(folders);
        const auto hand = HandWrittenIds(files);
        auto lines = std::make_shared<std::vector<SpeechLine>>();
        std::vector<std::string> outputs;
        for (const WorldCountry& country : *countries) {
          const std::string id = kPrefix + country.country.cca3;
          if (hand.contains(id)) continue;
          lines->push_back({id, CountryLine(country)});
          for (auto& output : VoiceOutputs(folders, id)) outputs.push_back(std::move(output));
        }
        std::vector<std::string> inputs = WorldCountryInputs(folders);
        for (auto& input : files) inputs.push_back(input);
        for (auto& input : VoiceInputs(folders)) inputs.push_back(std::move(input));
        return std::vector<Task>{{
            .name = "countries",
            .inputs = inputs,
            .outputs = outputs,
            .run = [folders, lines] { return VoiceLines(folders, *lines); },
        }};
      },
  };
}

}  // namespace geo::bake
