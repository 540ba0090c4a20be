// The lessons' small parts, each on a world of its own: the clocks, the day counter, the dials,
// the side panel and the script reader.

#include <gtest/gtest.h>

#include <cmath>

#include "models/lessons/earth_move_control.h"
#include "models/lessons/lesson_clocks.h"
#include "models/lessons/lesson_narration.h"
#include "models/lessons/lesson_scenery.h"
#include "models/lessons/lesson_widgets.h"
#include "models/lessons/revolution_lesson.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

// A world with one empty scene, loaded and stepped once before a test creates objects in it. Each
// test builds its own Stage, so clocks and panels set up in one test cannot reach another.
struct Stage {
  Stage() {
    world.RegisterScene("stage", [](Scene&) {});
    world.LoadScene("stage");
    world.Step(1 / 60.f);
  }
  Object& Make(const char* name) { return world.activeScene().Create(name); }
  Text& Label(const char* name) {
    Object& object = Make(name);
    object.MakeRect();
    return object.Add<Text>();
  }
  // Every frame is 1/60 s, so counts read as time: 30 frames are 0.5 s and 65 are a little over
  // one second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1 / 60.f);
  }
  World world;
};

// The sun is drawn flat and turned to the camera, so it stays round wherever it stands; its glow
// goes with its face.
TEST(LessonSun, FacesTheCameraAsItTurnsAndItsGlowFollowsItsFace) {
  Stage stage;
  Object& eye = stage.Make("Main Camera");
  eye.Add<Camera>();
  Object& sun = BuildLessonSun(stage.Make("root"), 0.5f, 0, false);
  // Off to the side on purpose: the check below wants the camera's own rotation, not a rotation
  // that points from the sun at the camera, and the two differ for an object at x = 4.
  sun.transform().SetLocalPosition({4, 0, 0});
  Object* face = sun.Find("face");
  Object* halo = sun.Find("halo");
  ASSERT_TRUE(face && halo);
  for (const Vec3 turn : {Vec3{0, 0, 0}, Vec3{10, 40, 0}, Vec3{-30, -75, 5}}) {
    eye.transform().SetEulerAngles(turn);
    stage.Frames(1);
    for (Object* part : {face, halo}) {
      const Quat q = part->transform().rotation();
      // A quaternion and its negative are the same rotation, so the dot product may come out as 1
      // or -1; the absolute value accepts both.
      EXPECT_NEAR(std::abs(glm::dot(q, eye.transform().rotation())), 1, 1e-4f);
    }
  }
  auto* disc = face->GetInChildren<MeshRenderer>();
  ASSERT_NE(disc, nullptr);
  // Only the renderer is switched off, while the face object stays active. The halo's whole object
  // must still go inactive, and it is given one frame to do so.
  disc->SetEnabled(false);
  stage.Frames(1);
  EXPECT_FALSE(halo->activeSelf());
  disc->SetEnabled(true);
  stage.Frames(1);
  EXPECT_TRUE(halo->activeSelf());
}

TEST(WorldClocks, ReadAnyCountOfMinutesAsATimeOfDay) {
  // Counts wrap by whole days in both directions: 1800 - 1440 = 360 is 06:00, -30 + 1440 = 1410 is
  // 23:30, and -2881 + 3 * 1440 = 1439 is 23:59. A plain remainder would leave the negative counts
  // negative.
  struct Case {
    long long minutes;
    int hour, minute;
  } cases[] = {
      {1800, 6, 0}, {-30, 23, 30}, {1440 * 3 + 61, 1, 1}, {0, 0, 0}, {-1440 * 2 - 1, 23, 59}};
  for (const Case& c : cases) {
    int hour = -1, minute = -1;
    HourAndMinute(c.minutes, hour, minute);
    EXPECT_EQ(hour, c.hour) << c.minutes;
    EXPECT_EQ(minute, c.minute) << c.minutes;
  }
  EXPECT_EQ(ClockText(6, 5), "06:05");
}

