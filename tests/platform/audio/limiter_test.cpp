#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/limiter.h"

namespace geo {
namespace {

// Stereo: a quiet tone that jumps to three times full scale, as a pile of sounds would.
std::vector<float> QuietThenLoud() {
  std::vector<float> stereo;
  for (int i = 0; i < AudioClip::kRate / 5; ++i) {
    float level = i < AudioClip::kRate / 10 ? 0.5f : 3.f;
    auto value = static_cast<float>(level * std::sin(2 * std::numbers::pi * 440 * i / 48000.0));
    stereo.insert(stereo.end(), {value, -value});
  }
  return stereo;
}

TEST(Limiter, PassesQuietSoundAndEasesLoudSoundUnderTheThreshold) {
  std::vector<float> in = QuietThenLoud(), out = in;
  Limiter limiter;
  limiter.Process(out);
  constexpr int kDelay = Limiter::kDelayFrames;
  for (size_t i = 0; i + 2 * kDelay < out.size(); ++i) {
    if (i < AudioClip::kRate / 10 * 2 - 2 * kDelay) {
      ASSERT_EQ(out[i + 2 * kDelay], in[i]) << "sample " << i;  // the quiet part, only later
    }
    ASSERT_LE(std::abs(out[i]), Limiter::kThreshold) << "sample " << i;
  }
  // Once it has caught the peak, the gain holds: the loud tone keeps its shape.
  size_t late = out.size() - 2 * 480;
  EXPECT_NEAR(out[late] / in[late - 2 * kDelay], Limiter::kThreshold / 3, 1e-3);
}

TEST(Limiter, ABrokenSampleDoesNotSilenceWhatFollows) {
  std::vector<float> stereo(2 * 4800, 0.5f);
  stereo[10] = std::numeric_limits<float>::quiet_NaN();
  stereo[11] = std::numeric_limits<float>::infinity();
  Limiter limiter;
  limiter.Process(stereo);
  EXPECT_EQ(stereo[10 + 2 * Limiter::kDelayFrames], 0);
  EXPECT_EQ(stereo.back(), 0.5f);
}

}  // namespace
}  // namespace geo
