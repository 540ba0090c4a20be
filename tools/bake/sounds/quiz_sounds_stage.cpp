// The quiz show's sounds, played on the soundfont: looping music for the matching room, the
// show's opening, its questions and its close, and the one-shot effects, all under
// Resources/Audios/QAScene/. Loops are cut at their length with the ring-out laid over the start,
// so they come round without a seam; one-shots fade out at their end.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "bake/files.h"
#include "bake/run_program.h"
#include "bake/sounds/midi_file.h"
#include "bake/sounds/wave.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

// Handed to fluidsynth in Render and also declared as every task's input in the plan.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kDrums = 9;  // the General MIDI percussion channel

// General MIDI programs, 0-based.
enum Program {
  kPiano = 0,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kXylophone = 13,
  kBass = 33,
  kStrings = 48,
  kTrumpet = 56,
  kTrombone = 57,
  kBrass = 61,
  kHarp = 46,
  kSquareLead = 80,
  kPad = 89,
  kApplause = 126,
};

// Percussion keys.
enum Drum {
  kKick = 36,
  kSnare = 38,
  kClap = 39,
  kHat = 42,
  kOpenHat = 46,
  kCrash = 49,
  kHighWood = 76,
  kLowWood = 77,
};

// The name is the task's name and the stem of the .mid, .wav and .ogg files, so it must be unique
// in the table. The length is kept apart from the song that make builds: changing a tempo or a
// number of bars means changing seconds as well.
struct Sound {
  const char* name;
  double seconds;  // the loop's length, or the one-shot's
  bool loop;
  std::function<Song()> make;
};

// Positions and lengths are in beats, so the song's tempo decides the seconds. Notes are stored in
// the order of the calls, not of time: Band adds a bar's bass before the chord that starts with
// it.
void Add(Song& song, double beat, double beats, int key, int velocity, int channel) {
  song.notes.push_back(
      {.beat = beat, .beats = beats, .key = key, .velocity = velocity, .channel = channel});
}

// A band over a progression of four-note chords, one a bar: drums, bass on the root in
// eighths, the chord held on a pad and broken in sixteenths on a bright instrument.
void Band(Song& song, const std::vector<std::array<int, 4>>& chords, int bright, bool full_drums) {
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const double at = static_cast<double>(bar) * 4;
    const auto& chord = chords[bar];
    // The bass plays an octave under the root. Each note lasts 0.45 of its half beat, so the same
    // key is released before it is struck again; the notes on the beat are louder.
    for (int i = 0; i < 8; ++i) Add(song, at + i * 0.5, 0.45, chord[0] - 12, i % 2 ? 62 : 78, 1);
    // Starts at 1 because the bass already carries the root.
    for (int i = 1; i < 4; ++i) Add(song, at, 3.9, chord[i], 34, 2);
    // Up the chord and partly back, twice a bar: 48, 52, 55, 60 becomes 60, 64, 67, 72, 67, 64,
    // 67, 72 an octave higher.
    constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < 16; ++i) {
      const int key = chord[kPattern[i % 8]] + 12;
      Add(song, at + i * 0.25, 0.22, key, i % 4 == 0 ? 64 : 46, 3);
    }
    for (int beat = 0; beat < 4; ++beat) {
      // The full kit has a kick on all four beats and a snare on the second and fourth; the light
      // one has a kick on the first and third, with claps between.
      if (beat % 2 == 0 || full_drums) Add(song, at + beat, 0.2, kKick, 84, kDrums);
      if (beat % 2 == 1) Add(song, at + beat, 0.2, full_drums ? kSnare : kClap, 70, kDrums);
      Add(song, at + beat, 0.1, kHat, 44, kDrums);
      // The open hat on the last offbeat leads into the next bar.
      Add(song, at + beat + 0.5, 0.1, beat == 3 ? kOpenHat : kHat, 36, kDrums);
    }
  }
  song.programs.push_back({3, bright});
}

// Each row is beat, length in beats, key. The length loses 0.05 so that a repeated key sounds
// twice: in Opening, key 79 ends at 3.95 and starts again at 4. A row must therefore be longer
// than 0.05.
void Tune(Song& song, const std::vector<std::array<double, 3>>& notes, int channel, int velocity) {
  for (const auto& [beat, beats, key] : notes) {
    Add(song, beat, beats - 0.05, static_cast<int>(key), velocity, channel);
  }
}

