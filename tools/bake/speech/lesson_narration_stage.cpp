// Lessons/<name>.json and Audios/Speech/lesson_<name>_<part>_<n>.ogg: each lesson's script from
// content/lessons/, every line voiced, with the length of its voice written beside it. A line
// whose voice would still be speaking when the next one starts (or when its part ends) is bad
// content: the subtitles and the voice would drift apart.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

// Both ReadParts and the stage's plan walk this list, so a name added here becomes a required part
// of every lesson and gets its voices declared as outputs too.
constexpr const char* kParts[] = {"intro", "main"};
constexpr float kPause = 0.2f;  // seconds of quiet a line leaves before the next, at least

struct Line {
  std::string id, text;
  float at = 0;
};

struct Part {
  std::string name;
  float seconds = 0;
  std::vector<Line> lines;
};

// Cuts the five characters of ".json", so the name has to end in it, as the names from LessonFiles
// do: "rivers.json" gives "rivers".
std::string Stem(const std::string& file) { return file.substr(0, file.size() - 5); }

// The index counts from 0 within its part, as in "lesson_rivers_intro_0". The plan and the bake
// both build their names here, which keeps the declared outputs equal to the files written.
// Inserting a line renames the clips of the lines after it in that part.
std::string LineId(const std::string& lesson, const std::string& part, size_t index) {
  return "lesson_" + lesson + "_" + part + "_" + std::to_string(index);
}

std::vector<std::string> LessonFiles(const Folders& folders) {
  std::vector<std::string> names;
  for (const auto& name : ListFiles(folders.Content("lessons"))) {
    // A slash marks a file in a subfolder; leaving those out keeps the lesson's name a plain file
    // stem, which LineId can put into a clip's name.
    if (name.ends_with(".json") && name.find('/') == std::string::npos) names.push_back(name);
  }
  return names;
}

// A WAV's length: 16-bit mono at the rate its header gives.
float WaveSeconds(const std::string& wav) {
  // A header takes 44 bytes, so anything shorter counts as silence of length 0, and the
  // subtraction below can't wrap around.
  if (wav.size() < 44) return 0;
  auto u32 = [&](size_t at) {
    // The header stores its numbers with the low byte first. Going through uint8_t keeps bytes
    // from 0x80 up from being sign-extended into the higher ones.
    return uint32_t(uint8_t(wav[at])) | uint32_t(uint8_t(wav[at + 1])) << 8 |
           uint32_t(uint8_t(wav[at + 2])) << 16 | uint32_t(uint8_t(wav[at + 3])) << 24;
  };
  const uint32_t rate = u32(24);
  // The length comes from the bytes that follow the header, not from the sizes written in it. At
  // two bytes a sample, 44100 bytes at a rate of 22050 make 1 second; a rate of 0 gives 0 instead
  // of a division by zero.
  return rate ? float(wav.size() - 44) / 2 / float(rate) : 0;
}

