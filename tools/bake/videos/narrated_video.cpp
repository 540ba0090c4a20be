/*
 * Turns sentences and a paint callback into an encoded video with optional sound. Narrate voices
 * the sentences through SpeakLines, and LayOutNarration gives each a time span and mixes the track
 * with SoundTrack. MakeVideo then runs the picture side: DrawFrames writes the changed pictures
 * and returns an ffmpeg concat list, and EncodeVideo hands that list and the WAV to ffmpeg. The
 * two sides meet only through times in seconds, so the moments and length given to MakeVideo have
 * to come from the same narration as its sound. Failures travel back as Result values, and the
 * first one stops the work.
 */
#include "bake/videos/narrated_video.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "bake/files.h"
#include "bake/run_program.h"
#include "bake/speech/voice_lines.h"
#include "bake/videos/diagram_frames.h"

namespace geo::bake {
namespace {

// espeak-ng's WAV: 16-bit mono PCM; its rate from the header, its samples after "data".
// espeak-ng streams to stdout, leaving the header's sizes at their maximum.
Result<SpokenLine> ReadVoice(const std::string& wav) {
  // 44 bytes is the size of a plain PCM header, so the rate read at offset 24 below stays inside
  // the string.
  if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0) return Failure{"not a WAV"};
  SpokenLine voice;
  std::uint32_t rate = 0;
  std::memcpy(&rate, wav.data() + 24, 4);
  voice.rate = static_cast<int>(rate);
  // The search starts past "RIFF", the size and "WAVE", and finds the samples even when other
  // chunks come before them.
  size_t data = wav.find("data", 12);
  if (data == std::string::npos || voice.rate <= 0) return Failure{"a WAV without data"};
  // Skips the tag and its four-byte size; the samples are taken to the end of the string instead
  // of trusting that size.
  voice.pcm = wav.substr(data + 8);
  // A lone last byte is half a sample; dropping it keeps every length a multiple of two, which the
  // byte offsets in SoundTrack rely on.
  if (voice.pcm.size() % 2) voice.pcm.pop_back();
  return voice;
}

// Puts a 44-byte header before 16-bit mono samples. The RIFF size counts all that follows its own
// first 8 bytes, hence 36 plus the samples.
std::string WavFile(int rate, const std::string& pcm) {
  std::string out = "RIFF";
  // Writes the lowest byte first, as WAV requires on any machine: 22050 (0x5622) in four bytes
  // becomes 22 56 00 00.
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(static_cast<std::uint32_t>(36 + pcm.size()), 4);
  out += "WAVEfmt ";
  put(16, 4);
  // Format 1 is uncompressed PCM, and the next 1 is the channel count. Bytes per second (rate *
  // 2), bytes per sample (2) and bits (16) follow, and all must agree with mono 16-bit data.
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

// A frame as a run-length coded TGA (24-bit, top row first), which ffmpeg reads: the course's
// flat colours and row-wise gradients pack well, and it is written many times faster than a
// PNG, whose deflate took most of a frame's time.
bool WriteTga(cairo_surface_t* surface, const std::string& path) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::string out(18, '\0');
  out[2] = 10;  // run-length coded true colour
  // Width and height are 16-bit, low byte first: 1280 gives 0 and 5.
  out[12] = static_cast<char>(width & 0xFF);
  out[13] = static_cast<char>(width >> 8);
  out[14] = static_cast<char>(height & 0xFF);
  out[15] = static_cast<char>(height >> 8);
  out[16] = 24;
  out[17] = 0x20;  // the first row is the top one
  out.reserve(static_cast<size_t>(width) * height);
  // Packets are built row by row and never cross a row's end. Pixels A B C C C become a raw packet
  // (count byte 1, then A B) and a run packet (count byte 0x82, then C once).
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    auto put = [&](std::uint32_t pixel) {  // Cairo's xRGB word; TGA wants B, G, R
      out.push_back(static_cast<char>(pixel & 0xFF));
      out.push_back(static_cast<char>((pixel >> 8) & 0xFF));
      out.push_back(static_cast<char>((pixel >> 16) & 0xFF));
    };
    for (int x = 0; x < width;) {
      int run = 1;
      // Compares only the 24 colour bits, since the top byte of Cairo's word is unused. A packet
      // holds at most 128 pixels because its count is stored less one in seven bits.
      while (x + run < width && run < 128 && (row[x + run] & 0xFFFFFF) == (row[x] & 0xFFFFFF))
        ++run;
      if (run > 1) {
        out.push_back(static_cast<char>(0x80 | (run - 1)));
        put(row[x]);
        x += run;
        continue;
      }
      // Pixels that differ from their next, sent as they are.
      int raw = 1;
      // Takes the next pixel only if it is the last in the row or differs from the one after it,
      // so a raw packet stops just before a run begins.
      while (x + raw < width && raw < 128 &&
             (x + raw + 1 >= width || (row[x + raw] & 0xFFFFFF) != (row[x + raw + 1] & 0xFFFFFF)))
        ++raw;
      out.push_back(static_cast<char>(raw - 1));
      for (int i = 0; i < raw; ++i) put(row[x + i]);
      x += raw;
    }
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  // The file is closed even after a short write, and a failing close counts as a failure because
  // buffered bytes may reach the disk only then.
  return std::fclose(file) == 0 && written;
}

}  // namespace