TEST(WorldClocks, EachCityKeepsItsZoneAndTheTurnThroughZeroStaysContinuous) {
  Stage stage;
  Object& earth = stage.Make("earth");
  auto& clocks = earth.Add<Gavo_GongZhuanTimeControl>();
  Text* texts[6];
  // Beijing comes first because its clock is the one set by startHour and startMin; the order of
  // the rest must match the expected texts below, which are shifted by one.
  Handle<Text>* slots[6] = {&clocks.beijing, &clocks.dongjing, &clocks.lundun,
                            &clocks.niuyue,  &clocks.mosike,   &clocks.xini};
  for (int i = 0; i < 6; ++i) *slots[i] = texts[i] = &stage.Label("clock");
  clocks.startHour = 23;
  clocks.startMin = 5;
  stage.Frames(2);
  EXPECT_EQ(texts[0]->text, "23:05");
  // Offsets from Beijing's 23:05 in slot order: +1 h, -8 h, -13 h, -5 h and +2 h. The late start
  // makes Tokyo and Sydney cross midnight, so wrapping is covered too.
  const char* others[] = {"00:05", "15:05", "10:05", "18:05", "01:05"};  // Tokyo, London, NY...
  for (int i = 1; i < 6; ++i) EXPECT_EQ(texts[i]->text, others[i - 1]) << i;

  // Eastward the angle falls, and through 360 -> 0 the minutes go on by four a degree.
  float z = 0, last = clocks.minLast;
  // 200 steps of 3 degrees make 600 degrees, so the angle passes from 0 to 357 twice: on the first
  // step and again on the 121st.
  for (int step = 0; step < 200; ++step) {
    z = std::fmod(z + 360 - 3, 360.f);
    earth.transform().SetLocalEulerAngles({0, 0, z});
    stage.world.Step(0.02f);
    // Three degrees at four minutes each are 12 minutes. The two added days keep the difference
    // positive if the minute count itself wraps between steps.
    EXPECT_NEAR(std::fmod(clocks.min - last + 2 * 1440, 1440.f), 12, 0.05f) << step;
    last = clocks.min;
  }
  int hour = 0, minute = 0;
  // 1385 + 2400 = 3785 minutes, which is 905 past two whole days, so Beijing ends at 15:05.
  HourAndMinute(23 * 60 + 5 + 200 * 12, hour, minute);
  EXPECT_EQ(texts[0]->text, ClockText(hour, minute));
}

TEST(LessonCounters, TheDayCounterStopsAt365AndTheDayClockAfterItsTimeAndRunsAgainWhenShown) {
  Stage stage;
  Object& holder = stage.Make("counters");
  auto& days = holder.Add<Gavo_GongZhuan_DayNumber>();
  // 365 days run in 2 s, so 0.5 s gives 91.25, shown as 91. The clock takes 1 s for a day and runs
  // for 1.5 s in all.
  days.time = 2;
  days.text = &stage.Label("days");
  auto& clock = holder.Add<Gavo_ZiZhuan_DayTime>();
  clock.time = 1;
  clock.timeAll = 1.5f;
  clock.dayTime = 0.25f;  // starts at 06:00
  clock.text = &stage.Label("clock");
  stage.Frames(30);  // 0.5 s: a quarter year; 12 hours on
  EXPECT_EQ(days.text->text, "91");
  EXPECT_EQ(clock.text->text.substr(0, 2), "17");  // the frame steps of 1/60 s stop short of 18
  // Now 3 s in total, past the end of both, so this checks that they stop and do not run over.
  stage.Frames(150);
  EXPECT_EQ(days.text->text, "365");
  EXPECT_EQ(days.dayNum, 365);
  const std::string stopped = clock.text->text;  // after 1.5 s: 18:00 of the next day
  EXPECT_EQ(stopped.substr(0, 2), "18");
  stage.Frames(60);
  EXPECT_EQ(clock.text->text, stopped);

  holder.SetActive(false);
  holder.SetActive(true);
  // Checked before any frame runs: hiding and showing must clear the old 365 at once.
  EXPECT_EQ(days.text->text, "");
  stage.Frames(6);
  // 0.1 s of a 1 s day is 2.4 hours, so the clock reads about 08:24.
  EXPECT_EQ(clock.text->text.substr(0, 2), "08");  // from 06:00 again, 0.1 s on
}

