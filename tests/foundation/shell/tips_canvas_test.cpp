/*
 * Runs the loading overlay, toast, dialog, back key and screen matching in a World stepped by
 * hand. Time moves only through Step, so timers are checked on both sides of their deadlines. Taps
 * and keys enter as window events with a step after each, while the panels are opened by static
 * calls and read through Instance(). The Global values outlive a test's World, so a test sets
 * those it depends on first.
 */
#include "foundation/shell/tips_canvas.h"

#include <gtest/gtest.h>

#include "foundation/core/global.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/screen_match.h"
#include "foundation/shell/shell_templates.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

class TipsCanvasTest : public ::testing::Test {
 protected:
  TipsCanvasTest() {
    RegisterShellTemplates(world);
    // The scenes hold next to nothing; it is their names that the back key and the scene changes
    // are tested with.
    for (const char* name : {"Home", "Login", "ExploreMenu", "Other"}) {
      world.RegisterScene(name, [](Scene& scene) { scene.Create("ground"); });
    }
    world.LoadScene("Other");
  }
  void Run(float seconds) {
    // The small margin stops rounding in the sum from adding a step, so 1.0 gives 20 steps. Other
    // times round up to a whole step: 1.02 runs 21 steps, or 1.05 s.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world.Step(0.05f);
  }
  // A tap in the middle of the object, through the UI's hit-testing.
  void Tap(Object& object) {
    UiSystem& ui = world.Service<UiSystem>();
    // Lays out at once, because the object may have been shown since the last frame and its place
    // on screen would be missing or stale.
    ui.Layout();
    const UiNode* node = ui.NodeOf(object);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(node, nullptr) << object.path() << " is not on screen";
    const Vec2 at = node->pixels.center();
    world.input().Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    // Press and release fall in separate frames, as they do for a real tap.
    world.Step(0.02f);
    world.input().Feed({.type = WindowEvent::Type::MouseUp, .position = at});
    world.Step(0.02f);
  }
  void PressBack() {
    world.input().Feed({.type = WindowEvent::Type::KeyDown, .key = Key::Escape});
    world.Step(0.02f);
    world.input().Feed({.type = WindowEvent::Type::KeyUp, .key = Key::Escape});
    world.Step(0.02f);
  }
  bool OverlayShown() { return LoadingPanel::Instance().panel->activeInHierarchy(); }
  MessagesPanel& Dialog() { return MessagesPanel::Instance(); }
  std::string OkLabel() { return Dialog().BtnOK->object().child(0).Get<Text>()->text; }

  World world;
};

