#include "platform/audio/audio_clip.h"

#include <cassert>

namespace geo {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels,
                                                  std::string name) {
  assert(channels == 1 || channels == 2);
  if (channels == 1) {
    std::vector<float> stereo(samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = samples[i];
    samples = std::move(stereo);
  }
  samples.resize(samples.size() / kChannels * kChannels);  // a half frame is dropped
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(samples), std::move(name)));
}

}  // namespace geo
