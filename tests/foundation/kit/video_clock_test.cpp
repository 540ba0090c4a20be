/*
 * Checks the split of milliseconds into minutes and seconds: part seconds are cut (9'999 gives
 * 09), minutes may pass 99, and negative times read as zero.
 */
#include "foundation/kit/video_clock.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(VideoClockTest, MinutesAndSecondsWithALeadingNought) {
  struct Case {
    std::int64_t ms;
    const char *minutes, *seconds;
  };
  for (const Case& c :
       {Case{0, "00", "00"}, Case{9'999, "00", "09"}, Case{65'432, "01", "05"},
        Case{754'000, "12", "34"}, Case{6'000'000, "100", "00"}, Case{-1'500, "00", "00"}}) {
    EXPECT_EQ(MinutesText(c.ms), c.minutes) << c.ms;
    EXPECT_EQ(SecondsText(c.ms), c.seconds) << c.ms;
  }
}

}  // namespace
}  // namespace geo
