/*
 * Makes clips from float or 16-bit samples and expands them to stereo floats. FromSamples only
 * converts, then hands over to FromPcm16, which builds the clip.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace geo {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const float> samples, int channels,
                                                  std::string name) {
  std::vector<std::int16_t> pcm(samples.size());
  std::ranges::transform(samples, pcm.begin(), [](float sample) {
    // Clamped before narrowing: 1.0 gives 32768, which 16 bits cannot hold, and becomes 32767;
    // -1.0 gives -32768 and fits.
    return static_cast<std::int16_t>(std::clamp(std::lround(sample * 32768.f), -32768L, 32767L));
  });
  return FromPcm16(std::move(pcm), channels, std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::vector<std::int16_t> samples, int channels,
                                                std::string name) {
  assert(channels == 1 || channels == 2);
  // Five samples in stereo become four, so frames() divides without a remainder.
  samples.resize(samples.size() / static_cast<size_t>(channels) *
                 static_cast<size_t>(channels));  // a half frame is dropped
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(samples), channels, std::move(name)));
}

std::vector<float> AudioClip::Stereo() const {
  std::vector<float> stereo(static_cast<size_t>(frames()) * 2);
  for (std::int64_t frame = 0; frame < frames(); ++frame) {
    stereo[static_cast<size_t>(2 * frame)] = Sample(frame, 0);
    stereo[static_cast<size_t>(2 * frame + 1)] = Sample(frame, 1);
  }
  return stereo;
}

}  // namespace geo
