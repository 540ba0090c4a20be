#include <fmt/core.h>

#include <array>

#include "bake/files.h"
#include "bake/run_program.h"
#include "bake/sounds/midi_file.h"
#include "bake/sounds/wave.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kTempo = 80;  // 32 beats at 80 a minute make a 24 s loop
constexpr int kBars = 8;

// The home screen's calm loop in C major: I–vi–IV–V twice, the second time closing on V so
// that it leads back into the start. Piano arpeggios, a warm pad and a flute tune above.
Song HomeTune() {
  Song song{.tempo = kTempo, .programs = {{0, 0}, {1, 89}, {2, 73}}};
  // Chord roots for each bar, as the pad plays them (keys around C4).
  constexpr std::array<std::array<int, 3>, kBars> kChords = {{
      {48, 52, 55},
      {45, 48, 52},
      {41, 45, 48},
      {43, 47, 50},
      {48, 52, 55},
      {45, 48, 52},
      {41, 45, 48},
      {43, 47, 50},
  }};
  for (int bar = 0; bar < kBars; ++bar) {
    const auto& chord = kChords[bar];
    for (const int key : chord) {
      song.notes.push_back(
          {.beat = bar * 4.0, .beats = 4, .key = key, .velocity = 38, .channel = 1});
    }
    // Up and down the chord in eighths, an octave higher.
    constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int i = 0; i < 8; ++i) {
      const int step = kPattern[i];
      const int key = step < 3 ? chord[step] + 12 : chord[0] + 24;
      song.notes.push_back({.beat = bar * 4 + i * 0.5,
                            .beats = 0.9,
                            .key = key,
                            .velocity = i == 0 ? 58 : 46,
                            .channel = 0});
    }
  }
  // The tune, on the pentatonic notes of C: (start beat, length, key).
  constexpr std::array<std::array<double, 3>, 18> kTune = {{
      {4, 1.5, 76},
      {5.5, 0.5, 74},
      {6, 2, 72},
      {8, 1, 69},
      {9, 1, 72},
      {10, 2, 74},
      {12, 1.5, 79},
      {13.5, 0.5, 76},
      {14, 2, 74},
      {16, 1.5, 76},
      {17.5, 0.5, 79},
      {18, 2, 81},
      {20, 1, 79},
      {21, 1, 76},
      {22, 2, 72},
      {24, 1.5, 74},
      {25.5, 0.5, 72},
      {26, 3, 67},
  }};
  for (const auto& [beat, beats, key] : kTune) {
    song.notes.push_back({.beat = beat,
                          .beats = beats - 0.05,
                          .key = static_cast<int>(key),
                          .velocity = 56,
                          .channel = 2});
  }
  return song;
}

Result<> BakeHome(const std::string& scratch, const std::string& target) {
  const std::string midi = scratch + "/Home.mid", wav = scratch + "/Home.wav";
  if (auto written = WriteFile(midi, MidiBytes(HomeTune())); !written) return written;
  auto rendered = RunProgram({"fluidsynth", "-n", "-i", "-q", "-g", "2.2", "-r",
                              std::to_string(kSampleRate), "-F", wav, kSoundFont, midi});
  if (!rendered) return Failure{rendered.error()};
  auto bytes = ReadFile(wav);
  if (!bytes) return Failure{bytes.error()};
  auto samples = ReadWav(*bytes);
  if (!samples) return Failure{wav + ": " + samples.error()};
  if (auto audible = CheckAudible("Home", *samples); !audible) return audible;

  // Cut at the loop's length, and lay what rings past the end over the start, as it would
  // sound when the loop comes round: the seam is then seamless.
  const std::string seconds = fmt::format("{}", kBars * 4 * 60 / kTempo);
  const std::string loop =
      "[0]atrim=0:" + seconds + ",asetpts=N/SR/TB[body];[0]atrim=start=" + seconds +
      ",asetpts=N/SR/TB[tail];" + "[body][tail]amix=inputs=2:duration=first:normalize=0[loop]";
  MakeFolders(ParentFolder(target));
  auto converted =
      RunProgram({"ffmpeg", "-v", "error", "-y", "-i", wav, "-filter_complex", loop, "-map",
                  "[loop]", "-c:a", "libvorbis", "-q:a", "4", target + ".part.ogg"});
  if (!converted) return Failure{converted.error()};
  return std::rename((target + ".part.ogg").c_str(), target.c_str()) == 0
             ? Result<>()
             : Result<>(Failure{target + ": cannot be written"});
}

}  // namespace

Stage MusicStage() {
  return {
      .name = "music",
      .version = 3,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const std::string target = folders.Resource("Audios/Musics/Home.ogg");
        const std::string scratch = folders.out + "/scratch/music";
        return std::vector<Task>{{
            .name = "Home",
            .inputs = {kSoundFont},
            .outputs = {target},
            .run = [scratch, target] { return BakeHome(scratch, target); },
        }};
      },
  };
}

}  // namespace geo::bake
