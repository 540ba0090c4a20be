/*
 * Turns mono float samples into 16-bit PCM WAV bytes and back, and measures how loud they are.
 * Both directions go through little-endian helpers, so the bytes do not depend on the machine.
 * Reading averages the channels into one and ignores the file's sample rate, so callers must see
 * to it that it is kSampleRate.
 */
#include "bake/sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace geo::bake {
namespace {

// Lowest byte first: 44100, or 0xAC44, in 4 bytes is 44 AC 00 00.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 255);
}

// The caller makes sure the bytes exist. The cast to uint8_t keeps a byte above 127 from spreading
// its sign.
std::uint32_t Get(std::string_view in, size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= std::uint32_t(std::uint8_t(in[at + i])) << (8 * i);
  return value;
}

}  // namespace

std::string WavBytes(const Samples& samples) {
  std::string out = "RIFF";
  const auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
  // The 36 bytes are "WAVE" (4), the format chunk (24) and the data chunk's header (8).
  Put(out, 36 + data_size, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, data_size, 4);
  for (const float sample : samples) {
    // Clamped first, so 1.2 becomes 32767 and does not wrap round.
    const auto value =
        static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

Result<Samples> ReadWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return Failure{"not a WAV file"};
  }
  int channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    size_t size = Get(bytes, at + 4, 4);
    at += 8;
    // Programs that write to a pipe cannot know the length, and leave it at its largest.
    size = std::min(size, bytes.size() - at);
    if (id == "fmt " && size >= 16) {
      channels = static_cast<int>(Get(bytes, at + 2, 2));
      bits = static_cast<int>(Get(bytes, at + 14, 2));
    } else if (id == "data") {
      // Also refuses a data chunk that comes before the format, as bits is still 0.
      if (bits != 16 || channels < 1) return Failure{"WAV is not 16-bit PCM"};
      // A partial last frame is dropped: 10 bytes of stereo give 2 samples.
      Samples samples(size / 2 / channels);
      for (size_t i = 0; i < samples.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
          sum += static_cast<std::int16_t>(Get(bytes, at + (i * channels + c) * 2, 2)) / 32768.f;
        }
        samples[i] = sum / channels;
      }
      return samples;
    }
    // Chunks start at even offsets, so an odd one is followed by a pad byte.
    at += size + (size & 1);
  }
  return Failure{"WAV has no data"};
}

double Rms(const Samples& samples) {
  double sum = 0;
  for (const float s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

Result<> CheckAudible(const std::string& name, const Samples& samples) {
  if (samples.empty()) return Failure{name + ": the sound is empty"};
  // −50 dB below full scale: far under any speech or tune, far above silence or dither.
  if (Rms(samples) < 0.003) return Failure{name + ": the sound is silent"};
  return {};
}

}  // namespace geo::bake