TEST(DayNightDials, EachCityAndPlaceOfTheSunHasItsDayAndNight) {
  // A sun of -1 is the June solstice, 0 the equinoxes and 1 the December solstice. The fill is the
  // night's part of the dial: Helsinki's 5h30m out of 24 h is 0.2292.
  struct Case {
    const char* name;
    int sun;
    float fill;
    const char* night;
  } cases[] = {{"BeiJing", -1, 0.37875f, "夜晚：9h09m"}, {"BeiJing", 1, 0.62125f, "夜晚：14h51m"},
               {"Helsinki", -1, 0.2292f, "夜晚：5h30m"}, {"Sydney", -1, 0.5903f, "夜晚：14h10m"},
               {"Sydney", 1, 0.4097f, "夜晚：9h50m"},    {"Helsinki", 0, 0.5f, "夜晚：12h00m"}};
  for (const Case& c : cases) {
    const CityDial* dial = FindCityDial(c.name, c.sun);
    ASSERT_NE(dial, nullptr) << c.name;
    EXPECT_FLOAT_EQ(dial->fill, c.fill);
    EXPECT_STREQ(dial->night, c.night);
    // The dial's turn centres its night the same way for every city: half the filled share
    // from the half.
    EXPECT_NEAR(std::abs(dial->angle), std::abs(c.fill - 0.5f) * 180, 0.1f) << c.name;
  }
  // An unknown city or sun position gives null, not a default dial, so callers have to check.
  EXPECT_EQ(FindCityDial("Tokyo", 0), nullptr);
  EXPECT_EQ(FindCityDial("BeiJing", 2), nullptr);
}

// The chart angle is 270 - yaw, plus 360 from yaw 270 upwards: 300 gives 330. Yaw 270 itself lands
// on the right end, 360, while 269.9 starts again at 0.1.
TEST(OrbitChart, TheMarkerWalksTheDirectPointsCurveOncePerOrbit) {
  struct Case {
    float yaw, angle;
  } cases[] = {{270, 360}, {180, 90}, {90, 180}, {0, 270}, {300, 330}, {269.9f, 0.1f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Gavo_EarthMoveControl::ChartAngle(c.yaw), c.angle, 1e-3f) << c.yaw;
  }
  Stage stage;
  Object& orbit = stage.Make("orbit");
  Object& marker = stage.Make("marker");
  auto& drag = stage.Make("earth").Add<Gavo_EarthMoveControl>();
  drag.target = &orbit;
  drag.earth = &marker;
  orbit.transform().SetLocalEulerAngles({0, 180, 0});  // June: the curve's top
  drag.GetEarthPositon();
  // Yaw 180 is chart angle 90, a quarter of the 17-unit width, so x is 4.25.
  EXPECT_NEAR(marker.transform().localPosition().x, 17.f / 4, 1e-3f);
  EXPECT_NEAR(marker.transform().localPosition().y, 4.74f, 1e-3f);
}

TEST(SidePanel, SlidesOutWhenShownAwayForTheAnimationAndBackAfter) {
  Stage stage;
  Object& canvas = stage.Make("canvas");
  canvas.MakeRect();
  Object& panel = stage.world.activeScene().Create("rightPanel", &canvas);
  panel.MakeRect().anchoredPosition = {Gavo_DengGaoXianUI::kHiddenX, 0};
  Object& arrow = stage.world.activeScene().Create("jiantou", &canvas);
  arrow.MakeRect();
  Button& button = arrow.Add<Button>();
  Object& chevron = stage.world.activeScene().Create("chevron", &arrow);
  auto& side = canvas.Add<Gavo_DengGaoXianUI>();
  side.rightPanel = &panel;
  side.jiantou = &button;
  stage.Frames(2);
  // The flag turns true when the slide starts, not when it ends; the button's interactable state
  // is what tells that the slide is over.
  EXPECT_TRUE(side.RightPanelIsShow);
  EXPECT_FALSE(button.IsInteractable());  // until the slide ends
  stage.Frames(65);
  EXPECT_FLOAT_EQ(panel.rect()->anchoredPosition.x, Gavo_DengGaoXianUI::kShownX);
  EXPECT_TRUE(button.IsInteractable());

  side.OpenAni();
  stage.Frames(65);
  EXPECT_FALSE(panel.activeSelf());  // slid in and put away while the animation runs
  EXPECT_NEAR(chevron.transform().localEulerAngles().z, 180, 1e-3f);
  side.CloseAni();
  // CloseAni reactivates the panel and clears isAni at once, without waiting for a frame.
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(side.isAni);
  side.ShowRightPanel();
  stage.Frames(65);
  EXPECT_FLOAT_EQ(panel.rect()->anchoredPosition.x, Gavo_DengGaoXianUI::kShownX);
}