// Eight chords make 32 beats, which at tempo 104 last 32 * 60 / 104 = 18.46 seconds, the loop
// length given in Sounds.
Song MatchRoom() {  // relaxed and bouncy, while the pupil waits for a room
  Song song{.tempo = 104, .programs = {{1, kBass}, {2, kPad}}};
  Band(song,
       {{48, 52, 55, 60},
        {45, 48, 52, 57},
        {50, 53, 57, 62},
        {43, 47, 50, 55},
        {48, 52, 55, 60},
        {45, 48, 52, 57},
        {41, 45, 48, 53},
        {43, 47, 50, 55}},
       kVibraphone, false);
  return song;
}

// The melody has channel 4 to itself, and its last note fills the eighth bar, so it ends where the
// loop turns.
Song Opening() {  // the show comes on: brass over a driving band
  Song song{.tempo = 128, .programs = {{1, kBass}, {2, kStrings}, {4, kBrass}}};
  Band(song,
       {{48, 52, 55, 60},
        {43, 47, 50, 55},
        {45, 48, 52, 57},
        {41, 45, 48, 53},
        {48, 52, 55, 60},
        {43, 47, 50, 55},
        {41, 45, 48, 53},
        {43, 47, 50, 55}},
       kGlockenspiel, true);
  Tune(song,
       {{0, 1.5, 72},
        {1.5, 0.5, 76},
        {2, 2, 79},
        {4, 1.5, 79},
        {5.5, 0.5, 77},
        {6, 2, 74},
        {8, 1.5, 76},
        {9.5, 0.5, 79},
        {10, 2, 81},
        {12, 4, 77},
        {16, 1.5, 72},
        {17.5, 0.5, 76},
        {18, 2, 79},
        {20, 1.5, 83},
        {21.5, 0.5, 81},
        {22, 2, 79},
        {24, 2, 77},
        {26, 2, 76},
        {28, 4, 74}},
       4, 70);
  return song;
}

// The last chord is E major, whose G sharp (44) pulls back to the A minor of the first bar when
// the loop comes round.
Song Answering() {  // thinking music: steady, a little tense, in A minor
  Song song{.tempo = 120, .programs = {{1, kBass}, {2, kPad}}};
  Band(song,
       {{45, 48, 52, 57},
        {41, 45, 48, 53},
        {48, 52, 55, 60},
        {43, 47, 50, 55},
        {45, 48, 52, 57},
        {41, 45, 48, 53},
        {38, 41, 45, 50},
        {40, 44, 47, 52}},
       kXylophone, false);
  return song;
}

// In F major; it ends on a C major chord, which leads back to the F of the first bar.
Song Closing() {  // the winners on the podium: bright and proud
  Song song{.tempo = 116, .programs = {{1, kBass}, {2, kStrings}, {4, kTrumpet}}};
  Band(song,
       {{53, 57, 60, 65},
        {48, 52, 55, 60},
        {50, 53, 57, 62},
        {46, 50, 53, 58},
        {53, 57, 60, 65},
        {48, 52, 55, 60},
        {46, 50, 53, 58},
        {48, 52, 55, 60}},
       kGlockenspiel, true);
  Tune(song,
       {{0, 1, 77},
        {1, 1, 81},
        {2, 2, 84},
        {4, 1.5, 84},
        {5.5, 0.5, 82},
        {6, 2, 79},
        {8, 1, 81},
        {9, 1, 77},
        {10, 2, 74},
        {12, 4, 77},
        {16, 1, 77},
        {17, 1, 81},
        {18, 2, 84},
        {20, 1, 86},
        {21, 1, 84},
        {22, 2, 81},
        {24, 2, 82},
        {26, 2, 79},
        {28, 4, 77}},
       4, 76);
  return song;
}

// One-shots, each a short phrase.
Song Phrase(double tempo, int program, const std::vector<std::array<double, 3>>& notes,
            int velocity = 96) {
  // The phrase is on channel 0, so notes that a caller later adds there share its instrument.
  Song song{.tempo = tempo, .programs = {{0, program}}};
  Tune(song, notes, 0, velocity);
  return song;
}

// At tempo 132 the held chord starts after 0.68 seconds and is released at about 1.8, which leaves
// the rest of the 2.6 seconds for the ring-out.
Song Fanfare() {
  Song song = Phrase(132, kBrass, {{0, 0.5, 60}, {0.5, 0.5, 64}, {1, 0.5, 67}, {1.5, 2.5, 72}});
  // Fills in the chord under the held 72, more softly, so the top note still leads.
  Tune(song, {{1.5, 2.5, 64}, {1.5, 2.5, 67}}, 0, 84);
  Add(song, 1.5, 1, kCrash, 100, kDrums);
  Add(song, 1.5, 0.5, kKick, 100, kDrums);
  return song;
}

