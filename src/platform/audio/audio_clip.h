#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace geo {

// A whole sound in memory, ready to mix: 32-bit float samples, interleaved stereo, at the
// mixer's rate. Clips never change once made, so sources and threads share them freely.
class AudioClip {
 public:
  static constexpr int kRate = 48000;  // frames a second
  static constexpr int kChannels = 2;

  // Samples at kRate, interleaved when channels is 2; mono is copied to both sides.
  static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels,
                                                std::string name);

  const std::string& name() const { return name_; }
  std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size()) / kChannels; }
  double length() const { return static_cast<double>(frames()) / kRate; }  // seconds
  std::span<const float> samples() const { return samples_; }
  float Sample(std::int64_t frame, int channel) const {
    return samples_[static_cast<size_t>(frame * kChannels + channel)];
  }

 private:
  AudioClip(std::vector<float> stereo, std::string name)
      : samples_(std::move(stereo)), name_(std::move(name)) {}

  std::vector<float> samples_;
  std::string name_;
};

// WAV, OGG/Vorbis, MP3 or AAC (ADTS or in M4A), resampled to the mixer's rate and channels.
// Refuses anything else, and sounds longer than ten minutes. Any thread.
Result<std::shared_ptr<AudioClip>> DecodeAudio(std::string_view bytes, std::string name);

}  // namespace geo
