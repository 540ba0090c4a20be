// The latitude/longitude-net and the contour-line lessons as the globe loads them in the model
// viewer: their operations through their buttons and taps, their animations to the end, and
// left in mid-lesson.

#include <gtest/gtest.h>

#include <cmath>

#include "../host/model_viewer.h"
#include "models/contour_lesson/contour_lesson.h"
#include "models/globe/globe_controls.h"
#include "models/host/scene_ambient.h"
#include "models/latlon_lesson/net_lesson.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/clock.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

// Drives the two globe lessons through a model viewer and checks what a pupil would see and hear.
// Apart from the coordinate-text test, each test builds a fresh viewer, opens a lesson by its
// prefab name, then alternates taps with waits before it reads the lesson's state. The lesson
// component can be looked up only after the module is open, as loading puts it in the world. Tests
// that end or leave a lesson finish with one shared check that clock, sound, buttons and camera
// are free again, because the host lives on after the lesson.
struct Lessons : testing::ModelViewer {
  void Open(const std::string& module) {
    Globe_MainControl::instance->LoadTargetModularResource("Prefabs/Globe/" + module);
    Wait(0.2f);
  }
  // A missing name is recorded as a failure without stopping the test. The model manager's object
  // stands in for it, so that the caller still gets a valid reference and the later checks run.
  Object& Find(const std::string& name) {
    Object* found = world.FindObject(name);
    if (!found) ADD_FAILURE() << name << " is not shown";
    return found ? *found : *world.FindObject("ModelManager");
  }
  void TapNamed(const std::string& name) { Tap(Find(name)); }
  bool Shown(const Handle<Object>& object) { return object && object->activeInHierarchy(); }
  // Nothing of the lesson stays with the host: no pause, voice or lesson controls, and a camera
  // that turns.
  void ExpectHostFree() {
    // These are all non-fatal checks, so one run lists everything a lesson left behind and not
    // just the first leftover.
    EXPECT_FLOAT_EQ(world.clock().scale(), 1);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FALSE(controls().button_Pause->object().activeSelf());
    EXPECT_FALSE(controls().skipBtn->object().activeSelf());
    EXPECT_FALSE(controls().button_Back->object().activeSelf());  // the globe has no planet
    EXPECT_FALSE(host().myAudio->IsPlaying());
    EXPECT_TRUE(camera().canControl);
  }
};

Color CityColour(Object& city) { return city.Get<MeshRenderer>()->material->color(); }
// The answer is hidden by scaling it to 0, so its scale and not its active flag tells whether it
// can be seen.
float AnswerScale(Object& city) { return CityAnswer(city)->transform().localScale().x; }

// Covers the text's rules: latitude comes before longitude, minutes take two digits (0°08′), and
// an exact 0 or a rounded 180° is written without hemisphere or minutes.
TEST(NetLesson, CoordinatesReadAsAPupilWritesThem) {
  struct Case {
    LonLat place;
    const char* text;
  };
  // Places are given longitude first, the reverse of the text. The divisor is 60.f because 23 / 60
  // in integers would be 0. In the wrapped case 190 - 360 = -170, hence 170° west; in the carrying
  // case 59.999 minutes round to 60, which turns 40° into 41°00′.
  const Case cases[] = {
      {{116 + 23 / 60.f, 39 + 54 / 60.f}, "北纬39°54′ 东经116°23′"},
      {{-(8 / 60.f), 51.5f}, "北纬51°30′ 西经0°08′"},
      {{151 + 13 / 60.f, -(33 + 52 / 60.f)}, "南纬33°52′ 东经151°13′"},
      {{0, 0}, "纬度0° 经度0°"},
      {{-179.999f, 10}, "北纬10°00′ 经度180°"},             // rounds onto the 180° meridian
      {{190, -0.5f}, "南纬0°30′ 西经170°00′"},              // past 180° E is west
      {{-74, 40 + 59.999f / 60}, "北纬41°00′ 西经74°00′"},  // minutes round up into a degree
  };
  for (const Case& c : cases) EXPECT_EQ(CoordinatesText(c.place), c.text);
}