Result<std::vector<Part>> ReadParts(const std::string& path, const std::string& lesson,
                                    const nlohmann::json& json) {
  std::vector<Part> parts;
  for (const char* name : kParts) {
    const std::string where = path + ": \"" + name + "\"";
    const auto found = json.find(name);
    if (found == json.end() || !found->is_object()) return Failure{where + " is missing"};
    Part part{name, found->value("seconds", 0.f), {}};
    if (part.seconds < 1) return Failure{where + ": \"seconds\" must be 1 or more"};
    const auto lines = found->find("lines");
    if (lines == found->end() || !lines->is_array() || lines->empty()) {
      return Failure{where + ": \"lines\" must be a non-empty list"};
    }
    // Starts below zero so that a first line at 0 passes the "must grow" test; negative times are
    // refused by their own test.
    float last = -1;
    for (size_t i = 0; i < lines->size(); ++i) {
      const auto& entry = (*lines)[i];
      const std::string at_line = where + " line " + std::to_string(i);
      if (!entry.is_object() || !entry.contains("at") || !entry["at"].is_number() ||
          !entry.contains("text") || !entry["text"].is_string() ||
          entry["text"].get<std::string>().empty()) {
        return Failure{at_line + ": needs \"at\" (seconds) and \"text\""};
      }
      const float at = entry["at"].get<float>();
      // In a part of 10 seconds, lines at 0, 4 and 9.5 pass, while a second line at 4 or one at 10
      // fails. BakeLesson relies on this order when it takes the next line's start as the end of
      // the current one's room.
      if (at <= last || at < 0 || at >= part.seconds) {
        return Failure{at_line + ": \"at\" must grow and stay inside the part"};
      }
      last = at;
      part.lines.push_back({LineId(lesson, name, i), entry["text"].get<std::string>(), at});
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

Result<> BakeLesson(const Folders& folders, const std::string& file) {
  const std::string path = folders.Content("lessons/" + file);
  auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& error) {
    return Failure{path + ": " + error.what()};
  }
  if (!json.is_object() || !json.contains("title") || !json["title"].is_string()) {
    return Failure{path + ": must be an object with a \"title\", \"intro\" and \"main\""};
  }
  const std::string lesson = Stem(file);
  auto parts = ReadParts(path, lesson, json);
  if (!parts) return Failure{parts.error()};

  // Two lists in the same order: the texts are voiced into memory to be measured, and the lines
  // with their ids are voiced into files once the timing holds.
  std::vector<SpeechLine> speech;
  std::vector<std::string> texts;
  for (const Part& part : *parts) {
    for (const Line& line : part.lines) {
      speech.push_back({line.id, line.text});
      texts.push_back(line.text);
    }
  }
  auto waves = VoiceWaves(folders, texts);
  if (!waves) return Failure{waves.error()};

  nlohmann::ordered_json out;
  out["title"] = json["title"];
  // Runs on across the parts, because the texts of all parts were voiced as one list; starting
  // again at 0 for "main" would measure the voices of "intro".
  size_t wave = 0;
  std::string late;  // every line that overruns, so that one bake names them all
  for (const Part& part : *parts) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (size_t i = 0; i < part.lines.size(); ++i, ++wave) {
      const Line& line = part.lines[i];
      const float seconds = WaveSeconds((*waves)[wave]);
      // The last line of a part has no successor, so its room ends with the part.
      const float until = i + 1 < part.lines.size() ? part.lines[i + 1].at : part.seconds;
      // A line at 2 with a voice of 3.1 s needs 2 + 3.1 + 0.2 = 5.3, which is too long if the next
      // starts at 5. The message gives the room without the pause, so a voice of 2.9 s is also
      // refused there although 3.0 s are reported.
      if (line.at + seconds + kPause > until) {
        late += (late.empty() ? "" : "; ") + path + ": \"" + part.name + "\" line " +
                std::to_string(i) + " speaks " + fmt::format("{:.1f}", seconds) + " s, but has " +
                fmt::format("{:.1f}", until - line.at) + " s before the next";
      }
      lines.push_back({{"at", line.at},
                       {"text", line.text},
                       {"clip", "Audios/Speech/" + line.id + ".ogg"},
                       {"seconds", seconds}});
    }
    out[part.name] = {{"seconds", part.seconds}, {"lines", std::move(lines)}};
  }
  // Checked before the first write, so a lesson with late lines leaves its earlier script and
  // clips as they were.
  if (!late.empty()) return Failure{late};
  // The clips come before the script that names them; if voicing fails, no new script is written.
  if (auto voiced = VoiceLines(folders, speech); !voiced) return voiced;
  return WriteFile(folders.Resource("Lessons/" + file), out.dump(1));
}

}  // namespace

Stage LessonNarrationStage() {
  return {
      .name = "lesson narration",
      .version = 2,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const std::string& file : LessonFiles(folders)) {
          const std::string path = folders.Content("lessons/" + file);
          std::vector<std::string> outputs = {folders.Resource("Lessons/" + file)};
          // The voices' names follow the lines' places; a broken file is reported when its
          // task runs.
          auto text = ReadFile(path);
          // With false as its last argument, parse returns a discarded value instead of throwing.
          // That value is not an object, so the loop below adds no voices and the task still gets
          // planned.
          const auto json = nlohmann::json::parse(text ? *text : "", nullptr, false);
          for (const char* part : kParts) {
            if (!json.is_object() || !json.contains(part) || !json[part].is_object()) continue;
            const auto& lines = json[part].value("lines", nlohmann::json::array());
            // The array test stands in the loop's condition because an object also has a size but
            // can't be indexed by number.
            for (size_t i = 0; lines.is_array() && i < lines.size(); ++i) {
              for (auto& output : VoiceOutputs(folders, LineId(Stem(file), part, i))) {
                outputs.push_back(std::move(output));
              }
            }
          }
          std::vector<std::string> inputs = {path};
          for (auto& input : VoiceInputs(folders)) inputs.push_back(std::move(input));
          // The lambda holds copies of the folders and the file name, since it runs after this
          // function's locals are gone.
          tasks.push_back({.name = file,
                           .inputs = std::move(inputs),
                           .outputs = std::move(outputs),
                           .run = [folders, file] { return BakeLesson(folders, file); }});
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
