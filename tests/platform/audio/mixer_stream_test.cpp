#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/mixer_stream.h"

namespace geo {
namespace {

// The stream's clock counts only what was played: it holds while paused and while dry, so a
// video that follows it never runs ahead of its sound.
TEST(MixerStream, ClockCountsOnlyWhatWasPlayed) {
  Mixer mixer({.output = MixerOptions::Output::Manual});
  MixerStream stream(mixer, 0.1);  // 4800 frames
  std::vector<float> second(2 * AudioClip::kRate, 0.5f);
  EXPECT_EQ(stream.Write(second), 4800u);  // the rest does not fit
  EXPECT_EQ(stream.room(), 0u);

  mixer.Advance(0.05);  // not playing yet
  EXPECT_EQ(stream.time(), 0);
  stream.SetPlaying(true);
  mixer.Advance(0.05);
  EXPECT_NEAR(stream.time(), 0.05, 1e-4);
  EXPECT_EQ(stream.buffered(), 2400u);
  mixer.Advance(0.2);  // runs dry after 0.05 s more
  EXPECT_NEAR(stream.time(), 0.1, 1e-4);

  stream.Restart(7.5);  // a seek: the clock starts from the target
  EXPECT_EQ(stream.time(), 7.5);
  EXPECT_EQ(stream.Write(second), 4800u);
  auto heard = mixer.Render(480);
  EXPECT_NEAR(stream.time(), 7.51, 1e-4);
  EXPECT_GT(heard[2 * 479], 0.4f);  // at full level once the 5 ms ramp is over
}

}  // namespace
}  // namespace geo
