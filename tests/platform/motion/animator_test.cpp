/*
 * Drives animators through a World in fixed frames of 1/60 s and checks states, clip times and the
 * values written to objects. A controller describes states, their clips and the transitions
 * between them; the animator moves through it as the world steps, or by hand through Advance.
 * Expected values follow from counting frames, so a changed step length changes the numbers in
 * nearly all of these tests.
 */
#include "platform/motion/animator.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace geo {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1 / 60.f);
  }
  // The controller is set before the object awakens, so the animator has its states by the first
  // Step. The reference stays usable because the object owns the component.
  Animator& Make(AnimatorController controller) {
    auto& animator = object.Add<Animator>();
    animator.SetController(std::move(controller));
    object.Awaken();
    return animator;
  }
  World world;
  // Must stay below world, since members are initialised in declaration order and this one is
  // created in the world's scene.
  Object& object = world.activeScene().Create("door");
};

// A one-second slide of the object along x.
AnimationClip Slide(bool loop) {
  AnimationClip clip;
  clip.loop = loop;
  // The empty path means the animator's own object; x grows by 10 a second, or about 0.17 a frame.
  clip.Vector("", "localPosition", {{0, Vec3(0)}, {1, Vec3(10, 0, 0)}});
  return clip;
}

TEST_F(AnimatorTest, TriggerThenExitTimeWalksTheStates) {
  AnimatorController controller;
  controller.Parameter("open", ParameterType::Trigger)
      .State("Closed", AnimationClip{.length = 0.5f, .loop = true})
      .State("Opening", Slide(false))
      .State("Open", AnimationClip{})
      .OnConditions("Closed", "Opening", {Condition::Trigger("open")})
      .OnExit("Opening", "Open");
  Animator& animator = Make(std::move(controller));

  // 30 frames are 0.5 s, exactly one pass of the half-second clip, so normalised time is about 1.
  Step(30);
  EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Closed"));
  EXPECT_GT(animator.GetCurrentStateInfo().normalizedTime, 0.99f);  // loops past 1 later

  animator.SetTrigger("open");
  Step(1);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Opening");
  Step(30);
  // Half the one-second slide gives x = 5; the tolerance of 0.2 leaves room for one frame of 0.17.
  EXPECT_NEAR(object.transform().localPosition().x, 5, 0.2f);
  // The trigger was spent: nothing restarts the slide. The clip's end leads to "Open".
  Step(31);
  // 1 + 30 + 31 = 62 frames have passed since the trigger, more than the slide's 60. "Open" has no
  // channels, so x keeps the last value written.
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Open");
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 10);
}

TEST_F(AnimatorTest, NormalisedTimePassesTheFinishMarkAtTheClipsEnd) {
  Animator& animator = Make(AnimatorController().State("Slide", Slide(false)));
  // 59 of 60 frames give 0.983; the next frame must reach the end despite rounding in the sum of
  // steps.
  Step(59);
  EXPECT_LT(animator.GetCurrentStateInfo().normalizedTime, 0.999f);
  Step(1);
  EXPECT_GT(animator.GetCurrentStateInfo().normalizedTime, 0.999f);
  Step(60);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 1);  // it does not loop

  // A function of time sees seconds into the pass; normalised time keeps counting passes.
  float seen = -1;
  Animator& looping = object.Add<Animator>();
  looping.SetController(AnimatorController().State(
      "Spin",
      AnimationClip::Function("spin", 2, true, [&](Object&, float seconds) { seen = seconds; })));
  // 300 × 0.01 = 3 s on a two-second clip is 1.5 passes, and the function sees 3 - 2 = 1 s.
  for (int i = 0; i < 300; ++i) looping.Advance(0.01f);
  EXPECT_NEAR(looping.GetCurrentStateInfo().normalizedTime, 1.5f, 1e-3f);
  EXPECT_NEAR(seen, 1, 1e-3f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheStep) {
  // Each step size ends between 2.5 and 3 seconds, in the third pass after its middle.
  for (float step : {1 / 60.f, 0.25f, 0.7f}) {
    int fired_start = 0, fired_middle = 0;
    AnimationClip clip = Slide(true);
    clip.Event(0, [&](Object&) { ++fired_start; });
    clip.Event(0.5f, [&](Object&) { ++fired_middle; });
    Animator& animator = object.Add<Animator>();
    animator.SetController(AnimatorController().State("Loop", std::move(clip)));
    // With a step of 0.7 this runs 4 times and ends at 2.8 s. The third step goes from 1.4 to 2.1
    // and crosses both the middle event at 1.5 and the start event at 2, so one advance may have
    // to fire several events.
    for (int i = 0; i < static_cast<int>(2.9f / step); ++i) animator.Advance(step);
    SCOPED_TRACE(step);
    EXPECT_EQ(fired_start, 3);  // at 0, 1 and 2 seconds
    EXPECT_EQ(fired_middle, 3);
    // The event callbacks refer to counters local to this round, so the animator must not outlive
    // it.
    world.Destroy(animator);
  }
}