TEST(LessonScript, ReadsItsPartsAndRefusesDamagedOnes) {
  // Clip and seconds are optional for a line: those in the main part leave them out.
  auto script = ParseLessonScript(R"({"title": "地球的自转",
    "intro": {"seconds": 10, "lines": [{"at": 0.5, "text": "一", "clip": "a.ogg", "seconds": 2}]},
    "main": {"seconds": 30, "lines": [{"at": 1, "text": "二"}, {"at": 9, "text": "三"}]}})");
  // An assertion, because the lines below dereference the result, which holds a script only on
  // success.
  ASSERT_TRUE(script) << script.error();
  EXPECT_EQ(script->title, "地球的自转");
  EXPECT_EQ(script->intro.lines.at(0).clip, "a.ogg");
  EXPECT_FLOAT_EQ(script->main.seconds, 30);
  EXPECT_EQ(script->main.lines.size(), 2u);
  // In order: not an object, no main part, a length of zero, lines whose times go backwards, a
  // line without a time together with a main part without lines, and text that is not JSON.
  for (const char* bad :
       {R"([])", R"({"intro": {"seconds": 10, "lines": []}})",
        R"({"intro": {"seconds": 0, "lines": []}, "main": {"seconds": 5, "lines": []}})",
        R"({"intro": {"seconds": 5, "lines": [{"at": 2, "text": "a"}, {"at": 1, "text": "b"}]},
               "main": {"seconds": 5, "lines": []}})",
        R"({"intro": {"seconds": 5, "lines": [{"text": "a"}]}, "main": {"seconds": 5}})",
        "not json"}) {
    EXPECT_FALSE(ParseLessonScript(bad)) << bad;
  }
}

TEST(DayNightSlider, TurnsItsTargetAndMarksTheChosenButton) {
  Stage stage;
  Object& target = stage.Make("globe");
  Object& holder = stage.Make("slider");
  holder.MakeRect();
  Slider& slider = holder.Add<Slider>();
  // With a range up to 360 the slider's value is the target's z angle in degrees.
  slider.maxValue = 360;
  std::vector<Handle<Button>> buttons;
  for (int i = 0; i < 3; ++i) {
    Object& b = stage.Make("button");
    b.MakeRect();
    b.Add<Image>().color = Color::Hex(0x22406F);
    buttons.push_back(&b.Add<Button>());
  }
  auto& turner = holder.Add<Gavo_JiZhouJiYeCameraControl>();
  turner.target = &target;
  turner.list_Btns = buttons;
  stage.Frames(1);
  slider.SetValue(90);
  EXPECT_NEAR(target.transform().localEulerAngles().z, 90, 1e-3f);
  turner.SetBtnState(1);
  EXPECT_FLOAT_EQ(buttons[0]->object().Get<Image>()->color.a, 0.3f);
  EXPECT_FLOAT_EQ(buttons[1]->object().Get<Image>()->color.a, 1);
  // Marking a button changes only its alpha; the colour it was given must survive.
  EXPECT_EQ(buttons[1]->object().Get<Image>()->color.WithAlpha(1), Color::Hex(0x22406F));
  holder.SetActive(false);
  holder.SetActive(true);
  // Showing the holder again puts the slider back to zero and the target with it, so the earlier
  // 90 degrees do not linger.
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_NEAR(target.transform().localEulerAngles().z, 0, 1e-3f);
}

TEST(PolarViewSwitch, ShowsTheFlatViewAtZeroTheGlobeAtOneAndNeitherBetween) {
  Stage stage;
  Object& flat = stage.Make("2d");
  Object& globe = stage.Make("3d");
  Object& holder = stage.Make("slider");
  holder.MakeRect();
  Slider& slider = holder.Add<Slider>();
  auto& views = holder.Add<Gavo_JiDiHuDongUIShowControl>();
  views.slider = &slider;
  views.obj_2d = &flat;
  views.obj_3d = &globe;
  // Both views start hidden, so the flat one can appear only because the component shows it for
  // the slider's initial zero.
  globe.SetActive(false);
  flat.SetActive(false);
  stage.Frames(1);
  EXPECT_TRUE(flat.activeSelf());
  EXPECT_FALSE(globe.activeSelf());
  // Halfway, both views are off; each new value gets one frame before the views are checked.
  slider.SetValue(0.5f);
  stage.Frames(1);
  EXPECT_FALSE(flat.activeSelf());
  EXPECT_FALSE(globe.activeSelf());
  slider.SetValue(1);
  stage.Frames(1);
  EXPECT_FALSE(flat.activeSelf());
  EXPECT_TRUE(globe.activeSelf());
}

}  // namespace
}  // namespace geo
