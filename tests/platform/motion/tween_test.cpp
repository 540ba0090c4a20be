/*
 * Creates tweens through static calls and steps a World to drive them, mostly in frames of 0.1 s.
 * Captured variables receive the values, so each test can compare progress, delays and completion
 * with the time stepped.
 */
#include "platform/motion/tween.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace geo {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  void Step(int frames, float seconds = 0.1f) {
    for (int i = 0; i < frames; ++i) world.Step(seconds);
  }
  World world;
};

TEST_F(TweenTest, EasesOutQuadByDefaultAndCompletesOnce) {
  float value = 0;
  int done = 0;
  Tween::Float(nullptr, 0, 10, 1, [&](float v) { value = v; }).OnComplete([&] { ++done; });
  Step(5);
  // Out-quad is 1 - (1 - t)², so t = 0.5 gives 0.75 and the value 7.5.
  EXPECT_NEAR(value, 7.5f, 1e-3);  // out-quad at t = 0.5
  // This makes 1.1 s for a one-second tween: the value must stop at 10 and not overshoot.
  Step(6);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ADelayOfZeroRunsAtTheNextUpdateNotAtOnce) {
  bool ran = false;
  Tween::Delay(0, [&] { ran = true; });
  EXPECT_FALSE(ran);
  Step(1);
  EXPECT_TRUE(ran);
}

TEST_F(TweenTest, KillingKeepsTheActionFromRunning) {
  bool ran = false;
  Tween pending = Tween::Delay(1, [&] { ran = true; });
  Step(3);
  pending.Kill();
  Step(20);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(pending.active());
}

TEST_F(TweenTest, AGoneTargetEndsWithoutCompletion) {
  Object& object = world.activeScene().Create("mover");
  bool completed = false;
  Tween::LocalMoveTo(object.transform(), {10, 0, 0}, 1).OnComplete([&] { completed = true; });
  Step(2);
  // The tween holds a transform of this object, so it must be dropped, not completed, once the
  // object is gone.
  world.Destroy(object);
  Step(20);
  EXPECT_FALSE(completed);
  EXPECT_EQ(world.tweens().count(), 0);
}

TEST_F(TweenTest, ToTweensStartFromTheValueAtTheirStart) {
  Object& object = world.activeScene().Create("mover");
  Tween::LocalMoveTo(object.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  object.transform().SetLocalPosition({4, 0, 0});  // moved before the delay ends
  Step(5);
  Step(5);
  // The start is read when the delay ends, at x = 4. Half a second later x is 4 + 0.5 × 6 = 7; a
  // start read at creation would give 5.
  EXPECT_NEAR(object.transform().localPosition().x, 7, 0.01);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
  float scaled = 0, unscaled = 0;
  Tween::Float(nullptr, 0, 1, 1, [&](float v) { scaled = v; });
  Tween::Float(nullptr, 0, 1, 1, [&](float v) { unscaled = v; }).SetUnscaled();
  world.clock().SetScale(0);
  Step(20);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
  float value = 0;
  Tween::Float(nullptr, 0, 1, 1, [&](float v) { value = v; })
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  Step(15);
  EXPECT_NEAR(value, 0.5f, 1e-3);
  Step(10);
  // The second pass runs backwards and ends at 0. The check at 1.5 s cannot tell this from a
  // restart, which also gives 0.5, but a restart would end at 1.
  EXPECT_NEAR(value, 0, 1e-3);
}

}  // namespace
}  // namespace geo
