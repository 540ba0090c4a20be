#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/audio_clip.h"

namespace geo {
namespace {

// How far the gain recovers towards 1 in one frame: a time constant of 0.1 s.
const double kRecovery = 1 - std::exp(-1 / (0.1 * AudioClip::kRate));

float Finite(float sample) { return std::isfinite(sample) ? sample : 0.f; }

}  // namespace

// The gain that reaches a frame is the average, over the window, of the least gain each frame
// in the window needed. Every average that covers a frame is no more than what it needed,
// so the output never passes the threshold, and the gain moves smoothly into it.
void Limiter::Process(std::span<float> stereo) {
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    // A broken generated sound must not poison the gain for good.
    float left = Finite(stereo[i]), right = Finite(stereo[i + 1]);
    float peak = std::max(std::abs(left), std::abs(right));
    needed_[at_] = peak > kThreshold ? kThreshold / peak : 1.f;
    double least = *std::ranges::min_element(needed_);
    release_ = least < release_ ? least : release_ + (least - release_) * kRecovery;
    if (release_ > 1 - 1e-6) release_ = 1;  // the last millionth would take seconds more
    released_sum_ += release_ - released_[at_];
    released_[at_] = release_;
    at_ = (at_ + 1) % kWindow;
    if (at_ == 0) released_sum_ = std::accumulate(released_.begin(), released_.end(), 0.0);
    float gain = std::min(1.f, static_cast<float>(released_sum_ / kWindow));

    stereo[i] = delayed_[2 * delay_at_] * gain;
    stereo[i + 1] = delayed_[2 * delay_at_ + 1] * gain;
    delayed_[2 * delay_at_] = left;
    delayed_[2 * delay_at_ + 1] = right;
    delay_at_ = (delay_at_ + 1) % kDelayFrames;
  }
}

}  // namespace geo
