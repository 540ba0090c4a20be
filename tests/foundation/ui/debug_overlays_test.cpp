/*
 * Checks the frame-rate label and the log window by what the Gui has shown, so a step has to pass
 * before a change can be looked up with FindShown. The rate test runs with the clock paused and
 * across a scene change. The log tests share a fixture that wakes one ShowLog, sends it lines
 * through Log and works its buttons with mouse events.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/ui/show_fps.h"
#include "foundation/ui/show_log.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

TEST(ShowFPS, SamplesTheRateOverRealTimeFromTheMomentItIsShown) {
  struct Case {
    float frame;  // real seconds
    const char* caption;
  };
  for (const Case c : {Case{1 / 60.f, "Screen:960x540 | FPS: 60.00"},
                       Case{1 / 24.f, "Screen:960x540 | FPS: 24.00"}}) {
    World world;
    world.SetScreenSize({960, 540});
    world.RegisterScene("next", [](Scene& scene) { scene.Create("ground"); });
    world.clock().SetScale(0);                          // paused: the rate still counts
    for (int i = 0; i < 300; ++i) world.Step(c.frame);  // hidden: not a sample
    ShowFPS::Show();
    EXPECT_EQ(world.FindObject("FPS"), &ShowFPS::Instance().object());
    world.LoadScene("next");
    // About 72 steps at 60 frames a second or 29 at 24, enough for a rate to be measured after
    // Show.
    for (float t = 0; t < 1.2f; t += c.frame) world.Step(c.frame);
    EXPECT_EQ(ShowFPS::Instance().Caption(), c.caption);
    // Looking the label up by the whole caption proves that this very text was drawn, not just
    // computed.
    const Gui::Shown* label = world.Service<Gui>().FindShown(c.caption);
    ASSERT_NE(label, nullptr) << "the overlay survives the scene change";
    EXPECT_EQ(label->rect, (GuiRect{0, 10, 380, 200}));
  }
}

class ShowLogTest : public ::testing::Test {
 protected:
  static constexpr float kHeight = 720;

  ShowLogTest() {
    world.SetScreenSize({1280, kHeight});
    log = &world.activeScene().Create("log").Add<ShowLog>();
    world.WakePending();
    // The first frame puts the button on screen for the tests to find.
    world.Step(1 / 60.f);
  }
  Gui& gui() { return world.Service<Gui>(); }
  // Taps the middle of a visible GUI control, through the window's events.
  void Tap(std::string_view text) {
    // Draws a frame first, so that a control which has just appeared can be found and its
    // rectangle is current.
    world.Step(1 / 60.f);
    const Gui::Shown* shown = gui().FindShown(text);
    ASSERT_NE(shown, nullptr) << text;
    // Gui rectangles count y from the top and window events from the bottom. A control at y = 10
    // with a height of 40 is tapped at 720 - 30 = 690.
    const Vec2 at{shown->rect.x + shown->rect.width / 2,
                  kHeight - (shown->rect.y + shown->rect.height / 2)};
    world.input().Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    world.Step(1 / 60.f);
    world.input().Feed({.type = WindowEvent::Type::MouseUp, .position = at});
    world.Step(1 / 60.f);
  }

  World world;
  ShowLog* log = nullptr;
};

TEST_F(ShowLogTest, CollectsEveryLineAndListsThemInItsWindow) {
  Log::Info("first line");
  // Joining at once fixes the order: the worker's line is in before the test logs another.
  std::thread([] { Log::Warning("from a worker"); }).join();
  EXPECT_EQ(gui().FindShown("first line"), nullptr);  // the window is closed
  EXPECT_EQ(log->mLogWindow, (GuiRect{0, 0, 780, 720}));

  Tap("显示日志");
  EXPECT_TRUE(log->mShowLog);
  Log::Error("while it is open");
  world.Step(1 / 60.f);
  // Stored entries end in a line break, while the window shows the same lines without it.
  EXPECT_EQ(log->mLogEntity,
            (std::vector<std::string>{"first line\n", "from a worker\n", "while it is open\n"}));
  for (const char* line : {"first line", "from a worker", "while it is open"}) {
    EXPECT_NE(gui().FindShown(line), nullptr) << line;
  }
  EXPECT_NE(world.Service<UiSystem>().drawList().size(), 0u);
}

TEST_F(ShowLogTest, ItsButtonsEmptyTheListAndCloseTheWindow) {
  Tap("显示日志");
  Log::Info("soon gone");
  Tap("清空日志");
  EXPECT_TRUE(log->mLogEntity.empty());
  // Emptying the list leaves the window open; closing it is the other button's work.
  EXPECT_TRUE(log->mShowLog);
  Tap("关闭窗口");
  EXPECT_FALSE(log->mShowLog);
  world.Step(1 / 60.f);  // the window went at the end of the frame that closed it
  EXPECT_EQ(gui().FindShown("关闭窗口"), nullptr);
  EXPECT_NE(gui().FindShown("显示日志"), nullptr);
}

TEST_F(ShowLogTest, StopsListeningWhenItGoes) {
  world.Destroy(log->object());
  // The destruction is complete after this step, and log must not be used from here on.
  world.Step(1 / 60.f);
  Log::Info("nobody hears this");  // would touch a dead component if still subscribed
  world.Step(1 / 60.f);
  EXPECT_EQ(gui().FindShown("显示日志"), nullptr);
}

}  // namespace
}  // namespace geo
