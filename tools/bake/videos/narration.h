#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bake/stage.h"
#include "platform/base/result.h"

typedef struct _cairo_surface cairo_surface_t;

// What every narrated video of the bake shares: the voice laid out sentence by sentence, the
// frames held while they do not change, and the one way they are encoded.
namespace geo::bake {

// Seconds of quiet around the sentences, and the least length of the whole.
struct NarrationTiming {
  double lead_in = 0.8, gap = 0.45, tail = 1.2, shortest = 0;
};

// When each sentence is spoken, in seconds, and the narration as one WAV.
struct Narration {
  std::vector<std::pair<double, double>> spans;
  double length = 0;
  std::string wav;
};

Result<Narration> NarrateSentences(const Folders& folders,
                                   const std::vector<std::string>& sentences,
                                   const NarrationTiming& timing);

// The sentence being spoken at t (from just before it starts until the gap after it ends),
// or -1.
int SentenceAt(const Narration& narration, double t, double gap);

// Frames written into a folder as PNGs, a frame that repeats the last one only lengthening it,
// and the concat list that gives each its duration.
class FrameList {
 public:
  explicit FrameList(std::string folder) : folder_(std::move(folder)) {}
  Result<> Add(cairo_surface_t* surface, double seconds);
  // The list, with the last picture named twice so that its duration counts.
  std::string Finish() const;

 private:
  std::string folder_;
  std::string list_ = "ffconcat version 1.0\n";
  std::string last_pixels_, last_file_;
  double held_ = 0;
  int count_ = 0;
};

// Encodes the concat list (and the WAV, when given) as H.264 and AAC into target, through a
// part file renamed into place.
Result<> EncodeVideo(const std::string& list_file, const std::string& wav_file,
                     const std::string& target);

}  // namespace geo::bake