// Voices are matched to sentences by index, so the result keeps their order. One bad voice fails
// the whole batch.
Result<std::vector<SpokenLine>> SpeakLines(const Folders& folders,
                                           const std::vector<std::string>& sentences) {
  auto waves = VoiceWaves(folders, sentences);
  if (!waves) return Failure{waves.error()};
  std::vector<SpokenLine> lines;
  for (size_t i = 0; i < waves->size(); ++i) {
    auto voice = ReadVoice((*waves)[i]);
    if (!voice) return Failure{sentences[i] + ": " + voice.error()};
    // SoundTrack takes the first line's rate for the whole track; a line at another rate would
    // play at the wrong speed and pitch.
    if (!lines.empty() && voice->rate != lines[0].rate)
      return Failure{"the voice changed its rate"};
    lines.push_back(std::move(*voice));
  }
  return lines;
}

std::string SoundTrack(const std::vector<SpokenLine>& lines, const std::vector<double>& starts,
                       double seconds) {
  const int rate = lines.empty() ? 22050 : lines[0].rate;
  // Zero bytes are silence in signed 16-bit PCM. Rounding up to a whole sample keeps the track
  // from ending before `seconds`.
  std::string pcm(static_cast<size_t>(std::ceil(seconds * rate)) * 2, '\0');
  for (size_t i = 0; i < lines.size() && i < starts.size(); ++i) {
    // Rounds to a sample before doubling, so the offset is always even; an odd one would split
    // samples into noise. A start of 0.8 s at 22050 is sample 17640, byte 35280.
    size_t at = static_cast<size_t>(std::llround(starts[i] * rate)) * 2;
    // A line that starts past the end is left out, and one that runs over it is cut. Lines are
    // copied, not mixed, so where two overlap the later one replaces the earlier.
    if (at >= pcm.size()) continue;
    size_t length = std::min(lines[i].pcm.size(), pcm.size() - at);
    std::memcpy(pcm.data() + at, lines[i].pcm.data(), length);
  }
  return WavFile(rate, pcm);
}

// With the default timing, lines of 2 s and 3 s get the spans 0.8–2.8 and 3.25–6.25. The gap is
// added after the last line too, so t ends at 6.7 and the length is 7.9. With no lines the result
// is a silent track of lead-in plus tail, or `shortest` if that is longer.
Narration LayOutNarration(const std::vector<SpokenLine>& lines, const NarrationTiming& timing) {
  Narration narration;
  std::vector<double> starts;
  double t = timing.lead_in;
  for (const SpokenLine& line : lines) {
    starts.push_back(t);
    narration.spans.emplace_back(t, t + line.Seconds());
    t += line.Seconds() + timing.gap;
  }
  narration.length = std::max(timing.shortest, t + timing.tail);
  narration.wav = SoundTrack(lines, starts, narration.length);
  return narration;
}

Result<Narration> Narrate(const Folders& folders, const std::vector<std::string>& sentences,
                          const NarrationTiming& timing) {
  auto lines = SpeakLines(folders, sentences);
  if (!lines) return Failure{lines.error()};
  return LayOutNarration(*lines, timing);
}

