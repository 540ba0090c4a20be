#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace geo::testing_audio {

// A 16-bit PCM WAV file of interleaved samples in -1..1, written out field by field.
inline std::string WavBytes(std::span<const float> samples, int channels, int rate) {
  std::string bytes;
  auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
  bytes += "RIFF";
  put(36 + data_size, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // the format chunk's size
  put(1, 2);   // integer PCM
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);  // bytes a second
  put(channels * 2, 2);         // bytes a frame
  put(16, 2);                   // bits a sample
  bytes += "data";
  put(data_size, 4);
  for (float sample : samples) {
    auto value =
        static_cast<std::int16_t>(std::lround(std::fmax(-1.f, std::fmin(1.f, sample)) * 32767));
    put(static_cast<std::uint16_t>(value), 2);
  }
  return bytes;
}

// A steady mono level at 48 kHz, so that what a capture holds tells which sounds play.
inline std::string LevelWav(float level, double seconds) {
  constexpr int kRate = 48000;
  std::vector<float> samples(static_cast<size_t>(seconds * kRate), level);
  return WavBytes(samples, 1, kRate);
}

}  // namespace geo::testing_audio
