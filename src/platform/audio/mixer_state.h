#pragma once

// Inside the audio folder only: what the mixer and its sources share with the output thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/limiter.h"

namespace geo {

// A volume from outside, made safe: 0..1, and 0 for NaN.
inline float ClampVolume(float volume) { return volume > 0 ? (volume < 1 ? volume : 1) : 0; }

// One copy of a clip being played.
struct Voice {
  std::shared_ptr<AudioClip> clip;
  std::int64_t frame = 0;  // the next one to play
  float volume = 1;        // a one-shot's own, 0..1
  float gain = 0;          // applied at the end of the last block, so that changes ramp
};

// A MixerSource's settings and sounds. Written under the mixer's lock; the output thread moves
// the playing positions on.
struct SourceState {
  Voice main;  // main.clip is the source's clip, whether playing or not
  bool is_playing = false;
  bool is_paused = false;  // holds the main clip and the one-shots
  bool loop = false;
  bool mute = false;
  float volume = 1;  // 0..1
  std::vector<Voice> shots;
};

// A MixerStream's ring of waiting frames and its clock. Guarded by the mixer's lock.
struct StreamState {
  std::vector<float> ring;  // interleaved stereo, capacity * 2 samples
  size_t read = 0;          // next frame to play, as an index into the ring in frames
  size_t count = 0;         // frames waiting
  std::int64_t played = 0;  // frames played since the restart
  double start = 0;         // the clock at the restart, in seconds
  bool is_playing = false;
  bool mute = false;
  float volume = 1;
  float gain = 0;  // applied at the end of the last block, so that changes ramp

  size_t capacity() const { return ring.size() / 2; }
  // Adds up to the block's frames into it; how many it played.
  size_t Mix(std::span<float> stereo);
};

struct MixerState {
  static constexpr size_t kMostCaptureSamples = size_t{10} * 60 * AudioClip::kRate * 2;

  std::mutex mutex;  // guards everything below and every registered SourceState
  std::vector<SourceState*> sources;
  std::vector<StreamState*> streams;
  std::vector<Voice> fading;  // sounds just stopped, ramping to silence so that they do not click
  bool is_paused = false;     // the listener's pause
  float volume = 1;           // the listener's, 0..1
  float applied_volume = 1;   // at the end of the last block; 0 once a pause has faded out
  Limiter limiter;
  bool is_capturing = false;
  std::vector<float> capture;

  // Fills `stereo` (interleaved) with the next frames of the mix. Call with the lock held.
  void Render(std::span<float> stereo);
  // Lets a copy of what the source sounds now (its clip, and its one-shots too if asked) die
  // away over a few milliseconds, apart from it. Call with the lock held, before the source
  // stops, pauses or jumps.
  void FadeOut(const SourceState& source, bool with_shots);
};

}  // namespace geo