int SentenceAt(const Narration& narration, double t, double gap) {
  for (size_t i = 0; i < narration.spans.size(); ++i) {
    auto [start, end] = narration.spans[i];
    if (t >= start - 0.05 && t < end + gap) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> SplitSentences(const std::string& text) {
  std::vector<std::string> sentences;
  std::string current;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    auto byte = static_cast<unsigned char>(text[i]);
    // The first byte of a UTF-8 character tells its length. Stepping by whole characters lets the
    // three-byte marks below be compared as units.
    if (byte >= 0xF0)
      length = 4;
    else if (byte >= 0xE0)
      length = 3;
    else if (byte >= 0xC0)
      length = 2;
    std::string glyph = text.substr(i, length);
    current += glyph;
    i += length;
    if (glyph == "。" || glyph == "！" || glyph == "？") {
      sentences.push_back(std::move(current));
      current.clear();
    }
  }
  // Text after the last mark is kept as a sentence of its own unless it is only spaces and
  // newlines.
  if (current.find_first_not_of(" \n") != std::string::npos) sentences.push_back(current);
  return sentences;
}

// A picture's duration is known only when the next different one appears, so each list entry is
// written one picture late. With moments 0, 1, 2, 3, a change at 2 and `seconds` 4, f0.tga lasts 2
// s and f1.tga lasts 2 s.
Result<std::string> DrawFrames(const std::vector<double>& moments, double seconds,
                               const PaintAt& paint, const std::string& folder, VideoSize size) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
  cairo_t* cr = cairo_create(surface);
  std::string list = "ffconcat version 1.0\n";
  std::string last_pixels;
  std::string last_file;
  double shown_at = 0;  // when the last written picture first appeared
  int count = 0;
  Result<std::string> result = std::string();
  for (double t : moments) {
    // All moments share one surface and context, so `paint` must cover what the previous moment
    // drew, and any context state it leaves carries over.
    paint(cr, t);
    // Cairo may hold back drawing; the pixels may be read directly only after a flush.
    cairo_surface_flush(surface);
    const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
    std::string pixels(data, static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
                                 static_cast<size_t>(size.height));
    if (pixels == last_pixels) continue;
    if (!last_file.empty()) {
      list += "file '" + last_file + "'\nduration " + std::to_string(t - shown_at) + "\n";
    }
    // Names carry no folder because ffmpeg resolves them against the list's own place, so the list
    // must be saved in `folder`.
    last_file = "f" + std::to_string(count++) + ".tga";
    if (!WriteTga(surface, folder + "/" + last_file)) {
      result = Failure{folder + ": cannot write a frame"};
      // Leaves the loop instead of returning, so that the surface and context below are still
      // released.
      break;
    }
    last_pixels = std::move(pixels);
    shown_at = t;
  }
  // The last picture is named twice, so that its duration counts.
  list += "file '" + last_file + "'\nduration " +
          std::to_string(std::max(seconds - shown_at, 0.1)) + "\nfile '" + last_file + "'\n";
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (!result) return result;
  return list;
}

// Rounding the count up and capping each moment makes the last one exactly `seconds`: 1.2 s at
// rate 2 gives 0, 0.5, 1, 1.2.
std::vector<double> EvenMoments(double seconds, double rate) {
  std::vector<double> moments;
  const auto count = static_cast<int>(std::ceil(seconds * rate));
  for (int i = 0; i <= count; ++i) moments.push_back(std::min(seconds, i / rate));
  return moments;
}

Result<> EncodeVideo(const std::string& list_file, const std::string& wav_file,
                     const std::string& target) {
  // The part file lies in the target's folder, so the rename stays on one file system, and its
  // .mp4 ending tells ffmpeg the container.
  const std::string part = target + ".part.mp4";
  const bool sound = !wav_file.empty();
  std::vector<std::string> command = {"ffmpeg", "-v",    "error", "-y", "-f",
                                      "concat", "-safe", "0",     "-i", list_file};
  if (sound) command.insert(command.end(), {"-i", wav_file, "-map", "0:v", "-map", "1:a"});
  // Output options must stand after the inputs and before the output name. vfr keeps the list's
  // uneven durations instead of repeating frames, and yuv420p, which most players expect, needs an
  // even width and height with libx264.
  command.insert(command.end(), {"-pix_fmt", "yuv420p", "-fps_mode", "vfr", "-c:v", "libx264",
                                 "-preset", "veryfast", "-crf", "28", "-bf", "0", "-g", "50"});
  if (sound) command.insert(command.end(), {"-c:a", "aac", "-b:a", "96k"});
  command.insert(command.end(), {"-movflags", "+faststart", part});
  auto encoded = RunProgram(command);
  if (!encoded) return Failure{target + ": " + encoded.error()};
  std::error_code error;
  // Reached only when ffmpeg succeeded, so a failed encoding leaves an earlier target as it was.
  std::filesystem::rename(part, target, error);
  if (error) return Failure{target + ": " + error.message()};
  return {};
}

Result<> MakeVideo(const std::vector<double>& moments, double seconds, const PaintAt& paint,
                   const std::string& wav, const std::string& target, VideoSize size) {
  const std::string work = target + ".frames";
  // Clears what an earlier run may have left, such as kept frames, before drawing anew.
  std::filesystem::remove_all(work);
  MakeFolders(work);
  auto list = DrawFrames(moments, seconds, paint, work, size);
  Result<> result;
  if (!list) result = Failure{target + ": " + list.error()};
  // `result` is already a failure when `list` is, so *list is read only when it holds a value.
  // Each later step is skipped in the same way, and the clean-up below still runs.
  if (result) result = WriteFile(work + "/list.txt", *list);
  const std::string wav_file = wav.empty() ? "" : work + "/voice.wav";
  if (result && !wav.empty()) result = WriteFile(wav_file, wav);
  if (result) result = EncodeVideo(work + "/list.txt", wav_file, target);
  // GEO_KEEP_FRAMES=1 keeps the frames and the concat list beside the video, to look into.
  if (!std::getenv("GEO_KEEP_FRAMES")) std::filesystem::remove_all(work);
  return result;
}

}  // namespace geo::bake
