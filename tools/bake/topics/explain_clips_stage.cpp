// The topic menu's explanation clips, assets/Movies/ZhuanTi/<Grade><n>.mp4: each the picture of
// a diagram of the grade with its text spoken (the panel shows the words under the clip).
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"
#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_frames.h"
#include "bake/videos/diagram_painters.h"
#include "bake/videos/narrated_video.h"

namespace geo::bake {
namespace {

constexpr const char* kTexts = "Text/ZhuanTiExplain.json";

struct Clip {
  const char* grade;    // "World" or "China", as the texts' file keys them
  const char* number;   // "1" or "2": the clip and its text
  const char* diagram;  // what the picture shows
};

constexpr Clip kClips[] = {
    {"World", "1", "continents"},
    {"World", "2", "globe_grid"},
    {"China", "1", "steps"},
    {"China", "2", "temperature_pattern"},
};

Result<std::string> ClipText(const Folders& folders, const Clip& clip) {
  auto text = ReadFile(folders.Content(kTexts));
  if (!text) return Failure{text.error()};
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return Failure{folders.Content(kTexts) + ": not JSON"};
  const std::string words = SpeechField(json.value(clip.grade, nlohmann::json::object()),
                                        (std::string("text") + clip.number).c_str());
  if (words.empty()) {
    return Failure{folders.Content(kTexts) + ": " + clip.grade + " has no text" + clip.number};
  }
  return words;
}

Result<> BakeClip(const Folders& folders, const Clip& clip, const std::string& target) {
  auto words = ClipText(folders, clip);
  if (!words) return Failure{words.error()};
  // The whole text as one line, and a second of quiet after it.
  auto narration = Narrate(folders, {*words}, {.lead_in = 0, .gap = 0, .tail = 1});
  if (!narration) return Failure{target + ": " + narration.error()};
  const diagram::DiagramData* data = nullptr;
  if (diagram::FindPainter(clip.diagram)) {
    auto loaded = diagram::LoadDiagramData(folders);
    if (!loaded) return Failure{target + ": " + loaded.error()};
    data = *loaded;
  }
  const std::string resources = folders.Resource("");
  // One still, the diagram finished, held while the voice speaks.
  auto paint = [&](cairo_t* cr, double) {
    PaintFrame(cr, {.resources = resources,
                    .diagram = clip.diagram,
                    .progress = 1,
                    .beat = 99,
                    .sentences = 99,
                    .data = data});
  };
  return MakeVideo({0}, narration->length, paint, narration->wav, target);
}

}  // namespace

Stage ExplainClipsStage() {
  return {
      .name = "topic explain clips",
      .version = 2,
      .phase = 1,  // after the relief maps the China diagrams draw on
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const Clip& clip : kClips) {
          const std::string name = std::string(clip.grade) + clip.number;
          const std::string target = folders.out + "/assets/Movies/ZhuanTi/" + name + ".mp4";
          std::vector<std::string> inputs = VoiceInputs(folders);
          for (auto& input : diagram::DiagramDataInputs(folders)) inputs.push_back(input);
          inputs.push_back(folders.Content(kTexts));
          inputs.push_back(folders.Resource("Textures/Relief/China.jpg"));
          tasks.push_back({.name = name,
                           .inputs = inputs,
                           .outputs = {target},
                           .run = [folders, clip, target]() -> Result<> {
                             MakeFolders(ParentFolder(target));
                             return BakeClip(folders, clip, target);
                           }});
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