TEST_F(TipsCanvasTest, OneCloseUndoesAnyNumberOfShowsAndASceneChangeClosesToo) {
  LoadingPanel::Show();
  LoadingPanel::Show("正在下载");
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(LoadingPanel::Instance().loadingText->text, "正在下载");
  LoadingPanel::Close();
  EXPECT_FALSE(OverlayShown());

  LoadingPanel::ShowProgress(0.5f);
  EXPECT_EQ(LoadingPanel::Instance().progressText->text, "50.00%");
  world.LoadScene("Home");
  Run(0.1f);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(TipsCanvasTest, ASecondToastRestartsTheCycle) {
  Messages::Show("第一条");
  Run(1.5f);
  Messages::Show(MsgInfo::NetworkError);
  Messages& toast = Messages::Instance();
  EXPECT_EQ(toast.text->text, "网络错误");
  // The fade starts again from nothing instead of carrying on from the first toast's state.
  EXPECT_FLOAT_EQ(toast.group->alpha, 0);
  // On the first toast's timer the toast would go 1.5 s into this run, so still being active at
  // 2.9 s shows that the timer began anew.
  Run(2.9f);
  EXPECT_TRUE(toast.group->object().activeSelf());
  Run(0.2f);
  EXPECT_FALSE(toast.group->object().activeSelf());  // 3.0 s after the second call
}

TEST_F(TipsCanvasTest, ANewDialogReplacesTheOldOneWhoseActionsNeverRun) {
  int first = 0, second = 0;
  MessagesPanel::Show("一", "　　第一个", [&] { ++first; });
  MessagesPanel::Show("二", "　　第二个", [&] { ++second; });
  // The final false keeps this dialog from replacing one that is already up. Its action would add
  // 10 and the first one's adds 1, so a count of 0 clears both.
  MessagesPanel::Show("三", "　　不覆盖", [&] { first += 10; }, {}, 0, {}, false);  // dropped
  EXPECT_EQ(Dialog().title->text, "二");
  Tap(Dialog().BtnOK->object());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(Dialog().isShowing());
}

TEST_F(TipsCanvasTest, CancelShowsOnlyWithAnActionAndTakesItsName) {
  int cancelled = 0;
  MessagesPanel::Show("标题", "内容");
  EXPECT_FALSE(Dialog().BtnClose->object().activeSelf());
  // The dialog above is still open, and this call replaces it, cancel action and label included.
  MessagesPanel::Show("标题", "内容", {}, [&] { ++cancelled; }, 0, "稍后");
  EXPECT_TRUE(Dialog().BtnClose->object().activeSelf());
  EXPECT_EQ(Dialog().BtnClose->object().child(0).Get<Text>()->text, "稍后");
  Tap(Dialog().BtnClose->object());
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(Dialog().isShowing());
}

TEST_F(TipsCanvasTest, ACountdownOfThreePressesOkAfterFourSeconds) {
  int pressed = 0;
  MessagesPanel::Show("提示", "　　即将开始", [&] { ++pressed; }, {}, 3);
  EXPECT_EQ(OkLabel(), "确 定(3)");
  // Each check falls 0.05 s past a whole second. The label goes 3, 2, 1, 0 and holds each figure
  // for a second, so OK is pressed at 4 s, not when 0 appears.
  Run(1.02f);
  EXPECT_EQ(OkLabel(), "确 定(2)");
  Run(2.0f);
  EXPECT_EQ(OkLabel(), "确 定(0)");
  EXPECT_EQ(pressed, 0);
  Run(1.0f);
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(Dialog().isShowing());

  MessagesPanel::Show("提示", "　　没有动作", {}, {}, 3);  // no action: no countdown
  EXPECT_EQ(OkLabel(), "确 定");
}

TEST_F(TipsCanvasTest, TheCurtainHidesAfterTheLaterOfTwoCalls) {
  LoadingPanel::ShowFullScreen();
  Run(1.0f);
  LoadingPanel::ShowFullScreen();
  CanvasGroup& curtain = *LoadingPanel::Instance().fullScreenPanel;
  EXPECT_FLOAT_EQ(curtain.alpha, 1);
  // After this the first call is 2.0 s old. A curtain goes between 1.75 and 1.9 s after its call,
  // so the first call's timer alone would have removed it by now.
  Run(1.0f);
  EXPECT_FLOAT_EQ(curtain.alpha, 1);  // still covering, 1.0 s after the second call
  Run(0.75f);
  EXPECT_TRUE(curtain.object().activeSelf());
  Run(0.15f);
  EXPECT_FALSE(curtain.object().activeSelf());
}

TEST_F(TipsCanvasTest, TheBackKeyAsksToQuitInHomeAndLoginOnly) {
  world.LoadScene("Other");
  PressBack();
  EXPECT_FALSE(Dialog().isShowing());
  world.LoadScene("Home");
  PressBack();
  ASSERT_TRUE(Dialog().isShowing());
  EXPECT_EQ(Dialog().content->text, "　　是否确定退出，点击确定将退出应用！");
  Tap(Dialog().BtnOK->object());
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(TipsCanvasTest, EscapeFromTheModelViewerDependsOnTheModel) {
  Object& keeper = world.activeScene().Create("escape");
  // The type is set before Awaken, so the component starts with it in place.
  keeper.Add<EscapeManager>().type = 3;
  keeper.Awaken();
  Global::ModelName = "Globe";
  PressBack();
  EXPECT_EQ(Dialog().content->text, "确认关闭并返回 ？");
  Tap(Dialog().BtnOK->object());
  // Gives the loader frames in which to change the scene and take its overlay down.
  Run(0.2f);
  EXPECT_EQ(world.activeScene().name(), "ExploreMenu");
  EXPECT_FALSE(OverlayShown());  // the loader closed it once the scene was active

  Global::ModelName = "SolarSystem";
  // The active scene is a different one now, so it gets an escape component of its own.
  Object& again = world.activeScene().Create("escape");
  again.Add<EscapeManager>().type = 3;
  again.Awaken();
  PressBack();
  EXPECT_EQ(Dialog().content->text, "确认关闭并返回首页？");
}

// The match value set before the component wakes, and the one expected afterwards.
struct ScreenCase {
  Vec2 size;
  float before, after;
};

TEST_F(TipsCanvasTest, CanvasMatchFollowsTheScreensShape) {
  // A ratio of 2.0 sets the match to 1 and 1.33 sets it to 0, each starting from the opposite
  // value so that the change shows. 1.6 leaves the match alone, which takes two cases to prove.
  for (const ScreenCase& c : {ScreenCase{{2000, 1000}, 0, 1}, ScreenCase{{1600, 1200}, 1, 0},
                              ScreenCase{{1600, 1000}, 1, 1}, ScreenCase{{1600, 1000}, 0, 0}}) {
    world.SetScreenSize(c.size);
    Global::canvasMatch = c.before;
    Object& object = world.activeScene().Create("match");
    object.Add<CanvasMatchStart>();
    object.Awaken();
    EXPECT_EQ(Global::canvasMatch, c.after) << c.size.x << "x" << c.size.y;
  }
}

TEST_F(TipsCanvasTest, CameraMatchWidensNarrowScreensOnly) {
  // At 4:3 the 40 degree view widens to about 50.01; at 2:1 it stays at 40.
  for (auto [size, factor] : {std::pair{Vec2(1600, 1200), 1.25037f}, {Vec2(2000, 1000), 1.f}}) {
    world.SetScreenSize(size);
    Object& object = world.activeScene().Create("camera");
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = 40;
    object.Add<CameraMatch>();
    object.Awaken();
    world.Step(0.02f);
    EXPECT_NEAR(camera.fieldOfView, 40 * factor, 0.01f);
  }
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

TEST(ScreenMatchTest, AResizedWindowMatchesAgain) {
  World world;
  world.SetScreenSize({1920, 1080});
  Global::canvasMatch = 0;
  Object& object = world.activeScene().Create("view");
  object.MakeRect();
  Canvas& canvas = object.Add<Canvas>();
  object.Add<CanvasMatch>();
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = 40;
  object.Add<CameraMatch>();
  object.Awaken();
  world.Step(0.02f);
  // At 16:9 the match is 0, so the 1 below can only come from the resize.
  EXPECT_EQ(canvas.matchWidthOrHeight, 0);

  // No step follows the size changes from here on: the match must be up to date as soon as
  // SetScreenSize returns.
  world.SetScreenSize({2400, 1080});  // 20:9: follow the height
  EXPECT_EQ(canvas.matchWidthOrHeight, 1);
  world.SetScreenSize({1600, 1200});  // 4:3: follow the width, widen the view
  EXPECT_EQ(canvas.matchWidthOrHeight, 0);
  EXPECT_NEAR(camera.fieldOfView, 40 * 1.25037f, 0.01f);
  world.SetScreenSize({2400, 1080});  // and back, from the scene's own field of view
  EXPECT_FLOAT_EQ(camera.fieldOfView, 40);
}

}  // namespace
}  // namespace geo
