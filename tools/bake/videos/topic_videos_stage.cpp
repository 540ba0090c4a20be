// The sixteen special-topic videos: each script's scenes voiced sentence by sentence, laid out so
// that the topic table's pause seconds fall right after the sentences that invite the pupil to try,
// each scene's diagram drawn with the course's video kit, encoded at 1280 × 720 for the content
// host as topics/videos/<name>.mp4.

#include <cairo.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/files.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"
#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_frames.h"
#include "bake/videos/diagram_kit.h"
#include "bake/videos/diagram_sketch.h"
#include "bake/videos/narrated_video.h"
#include "bake/videos/topic_timeline.h"
#include "topics/movies/topic_table.h"

namespace geo::bake {
namespace {

constexpr const char* kScripts = "topics/scripts/";  // <name>.json under the content
constexpr const char* kVideos = "topics/videos/";    // <name>.mp4 on the content host
constexpr double kStillRate = 1;                     // frames a second while a picture stands still
constexpr double kFadeRate = 5;                      // while something fades in or a line grows
constexpr double kMotionRate = 25;                   // while a globe turns or the earth goes round
constexpr double kFadeSeconds = 1.2;  // after a sentence starts, what it names fades in

struct TopicScene {
  std::string diagram;  // a kind of the kit, or "sketch"
  std::vector<std::string> lines;
  std::vector<std::string> words;  // what the voice reads: the lines, or their "say" forms
  diagram::Sketch sketch;
  int pause = -1;
  bool moves = false;  // drawn at the motion rate
  bool grows = false;  // a line is drawn along its course
};

struct TopicScript {
  std::string name, title, path;
  std::vector<TopicScene> scenes;
};

std::string ScriptPath(const Folders& folders, const std::string& name) {
  return folders.Content(std::string(kScripts) + name + ".json");
}

std::string VideoPath(const Folders& folders, const std::string& name) {
  return folders.Site(std::string(kVideos) + name + ".mp4");
}

// The first element of the sketch that would fade in only after its scene's `sentences` are
// spoken, so never: "places 3".
std::string LateElement(const diagram::Sketch& sketch, size_t sentences) {
  auto late = [&](const auto& list, const char* what) -> std::string {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].at >= static_cast<double>(sentences)) return what + (" " + std::to_string(i));
    }
    return "";
  };
  for (const std::string& found :
       {late(sketch.areas, "areas"), late(sketch.lines, "lines"), late(sketch.places, "places"),
        late(sketch.texts, "texts"), late(sketch.facts, "facts"), late(sketch.cards, "cards"),
        late(sketch.charts, "charts")}) {
    if (!found.empty()) return found;
  }
  return "";
}

Result<TopicScene> ReadScene(const nlohmann::json& json, const std::string& key) {
  if (!json.is_object()) return Failure{"not an object"};
  TopicScene scene;
  const auto lines = json.find("lines");
  if (lines == json.end() || !lines->is_array() || lines->empty())
    return Failure{"\"lines\" must list what is said"};
  for (const auto& line : *lines) {
    if (!line.is_string()) return Failure{"\"lines\" must be texts"};
    for (auto& sentence : SplitSentences(line.get<std::string>())) scene.lines.push_back(sentence);
  }
  scene.words = scene.lines;
  if (auto pause = json.find("pause"); pause != json.end()) {
    if (!pause->is_number_integer() || pause->get<int>() < 0)
      return Failure{"\"pause\" must be a whole second"};
    scene.pause = pause->get<int>();
  }
  if (auto picture = json.find("picture"); picture != json.end()) {
    scene.diagram = "sketch";
    auto sketch = diagram::ReadSketch(*picture, key);
    if (!sketch) return Failure{"picture: " + sketch.error()};
    scene.sketch = std::move(*sketch);
    if (auto late = LateElement(scene.sketch, scene.lines.size()); !late.empty())
      return Failure{"picture: " + late + " comes after the scene's last sentence"};
    for (const auto& globe : scene.sketch.globes) scene.moves = scene.moves || globe.spin != 0;
    for (const auto& line : scene.sketch.lines) scene.grows = scene.grows || line.grows;
  } else {
    scene.diagram = json.value("diagram", "");
    if (!DiagramKnown(scene.diagram) || scene.diagram == "sketch")
      return Failure{"no diagram \"" + scene.diagram + "\""};
    scene.moves = scene.diagram == "rotation" || scene.diagram == "revolution" ||
                  scene.diagram == "steps" || scene.diagram == "drift" ||
                  scene.diagram == "direct_point";
  }
  return scene;
}

