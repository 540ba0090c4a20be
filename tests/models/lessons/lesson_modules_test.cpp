// The two lessons as the globe loads them in the model viewer: played, tapped and dragged
// through the window's events, checked against the sky they show, and left in mid-lesson.

#include <gtest/gtest.h>

#include <cmath>

#include "../host/model_viewer.h"
#include "models/globe/globe_controls.h"
#include "models/host/scene_ambient.h"
#include "models/lessons/earth_move_control.h"
#include "models/lessons/lesson_scenery.h"
#include "models/lessons/lesson_widgets.h"
#include "models/lessons/revolution_lesson.h"
#include "models/lessons/rotation_lesson.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/clock.h"
#include "platform/scene/camera.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

struct Lessons : testing::ModelViewer {
  void Open(const std::string& module) {
    Globe_MainControl::instance->LoadTargetModularResource("Prefabs/Globe/" + module);
    Wait(0.2f);
  }
  Object& Find(const std::string& name) {
    Object* found = world.FindObject(name);
    if (!found) ADD_FAILURE() << name << " is not shown";
    return found ? *found : *world.FindObject("ModelManager");
  }
  void TapNamed(const std::string& name) { Tap(Find(name)); }
  bool Shown(const Handle<Object>& object) { return object && object->activeInHierarchy(); }
  // A press and a release on the screen's pixel.
  void Press(Vec2 at) {
    Mouse(WindowEvent::Type::MouseMove, at);
    Mouse(WindowEvent::Type::MouseDown, at);
  }
  Vec2 OnScreen(const Object& object) {
    const Vec3 at = Camera::main()->WorldToScreenPoint(object.transform().position());
    return {at.x, at.y};
  }
  // Nothing of the lesson stays with the host: no pause, no voice, no lesson controls, a camera
  // that turns.
  void ExpectHostFree() {
    EXPECT_FLOAT_EQ(world.clock().scale(), 1);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FALSE(controls().button_Pause->object().activeSelf());
    EXPECT_FALSE(controls().skipBtn->object().activeSelf());
    EXPECT_FALSE(controls().button_Back->object().activeSelf());  // the globe has no planet
    EXPECT_TRUE(controls().button_Close->object().activeSelf());
    EXPECT_FALSE(host().myAudio->IsPlaying());
    EXPECT_TRUE(camera().canControl);
  }
};

// The hour a clock's text shows, with its minutes.
float Hours(const std::string& clock) {
  return std::stoi(clock.substr(0, 2)) + std::stoi(clock.substr(3, 2)) / 60.f;
}