TEST(NetLesson, PickingAnsweringAndResettingCities) {
  Lessons viewer;
  viewer.Open("Earth_JingWeiWangLesson");
  auto* lesson = viewer.world.FindFirst<Gavo_JingWeiWangControl>();
  ASSERT_NE(lesson, nullptr);
  Object& beijing = viewer.Find("BeiJing");
  Object& london = viewer.Find("LunDun");
  // Answers with nothing picked change nothing.
  viewer.TapNamed("btn_ShowAnswer");
  // Long enough for a change that eases in to show itself, so the unchanged colour and scale below
  // mean that nothing was started.
  viewer.Wait(0.6f);
  EXPECT_EQ(CityColour(beijing), Gavo_JingWeiWangControl::kYellow);
  EXPECT_FLOAT_EQ(AnswerScale(beijing), 0);

  // Beijing faces the camera at the start: a tap on its marker picks it.
  const Vec3 at = Camera::main()->WorldToScreenPoint(beijing.transform().position());
  // The pointer is moved there first, then pressed and released on the same pixel, so the gesture
  // holds no drag that could turn the globe.
  viewer.Mouse(WindowEvent::Type::MouseMove, {at.x, at.y});
  viewer.Mouse(WindowEvent::Type::MouseDown, {at.x, at.y});
  viewer.Mouse(WindowEvent::Type::MouseUp, {at.x, at.y});
  viewer.Wait(0.6f);
  ASSERT_TRUE(lesson->city_dic.contains("BeiJing"));
  EXPECT_NEAR(beijing.transform().localScale().x, Gavo_JingWeiWangControl::kPickedScale, 1e-4f);
  // London is about 105° of longitude from the middle of the starting view, so it is picked by a
  // direct call and not by a tap that would have to hit its marker.
  lesson->PickCity(london);
  viewer.TapNamed("btn_ShowAnswer");
  viewer.Wait(0.6f);
  EXPECT_EQ(CityColour(beijing), Gavo_JingWeiWangControl::kRed);
  EXPECT_NEAR(AnswerScale(beijing), Gavo_JingWeiWangControl::kAnswerScale, 1e-3f);
  EXPECT_NEAR(AnswerScale(london), Gavo_JingWeiWangControl::kAnswerScale, 1e-3f);

  // Picked again: put back, its answer with it.
  lesson->PickCity(london);
  // PickCity toggles: the second call for London removes it from the dictionary and eases its
  // size, colour and answer back. Beijing stays picked, which gives the reset below something to
  // clear.
  viewer.Wait(0.6f);
  EXPECT_FALSE(lesson->city_dic.contains("LunDun"));
  EXPECT_NEAR(london.transform().localScale().x, Gavo_JingWeiWangControl::kCityScale, 1e-4f);
  EXPECT_EQ(CityColour(london), Gavo_JingWeiWangControl::kYellow);
  EXPECT_NEAR(AnswerScale(london), 0, 1e-4f);

  // A reset puts every answer away.
  viewer.TapNamed("btn_Reset");
  // There is no wait after the reset tap, so the reset must set these values at once; easing them
  // back as an unpick does would fail here.
  EXPECT_TRUE(lesson->city_dic.empty());
  EXPECT_FLOAT_EQ(AnswerScale(beijing), 0);
  EXPECT_EQ(CityColour(beijing), Gavo_JingWeiWangControl::kYellow);
  EXPECT_FLOAT_EQ(beijing.transform().localScale().x, Gavo_JingWeiWangControl::kCityScale);
}

TEST(NetLesson, MeridiansHemispheresAndTheReadoutToggle) {
  Lessons viewer;
  viewer.Open("Earth_JingWeiWangLesson");
  auto* lesson = viewer.world.FindFirst<Gavo_JingWeiWangControl>();
  viewer.TapNamed("btn_JingXian");
  EXPECT_EQ(lesson->E_jingxian->color(), lesson->E_jingxian_color);
  EXPECT_EQ(lesson->W_jingxian->color(), lesson->W_jingxian_color);
  // Without this, the two checks above could pass with both halves of the net in one colour.
  EXPECT_NE(lesson->E_jingxian_color, lesson->W_jingxian_color);
  EXPECT_TRUE(viewer.Shown(lesson->jingwei_zi));
  viewer.TapNamed("btn_JingXian");
  EXPECT_EQ(lesson->E_jingxian->color(), Gavo_JingWeiWangControl::kLightBlue);
  EXPECT_FALSE(viewer.Shown(lesson->jingwei_zi));

  viewer.TapNamed("btn_BanQiu");
  EXPECT_TRUE(viewer.Shown(lesson->banqiu));
  EXPECT_FALSE(viewer.Shown(lesson->earthModel));
  viewer.TapNamed("btn_BanQiu");
  EXPECT_FALSE(viewer.Shown(lesson->banqiu));
  EXPECT_TRUE(viewer.Shown(lesson->earthModel));

  // The readout gives the place under the middle of the view: the globe starts turned to 105° E.
  viewer.TapNamed("btn_JingWeiDu");
  viewer.Wait(0.1f);
  auto* readout = lesson->jingweidu->Get<NetReadout>();
  // The place is compared only when the readout reports that it is on the globe, so this check
  // ends the test if it fails.
  ASSERT_TRUE(readout->onGlobe);
  EXPECT_NEAR(readout->place.lon, 105, 3);
  EXPECT_GT(readout->place.lat, 0) << "the camera looks a little from the north";
  // The text is rebuilt from the readout's own place, so this holds whatever the exact coordinates
  // are; the format itself is covered by the first test.
  EXPECT_EQ(readout->text->text, CoordinatesText(readout->place));
  viewer.TapNamed("btn_JingWeiDu");
  EXPECT_FALSE(viewer.Shown(lesson->jingweidu));
}