Result<TopicScript> ReadScript(const Folders& folders, const std::string& name) {
  TopicScript script;
  script.name = name;
  script.path = ScriptPath(folders, name);
  auto text = ReadFile(script.path);
  if (!text) return Failure{text.error()};
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) return Failure{script.path + ": not a JSON object"};
  script.title = json.value("title", "");
  if (script.title.empty()) return Failure{script.path + ": \"title\" is missing"};
  const auto scenes = json.find("scenes");
  if (scenes == json.end() || !scenes->is_array() || scenes->empty())
    return Failure{script.path + ": \"scenes\" must list the video's scenes"};
  for (size_t i = 0; i < scenes->size(); ++i) {
    auto scene = ReadScene((*scenes)[i], "topic:" + name + ":" + std::to_string(i));
    if (!scene) return Failure{script.path + ": scene " + std::to_string(i) + ": " + scene.error()};
    script.scenes.push_back(std::move(*scene));
  }
  return script;
}

std::vector<TimedScene> Timed(const TopicScript& script, const std::vector<SpokenLine>& voices) {
  std::vector<TimedScene> timed;
  size_t next = 0;
  for (const TopicScene& scene : script.scenes) {
    TimedScene& t = timed.emplace_back();
    t.pause = scene.pause;
    t.last_line = scene.lines.back();
    for (size_t i = 0; i < scene.lines.size(); ++i) t.spoken.push_back(voices[next++].Seconds());
  }
  return timed;
}

// The moments to draw: stills once a second, fades and growing lines at five frames a second,
// moving pictures at twenty-five, and every start and end of a sentence or scene.
std::vector<double> Moments(const TopicScript& script, const Timeline& timeline) {
  std::set<double> moments{0};
  auto add = [&](double from, double to, double rate) {
    for (double t = from; t < to; t += 1 / rate) moments.insert(std::round(t * 1000) / 1000);
  };
  add(0, timeline.length, kStillRate);
  for (size_t s = 0; s < script.scenes.size(); ++s) {
    const double start = timeline.scene_starts[s];
    const double end =
        s + 1 < script.scenes.size() ? timeline.scene_starts[s + 1] : timeline.length;
    moments.insert(start);
    if (script.scenes[s].moves) add(start, end, kMotionRate);
  }
  for (size_t i = 0; i < timeline.spans.size(); ++i) {
    auto [start, end] = timeline.spans[i];
    const TopicScene& scene = script.scenes[timeline.scene_of[i]];
    add(start, scene.grows ? end : start + kFadeSeconds, kFadeRate);
    moments.insert(end);
  }
  std::vector<double> sorted;
  for (double t : moments) {
    if (t >= 0 && t < timeline.length) sorted.push_back(t);
  }
  return sorted;
}

// The beat within scene `s` at time t: its sentence k runs from k to k + 1, and holds between.
double SceneBeat(const Timeline& timeline, size_t s, double t) {
  int k = 0;
  for (size_t i = 0; i < timeline.spans.size(); ++i) {
    if (timeline.scene_of[i] != static_cast<int>(s)) continue;
    auto [start, end] = timeline.spans[i];
    if (t < start) return k == 0 ? 0 : k - 1e-3;
    if (t < end) return k + (t - start) / (end - start);
    ++k;
  }
  return k - 1e-3;
}

// The sentence on screen: from its start until the next one starts, or its scene ends.
std::string SubtitleAt(const TopicScript& script, const Timeline& timeline, double t) {
  size_t line = 0;
  for (size_t i = 0; i < timeline.spans.size(); ++i) {
    if (timeline.spans[i].first - 0.05 > t) break;
    line = i + 1;
  }
  if (line == 0) return "";
  const size_t i = line - 1;
  const size_t scene = timeline.scene_of[i];
  const double scene_end =
      scene + 1 < timeline.scene_starts.size() ? timeline.scene_starts[scene + 1] : timeline.length;
  const bool is_stop = script.scenes[scene].pause >= 0;
  if (!is_stop && t > timeline.spans[i].second + 0.6) return "";
  if (t >= scene_end) return "";
  size_t first = i;
  while (first > 0 && timeline.scene_of[first - 1] == static_cast<int>(scene)) --first;
  return script.scenes[scene].lines[i - first];
}