// Snare strokes that grow louder up to a crash and kick on the given beat. It sets no program,
// since the drum channel chooses its sound by key.
Song DrumRoll(double beats) {
  Song song{.tempo = 120};
  // An eighth of a beat is exact in binary, so the steps gather no rounding error and the loop
  // stops before the crash: 2 beats give 16 strokes.
  for (double at = 0; at < beats; at += 0.125) {
    // Rises from 40 towards 100: in a roll of 2 beats the last stroke, at 1.875, has velocity 96.
    Add(song, at, 0.1, kSnare, static_cast<int>(40 + 60 * at / beats), kDrums);
  }
  Add(song, beats, 1, kCrash, 110, kDrums);
  Add(song, beats, 0.5, kKick, 110, kDrums);
  return song;
}

// The bells start on beat 2, together with the crash, so the roll's length and the tune's beats
// must change together.
Song Reveal() {
  Song song = DrumRoll(2);
  song.programs.push_back({0, kGlockenspiel});
  Tune(song, {{2, 0.5, 72}, {2.5, 0.5, 76}, {3, 1.5, 79}}, 0, 100);
  return song;
}

// The key is a percussion key, not a pitch.
Song Tick(int key) {
  Song song{.tempo = 120};
  Add(song, 0, 0.2, key, 110, kDrums);
  return song;
}

Song TickTock() {
  Song song{.tempo = 120};
  Add(song, 0, 0.2, kHighWood, 110, kDrums);
  Add(song, 0.5, 0.2, kLowWood, 110, kDrums);
  return song;
}

Song Click() {
  Song song = Phrase(120, kXylophone, {{0, 0.5, 84}}, 90);
  Add(song, 0, 0.2, kHighWood, 90, kDrums);
  return song;
}

// At tempo 60 a beat is a second, so the clapping is held for 3.35 seconds and released before the
// fade starts at 3.45. The second key thickens the crowd.
Song Applause() {
  Song song = Phrase(60, kApplause, {{0, 3.4, 60}}, 110);
  Tune(song, {{0, 3.4, 64}}, 0, 100);
  return song;
}

const std::vector<Sound>& Sounds() {
  // Static because the tasks keep references to these elements after the plan has returned; the
  // list must not change once built.
  static const std::vector<Sound> sounds = {
      {"MatchRoom", 8 * 4 * 60 / 104.0, true, MatchRoom},
      {"Begin", 8 * 4 * 60 / 128.0, true, Opening},
      {"Answering", 8 * 4 * 60 / 120.0, true, Answering},
      {"EndFinish", 8 * 4 * 60 / 116.0, true, Closing},
      {"GameStart", 2.6, false, Fanfare},
      {"QuestionBegin", 1.6, false,
       [] { return Phrase(150, kGlockenspiel, {{0, 0.5, 79}, {0.5, 0.5, 84}, {1, 2, 88}}); }},
      {"OptionBegin", 1.3, false,
       [] {
         return Phrase(240, kHarp,
                       {{0, 0.5, 60},
                        {0.5, 0.5, 64},
                        {1, 0.5, 67},
                        {1.5, 0.5, 72},
                        {2, 0.5, 76},
                        {2.5, 0.5, 79},
                        {3, 2, 84}});
       }},
      {"AnswerClick", 0.45, false, Click},
      {"UserStateAnswered", 0.9, false,
       [] { return Phrase(120, kVibraphone, {{0, 0.4, 76}, {0.25, 1.2, 88}}, 90); }},
      {"QuestionEnd", 2.6, false, Reveal},
      {"AnswerBegin", 0.8, false, TickTock},
      {"EndUserWinBegin", 3.0, false, [] { return DrumRoll(4); }},
      {"Right", 1.3, false,
       [] {
         // At tempo 180 the last note is released after 1.15 seconds, just where the fade of a 1.3
         // second sound begins.
         return Phrase(180, kXylophone, {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 0.5, 79}, {1.5, 2, 84}});
       }},
      {"Wrong", 1.3, false, [] { return Phrase(100, kTrombone, {{0, 0.6, 55}, {0.7, 1.4, 49}}); }},
      {"CountdownTick", 0.3, false, [] { return Tick(kLowWood); }},
      {"Applause", 3.6, false, Applause},
      {"UserIn", 1.2, false,
       [] { return Phrase(110, kVibraphone, {{0, 0.7, 76}, {0.7, 1.4, 72}}, 92); }},
      {"Confirm", 1.0, false,
       [] { return Phrase(160, kGlockenspiel, {{0, 0.5, 79}, {0.5, 1.5, 86}}); }},
  };
  return sounds;
}

