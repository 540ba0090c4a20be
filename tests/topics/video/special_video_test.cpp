/*
 * Checks the player's clock texts and the table of pause points, with plain calls that need no
 * world or video.
 */
#include <gtest/gtest.h>

#include <vector>

#include "topics/video/special_video_control.h"
#include "topics/video/special_video_event.h"
#include "topics/video/topic_templates.h"

namespace geo {
namespace {

// Times are in milliseconds: 65432 is 65 whole seconds, so 01 and 05. Fractions are dropped, not
// rounded: 9999 gives 09.
TEST(SpecialVideo, TheClockShowsMinutesAndSecondsWithTheirLeadingZero) {
  EXPECT_EQ(MinutesText(65432), "01");
  EXPECT_EQ(SecondsText(65432), "05");
  EXPECT_EQ(MinutesText(754000), "12");
  EXPECT_EQ(SecondsText(754000), "34");
  EXPECT_EQ(MinutesText(0), "00");
  EXPECT_EQ(SecondsText(9999), "09");
}

TEST(SpecialVideo, EachTopicHasItsPausePointsAndAnEffectForEach) {
  const auto first = PausePointsOf(0);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].second, 48);
  EXPECT_EQ(first[2].second, 394);
  EXPECT_EQ(first[2].effect, 2);
  // Types run from 0 to 15; one outside that range has no points.
  EXPECT_TRUE(PausePointsOf(-1).empty());
  EXPECT_TRUE(PausePointsOf(16).empty());
  int points = 0;
  ASSERT_EQ(SpecialTopics().size(), 16u);
  for (const SpecialTopic& topic : SpecialTopics()) {
    EXPECT_EQ(topic.effects.size(), PausePointsOf(topic.type).size()) << topic.stem;
    points += static_cast<int>(PausePointsOf(topic.type).size());
  }
  EXPECT_EQ(points, 24);
}

}  // namespace
}  // namespace geo
