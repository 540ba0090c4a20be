/*
 * Runs coroutines owned by a component and checks when they resume and what ends them.
 * StartRoutine runs the body up to its first wait; after that World::Step resumes it. The
 * component's log and counters record progress, and the world's routine count shows whether
 * anything is left behind.
 */
#include "platform/motion/routine.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace geo {
namespace {

class Runner : public Component {
 public:
  std::vector<std::string> log;
  int cleaned = 0;

  Routine Waits() {
    log.push_back("start");
    co_await WaitSeconds(0.5);
    log.push_back("half second");
    // Awaiting another routine suspends this one until the child has finished.
    co_await Child();
    log.push_back("after child");
  }
  Routine Child() {
    co_await NextFrame();
    log.push_back("child");
  }
  Routine Forever() {
    // A local in the coroutine's frame: its destructor runs when the frame is destroyed, so the
    // count proves that an endless routine was really released and not just left unresumed.
    struct Cleanup {
      int& count;
      ~Cleanup() { ++count; }
    } cleanup{cleaned};
    for (;;) co_await NextFrame();
  }
  Routine StopsItself() {
    co_await NextFrame();
    // The routine is running at this point, so its frame cannot be destroyed until it suspends
    // again.
    StopAllRoutines();
    log.push_back("after stop");  // the routine ends at its next wait, not in the middle
    co_await NextFrame();
    log.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // world is declared before runner, so it exists when the runner is created in its scene.
  RoutineTest() : runner(world.activeScene().Create("runner").Add<Runner>()) {
    runner.object().Awaken();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(0.1f);
  }
  World world;
  Runner& runner;
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOnTime) {
  runner.StartRoutine(runner.Waits());
  EXPECT_EQ(runner.log, std::vector<std::string>{"start"});
  Step(4);  // 0.4 s
  EXPECT_EQ(runner.log.size(), 1u);
  // The fifth frame of 0.1 s completes the half second. The child then starts and waits for frame
  // six, where it ends and its parent continues in the same frame.
  Step(1);
  EXPECT_EQ(runner.log.back(), "half second");
  Step(1);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"start", "half second", "child", "after child"}));
}

TEST_F(RoutineTest, ScaledWaitsStopWithTime) {
  runner.StartRoutine(runner.Waits());
  world.clock().SetScale(0);
  Step(20);
  EXPECT_EQ(runner.log.size(), 1u);
}

TEST_F(RoutineTest, HidingTheOwnerEndsItsRoutines) {
  runner.StartRoutine(runner.Forever());
  Step(2);
  runner.object().SetActive(false);
  // No Step follows SetActive, so the routine must end within that call.
  EXPECT_EQ(runner.cleaned, 1);
  EXPECT_EQ(world.routines().count(), 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
  runner.StartRoutine(runner.Forever());
  world.Destroy(runner.object());
  EXPECT_EQ(world.routines().count(), 0);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  runner.StartRoutine(runner.StopsItself());
  Step(3);
  EXPECT_EQ(runner.log, std::vector<std::string>{"after stop"});
  EXPECT_EQ(world.routines().count(), 0);
}

TEST_F(RoutineTest, TimedCallsRunOnceAndCanBeCancelled) {
  int fired = 0, cancelled = 0;
  // With frames of 0.1 s the call falls due in the third, at 0.3 s; the remaining two show that it
  // does not repeat.
  runner.Invoke("fire", 0.25f, [&] { ++fired; });
  runner.Invoke("cancel", 0.25f, [&] { ++cancelled; });
  runner.CancelInvoke("cancel");
  EXPECT_TRUE(runner.IsInvoking("fire"));
  Step(5);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(runner.IsInvoking());
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

// Starts its routine from inside OnFrame, in the middle of a frame, where a wait for the next
// frame could wrongly end in the current one.
struct FrameCounter : Component {
  std::vector<std::int64_t> resumed;
  void OnFrame() override {
    if (!started_) StartRoutine(Count());
    started_ = true;
  }
  Routine Count() {
    co_await NextFrame();
    resumed.push_back(world().clock().frame());
    co_await WaitFrames(2);
    resumed.push_back(world().clock().frame());
  }
  bool started_ = false;
};

TEST(RoutineFramesTest, ANextFrameWaitNeverEndsInTheFrameThatBeganIt) {
  World world;
  auto& counter = world.activeScene().Create("counter").Add<FrameCounter>();
  counter.object().Awaken();
  for (int i = 0; i < 6; ++i) world.Step(0.02f);
  // Started in frame 1's OnFrame: the next frame is 2, and two frames after that 4.
  EXPECT_EQ(counter.resumed, (std::vector<std::int64_t>{2, 4}));
}

}  // namespace
}  // namespace geo
