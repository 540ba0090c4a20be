#include "platform/audio/mixer_state.h"

#include <algorithm>

namespace geo {
namespace {

constexpr int kRampFrames = 240;  // 5 ms: long enough that a volume change does not click
constexpr size_t kMostFading = 256;

// The gain for frame i of a block that moves from `from` to `to`.
float Ramp(float from, float to, int i) {
  return i >= kRampFrames ? to : from + (to - from) * static_cast<float>(i + 1) / kRampFrames;
}

// Adds the voice into the block, ramping towards `target`. False once a clip that does not loop
// has ended.
bool Mix(Voice& voice, float target, bool loop, std::span<float> stereo) {
  const AudioClip& clip = *voice.clip;
  auto frames = static_cast<int>(stereo.size() / 2);
  int i = 0;
  while (i < frames) {
    if (voice.frame >= clip.frames()) {
      if (!loop || clip.frames() == 0) return false;
      voice.frame = 0;
    }
    auto run = static_cast<int>(std::min<std::int64_t>(frames - i, clip.frames() - voice.frame));
    const std::int16_t* in = clip.FrameData(voice.frame);
    const int step = clip.channels();
    const int right = step - 1;  // a mono clip's one channel feeds both sides
    float* out = stereo.data() + static_cast<size_t>(i) * 2;
    for (int k = 0; k < run; ++k) {
      float gain = Ramp(voice.gain, target, i + k) * AudioClip::kScale;
      out[2 * k] += static_cast<float>(in[step * k]) * gain;
      out[2 * k + 1] += static_cast<float>(in[step * k + right]) * gain;
    }
    voice.frame += run;
    i += run;
  }
  voice.gain = Ramp(voice.gain, target, frames - 1);
  return voice.frame < clip.frames() || loop;
}

void MixSource(SourceState& source, std::span<float> stereo) {
  if (source.is_paused) return;
  float level = source.mute ? 0.f : source.volume;
  if (source.is_playing && source.main.clip && !Mix(source.main, level, source.loop, stereo)) {
    source.is_playing = false;
    source.main.frame = 0;
  }
  std::erase_if(source.shots,
                [&](Voice& shot) { return !Mix(shot, level * shot.volume, false, stereo); });
}

}  // namespace

size_t StreamState::Mix(std::span<float> stereo) {
  if (!is_playing || count == 0) return 0;
  float target = mute ? 0.f : volume;
  size_t frames = std::min(count, stereo.size() / 2);
  size_t cap = capacity();
  for (size_t i = 0; i < frames; ++i) {
    size_t at = (read + i) % cap;
    float g = Ramp(gain, target, static_cast<int>(std::min<size_t>(i, kRampFrames)));
    stereo[2 * i] += ring[2 * at] * g;
    stereo[2 * i + 1] += ring[2 * at + 1] * g;
  }
  gain = Ramp(gain, target, static_cast<int>(frames) - 1);
  read = (read + frames) % cap;
  count -= frames;
  return frames;
}

void MixerState::Render(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.f);
  // A pause fades the mix out first, and only the few milliseconds of the fade move on: the
  // sources then resume almost exactly where they were.
  if (!is_paused || applied_volume > 0) {
    std::span<float> live =
        is_paused ? stereo.first(std::min<size_t>(stereo.size(), 2 * kRampFrames)) : stereo;
    for (SourceState* source : sources) MixSource(*source, live);
    for (StreamState* stream : streams)
      stream->played += static_cast<std::int64_t>(stream->Mix(live));
    std::erase_if(fading,
                  [&](Voice& voice) { return !Mix(voice, 0, false, live) || voice.gain == 0; });
    float target = is_paused ? 0.f : volume;
    for (size_t i = 0; i < live.size(); i += 2) {
      float gain = Ramp(applied_volume, target, static_cast<int>(i / 2));
      live[i] *= gain;
      live[i + 1] *= gain;
    }
    applied_volume = Ramp(applied_volume, target, static_cast<int>(live.size() / 2) - 1);
  }
  limiter.Process(stereo);
  if (is_capturing) {
    size_t room = kMostCaptureSamples - std::min(kMostCaptureSamples, capture.size());
    capture.insert(capture.end(), stereo.begin(),
                   stereo.begin() + static_cast<std::ptrdiff_t>(std::min(room, stereo.size())));
  }
}

void MixerState::FadeOut(const SourceState& source, bool with_shots) {
  if (source.is_paused) return;  // silent already
  if (source.is_playing && source.main.clip) fading.push_back(source.main);
  if (with_shots) fading.insert(fading.end(), source.shots.begin(), source.shots.end());
  if (fading.size() > kMostFading) {
    fading.erase(fading.begin(), fading.end() - static_cast<std::ptrdiff_t>(kMostFading));
  }
}

}  // namespace geo