TEST(NetLesson, TheAnimationSkipsItsIntroRunsToItsEndAndGivesTheHostBack) {
  Lessons viewer;
  viewer.Open("Earth_JingWeiWangLesson");
  auto* lesson = viewer.world.FindFirst<Gavo_JingWeiWangControl>();
  // Gives the dictionary an entry before the animation starts. Otherwise finding it empty at the
  // end would not show that the lesson had started afresh.
  lesson->PickCity(viewer.Find("BeiJing"));
  viewer.TapNamed("btn_NetAnimation");
  EXPECT_TRUE(viewer.Shown(lesson->qianyanAni));
  EXPECT_FALSE(viewer.Shown(lesson->upRightUI));
  // The earth is hidden through its parent, so the check reads the parent's own flag; the earth
  // model's own flag need not change.
  EXPECT_FALSE(lesson->earthModel->parent()->activeSelf());
  EXPECT_TRUE(viewer.controls().button_Pause->object().activeSelf());
  viewer.Tap(viewer.controls().skipBtn->object());
  EXPECT_FALSE(viewer.Shown(lesson->qianyanAni));
  ASSERT_TRUE(viewer.Shown(lesson->jingweixianAnimationObj));
  EXPECT_FLOAT_EQ(SceneAmbient(viewer.world).ambientIntensity, 2);
  // Paused, it holds; played, it runs on to its end.
  viewer.Tap(viewer.controls().button_Pause->object());
  // The animator's position is compared before and after a second of frames, which shows that the
  // pause holds the animation itself and not just its sound.
  const float held = lesson->netAnimator->GetCurrentStateInfo(0).normalizedTime;
  viewer.Wait(1);
  EXPECT_FLOAT_EQ(lesson->netAnimator->GetCurrentStateInfo(0).normalizedTime, held);
  viewer.Tap(viewer.controls().button_Pause->object());
  // Generous time for the rest of the animation. Its end must bring back the lesson's buttons and
  // globe without another tap.
  viewer.Wait(80);
  EXPECT_FALSE(viewer.Shown(lesson->jingweixianAnimationObj));
  EXPECT_TRUE(viewer.Shown(lesson->upRightUI));
  EXPECT_TRUE(lesson->earthModel->parent()->activeSelf());
  EXPECT_TRUE(lesson->city_dic.empty()) << "the lesson starts afresh";
  viewer.ExpectHostFree();
}

TEST(NetLesson, EndedOrLeftWhilePausedLeavesNothingBehind) {
  for (const bool by_button : {true, false}) {
    SCOPED_TRACE(by_button ? "its own end button" : "another module");
    // Built anew for each way out, so that leftovers of one cannot hide or cause a failure in the
    // other.
    Lessons viewer;
    viewer.Open("Earth_JingWeiWangLesson");
    viewer.TapNamed("btn_NetAnimation");
    viewer.Wait(2);
    viewer.Tap(viewer.controls().button_Pause->object());
    // Proves that the pause took hold; otherwise the later check that sound is not paused would
    // pass without testing anything.
    ASSERT_TRUE(AudioListener::pause());
    if (by_button) {
      viewer.TapNamed("btn_EndLesson");
    } else {
      viewer.Open("Earth_Normal");
    }
    viewer.Wait(0.1f);
    viewer.ExpectHostFree();
  }
}

