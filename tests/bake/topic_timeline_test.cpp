#include <gtest/gtest.h>

#include "bake/videos/topic_timeline.h"

namespace geo::bake {
namespace {

constexpr const char* kInvite = "请你试一试：画出这条线。";

// Two scenes before a stop at 30 s, then one after it.
std::vector<TimedScene> ThreeScenes() {
  return {{.spoken = {5, 5}, .last_line = "。"},
          {.spoken = {4, 6}, .pause = 30, .last_line = kInvite},
          {.spoken = {5, 5, 5, 6}, .last_line = "。"}};
}

TEST(TopicTimelineTest, SpreadsTheNarrationToEndJustBeforeEachStop) {
  const auto scenes = ThreeScenes();
  auto timeline = LayOutTopic(scenes);
  ASSERT_TRUE(timeline) << timeline.error();
  ASSERT_EQ(timeline->spans.size(), 8u);
  const TimelineRules rules;
  // The invitation ends right before the stop, and the talk goes on after its second.
  EXPECT_NEAR(timeline->spans[3].second, 30 - rules.before_stop, 1e-9);
  EXPECT_NEAR(timeline->spans[4].first, 30 + rules.after_stop, 1e-9);
  // The stop's scene shows through its second; the next one starts after it.
  EXPECT_LT(timeline->scene_starts[1], 30);
  EXPECT_GE(timeline->scene_starts[2], 31);
  EXPECT_GE(timeline->length, 30 + 20);
  EXPECT_TRUE(CheckTopicTimeline(*timeline, scenes, {{30}}));
}

TEST(TopicTimelineTest, NarrationThatDoesNotFitItsStopFails) {
  struct Case {
    std::vector<double> before;  // the lengths of the sentences before the stop at 30 s
    const char* names;
  };
  const Case cases[] = {
      {{10, 10, 10}, "too long"},
      {{2, 2}, "too short"},
  };
  for (const Case& c : cases) {
    std::vector<TimedScene> scenes = {{.spoken = c.before, .pause = 30, .last_line = kInvite},
                                      {.spoken = {5}, .last_line = "。"}};
    auto timeline = LayOutTopic(scenes);
    ASSERT_FALSE(timeline) << c.names;
    EXPECT_NE(timeline.error().find(c.names), std::string::npos) << timeline.error();
  }
}

// Timelines laid out by hand, each with one fault the check must name.
TEST(TopicTimelineTest, CheckNamesWhereAStopGoesWrong) {
  const auto scenes = ThreeScenes();
  auto good = LayOutTopic(scenes);
  ASSERT_TRUE(good);
  struct Case {
    const char* names;
    std::function<void(Timeline&, std::vector<TimedScene>&, std::vector<PausePoint>&)> spoil;
  };
  const Case cases[] = {
      {"inside a sentence", [](Timeline& t, auto&, auto&) { t.spans[3].second = 30.5; }},
      {"wrong scene", [](Timeline& t, auto&, auto&) { t.scene_starts[2] = 30.5; }},
      {"does not follow", [](Timeline& t, auto&, auto&) { t.scene_of[3] = 0; }},
      {"试一试", [](Timeline&, auto& s, auto&) { s[1].last_line = "这就是分界线。"; }},
      {"the player's", [](Timeline&, auto&, auto& stops) { stops = {{31}}; }},
      {"longer than", [](Timeline& t, auto&, auto&) { t.length = t.scene_starts[2] + 41; }},
      {"less than 20 s", [](Timeline& t, auto&, auto&) { t.length = 45; }},
  };
  for (const Case& c : cases) {
    Timeline timeline = *good;
    auto spoilt = scenes;
    std::vector<PausePoint> stops = {{30}};
    c.spoil(timeline, spoilt, stops);
    auto checked = CheckTopicTimeline(timeline, spoilt, stops);
    ASSERT_FALSE(checked) << c.names;
    EXPECT_NE(checked.error().find(c.names), std::string::npos)
        << c.names << ": " << checked.error();
  }
}

}  // namespace
}  // namespace geo::bake
