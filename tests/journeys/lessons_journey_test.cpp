// The rotation and revolution lessons in the model viewer, played as a pupil plays them at three
// screen shapes: each reached from the globe's menu, its intro skipped or watched, its views
// tapped and dragged, paused, and left in mid-lesson. Shots at several moments of each.

#include <cmath>
#include <string>

#include "foundation/core/global.h"
#include "journey.h"
#include "models/globe/globe_controls.h"
#include "models/host/model_camera_controller.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/lessons/earth_move_control.h"
#include "models/lessons/lesson_scenery.h"
#include "models/lessons/lesson_widgets.h"
#include "models/lessons/revolution_lesson.h"
#include "models/lessons/rotation_lesson.h"
#include "platform/audio/audio_listener.h"
#include "platform/motion/clock.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

class LessonsJourney : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Journey::SetUp();
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    Do("load 3DModel Globe");
    Do("until btn_Teach");
    Do("wait 1");
    Do("tap btn_Teach");  // the lessons are in the teaching menu
    Do("until btn_ZiZhuan");
    Do("wait 1.2");
  }
  World& world() { return app->world(); }
  std::string Name(const std::string& moment) {
    return std::string("lessons_") + GetParam() + "_" + moment;
  }
  std::string At(Vec2 pixel) {
    return std::to_string(static_cast<int>(std::lround(pixel.x))) + "," +
           std::to_string(static_cast<int>(std::lround(pixel.y)));
  }
  // Where the object is on the screen, in pixels from the bottom left as the driver takes them.
  Vec2 Screen(const Object& object) {
    const Vec3 at = Camera::main()->WorldToScreenPoint(object.transform().position());
    return {at.x, at.y};
  }
  void ExpectHostFree() {
    auto& controls = *ModelMainUICtrl::Instance();
    EXPECT_FLOAT_EQ(world().clock().scale(), 1);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FALSE(controls.button_Pause->object().activeSelf());
    EXPECT_FALSE(controls.skipBtn->object().activeSelf());
    EXPECT_TRUE(ModelCameraController::Instance()->canControl);
  }
};

TEST_P(LessonsJourney, RotationFromTheMenuThroughItsIntroClocksAndPause) {
  Do("tap btn_ZiZhuan");
  Do("until btn_Play");
  Shot(Name("rotation_1_idle"));
  auto* lesson = world().FindFirst<Gavo_ZiZhuanControl>();
  ASSERT_NE(lesson, nullptr);
  Do("tap btn_Play");
  Do("until \"地球绕着地轴\"");  // the intro speaks, its words on screen
  Do("wait 3");
  Shot(Name("rotation_2_intro"));
  Do("until \"地轴穿过南北两极\"");
  Shot(Name("rotation_2b_axis"));
  Do("wait 5.5");  // the intro runs to its end by itself
  Do("until \"地球自西向东自转\"");
  EXPECT_FALSE(lesson->qianyanAni->activeSelf());
  Do("wait 3");
  Shot(Name("rotation_3_clocks"));
  Do("tap 伦敦");
  Do("wait 0.6");
  EXPECT_EQ(lesson->topText->text, "伦敦");
  Do("wait 9");
  Shot(Name("rotation_4_london"));

  // Paused: the earth and the clocks hold; play runs them on.
  Do("tap button_Pause");
  const std::string held = lesson->topTextTime->text;
  Do("wait 2");
  EXPECT_EQ(lesson->topTextTime->text, held);
  EXPECT_TRUE(AudioListener::pause());
  Shot(Name("rotation_5_paused"));
  Do("tap button_Pause");
  Do("wait 1");
  EXPECT_NE(lesson->topTextTime->text, held);
  Do("until \"东边的地方先看到日出\"");
  Shot(Name("rotation_6_sunrise"));

  // Switched to the other lesson in mid-lesson, paused: nothing of it stays.
  Do("tap button_Pause");
  Do("tap btn_GongZhuan");
  Do("wait 0.5");
  ExpectHostFree();
}