TEST(ContourLesson, OpensAfterFourSecondsWithTheMountainAloneAndSwitchesLayers) {
  Lessons viewer;
  viewer.Open("Earth_DengGaoXian");
  auto* lesson = viewer.world.FindFirst<Gavo_denggaoxian>();
  ASSERT_NE(lesson, nullptr);
  EXPECT_FALSE(viewer.Shown(lesson->shanmaiAR));
  EXPECT_TRUE(lesson->kaichangAni->object().activeInHierarchy());
  // Opening already took 0.2 s, so this reaches 3.8 s, just short of the four seconds. The next
  // 0.4 s pass them, at 4.2 s.
  viewer.Wait(3.6f);
  EXPECT_FALSE(viewer.Shown(lesson->shanmaiAR));
  viewer.Wait(0.4f);
  ASSERT_TRUE(viewer.Shown(lesson->shanmaiAR));
  EXPECT_FALSE(lesson->kaichangAni->object().activeInHierarchy());
  // Fatal, because the loop uses one index for the layers, their button texts and both lists of
  // names.
  ASSERT_EQ(lesson->shanmai.size(), 4u);
  for (size_t i = 0; i < lesson->shanmai.size(); ++i) {
    EXPECT_EQ(lesson->shanmai[i]->activeSelf(), i == 0) << i;
    // A button names what the next tap will do: the closing name while its layer is shown, the
    // opening name while it is hidden.
    EXPECT_EQ(lesson->texts[i]->text, i == 0 ? lesson->nameClose[i] : lesson->nameOpen[i]) << i;
  }
  EXPECT_FALSE(viewer.Shown(lesson->shanmaiPart));

  // The contour lines: red when shown, flashing to white; shown again, red again.
  viewer.TapNamed("btn_denggaoxian");
  ASSERT_TRUE(lesson->shanmai[1]->activeSelf());
  EXPECT_EQ(lesson->texts[1]->text, lesson->nameClose[1]);
  LineRenderer& line = *lesson->shanmai[1]->child(0).Get<LineRenderer>();
  // Red is judged with some room in green, since the flash towards white has already moved on by
  // the time the tap returns.
  const auto red = [&] { return line.colors().front().r == 1 && line.colors().front().g < 0.1f; };
  EXPECT_TRUE(red()) << "red as it shows (a frame of its flash has passed)";
  viewer.Wait(0.98f);
  EXPECT_GT(line.colors().front().g, 0.9f) << "white after a second";
  viewer.TapNamed("btn_denggaoxian");
  EXPECT_FALSE(lesson->shanmai[1]->activeSelf());
  EXPECT_EQ(lesson->texts[1]->text, lesson->nameOpen[1]);
  viewer.TapNamed("btn_denggaoxian");
  EXPECT_TRUE(red()) << "each showing flashes again";
  viewer.TapNamed("btn_shanti");
  // Each layer switches by itself: hiding the mountain body leaves the contour lines shown.
  EXPECT_FALSE(lesson->shanmai[0]->activeSelf());
  EXPECT_EQ(lesson->texts[0]->text, lesson->nameOpen[0]);

  // Every contour line of the layer lies on the surface's height of its points.
  for (Object* drawn : lesson->shanmai[1]->children()) {
    // Each line object is named by its height in metres, and the name is read back as a number.
    const float metres = std::stof(drawn->name);
    for (const Vec3 p : drawn->Get<LineRenderer>()->points()) {
      // One unit of y stands for 2600 m, with a constant lift of 0.008: a 1300 m line must lie at
      // 0.5 + 0.008 = 0.508.
      ASSERT_NEAR(p.y, (metres) / 2600 + 0.008f, 1e-4f);
    }
  }
}