TEST(RotationLesson, ItsClocksAgreeWithTheDaylightAsTheEarthTurnsEastward) {
  Lessons viewer;
  viewer.Open("Earth_ZiZhuan");
  auto* lesson = viewer.world.FindFirst<Gavo_ZiZhuanControl>();
  ASSERT_NE(lesson, nullptr);
  viewer.TapNamed("btn_Play");
  EXPECT_TRUE(viewer.Shown(lesson->qianyanAni));
  EXPECT_TRUE(viewer.controls().button_Pause->object().activeSelf());
  EXPECT_TRUE(viewer.controls().skipBtn->object().activeSelf());
  EXPECT_FALSE(viewer.Shown(lesson->arUpRightUi));
  viewer.Tap(viewer.controls().skipBtn->object());
  EXPECT_FALSE(viewer.Shown(lesson->qianyanAni));
  ASSERT_TRUE(viewer.Shown(lesson->zizhuanAni));
  EXPECT_FALSE(viewer.controls().skipBtn->object().activeSelf());

  // Over two turns, every clock says day exactly where the sun is up: east of the dawn line
  // first, as a turn to the east brings it.
  int checked = 0;
  float beijing = Hours(viewer.Find("北京").child(0).Get<Text>()->text);
  for (int sample = 0; sample < 56; ++sample) {
    viewer.Wait(0.5f);
    // Time runs forwards: half a second of a 14 s day is about 51 minutes.
    const float now = Hours(viewer.Find("北京").child(0).Get<Text>()->text);
    EXPECT_NEAR(std::fmod(now - beijing + 24, 24.f), 24.f * 0.5f / 14, 0.05f) << sample;
    beijing = now;
    for (const char* city : {"北京", "东京", "悉尼", "莫斯科", "伦敦", "纽约"}) {
      Object& card = viewer.Find(city);
      const float hours = Hours(card.child(0).Get<Text>()->text);
      const std::string state = card.Find("state")->Get<Text>()->text;
      // Zone time differs from sun time by up to half an hour here; the dawn line is soft.
      if (hours > 6.75f && hours < 17.25f) {
        EXPECT_EQ(state, "白天") << city << " at " << hours;
        ++checked;
      } else if (hours > 18.75f || hours < 5.25f) {
        EXPECT_EQ(state, "黑夜") << city << " at " << hours;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 200);
  // The top line follows the chosen clock.
  EXPECT_EQ(lesson->topTextTime->text, viewer.Find("北京").child(0).Get<Text>()->text);
  // The lesson ends by itself after its 42 s and gives the host back.
  viewer.Wait(15);
  EXPECT_FALSE(viewer.Shown(lesson->zizhuanAni));
  EXPECT_TRUE(viewer.Shown(lesson->arUpRightUi));
  viewer.ExpectHostFree();
}

TEST(RotationLesson, ATapEnlargesAClockOnceAndAnotherTapMovesTheEnlargement) {
  Lessons viewer;
  viewer.Open("Earth_ZiZhuan");
  auto* lesson = viewer.world.FindFirst<Gavo_ZiZhuanControl>();
  lesson->OpenAnimation();
  viewer.Tap(viewer.controls().skipBtn->object());
  Object& beijing = viewer.Find("北京");
  Object& tokyo = viewer.Find("东京");
  viewer.Tap(beijing);
  viewer.Wait(0.6f);
  EXPECT_NEAR(beijing.transform().localScale().x, 1.5f, 1e-3f);
  viewer.Tap(beijing);
  viewer.Wait(0.6f);
  EXPECT_NEAR(beijing.transform().localScale().x, 1.5f, 1e-3f);  // the enlarged one stays
  viewer.Tap(tokyo);
  viewer.Wait(0.6f);
  EXPECT_NEAR(beijing.transform().localScale().x, 1, 1e-3f);
  EXPECT_NEAR(tokyo.transform().localScale().x, 1.5f, 1e-3f);
  EXPECT_EQ(lesson->topText->text, "东京");
  EXPECT_EQ(lesson->topTextTime->text, tokyo.child(0).Get<Text>()->text);
}

TEST(RotationLesson, SwitchingModuleWhilePausedLeavesNothingBehind) {
  Lessons viewer;
  viewer.Open("Earth_ZiZhuan");
  viewer.TapNamed("btn_Play");
  viewer.Wait(1);
  viewer.Tap(viewer.controls().button_Pause->object());
  EXPECT_FLOAT_EQ(viewer.world.clock().scale(), 0);
  EXPECT_TRUE(AudioListener::pause());
  viewer.Open("Earth_Normal");
  viewer.ExpectHostFree();
  // The plain earth's own light (1) stands; the lesson's closing does not overwrite it.
  EXPECT_FLOAT_EQ(SceneAmbient(viewer.world).ambientIntensity, 1);
}

TEST(RevolutionLesson, TheAxisKeepsItsDirectionAndTheSunStandsOverTheTropicsAtTheSolstices) {
  Lessons viewer;
  viewer.Open("Earth_GongZhuan");
  auto* lesson = viewer.world.FindFirst<Gavo_GongZhuanControl>();
  ASSERT_NE(lesson, nullptr);
  // The idle view: the earth goes round, its lines hidden.
  const float before = lesson->rotateObj->transform().localEulerAngles().y;
  viewer.Wait(0.5f);
  EXPECT_GT(std::fmod(before - lesson->rotateObj->transform().localEulerAngles().y + 360, 360.f),
            30);
  EXPECT_FALSE(viewer.Shown(lesson->diZhou));

  viewer.TapNamed("btn_Siji");
  viewer.Wait(1.1f);
  EXPECT_TRUE(viewer.Shown(lesson->diZhou));
  EXPECT_TRUE(lesson->earthMove->enabled());
  auto* point = lesson->jieqiObj->GetInChildren<DirectPoint>();
  ASSERT_NE(point, nullptr);
  struct Season {
    float yaw, latitude;
  } seasons[] = {{270, 0}, {180, 23.44f}, {90, 0}, {0, -23.44f}};
  Vec3 axis0{0, 0, 0};
  for (const Season& season : seasons) {
    lesson->rotateObj->transform().SetLocalEulerAngles({0, season.yaw, 0});
    viewer.Frame();
    EXPECT_NEAR(point->Measure(), season.latitude, 0.05f) << season.yaw;
    const Vec3 axis = point->transform().up();
    if (season.yaw == 270) axis0 = axis;
    EXPECT_NEAR(glm::dot(axis, axis0), 1, 1e-4f) << season.yaw;
  }
}

TEST(RevolutionLesson, DraggingTheEarthMovesItOnAndHoldsTheCameraOnlyWhileHeld) {
  Lessons viewer;
  viewer.Open("Earth_GongZhuan");
  auto* lesson = viewer.world.FindFirst<Gavo_GongZhuanControl>();
  lesson->SijiBtnClick();
  viewer.Wait(1.5f);  // the camera has come round to the chart's view
  const Vec2 from = viewer.OnScreen(lesson->earthMove->object());
  const float yaw = lesson->rotateObj->transform().localEulerAngles().y;
  viewer.Press(from);
  EXPECT_TRUE(lesson->earthMove->onDrag);
  EXPECT_FALSE(viewer.camera().canControl);
  // Along the orbit's front, towards the viewer's left: forwards or backwards, it goes on.
  for (int i = 0; i < 30; ++i)
    viewer.Mouse(WindowEvent::Type::MouseMove, from + Vec2(-6 * i, -3 * i));
  viewer.Mouse(WindowEvent::Type::MouseUp, from + Vec2(-180, -90));
  const float moved =
      std::fmod(yaw - lesson->rotateObj->transform().localEulerAngles().y + 360, 360.f);
  EXPECT_GT(moved, 1);
  EXPECT_LT(moved, 180);
  EXPECT_TRUE(viewer.camera().canControl);
  // The chart's marker follows the earth.
  const float angle =
      Gavo_EarthMoveControl::ChartAngle(lesson->rotateObj->transform().localEulerAngles().y);
  EXPECT_NEAR(lesson->moveObj->rect()->anchoredPosition.x / lesson->earthMove->chartUnit,
              angle * 17 / 360, 0.3f);

  // Held when the module goes, the camera is let go.
  viewer.Press(viewer.OnScreen(lesson->earthMove->object()));
  ASSERT_FALSE(viewer.camera().canControl);
  viewer.Open("Earth_Normal");
  EXPECT_TRUE(viewer.camera().canControl);
}

TEST(RevolutionLesson, ACityShowsItsDialAndTapsWaitUntilItHasBeenRead) {
  Lessons viewer;
  viewer.Open("Earth_GongZhuan");
  auto* lesson = viewer.world.FindFirst<Gavo_GongZhuanControl>();
  viewer.TapNamed("btn_JiZhou");
  viewer.Wait(1.1f);
  ASSERT_TRUE(viewer.Shown(lesson->zhouYeObj));
  viewer.TapNamed("春分·秋分");
  viewer.Wait(1.1f);
  Object* helsinki = viewer.world.FindObject("Helsinki");
  Object* beijing = viewer.world.FindObject("BeiJing");
  ASSERT_TRUE(helsinki && beijing);
  lesson->ShowCityTime(*helsinki);
  viewer.Wait(0.5f);
  lesson->ShowCityTime(*beijing);  // during the scale-in: ignored
  viewer.Wait(1.5f);
  lesson->ShowCityTime(*beijing);  // in the 2 s after it: ignored
  viewer.Wait(1.2f);
  EXPECT_EQ(lesson->cityName->text, "赫尔辛基");
  EXPECT_EQ(lesson->dayTime->text, "白天：12h00m");
  EXPECT_EQ(lesson->nightTime->text, "夜晚：12h00m");
  EXPECT_NEAR(lesson->cityTimeImage->fillAmount, 0.5f, 1e-3f);
  EXPECT_NEAR(lesson->dialParent->transform().localScale().x, 1.7f, 1e-3f);

  // Another place of the sun takes the dial away; then Beijing in June.
  viewer.TapNamed("夏至日");
  viewer.Wait(1.1f);
  EXPECT_EQ(lesson->cityName->text, "");
  lesson->ShowCityTime(*beijing);
  viewer.Wait(3.2f);
  EXPECT_EQ(lesson->dayTime->text, "白天：14h51m");
  EXPECT_NEAR(lesson->cityTimeImage->fillAmount, 0.37875f, 1e-3f);
}

TEST(RevolutionLesson, LeavingInMidLessonWhilePausedLeavesNothingBehind) {
  Lessons viewer;
  viewer.Open("Earth_GongZhuan");
  auto* lesson = viewer.world.FindFirst<Gavo_GongZhuanControl>();
  viewer.Wait(1.2f);  // the side panel is out
  viewer.TapNamed("btn_Animation");
  EXPECT_TRUE(viewer.Shown(lesson->qianyanAni));
  EXPECT_TRUE(lesson->UIControler->isAni);
  viewer.Tap(viewer.controls().skipBtn->object());
  EXPECT_TRUE(viewer.Shown(lesson->gongzhuanAni));
  viewer.Wait(2);
  viewer.Tap(viewer.controls().button_Pause->object());
  EXPECT_FLOAT_EQ(viewer.world.clock().scale(), 0);
  viewer.Open("Earth_ZiZhuan");
  viewer.ExpectHostFree();
}

TEST(RevolutionLesson, TheYearEndsByItselfAndBringsThePanelBack) {
  Lessons viewer;
  viewer.Open("Earth_GongZhuan");
  auto* lesson = viewer.world.FindFirst<Gavo_GongZhuanControl>();
  viewer.Wait(1.2f);
  viewer.TapNamed("btn_Animation");
  viewer.Wait(14 + 48 + 1);
  EXPECT_FALSE(viewer.Shown(lesson->gongzhuanAni));
  EXPECT_FALSE(lesson->UIControler->isAni);
  EXPECT_TRUE(lesson->UIControler->rightPanel->activeSelf());
  EXPECT_TRUE(viewer.Shown(lesson->jieqiObj));
  viewer.ExpectHostFree();
}

}  // namespace
}  // namespace geo
