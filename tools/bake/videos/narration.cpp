/*
 * Voices sentences into one sound track with their time spans, collects drawn frames into an
 * ffmpeg concat list, and encodes both into an MP4. NarrateSentences grows a single sample buffer
 * and reads every time off its length. FrameList is fed one picture and its duration at a time
 * through Add, and Finish gives the text of the list once all are in. That text has to be saved as
 * a file beside the frames before EncodeVideo is given its path.
 */
#include "bake/videos/narration.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "bake/run_program.h"
#include "bake/speech/voice_lines.h"

namespace geo::bake {
namespace {

// espeak-ng's WAV: 16-bit mono PCM; its rate from the header, its samples after "data".
struct Voice {
  int rate = 22050;
  std::string pcm;
};

// Checks the size first because the rate is read from bytes 24 to 27. The samples start 8 bytes
// after "data", past the tag and its size field, and run to the end of the string.
Result<Voice> ReadVoice(const std::string& wav) {
  if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0) return Failure{"not a WAV"};
  Voice voice;
  std::uint32_t rate = 0;
  std::memcpy(&rate, wav.data() + 24, 4);
  voice.rate = static_cast<int>(rate);
  size_t data = wav.find("data", 12);
  if (data == std::string::npos || voice.rate <= 0) return Failure{"a WAV without data"};
  voice.pcm = wav.substr(data + 8);
  // Keeps whole 16-bit samples; an odd byte here would shift every sentence appended after it by
  // half a sample.
  if (voice.pcm.size() % 2) voice.pcm.pop_back();
  // espeak-ng streams to stdout, leaving the header's sizes at their maximum.
  return voice;
}

// The header's fields are little-endian and describe 16-bit mono PCM, so the byte rate is twice
// the sample rate: 44100 for 22050.
std::string WavFile(int rate, const std::string& pcm) {
  std::string out = "RIFF";
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(static_cast<std::uint32_t>(36 + pcm.size()), 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(static_cast<std::uint32_t>(pcm.size()), 4);
  return out + pcm;
}

}  // namespace

Result<Narration> NarrateSentences(const Folders& folders,
                                   const std::vector<std::string>& sentences,
                                   const NarrationTiming& timing) {
  auto waves = VoiceWaves(folders, sentences);
  if (!waves) return Failure{waves.error()};
  Narration narration;
  std::string pcm;
  int rate = 0;
  // Captures `rate` by reference, since it is still 0 here and is set by the first voice. The
  // count is cut to whole samples before doubling: 0.45 s at 22050 is 9922 samples, 19844 bytes.
  auto silence = [&](double seconds) { pcm.append(static_cast<size_t>(seconds * rate) * 2, '\0'); };
  for (size_t i = 0; i < waves->size(); ++i) {
    auto voice = ReadVoice((*waves)[i]);
    if (!voice) return Failure{sentences[i] + ": " + voice.error()};
    // The lead-in waits for the first voice because its length in bytes depends on the rate.
    if (rate == 0) {
      rate = voice->rate;
      silence(timing.lead_in);
    }
    if (voice->rate != rate) return Failure{"the voice changed its rate"};
    // Times come from the bytes already in the buffer, not from adding up seconds, so the rounding
    // of each silence cannot build up into a drift between spans and sound.
    double start = static_cast<double>(pcm.size()) / 2 / rate;
    pcm += voice->pcm;
    double end = static_cast<double>(pcm.size()) / 2 / rate;
    narration.spans.emplace_back(start, end);
    silence(timing.gap);
  }
  // Follows the gap already added after the last sentence, so the closing quiet is gap plus tail.
  silence(timing.tail);
  narration.length = std::max(timing.shortest, static_cast<double>(pcm.size()) / 2 / rate);
  narration.wav = WavFile(rate, pcm);
  return narration;
}

// Spans are tried in order, so while an earlier sentence's gap still runs, it wins over the 0.05 s
// head start of the next.
int SentenceAt(const Narration& narration, double t, double gap) {
  for (size_t i = 0; i < narration.spans.size(); ++i) {
    auto [start, end] = narration.spans[i];
    if (t >= start - 0.05 && t < end + gap) return static_cast<int>(i);
  }
  return -1;
}

// Adds a picture shown for `seconds`. A repeat only lengthens the held one: A for 0.5, A for 0.5,
// then B for 1 writes A's entry with 1 s when B arrives, and B waits for Finish.
Result<> FrameList::Add(cairo_surface_t* surface, double seconds) {
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
  // Copies the pixels, since the caller may draw the next picture on the same surface.
  std::string pixels(data, static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
                               static_cast<size_t>(cairo_image_surface_get_height(surface)));
  if (pixels == last_pixels_) {
    held_ += seconds;
    return {};
  }
  if (!last_file_.empty()) {
    list_ += "file '" + last_file_ + "'\nduration " + std::to_string(held_) + "\n";
  }
  last_file_ = "f" + std::to_string(count_++) + ".png";
  if (cairo_surface_write_to_png(surface, (folder_ + "/" + last_file_).c_str()) !=
      CAIRO_STATUS_SUCCESS) {
    return Failure{folder_ + ": cannot write a frame"};
  }
  last_pixels_ = std::move(pixels);
  held_ = seconds;
  return {};
}

// Adds the picture still held, which Add has not listed yet. It is named a second time because
// ffmpeg's concat reader needs a following entry for the last duration to count. Nothing is
// changed, so calling it again gives the same text.
std::string FrameList::Finish() const {
  if (last_file_.empty()) return list_;
  return list_ + "file '" + last_file_ + "'\nduration " + std::to_string(held_) + "\nfile '" +
         last_file_ + "'\n";
}

// An empty `wav_file` gives a silent video: the second input, the stream maps and the audio codec
// are all left out together.
Result<> EncodeVideo(const std::string& list_file, const std::string& wav_file,
                     const std::string& target) {
  const std::string part = target + ".part.mp4";
  std::vector<std::string> command = {"ffmpeg", "-v",    "error", "-y", "-f",
                                      "concat", "-safe", "0",     "-i", list_file};
  // Inputs must come before the output options. The maps take the picture from input 0, the list,
  // and the sound from input 1, the WAV.
  if (!wav_file.empty()) {
    for (const char* word : {"-i", wav_file.c_str(), "-map", "0:v", "-map", "1:a"}) {
      command.emplace_back(word);
    }
  }
  for (const char* word : {"-pix_fmt", "yuv420p", "-fps_mode", "vfr", "-c:v", "libx264", "-preset",
                           "veryfast", "-crf", "28", "-bf", "0", "-g", "50"}) {
    command.emplace_back(word);
  }
  if (!wav_file.empty()) {
    for (const char* word : {"-c:a", "aac", "-b:a", "96k"}) command.emplace_back(word);
  }
  // Moves the MP4's index to the front, so that playback can begin before the whole file has
  // loaded.
  for (const char* word : {"-movflags", "+faststart"}) command.emplace_back(word);
  command.push_back(part);
  auto encoded = RunProgram(command);
  if (!encoded) return Failure{target + ": " + encoded.error()};
  std::error_code error;
  // ffmpeg writes to the part file, and only a finished one takes the target's name, so a
  // half-written video never appears there.
  std::filesystem::rename(part, target, error);
  if (error) return Failure{target + ": " + error.message()};
  return {};
}

}  // namespace geo::bake