TEST(ContourLesson, APartFlashesWhileItsWordsAreSpokenThenHides) {
  Lessons viewer;
  viewer.Open("Earth_DengGaoXian");
  // With the 0.2 s of opening this is 4.3 s, past the opening animation, so the lesson's buttons
  // are there to tap.
  viewer.Wait(4.1f);
  auto* lesson = viewer.world.FindFirst<Gavo_denggaoxian>();
  viewer.TapNamed("btn_ShanMaiPart");
  ASSERT_TRUE(viewer.Shown(lesson->shanmaiPart));
  Object& summit = *lesson->shanmaiPart->Find("summit");
  Object& ridge = *lesson->shanmaiPart->Find("ridge");
  auto* flash = ridge.Get<Gavo_MountainPartControl>();
  // A voice of 2.5 s: orange comes and goes twice, then the part hides.
  std::vector<float> silence(static_cast<size_t>(AudioClip::kRate * 2.5), 0.f);
  // Set before the tap, because the length of the clip decides how long the part flashes.
  flash->clip = AudioClip::FromSamples(silence, 1, "ridge");
  viewer.TapNamed("btn_summit");
  EXPECT_TRUE(summit.activeSelf());
  viewer.TapNamed("btn_ridge");
  EXPECT_FALSE(summit.activeSelf()) << "one part at a time";
  ASSERT_TRUE(ridge.activeSelf());
  EXPECT_EQ(flash->closeColor, (Color{1, 111.f / 255, 0, 0}));
  // Both colours share the same orange and differ only in alpha, so the flash fades the part in
  // and out without changing its hue.
  EXPECT_EQ(flash->openColor, (Color{1, 111.f / 255, 0, 1}));
  EXPECT_EQ(viewer.host().myAudio->clip, flash->clip);
  viewer.Wait(0.98f);
  EXPECT_GT(flash->material->color().a, 0.9f);
  viewer.Wait(0.98f);
  EXPECT_LT(flash->material->color().a, 0.1f);
  EXPECT_TRUE(ridge.activeSelf());
  // The flash runs in whole seconds of the voice: 2.5 s give two one-second fades, in and then
  // out. The part is therefore gone at about 2.06 s, before the voice would have ended.
  viewer.Wait(0.1f);
  EXPECT_FALSE(ridge.activeSelf());
  // The material is left transparent, ready for the next showing to fade in from nothing.
  EXPECT_EQ(flash->material->color(), flash->closeColor);

  // Under a second of voice: no flash at all, the part hides at once.
  std::vector<float> short_voice(static_cast<size_t>(AudioClip::kRate * 0.9), 0.f);
  flash->clip = AudioClip::FromSamples(short_voice, 1, "short");
  viewer.TapNamed("btn_ridge");
  // A voice of 0.9 s holds no whole second, so there are no fades to wait for and a single frame
  // is enough.
  viewer.Frame();
  EXPECT_FALSE(ridge.activeSelf());
}

TEST(ContourLesson, TheFormationAnimationRunsToItsEndOrIsLeftWhilePaused) {
  Lessons viewer;
  viewer.Open("Earth_DengGaoXian");
  viewer.Wait(4.1f);
  auto* lesson = viewer.world.FindFirst<Gavo_denggaoxian>();
  viewer.TapNamed("btn_ShanMaiAni");
  ASSERT_TRUE(viewer.Shown(lesson->shanmaiAni));
  EXPECT_FALSE(viewer.Shown(lesson->shanmaiAR));
  EXPECT_FALSE(viewer.Shown(lesson->arUpRightUi));
  EXPECT_TRUE(viewer.Shown(lesson->backArBtn));
  EXPECT_TRUE(viewer.controls().button_Pause->object().activeSelf());
  // The lines appear as the plane climbs: none at first, all by the end of the slicing.
  Object& forming = *lesson->shanmaiAni->Find("formingLines");
  viewer.Wait(1);
  int shown = 0;
  for (Object* line : forming.children()) shown += line->activeSelf();
  EXPECT_EQ(shown, 0);
  // Brings the animation to about 18 s, after the slicing; the count starts again from 0 because
  // it is taken over all lines anew.
  viewer.Wait(17);
  shown = 0;
  for (Object* line : forming.children()) shown += line->activeSelf();
  EXPECT_EQ(shown, forming.childCount());
  // About 64 s in all since the button, past the end, where the lesson must return to its mountain
  // view by itself.
  viewer.Wait(46);
  EXPECT_FALSE(viewer.Shown(lesson->shanmaiAni));
  EXPECT_TRUE(viewer.Shown(lesson->shanmaiAR));
  EXPECT_TRUE(viewer.Shown(lesson->arUpRightUi));
  EXPECT_FALSE(viewer.Shown(lesson->backArBtn));
  viewer.ExpectHostFree();

  // Again, paused, then left for another module: the camera's view and the host come back.
  const Vec3 lesson_view = viewer.camera().cameraAngle;
  viewer.TapNamed("btn_ShanMaiAni");
  viewer.Wait(3);
  viewer.Tap(viewer.controls().button_Pause->object());
  // Makes sure the module is really left in the paused state, which is the case this half is
  // about.
  ASSERT_TRUE(AudioListener::pause());
  viewer.Open("Earth_Normal");
  viewer.ExpectHostFree();
  // Checks only that the lesson's camera angle is gone, not which angle the next module uses.
  EXPECT_NE(viewer.camera().cameraAngle, lesson_view);
}

}  // namespace
}  // namespace geo