TEST_P(LessonsJourney, RevolutionItsSeasonsDayAndNightAndTheYear) {
  Do("tap btn_GongZhuan");
  Do("until btn_Siji");
  Do("wait 1.2");  // the side panel is out
  Shot(Name("revolution_1_idle"));
  auto* lesson = world().FindFirst<Gavo_GongZhuanControl>();
  ASSERT_NE(lesson, nullptr);

  // The four seasons: the earth dragged along its orbit from the December solstice.
  Do("tap btn_Siji");
  Do("wait 1.6");
  Shot(Name("revolution_2_seasons"));
  Object& earth = lesson->earthMove->object();
  const Vec2 from = Screen(earth);
  Do("drag " + At(from) + " " + At(from + Vec2(-40, 160)));
  Do("wait 0.2");
  const float yaw = lesson->rotateObj->transform().localEulerAngles().y;
  EXPECT_GT(yaw, 200);  // on from 0, the way the earth goes: into the new year
  EXPECT_TRUE(ModelCameraController::Instance()->canControl);
  Shot(Name("revolution_3_dragged"));
  // June: the sun stands over 23.5° N.
  lesson->rotateObj->transform().SetLocalEulerAngles({0, 180, 0});
  lesson->earthMove->GetEarthPositon();
  Do("wait 0.1");
  EXPECT_NEAR(lesson->jieqiObj->GetInChildren<DirectPoint>()->latitude, 23.44f, 0.05f);
  Do("until \"太阳直射：北纬23.4°\"");
  Shot(Name("revolution_4_june"));

  // Day and night: the sun over the Tropic of Cancer, Helsinki's long day.
  Do("tap btn_JiZhou");
  Do("wait 1.2");
  Do("tap 夏至日");
  Do("wait 1.2");
  Do("tap " + At(Screen(*world().FindObject("Helsinki"))));
  Do("wait 3.2");
  EXPECT_EQ(lesson->cityName->text, "赫尔辛基");
  EXPECT_EQ(lesson->dayTime->text, "白天：18h30m");
  Shot(Name("revolution_5_helsinki_june"));
  // The view from above the pole, in the same June light: the whole Arctic in the day.
  auto* views = lesson->zhouYeUI->GetInChildren<Gavo_JiDiHuDongUIShowControl>();
  ASSERT_TRUE(views && views->obj_2d && views->obj_3d);
  views->slider->SetValue(0);
  Do("wait 1.5");  // the camera goes up over the pole
  EXPECT_TRUE(views->obj_2d->activeInHierarchy());
  EXPECT_FALSE(views->obj_3d->activeInHierarchy());
  Shot(Name("revolution_5b_polar_june"));
  views->slider->SetValue(1);
  Do("wait 1.5");
  Do("wait 2");
  Do("tap 冬至日");
  Do("wait 1.2");
  Do("tap " + At(Screen(*world().FindObject("Sydney"))));
  Do("wait 3.2");
  EXPECT_EQ(lesson->dayTime->text, "白天：14h10m");
  Shot(Name("revolution_6_sydney_december"));

  // The year: intro watched in part, then skipped; the year to its end.
  Do("tap btn_Animation");
  Do("until \"地球在自转的同时\"");
  Do("wait 2");
  Shot(Name("revolution_7_intro"));
  Do("tap skipBtn");
  Do("until \"春分前后\"");
  Do("until \"夏至前后\"");
  Do("wait 2");
  Shot(Name("revolution_8_year_june"));
  Do("until \"冬至前后\"");
  Do("wait 2.5");
  Shot(Name("revolution_9_year_december"));
  // The year ends by itself; its panel comes back slid in, with its arrow to bring it out.
  Do("until jiantou");
  EXPECT_FALSE(lesson->gongzhuanAni->activeSelf());
  ExpectHostFree();
  Shot(Name("revolution_10_after"));
  Do("tap jiantou");
  Do("wait 1.2");

  // Left in mid-lesson, paused, by the viewer's own close button.
  Do("tap btn_Animation");
  Do("wait 2");
  Do("tap button_Pause");
  if (!world().HasScene("ExploreMenu")) {
    world().RegisterScene("ExploreMenu", [](Scene& scene) { scene.Create("ground"); });
  }
  Do("tap button_Close");
  Do("until scene ExploreMenu");
  EXPECT_FLOAT_EQ(Time::scale(), 1);
  EXPECT_FALSE(AudioListener::pause());
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonsJourney,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('x')) + "wide";
                         });

}  // namespace
}  // namespace geo
