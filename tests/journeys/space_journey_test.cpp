// Plate motion, the globe's satellites and the earth in space, played as a pupil plays them at
// three screen shapes: each reached from the globe's expand menu; the time bar dragged through
// the earth's history with both panels and both screens; each spacecraft chosen by its button
// and by a finger on its model, its video played; the earth in space through every view and
// back; and each left in mid-video. Shots at several moments of each.

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "foundation/kit/ui_geometry.h"
#include "journey.h"
#include "models/host/model_camera_controller.h"
#include "models/space/earth_in_space.h"
#include "models/space/geologic_time.h"
#include "models/space/plate_motion.h"
#include "models/space/satellites.h"
#include "models/space/space_video_panel.h"
#include "models/space/spacecraft.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

namespace geo {
namespace {

class SpaceJourney : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Journey::SetUp();
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    Do("load 3DModel Globe");
    Do("until btn_Expand");
    Do("wait 1");
    Do("tap btn_Expand");
    Do("wait 1.2");
  }
  World& world() { return app->world(); }
  std::string Name(const std::string& moment) {
    return std::string("space_") + GetParam() + "_" + moment;
  }
  static std::string At(Vec2 pixel) {
    return std::to_string(static_cast<int>(std::lround(pixel.x))) + "," +
           std::to_string(static_cast<int>(std::lround(pixel.y)));
  }
  Vec2 Point(const std::string& target) {
    auto found = driver->Find(target);
    EXPECT_TRUE(found) << target;
    return found ? found->point : Vec2(0);
  }
  // Drags the bar's knob to the time, and checks the labels name it as the table does.
  void DragBarTo(Globe_PlateMotionControl& plates, const std::string& knob, float bar_length,
                 float bar_y, double ma) {
    const GeologicTime& table = *plates.table;
    const float to_y = -static_cast<float>(table.SecondAt(ma) / table.length()) * bar_length;
    const float pixels = (to_y - bar_y) / UnitsPerPixel(*plates.simpleBar);
    const Vec2 from = Point(knob);
    const int before = ready;
    Do("drag " + At(from) + " " + At(from + Vec2(0, pixels)));  // on the drag area over it
    UntilPicturesSettled(before);
    // The plates' video stands at the bar's time, the life video with it, and the labels name
    // what the table says of the time the video shows.
    const double second = plates.mediaPlayer->positionMs() / 1000.0;
    EXPECT_NEAR(second, table.SecondAt(ma), 0.3) << ma;
    EXPECT_NEAR(plates.mediaPlayer->positionMs(), plates.animalMedia->positionMs(), 250);
    const EonEra names = EonEraAt(table, std::round(table.MaAt(second) * 100) / 100);
    if (!names.eon.empty()) {
      EXPECT_EQ(plates.zhou_Text->text, names.eon) << ma;
      EXPECT_EQ(plates.dai_Text->text, names.era) << ma;
    }
  }
  // The players decode in real time beside the driver's quick frames: steps until both videos
  // have shown the pictures of their seeks and no further seek is finishing (10 s at most).
  void UntilPicturesSettled(int before) {
    using Steady = std::chrono::steady_clock;
    const auto end = Steady::now() + std::chrono::seconds(10);
    auto last_change = Steady::now();
    int seen = ready;
    while (Steady::now() < end) {
      Do("wait 0.02");
      if (ready != seen) {
        seen = ready;
        last_change = Steady::now();
      }
      if (ready >= before + 2 && Steady::now() - last_change > std::chrono::milliseconds(250)) {
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Counts the pictures that seeks have brought on both players of the module.
  void CountPictures(Globe_PlateMotionControl& plates) {
    for (VideoPlayer* player : {plates.mediaPlayer.get(), plates.animalMedia.get()}) {
      player->events.Add([this](VideoPlayer&, VideoEvent event, const std::string&) {
        if (event == VideoEvent::FrameReady) ++ready;
      });
    }
  }
  int ready = 0;

  // The spacecraft whose model the main camera sees first at its middle, with that point.
  int VisibleCraft(const char* const names[], Vec2& at) {
    Camera* camera = Camera::main();
    for (int i = 0; i < kSpacecraftCount; ++i) {
      Object* craft = world().FindObject(names[i]);
      if (!craft) continue;
      const Vec3 screen = camera->WorldToScreenPoint(craft->transform().position());
      auto hit = Physics::Raycast(world(), camera->ScreenPointToRay({screen.x, screen.y}), 1000);
      if (screen.z > 0 && hit && hit->collider && &hit->collider->object() == craft) {
        at = {screen.x, screen.y};
        return i;
      }
    }
    return -1;
  }
};

TEST_P(SpaceJourney, PlateMotionThroughTheEarthsHistoryOnBothPanelsAndScreens) {
  Do("tap btn_PlateMotion");
  Do("until simplePanel");
  Do("wait 2");
  Shot(Name("plates_1_start"));
  auto* plates = world().FindFirst<Globe_PlateMotionControl>();
  ASSERT_NE(plates, nullptr);
  ASSERT_NE(plates->table, nullptr);
  ASSERT_GT(plates->mediaPlayer->lengthMs(), 60000);
  CountPictures(*plates);
  auto bar_y = [&] { return plates->simpleBar->rect()->anchoredPosition.y; };
  // Paused, so that each picture stays at the time the bar was let go at.
  Do("tap btn_MovieControl");
  for (double ma : {250.0, 150.0, 65.0, 3000.0, -20.0}) {
    DragBarTo(*plates, "simpleBar/knob", plates->bar.barLength, bar_y(), ma);
    Shot(Name("plates_2_at_" + std::to_string(static_cast<int>(ma)) + "ma"));
  }
  // Paused, it stayed paused through each release; playing, it plays on after one.
  EXPECT_FALSE(plates->mediaPlayer->isPlaying());
  Do("tap btn_MovieControl");
  EXPECT_TRUE(plates->isPlay);
  Do("drag " + At(Point("simpleBar/knob")) + " " +
     At(Point("simpleBar/knob") + Vec2(0, 120)));  // up: earlier
  Do("wait 0.5");
  EXPECT_TRUE(plates->mediaPlayer->isPlaying());
  EXPECT_TRUE(plates->animalMedia->isPlaying());

  // The flat screen, and back to the sphere.
  Do("tap btn_Flat");
  Do("wait 0.8");
  EXPECT_TRUE(plates->panelMovie->activeSelf());
  EXPECT_FALSE(plates->sphereMovie->activeSelf());
  Shot(Name("plates_3_flat"));

  // The detailed panel slides in, its bar and mirrors across the chart.
  Do("tap btn_SimpleControl");
  Do("wait 2.4");
  EXPECT_TRUE(plates->showDetailedPanel);
  auto* detail = world().FindFirst<Globe_PlateMotionDetailedControl>();
  ASSERT_NE(detail, nullptr);
  const float length = detail->bar.barLength;
  const GeologicTime& table = *plates->table;
  const float to_y = -static_cast<float>(table.SecondAt(100) / table.length()) * length;
  const Vec2 from = Point("progressBar/knob");
  const int mark = ready;
  Do("drag " + At(from) + " " +
     At(from + Vec2(0, (to_y - detail->progressBar->rect()->anchoredPosition.y) /
                           UnitsPerPixel(*detail->progressBar))));
  UntilPicturesSettled(mark);
  EXPECT_NEAR(detail->barTwo->rect()->anchoredPosition.y,
              detail->progressBar->rect()->anchoredPosition.y, 0.01);
  EXPECT_NEAR(detail->barThree->rect()->anchoredPosition.y,
              detail->progressBar->rect()->anchoredPosition.y, 0.01);
  EXPECT_EQ(plates->dai_Text->text, "中生代");
  Shot(Name("plates_4_detailed"));
  Do("tap btn_Sphere");
  Do("wait 0.8");
  Do("tap btn_DetailedControl");
  Do("wait 2.4");
  EXPECT_FALSE(plates->showDetailedPanel);
  Shot(Name("plates_5_simple_again"));

  // Left in mid-video: the module goes, and nothing of it plays on.
  Do("tap btn_ExpandBack");
  Do("wait 1.2");
  Do("tap btn_Earth");
  Do("wait 0.5");
  EXPECT_EQ(world().FindFirst<Globe_PlateMotionControl>(), nullptr);
  EXPECT_EQ(world().FindFirst<VideoPlayer>(), nullptr);
}

TEST_P(SpaceJourney, EachSpacecraftByItsButtonAndByAFingerOnIt) {
  Do("tap btn_Satellite");
  Do("until btn_HaBo");
  Do("wait 1.5");
  Shot(Name("craft_1_orbits"));
  auto* control = Globe_SatelliteControl::instance.get();
  ASSERT_NE(control, nullptr);
  const char* buttons[] = {"btn_HaBo", "btn_GeLunBiYa", "btn_TianGong"};
  for (int i = 0; i < kSpacecraftCount; ++i) {
    Do(std::string("tap ") + buttons[i]);
    Do("wait 1.2");
    EXPECT_EQ(control->shownIndex(), i);
    EXPECT_EQ(control->movieUI->title->text, Spacecraft(i).title);
    Do("tap playBtn");
    Do("wait 3");
    EXPECT_TRUE(control->satelliteMovie->isPlaying()) << buttons[i];
    EXPECT_GT(control->satelliteMovie->positionMs(), 1000);
    Shot(Name(std::string("craft_2_") + Spacecraft(i).globeName));
  }
  // The arrow slides the panel away and the spacecraft circle the earth again.
  Do("tap btn_Arrow");
  Do("wait 1.3");
  EXPECT_FALSE(control->isShow);
  Shot(Name("craft_3_panel_away"));

  // A finger held on a spacecraft's model: chosen at the press, the same one through the hold.
  const char* names[] = {"HaBo", "AirShip", "TianGong"};
  Vec2 at;
  int index = -1;
  for (int tries = 0; tries < 20 && index < 0; ++tries) {
    index = VisibleCraft(names, at);
    if (index < 0) Do("wait 0.5");
  }
  ASSERT_GE(index, 0) << "no spacecraft in front of the earth";
  Input& input = world().input();
  input.Feed({.type = WindowEvent::Type::MouseMove, .position = at});
  input.Feed({.type = WindowEvent::Type::MouseDown, .position = at, .button = 0});
  Do("wait 0.5");
  input.Feed({.type = WindowEvent::Type::MouseUp, .position = at, .button = 0});
  Do("wait 1.2");
  EXPECT_EQ(control->shownIndex(), index);
  EXPECT_TRUE(control->isShow);
  EXPECT_EQ(control->movieUI->title->text, Spacecraft(index).title);
  Do("tap playBtn");
  Do("wait 2");
  EXPECT_TRUE(control->satelliteMovie->isPlaying());
  Shot(Name("craft_4_by_finger"));

  // Left in mid-video by the menu's back button.
  Do("tap btn_SatelliteBack");
  Do("wait 1.2");
  EXPECT_EQ(Globe_SatelliteControl::instance.get(), nullptr);
  EXPECT_EQ(world().FindFirst<VideoPlayer>(), nullptr);
}

TEST_P(SpaceJourney, TheEarthInSpaceThroughEveryViewAndBack) {
  Do("tap btn_EarthInSpace");
  Do("until \"双击地球，打开菜单\"");
  Do("wait 0.5");
  Shot(Name("earth_1_main"));
  auto* space = Space_EarthController::instance.get();
  ASSERT_NE(space, nullptr);
  EXPECT_FALSE(ModelCameraController::Instance()->canControl);  // the earth turns, not the view
  const Vec3 middle = Camera::main()->WorldToScreenPoint(space->earth->transform().position());
  const std::string earth = At({middle.x, middle.y});
  Do("tap " + earth);
  Do("tap " + earth);
  Do("until btn_Crust");
  Do("wait 1");
  Shot(Name("earth_2_ring"));

  // The spacecraft, one of them with its video and picture card, and back step by step.
  Do("tap btn_Satellite");
  Do("wait 1");
  Shot(Name("earth_3_spacecraft"));
  const char* names[] = {"habo_skin", "feichuan_skin", "TianGong_skin"};
  Vec2 at;
  int index = -1;
  for (int tries = 0; tries < 20 && index < 0; ++tries) {
    index = VisibleCraft(names, at);
    if (index < 0) Do("wait 0.5");
  }
  ASSERT_GE(index, 0) << "no spacecraft in front of the earth";
  Do("tap " + At(at));
  Do("wait 1");
  EXPECT_TRUE(space->theClassTwo);
  Do("tap playBtn");
  Do("wait 3");
  EXPECT_TRUE(space->satelliteMovie->isPlaying());
  Shot(Name("earth_4_spacecraft_video"));
  Do("tap returnBtn");
  Do("wait 1");
  EXPECT_FALSE(space->theClassTwo);
  EXPECT_FALSE(space->satelliteMovie->isPlaying());
  Do("tap returnBtn");
  Do("until btn_Crust");
  Do("wait 0.6");

  // The crust opens on its layers, labelled by the opening's key frames.
  Do("tap btn_Crust");
  Do("wait 3");
  Do("until \"地幔：地壳以下到约2900千米深处\"");
  EXPECT_TRUE(space->returnBtn->activeSelf());
  Shot(Name("earth_5_crust"));
  Do("tap returnBtn");
  Do("wait 1.5");
  EXPECT_TRUE(space->theClassOne);
  EXPECT_TRUE(space->waiQuan->activeSelf());

  // The earth at night.
  Do("tap btn_Geography");
  Do("until \"夜晚的地球：灯光集中的地方，多是人口稠密、城市集中、经济发达的地区。\"");
  Do("wait 0.5");
  Shot(Name("earth_6_night"));
  Do("tap returnBtn");
  Do("wait 0.8");
  EXPECT_TRUE(space->earth->activeSelf());

  // The film, played; then the ring closed.
  Do("tap btn_Movie");
  Do("wait 3");
  EXPECT_TRUE(space->themovie->isPlaying());
  Shot(Name("earth_7_film"));
  Do("tap returnBtn");
  Do("wait 0.8");
  EXPECT_FALSE(space->themovie->isPlaying());
  Do("tap btn_Exit");
  Do("wait 0.8");
  EXPECT_FALSE(space->waiQuan->activeSelf());

  // Left in mid-film: the camera is the pupil's again and nothing plays.
  Do("tap " + earth);
  Do("tap " + earth);
  Do("until btn_Movie");
  Do("wait 1");
  Do("tap btn_Movie");
  Do("wait 1");
  Do("tap btn_ExpandBack");
  Do("wait 1.2");
  Do("tap btn_Earth");
  Do("wait 0.5");
  EXPECT_EQ(Space_EarthController::instance.get(), nullptr);
  EXPECT_TRUE(ModelCameraController::Instance()->canControl);
  EXPECT_EQ(world().FindFirst<VideoPlayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, SpaceJourney,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('x')) + "wide";
                         });

}  // namespace
}  // namespace geo
