// The latitude/longitude-net and the contour-line lessons in the model viewer, played as a pupil
// plays them at three screen shapes: reached from the globe's teaching menu, cities picked and
// answered, the meridians coloured, the hemispheres, the readout, the net animation with its
// intro skipped and paused; the mountain's layers and parts, its formation animation to its end,
// and left in mid-animation. Shots at several moments of each.

#include <cmath>
#include <string>

#include "journey.h"
#include "models/contour_lesson/contour_lesson.h"
#include "models/host/model_camera_controller.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/latlon_lesson/net_lesson.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/motion/clock.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

class NetContourJourney : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Journey::SetUp();
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    Do("load 3DModel Globe");
    Do("until btn_Teach");
    Do("wait 1");
    Do("tap btn_Teach");
    Do("until btn_JingWeiWangLesson");
    Do("wait 1.2");
  }
  World& world() { return app->world(); }
  std::string Name(const std::string& moment) {
    return std::string("netcontour_") + GetParam() + "_" + moment;
  }
  // Where the object is on the screen, as the driver takes a tap.
  std::string At(const Object& object) {
    const Vec3 at = Camera::main()->WorldToScreenPoint(object.transform().position());
    return std::to_string(static_cast<int>(std::lround(at.x))) + "," +
           std::to_string(static_cast<int>(std::lround(at.y)));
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

TEST_P(NetContourJourney, TheNetItsCitiesHemispheresReadoutAndAnimation) {
  Do("tap btn_JingWeiWangLesson");
  Do("until btn_ShowAnswer");
  Do("wait 1.2");  // the side panel is out
  auto* lesson = world().FindFirst<Gavo_JingWeiWangControl>();
  ASSERT_NE(lesson, nullptr);
  Shot(Name("net_1_idle"));

  // Beijing and Shanghai picked by tapping their markers, then answered.
  Object& beijing = *world().FindObject("BeiJing");
  Object& shanghai = *world().FindObject("ShangHai");
  Do("tap " + At(beijing));
  Do("tap " + At(shanghai));
  Do("wait 0.6");
  EXPECT_EQ(lesson->city_dic.size(), 2u);
  Do("tap btn_ShowAnswer");
  Do("wait 0.6");
  EXPECT_NEAR(CityAnswer(beijing)->transform().localScale().x, 5, 1e-3f);
  Shot(Name("net_2_answers"));
  // Tapped again, Shanghai is put back with its answer.
  Do("tap " + At(shanghai));
  Do("wait 0.6");
  EXPECT_EQ(lesson->city_dic.size(), 1u);
  EXPECT_NEAR(CityAnswer(shanghai)->transform().localScale().x, 0, 1e-3f);

  Do("tap btn_JingXian");
  Do("wait 0.3");
  EXPECT_TRUE(lesson->jingxianIsShow);
  Shot(Name("net_3_east_west"));
  Do("tap btn_BanQiu");
  Do("wait 0.3");
  EXPECT_TRUE(lesson->banqiu->activeInHierarchy());
  Shot(Name("net_4_hemispheres"));
  Do("tap btn_BanQiu");
  Do("tap btn_JingWeiDu");
  Do("until \"东经\"");  // the readout names the place under the cross
  Shot(Name("net_5_readout"));

  // The animation: its intro skipped, the net drawn step by step, paused on the way.
  Do("tap btn_NetAnimation");
  Do("until \"地球仪上有许多纵横交错的线\"");
  Do("wait 3");
  Shot(Name("net_6_intro"));
  Do("tap skipBtn");
  Do("until \"赤道是最长的纬线\"");
  Do("until \"纬线都是圆\"");
  Do("wait 4");
  Shot(Name("net_7_parallels"));
  Do("tap button_Pause");
  const float held = lesson->netAnimator->GetCurrentStateInfo(0).normalizedTime;
  Do("wait 2");
  EXPECT_FLOAT_EQ(lesson->netAnimator->GetCurrentStateInfo(0).normalizedTime, held);
  EXPECT_TRUE(AudioListener::pause());
  Do("tap button_Pause");
  Do("until \"本初子午线\"");
  Do("wait 3");
  Shot(Name("net_8_prime_meridian"));
  Do("until \"西经二十度和东经一百六十度\"");
  Do("wait 3");
  Shot(Name("net_9_hemispheres"));
  Do("until \"北京约在北纬四十度\"");
  Do("wait 5");
  Shot(Name("net_10_beijing"));
  // It ends by itself and gives the host back, the panel slid in with its arrow.
  Do("until jiantou");
  EXPECT_FALSE(lesson->jingweixianAnimationObj->activeSelf());
  ExpectHostFree();
}

TEST_P(NetContourJourney, TheMountainItsLayersPartsAndFormation) {
  Do("tap btn_DengGaoXian");
  Do("until \"等高线与山体\"");
  Do("wait 1.5");
  Shot(Name("contour_1_opening"));
  auto* lesson = world().FindFirst<Gavo_denggaoxian>();
  ASSERT_NE(lesson, nullptr);
  Do("wait 3");
  ASSERT_TRUE(lesson->shanmaiAR->activeSelf());
  Shot(Name("contour_2_mountain"));

  Do("tap btn_denggaoxian");
  Do("until \"隐藏等高线\"");
  Do("wait 0.3");
  Shot(Name("contour_3_lines_flashing"));
  Do("tap btn_dituceng");
  Do("tap btn_haiba");
  Do("tap btn_shanti");
  Do("wait 0.3");
  EXPECT_FALSE(lesson->shanmai[0]->activeSelf());
  Shot(Name("contour_4_map"));
  Do("tap btn_shanti");
  Do("tap btn_dituceng");

  Do("tap btn_ShanMaiPart");
  Do("tap btn_saddle");
  Do("until \"鞍部：\"");  // its words, while its voice speaks
  Do("wait 1");
  Object& saddle = *lesson->shanmaiPart->Find("saddle");
  EXPECT_TRUE(saddle.activeSelf());
  Shot(Name("contour_5_saddle"));
  Do("tap btn_valley");
  Do("wait 0.2");
  EXPECT_FALSE(saddle.activeSelf()) << "one part at a time";
  Object& valley = *lesson->shanmaiPart->Find("valley");
  auto* told = valley.Get<Gavo_MountainPartControl>();
  ASSERT_TRUE(told->clip) << "the part has its voice";
  Do("wait " + std::to_string(told->clip->length() + 0.5));
  EXPECT_FALSE(valley.activeSelf()) << "hidden once it was told";
  Do("tap btn_ShanMaiPart");

  // The formation: sliced, projected, read; paused on the way; to its end.
  Do("tap btn_ShanMaiAni");
  Do("until \"假如用一个个水平面\"");
  Do("wait 8");
  Shot(Name("contour_6_slicing"));
  Do("until \"垂直投影\"");
  Do("wait 5");
  Shot(Name("contour_7_projected"));
  Do("tap button_Pause");
  const float held = lesson->shanmaiAnimator->GetCurrentStateInfo(0).normalizedTime;
  Do("wait 2");
  EXPECT_FLOAT_EQ(lesson->shanmaiAnimator->GetCurrentStateInfo(0).normalizedTime, held);
  Do("tap button_Pause");
  Do("until \"等高线密集的地方坡陡\"");
  Do("wait 4");
  Shot(Name("contour_8_dense_sparse"));
  Do("until \"向海拔高处凸出的是山谷\"");
  Do("wait 6");
  Shot(Name("contour_9_ridge_valley"));
  Do("until \"鞍部\"");
  Do("wait 5");
  Shot(Name("contour_10_saddle_cliff"));
  Do("until btn_ShanMaiAni");
  EXPECT_FALSE(lesson->shanmaiAni->activeSelf());
  ExpectHostFree();
  Shot(Name("contour_11_after"));

  // Left in mid-animation, paused, for the other lesson: nothing of it stays.
  Do("tap btn_ShanMaiAni");
  Do("wait 2");
  Do("tap button_Pause");
  Do("tap btn_JingWeiWangLesson");
  Do("wait 0.5");
  ExpectHostFree();
}

INSTANTIATE_TEST_SUITE_P(Screens, NetContourJourney,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('x')) + "wide";
                         });

}  // namespace
}  // namespace geo
