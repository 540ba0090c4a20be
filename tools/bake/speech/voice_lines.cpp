/*
 * Produces Chinese speech by running a pinyin converter, a voice program and an encoder. Both
 * VoiceWaves and VoiceLines load the pronunciation table, spell out numbers, convert all texts in
 * one run and correct the result; the first returns the sound in memory, the second writes a clip
 * and its words for each line, using a few threads. The stages take their lines from
 * ReadSpeechLines or build them, and learn from VoiceInputs and VoiceOutputs which files to
 * declare.
 */
#include "bake/speech/voice_lines.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "bake/files.h"
#include "bake/run_program.h"
#include "bake/sounds/wave.h"
#include "bake/speech/pinyin.h"

namespace geo::bake {
namespace {

constexpr const char* kPronunciations = "speech/pronunciation.json";
constexpr int kWordsAMinute = 140;  // slower than the voice's 175, for young listeners

// The converter's script is copied beside the program when the build is configured.
std::string ScriptPath() {
  std::error_code error;
  // This link is Linux's name for the running program, so the script is found from any working
  // directory. If it can't be read, the path is empty and the result becomes relative:
  // "bake/to_pinyin.js".
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (program.parent_path() / "bake" / "to_pinyin.js").string();
}

Result<std::vector<std::vector<std::string>>> ToPinyin(const Folders& folders,
                                                       const std::vector<std::string>& texts) {
  // One run of node serves the whole list: the texts go in as a JSON array, and an array of
  // syllable lists comes back in the same order.
  auto printed = RunProgram({"node", ScriptPath(), folders.Package("pinyin-pro")},
                            nlohmann::json(texts).dump());
  if (!printed) return Failure{printed.error()};
  const auto json = nlohmann::json::parse(*printed, nullptr, false);
  // Callers pair answers with texts by index, so an answer of another length would give lines the
  // wrong words or be read past its end.
  if (!json.is_array() || json.size() != texts.size())
    return Failure{"the converter's answer is broken"};
  std::vector<std::vector<std::string>> syllables;
  for (const auto& line : json) syllables.push_back(line.get<std::vector<std::string>>());
  return syllables;
}

Result<> Speak(const std::string& id, const std::string& voice_text, const std::string& target) {
  auto wav = RunProgram(
      {"espeak-ng", "-v", "cmn-latn-pinyin", "-s", std::to_string(kWordsAMinute), "--stdout"},
      voice_text);
  if (!wav) return Failure{id + ": " + wav.error()};
  auto samples = ReadWav(*wav);
  if (!samples) return Failure{id + ": " + samples.error()};
  // Comes before encoding, so a voice that fails the check leaves an existing clip in place.
  if (auto audible = CheckAudible(id, *samples); !audible) return audible;
  // Encoded beside the target and renamed when complete, so a failed encoder doesn't leave half a
  // clip under the final name. The name still ends in .ogg because ffmpeg chooses the container by
  // it.
  const std::string part = target + ".part.ogg";
  auto encoded = RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "wav", "-i", "pipe:0", "-c:a",
                             "libvorbis", "-q:a", "3", part},
                            *wav);
  if (!encoded) return Failure{id + ": " + encoded.error()};
  std::error_code error;
  std::filesystem::rename(part, target, error);
  if (error) return Failure{target + ": " + error.message()};
  return {};
}

}  // namespace

// Ids become file names. Without dots and slashes an id can't point to another folder; the cast is
// needed because isalnum is undefined for negative values, which bytes of Chinese text can be.
bool IsSafeSpeechId(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// A missing key, a value that isn't a string and an entry that isn't an object all give an empty
// string, so callers need just one test.
std::string SpeechField(const nlohmann::json& entry, const char* key) {
  const auto found = entry.is_object() ? entry.find(key) : entry.end();
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Result<std::vector<SpeechLine>> ReadSpeechLines(const std::vector<std::string>& files) {
  std::vector<SpeechLine> lines;
  // Shared by all the files, because their clips land in one folder, where a repeated id would
  // overwrite the earlier line's clip.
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
      const std::string id = SpeechField(entry, "id");
      const std::string words = SpeechField(entry, "text");
      if (!IsSafeSpeechId(id)) return Failure{where + ": \"id\" must be letters, digits, _ or -"};
      if (words.empty()) return Failure{where + " (" + id + "): \"text\" is missing"};
      if (!ids.insert(id).second) return Failure{where + ": id \"" + id + "\" is used twice"};
      lines.push_back({id, words});
    }
  }
  return lines;
}

