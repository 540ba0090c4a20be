#include <array>
#include <cmath>
#include <numbers>

#include "bake/files.h"
#include "bake/sounds/wave.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A tone with a quick rise and an exponential fall that reaches zero exactly at its end, so
// that the last sample makes no pop. Times in seconds, frequency in hertz.
struct Tone {
  double start = 0, length = 0.1;
  double hertz = 1000, end_hertz = 0;  // a sweep when end_hertz is set
  double gain = 0.5;
  double decay = 30;  // per second
  double attack = 0.003;
  std::array<double, 3> overtones = {0, 0, 0};  // gains of the 2nd, 3rd and 4th partials
};

void Add(Samples& sound, const Tone& tone) {
  const int first = static_cast<int>(tone.start * kSampleRate);
  const int count = static_cast<int>(tone.length * kSampleRate);
  if (static_cast<int>(sound.size()) < first + count) sound.resize(first + count, 0);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kSampleRate, progress = double(i) / count;
    const double hertz = tone.end_hertz > 0
                             ? tone.hertz * std::pow(tone.end_hertz / tone.hertz, progress)
                             : tone.hertz;
    phase += kTau * hertz / kSampleRate;
    double wave = std::sin(phase);
    for (int k = 0; k < 3; ++k) wave += tone.overtones[k] * std::sin(phase * (k + 2));
    const double rise = std::min(1.0, t / tone.attack);
    const double fall = std::exp(-tone.decay * t) * (1 - progress);  // ends at zero
    sound[first + i] += static_cast<float>(tone.gain * wave * rise * fall);
  }
}

Samples Make(std::initializer_list<Tone> tones) {
  Samples sound;
  for (const auto& tone : tones) Add(sound, tone);
  return sound;
}

struct Effect {
  const char* name;  // Resources/Audios/Sounds/<name>.wav
  Samples (*make)();
};

// A soft wooden tick, 70 ms.
Samples Click1() {
  return Make({{.length = 0.07,
                .hertz = 1400,
                .end_hertz = 900,
                .gain = 0.45,
                .decay = 55,
                .overtones = {0.25, 0.08, 0}}});
}

// A rounder, lower tap, 90 ms.
Samples Click2() {
  return Make({{.length = 0.09,
                .hertz = 700,
                .end_hertz = 520,
                .gain = 0.5,
                .decay = 45,
                .overtones = {0.3, 0, 0.05}},
               {.length = 0.03, .hertz = 2100, .gain = 0.12, .decay = 120}});
}

// Two bell notes upward, E6 then A6.
Samples Right() {
  return Make(
      {{.length = 0.35, .hertz = 1318.5, .gain = 0.35, .decay = 9, .overtones = {0.3, 0.1, 0.05}},
       {.start = 0.12,
        .length = 0.6,
        .hertz = 1760,
        .gain = 0.35,
        .decay = 6,
        .overtones = {0.3, 0.1, 0.05}}});
}

// Two low, soft notes downward, A3 then F3, with a little buzz from the odd partials.
Samples Wrong() {
  return Make({{.length = 0.22,
                .hertz = 220,
                .gain = 0.4,
                .decay = 8,
                .attack = 0.01,
                .overtones = {0.1, 0.3, 0.05}},
               {.start = 0.2,
                .length = 0.4,
                .hertz = 174.6,
                .gain = 0.4,
                .decay = 6,
                .attack = 0.01,
                .overtones = {0.1, 0.3, 0.05}}});
}

// A bubble: a quick upward sweep, 80 ms.
Samples Pop() {
  return Make({{.length = 0.08,
                .hertz = 380,
                .end_hertz = 1200,
                .gain = 0.5,
                .decay = 25,
                .attack = 0.002}});
}

// A bright fanfare for a finished game: C6, E6, G6 and a held C7.
Samples Finish() {
  constexpr double kBell[3] = {0.3, 0.1, 0.05};
  return Make({{.length = 0.3,
                .hertz = 1046.5,
                .gain = 0.3,
                .decay = 7,
                .overtones = {kBell[0], kBell[1], kBell[2]}},
               {.start = 0.14,
                .length = 0.3,
                .hertz = 1318.5,
                .gain = 0.3,
                .decay = 7,
                .overtones = {kBell[0], kBell[1], kBell[2]}},
               {.start = 0.28,
                .length = 0.3,
                .hertz = 1568,
                .gain = 0.3,
                .decay = 7,
                .overtones = {kBell[0], kBell[1], kBell[2]}},
               {.start = 0.42,
                .length = 1.2,
                .hertz = 2093,
                .gain = 0.32,
                .decay = 3,
                .overtones = {kBell[0], kBell[1], kBell[2]}}});
}

constexpr std::array<Effect, 6> kEffects = {{
    {"BtnClick1", Click1},
    {"BtnClick2", Click2},
    {"Right", Right},
    {"Wrong", Wrong},
    {"Pop", Pop},
    {"Finish", Finish},
}};

}  // namespace

Stage SoundEffectsStage() {
  return {
      .name = "sound effects",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const auto& effect : kEffects) {
          const std::string target =
              folders.Resource(std::string("Audios/Sounds/") + effect.name + ".wav");
          tasks.push_back({
              .name = effect.name,
              .outputs = {target},
              .run = [effect, target]() -> Result<> {
                const Samples sound = effect.make();
                if (auto audible = CheckAudible(effect.name, sound); !audible) return audible;
                return WriteFile(target, WavBytes(sound));
              },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
