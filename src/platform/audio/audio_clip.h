#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace geo {

// A whole sound in memory, ready to mix: 16-bit samples at the mixer's rate, mono or interleaved
// stereo, so that a minute of narration costs under 6 MB. Clips never change once made, so sources
// and threads share them freely.
class AudioClip {
 public:
  static constexpr int kRate = 48000;             // frames a second
  static constexpr int kChannels = 2;             // what the mixer puts out
  static constexpr float kScale = 1.f / 32768.f;  // one step of a sample, full scale being 1

  // Samples at kRate in -1..1 (louder ones are clipped), interleaved when channels is 2.
  static std::shared_ptr<AudioClip> FromSamples(std::span<const float> samples, int channels,
                                                std::string name);
  // 16-bit samples at kRate, interleaved when channels is 2.
  static std::shared_ptr<AudioClip> FromPcm16(std::vector<std::int16_t> samples, int channels,
                                              std::string name);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }  // 1 or 2
  std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
  double length() const { return static_cast<double>(frames()) / kRate; }  // seconds
  // Channel 0 is the left; a mono clip gives its one channel on both sides.
  float Sample(std::int64_t frame, int channel) const {
    const auto at = static_cast<size_t>(frame * channels_ + (channels_ == 2 ? channel : 0));
    return static_cast<float>(samples_[at]) * kScale;
  }
  // The samples of `frame` onwards, `channels()` to a frame.
  const std::int16_t* FrameData(std::int64_t frame) const {
    return samples_.data() + static_cast<size_t>(frame * channels_);
  }
  // The whole clip as interleaved stereo floats: for checks, not for mixing.
  std::vector<float> Stereo() const;

 private:
  AudioClip(std::vector<std::int16_t> samples, int channels, std::string name)
      : samples_(std::move(samples)), channels_(channels), name_(std::move(name)) {}

  std::vector<std::int16_t> samples_;
  int channels_;
  std::string name_;
};

// WAV, OGG/Vorbis, MP3 or AAC (ADTS or in M4A), resampled to the mixer's rate; mono stays mono.
// Refuses anything else, and sounds longer than ten minutes. Any thread.
Result<std::shared_ptr<AudioClip>> DecodeAudio(std::string_view bytes, std::string name);

}  // namespace geo