// The waves come back in the order of the texts, one for each, and callers index them that way.
// Lines are voiced one after another, and the first failure ends the call without a partial
// result.
Result<std::vector<std::string>> VoiceWaves(const Folders& folders,
                                            const std::vector<std::string>& texts) {
  const std::string table_path = folders.Content(kPronunciations);
  auto table_text = ReadFile(table_path);
  if (!table_text) return Failure{table_text.error()};
  auto table = ParsePronunciations(*table_text);
  if (!table) return Failure{table_path + ": " + table.error()};
  std::vector<std::string> spelled;
  for (const auto& text : texts) spelled.push_back(SpellNumbers(text));
  auto converted = ToPinyin(folders, spelled);
  if (!converted) return Failure{converted.error()};
  std::vector<std::string> waves;
  for (size_t i = 0; i < texts.size(); ++i) {
    // The corrections get the spelled text, not the original: "30%" has three characters but its
    // spoken form has five, and the syllables belong to the latter.
    const std::string voice = VoiceText(ApplyPronunciations(spelled[i], (*converted)[i], *table));
    auto wav = RunProgram(
        {"espeak-ng", "-v", "cmn-latn-pinyin", "-s", std::to_string(kWordsAMinute), "--stdout"},
        voice);
    if (!wav) return Failure{texts[i] + ": " + wav.error()};
    waves.push_back(std::move(*wav));
  }
  return waves;
}

std::vector<std::string> VoiceInputs(const Folders& folders) {
  return {folders.Content(kPronunciations), ScriptPath(),
          folders.Package("pinyin-pro/package.json")};
}

// These two names must match what VoiceLines writes, or the stages declare files that don't
// appear. The folder has to end in a slash, as the id follows it directly.
std::vector<std::string> VoiceOutputs(const Folders& folders, const std::string& id,
                                      const std::string& folder) {
  const std::string stem = folders.Resource(folder + id);
  return {stem + ".ogg", stem + ".json"};
}

Result<> VoiceLines(const Folders& folders, const std::vector<SpeechLine>& lines,
                    const std::string& resourceFolder) {
  const std::string table_path = folders.Content(kPronunciations);
  auto table_text = ReadFile(table_path);
  if (!table_text) return Failure{table_text.error()};
  auto table = ParsePronunciations(*table_text);
  if (!table) return Failure{table_path + ": " + table.error()};

  std::vector<std::string> texts;
  for (const auto& line : lines) texts.push_back(SpellNumbers(line.text));
  auto converted = ToPinyin(folders, texts);
  if (!converted) return Failure{converted.error()};

  const std::string folder = folders.Resource(resourceFolder);
  MakeFolders(folder);
  // Hands out the line numbers: the increment is atomic, so no two workers take the same line, and
  // a worker that finishes early simply takes the next.
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::string failure;
  auto work = [&] {
    for (size_t i = next++; i < lines.size(); i = next++) {
      const SpeechLine& line = lines[i];
      const auto syllables = ApplyPronunciations(texts[i], (*converted)[i], *table);
      const std::string voice = VoiceText(syllables);
      nlohmann::ordered_json words = {{"id", line.id}, {"text", line.text}, {"pinyin", voice}};
      // Written before the voice, so a line whose voice fails can still leave its words file
      // behind. The text kept is the original with its digits; the pinyin is what is spoken.
      Result<> result = WriteFile(folder + line.id + ".json", words.dump());
      if (result) result = Speak(line.id, voice, folder + line.id + ".ogg");
      if (!result) {
        const std::lock_guard lock(mutex);
        // Only the first error is kept. The other lines go on, so a failed call may still have
        // written many clips.
        if (failure.empty()) failure = result.error();
      }
    }
  };
  // Each line is two short programs; a few at once keep the cores busy.
  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread works too: ten lines get three extra threads, one line
  // gets none.
  for (size_t i = 1; i < std::min<size_t>(4, lines.size()); ++i) workers.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so they must end before it returns; after
  // that, the failure can be read without the lock.
  for (auto& worker : workers) worker.join();
  if (!failure.empty()) return Failure{failure};
  return {};
}

}  // namespace geo::bake