// Music sits under the host's voice (which speaks at about -18 dB): its beds come out at an
// average of -24 to -30 dB (the render's own average, with its quiet ring-out, is set to -31).
// Effects are brought to a peak of -3 dB, so a soft bell is as clear as a drum.
double LevelGain(const Sound& sound, const Samples& samples) {
  // The target of -31 dB is 0.028, so a render with an average of 0.1 gets a gain of 0.28. The
  // floor keeps the division from zero.
  if (sound.loop) return std::pow(10.0, -31.0 / 20) / std::max(1e-6, Rms(samples));
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // The target of -3 dB is 0.708, so a peak of 0.5 gets a gain of 1.42.
  return std::pow(10.0, -3.0 / 20) / std::max(1e-6f, peak);
}

// The song goes to a MIDI file, fluidsynth plays it into a WAV, the WAV is measured, and ffmpeg
// levels, cuts and encodes it. A failure at any step before the final rename leaves the target as
// it was.
Result<> Render(const Sound& sound, const std::string& scratch, const std::string& target) {
  MakeFolders(scratch);
  const std::string midi = scratch + "/" + sound.name + ".mid";
  const std::string wav = scratch + "/" + sound.name + ".wav";
  if (auto written = WriteFile(midi, MidiBytes(sound.make())); !written) return written;
  // The rate is set here because ReadWav does not look at the one in the file.
  auto rendered = RunProgram({"fluidsynth", "-n", "-i", "-q", "-g", "1.6", "-r",
                              std::to_string(kSampleRate), "-F", wav, kSoundFont, midi});
  if (!rendered) return Failure{rendered.error()};
  auto bytes = ReadFile(wav);
  if (!bytes) return Failure{bytes.error()};
  auto samples = ReadWav(*bytes);
  if (!samples) return Failure{wav + ": " + samples.error()};
  // Must come before the gain, which would otherwise lift a nearly silent render to full level.
  if (auto audible = CheckAudible(sound.name, *samples); !audible) return audible;

  const std::string seconds = fmt::format("{:.3f}", sound.seconds);
  const std::string gain = fmt::format("volume={:.3f},", LevelGain(sound, *samples));
  std::string filter;
  if (sound.loop) {
    // The body is the first `seconds` of the render and the tail is what rings on after it.
    // Resetting the tail's timestamps moves it to zero, so a note still fading at the cut is heard
    // over the loop's start. The mix keeps the body's length, and normalize=0 adds the two without
    // halving them.
    filter = "[0]" + gain + "asplit[a][b];[a]atrim=0:" + seconds +
             ",asetpts=N/SR/TB[body];[b]atrim=start=" + seconds +
             ",asetpts=N/SR/TB[tail];[body][tail]amix=inputs=2:duration=first:normalize=0[out]";
  } else {
    // Padding with silence and then trimming gives exactly the stated length whether the render is
    // shorter or longer. A sound of 1 second fades from 0.85 to its end.
    filter = fmt::format("[0]{2}apad=whole_dur={0},atrim=0:{0},afade=t=out:st={1:.3f}:d=0.15[out]",
                         seconds, sound.seconds - 0.15, gain);
  }
  MakeFolders(ParentFolder(target));
  auto converted =
      RunProgram({"ffmpeg", "-v", "error", "-y", "-i", wav, "-filter_complex", filter, "-map",
                  "[out]", "-c:a", "libvorbis", "-q:a", "4", target + ".part.ogg"});
  if (!converted) return Failure{converted.error()};
  // The finished file replaces the target in one step, so a broken encode never stands under the
  // final name.
  return std::rename((target + ".part.ogg").c_str(), target.c_str()) == 0
             ? Result<>()
             : Result<>(Failure{target + ": cannot be written"});
}

}  // namespace

Stage QuizSoundsStage() {
  return {
      .name = "quiz sounds",
      .version = 3,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const Sound& sound : Sounds()) {
          const std::string target =
              folders.Resource(std::string("Audios/QAScene/") + sound.name + ".ogg");
          const std::string scratch = folders.out + "/scratch/quiz-sounds";
          // The task runs after this loop, so the two paths, which are locals, are captured by
          // value. The scratch folder is shared, and the sounds' names keep their files apart.
          tasks.push_back({
              .name = sound.name,
              .inputs = {kSoundFont},
              .outputs = {target},
              .run = [&sound, scratch, target] { return Render(sound, scratch, target); },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