TEST_F(AnimatorTest, ParametersSpeedAndPlay) {
  AnimatorController controller;
  controller.Parameter("level", ParameterType::Int)
      .Parameter("height", ParameterType::Float)
      .Parameter("ready", ParameterType::Bool)
      .State("Idle", AnimationClip{.length = 1, .loop = true})
      .State("Up", Slide(false))
      .State("Alarm", AnimationClip{})
      .OnConditions("Idle", "Up",
                    {Condition::Equals("level", 2), Condition::Greater("height", 0.5f),
                     Condition::IsTrue("ready")})
      .FromAny("Alarm", {Condition::Less("height", -1)});
  Animator& animator = Make(std::move(controller));

  animator.SetInteger("level", 2);
  animator.SetFloat("height", 1);
  Step(2);
  // All conditions in one list must hold together; level and height alone do not leave "Idle".
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Idle");  // not ready yet
  animator.SetBool("ready", true);
  Step(1);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Up");

  animator.speed = 0;
  Step(30);
  // The frame that changed state left "Up" at time 0, and a speed of 0 holds it there.
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
  animator.speed = 2;
  // 15 frames at double speed are 15 × 2 / 60 = 0.5 s of a one-second clip.
  Step(15);
  EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-3f);

  animator.Play("Up", 0.25f);
  // No Step comes between, so Play must apply the pose itself: 0.25 × 10 = 2.5.
  EXPECT_NEAR(object.transform().localPosition().x, 2.5f, 1e-4f);

  animator.SetFloat("height", -2);
  Step(1);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Alarm");
  Step(1);  // an any-state transition does not restart the state it leads to
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Alarm");
}

TEST_F(AnimatorTest, RunsOnTheWorldsClockWhileShown) {
  Animator& scaled = Make(AnimatorController().State("Slide", Slide(true)));
  Object& other = world.activeScene().Create("other");
  Animator& unscaled = other.Add<Animator>();
  unscaled.unscaled_time = true;
  unscaled.SetController(AnimatorController().State("Slide", Slide(true)));
  other.Awaken();

  world.clock().SetScale(0);
  Step(30);
  // With the scale at 0 the world still steps 0.5 s of real time, which reaches just the unscaled
  // animator.
  EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo().normalizedTime, 0);
  EXPECT_NEAR(unscaled.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-3f);

  world.clock().SetScale(1);
  object.SetActive(false);
  Step(30);
  // Frames spent hidden are not made up later: after showing the object, 30 frames give 0.5, not
  // 1.
  EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo().normalizedTime, 0);
  object.SetActive(true);
  Step(30);
  EXPECT_NEAR(scaled.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ChannelsReachChildrenAndBoundSetters) {
  // Builds object > arm > leaf; the clip's paths are relative to the animator's object, hence
  // "arm/leaf".
  Object& leaf = world.activeScene().Create("leaf", &world.activeScene().Create("arm", &object));
  float opacity = -1;
  Color tint;
  AnimationClip clip;
  clip.Float("arm/leaf", "active", {{0, 1}, {0.5f, 1}, {0.51f, 0}})
      .Float("arm", "opacity", {{0, 0}, {1, 1}}, Interpolation::Smooth)
      .Vector("arm/leaf", "localScale", {{0, Vec3(1)}, {1, Vec3(3)}})
      .Colour("", "tint", {{0, Color::Black()}, {1, Color::White()}});
  auto& animator = object.Add<Animator>();
  // Opacity and tint are delivered through setters bound by path and name, whereas localScale and
  // active act on the child object directly.
  animator.BindFloat("arm", "opacity", [&](float value) { opacity = value; });
  animator.BindColour("", "tint", [&](Color value) { tint = value; });
  animator.SetController(AnimatorController().State("Show", std::move(clip)));
  object.Awaken();

  Step(15);  // a quarter: smooth keys with flat ends ease in
  EXPECT_GT(opacity, 0);
  EXPECT_LT(opacity, 0.25f);
  EXPECT_NEAR(tint.r, 0.25f, 1e-3f);
  // A quarter of the way from 1 to 3 is 1 + 0.25 × 2 = 1.5.
  EXPECT_NEAR(leaf.transform().localScale().x, 1.5f, 1e-3f);
  Step(30);
  // 45 frames are 0.75 s, past the drop of the active curve from 1 to 0 between 0.5 and 0.51 s.
  EXPECT_FALSE(leaf.activeSelf());
}

}  // namespace
}  // namespace geo
