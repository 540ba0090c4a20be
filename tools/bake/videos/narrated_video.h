#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bake/stage.h"
#include "platform/base/result.h"

typedef struct _cairo cairo_t;

// What every narrated video of the course shares, from the voice to the encoded file: the
// sentences voiced one by one and laid on one sound track, the frames drawn with Cairo at the
// moments asked for (a frame that does not change is held, not written again), and the H.264 and
// AAC encoding at 1280 × 720.
namespace geo::bake {

// One sentence's voice: 16-bit mono PCM at `rate` samples a second.
struct SpokenLine {
  int rate = 22050;
  std::string pcm;
  double Seconds() const { return static_cast<double>(pcm.size()) / 2 / rate; }
};

// The voice of each sentence, through the course's pronunciations; a failure names the sentence.
Result<std::vector<SpokenLine>> SpeakLines(const Folders& folders,
                                           const std::vector<std::string>& sentences);

// A sound track of the given seconds, each line placed at its start (seconds from the start of
// the track) over silence. All lines share one rate; the track is a WAV file's bytes.
std::string SoundTrack(const std::vector<SpokenLine>& lines, const std::vector<double>& starts,
                       double seconds);

// Seconds of quiet around the sentences, and the least length of the whole video.
struct NarrationTiming {
  double lead_in = 0.8, gap = 0.45, tail = 1.2, shortest = 0;
};

// When each sentence is spoken (start and end, seconds), the whole length and its sound as a WAV.
struct Narration {
  std::vector<std::pair<double, double>> spans;
  double length = 0;
  std::string wav;
};

// The lines one after another: `lead_in` before the first, `gap` between, `tail` after the last.
Narration LayOutNarration(const std::vector<SpokenLine>& lines, const NarrationTiming& timing);

// Voices the sentences and lays them out; a failure names the sentence.
Result<Narration> Narrate(const Folders& folders, const std::vector<std::string>& sentences,
                          const NarrationTiming& timing);

// The sentence being spoken at t (from just before it starts until `gap` after it ends), or -1.
int SentenceAt(const Narration& narration, double t, double gap);

// Sentences of a text, each ending at 。！？ and keeping its mark.
std::vector<std::string> SplitSentences(const std::string& text);

// A video's picture in pixels; the course's videos are 1280 × 720.
struct VideoSize {
  int width = 1280, height = 720;
};

// Draws the frame of each moment (seconds, rising; the first 0) with `paint` into `folder` and
// gives the concat list that holds each picture until the next moment that differs, the last
// until `seconds`.
using PaintAt = std::function<void(cairo_t*, double seconds)>;
Result<std::string> DrawFrames(const std::vector<double>& moments, double seconds,
                               const PaintAt& paint, const std::string& folder,
                               VideoSize size = {});

// The moments 0, 1/rate, 2/rate … up to and with `seconds`: a video that moves all along.
std::vector<double> EvenMoments(double seconds, double rate);

// Encodes the frames of the concat list with the WAV sound (none when `wav_file` is empty) into
// `target`, written beside and renamed into place.
Result<> EncodeVideo(const std::string& list_file, const std::string& wav_file,
                     const std::string& target);

// Draws, voices and encodes a whole video in a working folder beside `target` that it removes;
// an empty `wav` makes a silent video.
Result<> MakeVideo(const std::vector<double>& moments, double seconds, const PaintAt& paint,
                   const std::string& wav, const std::string& target, VideoSize size = {});

}  // namespace geo::bake