// Every chart names a city of the climate book; else the script, its scene and the city. Checked
// before the narration is voiced, so that the slip is named at once.
Result<> CheckCharts(const Folders& folders, const TopicScript& script) {
  for (size_t i = 0; i < script.scenes.size(); ++i) {
    for (const diagram::SketchChart& chart : script.scenes[i].sketch.charts) {
      auto data = diagram::LoadDiagramData(folders);  // read once for the whole bake
      if (!data) return Failure{script.path + ": " + data.error()};
      if (!(*data)->climates.City(chart.place))
        return Failure{script.path + ": scene " + std::to_string(i) +
                       ": the climate book has no city \"" + chart.place + "\""};
    }
  }
  return {};
}

Result<> BakeTopic(const Folders& folders, const TopicEntry& topic) {
  const std::string name(topic.stem);
  std::vector<PausePoint> stops;
  for (const geo::PausePoint& pause : topic.pauses) stops.push_back({pause.second});
  auto script = ReadScript(folders, name);
  if (!script) return Failure{script.error()};
  if (auto charted = CheckCharts(folders, *script); !charted) return charted;
  std::vector<std::string> words;
  for (const TopicScene& scene : script->scenes) {
    words.insert(words.end(), scene.words.begin(), scene.words.end());
  }
  auto voices = SpeakLines(folders, words);
  if (!voices) return Failure{script->path + ": " + voices.error()};
  const auto timed = Timed(*script, *voices);
  if (auto same = CheckStops(timed, stops); !same)
    return Failure{script->path + ": " + same.error()};
  auto timeline = LayOutTopic(timed);
  if (!timeline) return Failure{script->path + ": " + timeline.error()};
  if (auto checked = CheckTopicTimeline(*timeline, timed, stops); !checked)
    return Failure{script->path + ": " + checked.error()};
  auto data = diagram::LoadDiagramData(folders);
  if (!data) return Failure{script->path + ": " + data.error()};
  std::vector<double> starts;
  for (auto [start, end] : timeline->spans) starts.push_back(start);
  const std::string wav = SoundTrack(*voices, starts, timeline->length);
  const std::string resources = folders.Resource("");
  size_t shown = 0;  // the scene of the last frame, whose layers are freed when it ends
  auto paint = [&](cairo_t* cr, double t) {
    size_t s = 0;
    while (s + 1 < script->scenes.size() && timeline->scene_starts[s + 1] <= t) ++s;
    if (s != shown) diagram::ForgetLayers("topic:" + name + ":" + std::to_string(shown) + ":");
    shown = s;
    const TopicScene& scene = script->scenes[s];
    const double start = timeline->scene_starts[s];
    const double end =
        s + 1 < script->scenes.size() ? timeline->scene_starts[s + 1] : timeline->length;
    PaintFrame(cr, {.resources = resources,
                    .title = script->title,
                    .diagram = scene.diagram,
                    .progress = (t - start) / std::max(end - start, 1.0),
                    .beat = SceneBeat(*timeline, s, t),
                    .sentences = static_cast<int>(scene.lines.size()),
                    .narration = &scene.lines,
                    .subtitle = SubtitleAt(*script, *timeline, t),
                    .data = *data,
                    .sketch = &scene.sketch,
                    .scene_time = t - timeline->scene_starts[s]});
  };
  MakeFolders(ParentFolder(VideoPath(folders, name)));
  auto made = MakeVideo(Moments(*script, *timeline), timeline->length, paint, wav,
                        VideoPath(folders, name));
  diagram::ForgetLayers("topic:" + name + ":");
  return made;
}

}  // namespace

Stage TopicVideosStage() {
  return {
      .name = "topic videos",
      .version = 5,
      .phase = 1,  // after the relief maps it draws on
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<std::string> inputs = VoiceInputs(folders);
        for (const auto& input : diagram::DiagramDataInputs(folders)) inputs.push_back(input);
        inputs.push_back(folders.Resource("Textures/Relief/China.jpg"));
        for (const auto& name : ListFiles(folders.Content(kScripts))) {
          const std::string stem = WithoutExtension(name);
          if (!FindTopic(stem))
            return Failure{folders.Content(kScripts + name) + ": no topic is named so"};
        }
        std::vector<Task> tasks;
        for (const TopicEntry& topic : TopicTable()) {
          const std::string name(topic.stem);
          const std::string script = ScriptPath(folders, name);
          if (!FileExists(script)) return Failure{script + ": the topic's script is missing"};
          // Only its own script: editing one bakes only that video again.
          std::vector<std::string> own = inputs;
          own.push_back(script);
          tasks.push_back({
              .name = name,
              .inputs = own,
              .outputs = {VideoPath(folders, name)},
              .run = [folders, &topic] { return BakeTopic(folders, topic); },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
