// The three models of the viewer, played as a pupil plays them: opened, turned, zoomed by the
// wheel and by two fingers, items picked by tapping, the view reset, and the viewer left.

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "foundation/core/global.h"
#include "journey.h"
#include "models/globe/globe_controls.h"
#include "models/globe/globe_load_asset_control.h"
#include "models/globe/globe_pickers.h"
#include "models/globe/surface_tint.h"
#include "models/host/model_camera_controller.h"
#include "models/host/model_manager.h"
#include "models/host/model_parameter.h"
#include "models/maps/terrain_map_faces.h"
#include "platform/audio/audio_listener.h"
#include "platform/motion/clock.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr Vec2 kMiddle{960, 540};

class ModelsJourney : public Journey {
 protected:
  void OpenModel(const std::string& model, const std::string& home_menu) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Do("load 3DModel " + model);
    Do("until " + home_menu);
    Do("wait 1");  // the preset has settled
    // The menu of models is still to come: a stand-in takes the viewer's leaving.
    if (!world().HasScene("ExploreMenu")) {
      world().RegisterScene("ExploreMenu", [](Scene& scene) { scene.Create("ground"); });
    }
  }

  World& world() { return app->world(); }
  ModelCameraController& camera() { return *ModelCameraController::Instance(); }

  std::string At(Vec2 pixel) {
    return std::to_string(static_cast<int>(std::lround(pixel.x))) + "," +
           std::to_string(static_cast<int>(std::lround(pixel.y)));
  }
  // Waits, in real time, until the control can be pressed: a narration's voice loads on the
  // worker thread.
  void UntilEnabled(const std::string& name) {
    for (int i = 0; i < 300; ++i) {
      Object* object = world().FindObject(name);
      auto* control = object ? object->Get<Button>() : nullptr;
      if (control && control->IsInteractable()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Do("wait 0.02");
    }
    ADD_FAILURE() << name << " stays disabled";
  }
  // A picture of the screen once the chosen item's tint is on the globe.
  void TintedShot(const std::string& name) {
    for (int i = 0; i < 500; ++i) {
      auto* paint = world().FindFirst<EarthPaint>();
      if (!paint || !paint->busy()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Do("wait 0.02");
    }
    Shot(name);
  }
  void DragBy(Vec2 from, Vec2 by) {
    Do("drag " + At(from) + " " + At(from + by));
    Do("wait 1.5");  // the camera closes the gap
  }

  // Turning, zooming by the wheel and by a pinch, each through the real input.
  void TurnAndZoom() {
    const float yaw = camera().cameraAngle.y, pitch = camera().cameraAngle.x;
    DragBy(kMiddle + Vec2(-150, 0), {300, 0});
    EXPECT_NEAR(camera().cameraAngle.y - yaw, 30, 3);  // 0.1° a pixel
    DragBy(kMiddle + Vec2(0, 100), {0, -100});
    EXPECT_GT(camera().cameraAngle.x, pitch);  // dragging down looks from higher up
    const float far = camera().targetDistance;
    Do("wheel 2");
    Do("wait 0.5");
    const float wheeled = camera().targetDistance;
    EXPECT_LT(wheeled, far);
    Do("pinch 1.6");
    Do("wait 0.5");
    EXPECT_LT(camera().targetDistance, wheeled);  // fingers apart come closer
    const float pinched = camera().targetDistance;
    Do("pinch 0.6");
    Do("wait 0.5");
    EXPECT_GT(camera().targetDistance, pinched);
  }

  // The reset button puts the camera back at the model's preset.
  void ResetToPreset() {
    Do("tap button_Reset");
    Do("wait 1.5");
    const ModelParameter& preset = *ModelManager::Instance()->modelParameter;
    EXPECT_NEAR(camera().cameraAngle.x, preset.cameraAngle.x, 0.01f);
    EXPECT_NEAR(camera().cameraAngle.y, preset.cameraAngle.y, 0.01f);
    EXPECT_NEAR(camera().targetDistance, preset.targetDistance, 0.01f);
    EXPECT_NEAR(camera().CurrentDistance(), preset.targetDistance, 0.05f);
  }

  // Leaving by the close button, or by the back key while a lesson holds time and sound: the
  // next scene runs at full speed and is heard.
  void Leave(bool by_back_key) {
    EXPECT_STREQ(ModelManager::LeaveTo(), "ExploreMenu");
    ModelManager::Instance()->Pause(true);  // as a paused lesson leaves it
    world().clock().SetScale(0);
    Do("wait 0.2");
    if (by_back_key) {
      Do("back");
      Do("until \"确认返回？\"");
      Do("tap \"确 定\"");
    } else {
      Do("tap button_Close");
    }
    Do("until scene ExploreMenu");
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_FALSE(AudioListener::pause());
  }
};

// ---- the globe ----

class GlobeJourney : public ModelsJourney {
 protected:
  void SetUp() override {
    ModelsJourney::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenModel("Globe", "btn_Country"));
    Do("until \"地球仪\"");
  }

  void ShowModule(const std::string& button) {
    Do("tap " + button);
    Do("wait 1.2");
  }
  Object& Earth() { return *Globe_MainControl::instance->selectModular->Find("EarthAxis/Earth"); }
  // The place's outward direction as the camera sees it: (0, 0, -1) faces it straight on.
  Vec3 Seen(LonLat place) {
    const Vec3 normal = Earth().transform().TransformDirection(OnSphere(place));
    return Camera::main()->transform().InverseTransformDirection(Normalized(normal));
  }
  Vec2 ScreenOf(LonLat place) {
    const Vec3 at = Earth().transform().TransformPoint(OnSphere(place));
    const Vec3 pixel = Camera::main()->WorldToScreenPoint(at);
    return {pixel.x, pixel.y};
  }
  // Drags the view round the globe, as a pupil does, until the place faces the camera: the
  // camera turns 0.1° a pixel, and looks at the place when its back points along the place's
  // outward direction. The drags keep to the left of the card and below its arrow.
  void TurnToward(LonLat place) {
    for (int turn = 0; turn < 10; ++turn) {
      if (Seen(place).z < -0.9f) return;
      const Vec3 normal = Normalized(Earth().transform().TransformDirection(OnSphere(place)));
      const float pitch = glm::degrees(std::asin(normal.y));
      const float yaw = glm::degrees(std::atan2(-normal.x, -normal.z));
      const Vec3 now = camera().cameraAngle;
      const float turn_by = std::remainder(yaw - now.y, 360.f);
      const float dx = std::clamp(turn_by * 10, -800.f, 800.f);
      const float dy = std::clamp((now.x - pitch) * 10, -480.f, 480.f);
      const Vec2 from{dx > 0 ? 300 : 1100, dy > 0 ? 300 : 780};
      DragBy(from, {dx, dy});
    }
    FAIL() << "the globe did not turn to " << place.lon << ", " << place.lat;
  }
  std::string Title() {
    auto* loader = world().FindFirst<Globe_LoadAssetControl>();
    return loader && loader->features ? loader->features->text : "";
  }
  // Turns the place to the front, taps it and expects the card to name it.
  void TapPlace(LonLat place, const std::string& title) {
    ASSERT_NO_FATAL_FAILURE(TurnToward(place));
    Do("tap " + At(ScreenOf(place)));
    Do("wait 0.3");
    EXPECT_EQ(Title(), title) << place.lon << ", " << place.lat;
  }
};

TEST_F(GlobeJourney, TurnsZoomsPicksResetsAndCloses) {
  TurnAndZoom();

  ShowModule("btn_Country");
  struct Case {
    LonLat place;
    const char* title;
  };
  for (const Case& c : {Case{{116.4f, 39.9f}, "中国"},
                        Case{{-175, 66}, "俄罗斯"},  // Chukotka, beyond the date line
                        Case{{178.4f, -17.8f}, "斐济"}, Case{{-64, -34}, "阿根廷"},
                        Case{{134, -25}, "澳大利亚"}, Case{{25, -29}, "南非"}}) {
    TapPlace(c.place, c.title);
  }
  Shot("globe-country");

  ShowModule("btn_Continent");
  for (const Case& c :
       {Case{{100, 40}, "亚洲"}, Case{{-60, -15}, "南美洲"}, Case{{-175, 66}, "亚洲"},
        Case{{0, -80}, "南极洲"}, Case{{180, -5}, "太平洋"}, Case{{80, -30}, "印度洋"},
        Case{{-30, -20}, "大西洋"}, Case{{20, 5}, "非洲"}}) {
    TapPlace(c.place, c.title);
  }
  TintedShot("globe-continent");

  ShowModule("btn_Plate");
  EXPECT_EQ(Title(), "板块构造学说");
  TintedShot("globe-plates");
  for (const Case& c : {Case{{100, 45}, "亚欧板块"}, Case{{-170, -10}, "太平洋板块"},
                        Case{{-60, -15}, "美洲板块"}}) {
    TapPlace(c.place, c.title);
  }
  TintedShot("globe-plate");

  ResetToPreset();
  Leave(false);
}

// A collider that stands for nothing the pickers know is tapped without effect.
TEST_F(GlobeJourney, ATapOnAStrayColliderPicksNothing) {
  ShowModule("btn_Country");
  TapPlace({116.4f, 39.9f}, "中国");
  auto* picker = world().FindFirst<Globe_CountryControl>();
  ASSERT_NE(picker, nullptr);
  // A small ball between the camera and the globe, without a country's data.
  Object& stray = world().activeScene().Create("Stray");
  const Vec3 toward = Camera::main()->transform().position() - Earth().transform().position();
  stray.transform().SetPosition(Earth().transform().position() + Normalized(toward) * 1.5f);
  stray.transform().SetLocalScale(0.2f);
  stray.Add<SphereCollider>().radius = 1;
  Do("wait 0.1");
  const Vec3 seen = Camera::main()->WorldToScreenPoint(stray.transform().position());
  auto pick = PickAt(world(), {seen.x, seen.y});
  ASSERT_TRUE(pick);
  ASSERT_EQ(pick->object, &stray);
  Do("tap " + At({seen.x, seen.y}));
  Do("wait 0.3");
  EXPECT_EQ(picker->selectCountry, "CHN");
  EXPECT_EQ(Title(), "中国");
  Leave(true);
}

// ---- the relief maps ----

class MapJourney : public ModelsJourney {
 protected:
  TerrainMapUi& Ui() {
    return Global::ModelName == "WorldMap"
               ? static_cast<TerrainMapUi&>(*WorldMap_MainUIControl::instance)
               : *ChineseMap_MainUIControl::instance;
  }
  std::string Title() {
    Globe_LoadAssetControl* loader = Ui().loadControl.get();
    return loader && loader->features ? loader->features->text : "";
  }
  // Where the place's label stands on the screen.
  Vec2 LabelAt(const std::string& name) {
    auto found = driver->Find("\"" + name + "\"");
    EXPECT_TRUE(found) << name;
    return found ? found->point : Vec2(-1, -1);
  }
};

TEST_F(MapJourney, TheChinaReliefTurnsZoomsPlaysATopicAndCloses) {
  ASSERT_NO_FATAL_FAILURE(OpenModel("ChineseMap", "btn_Teach"));
  Do("until \"中国地形图\"");
  // Seen from the south, Tibet lies west of Sichuan and a little north of it.
  const Vec2 tibet = LabelAt("青藏高原"), sichuan = LabelAt("四川盆地");
  EXPECT_LT(tibet.x, sichuan.x);
  EXPECT_GT(tibet.y, sichuan.y);  // north up: the plateau stands above the basin
  EXPECT_GT(LabelAt("塔里木盆地").y, sichuan.y);
  TurnAndZoom();
  Do("tap btn_Teach");
  Do("wait 1.2");
  Do("tap btn_1");
  Do("wait 1.2");
  Do("tap btn_Himalaya");
  Do("wait 0.5");
  EXPECT_EQ(Title(), "喜马拉雅山脉");
  UntilEnabled("btn_InfoPanelAudio");
  Do("tap btn_InfoPanelAudio");  // its lines are drawn while it is told
  Do("wait 1");
  EXPECT_TRUE(ChineseMap_MainConrol::instance->isPlay);
  Shot("china-topic");
  // A tap on a place's label rings that place.
  Do("tap " + At(LabelAt("四川盆地")));
  Object* marker = Ui().selectEffect.get();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->activeSelf());
  Object* place = world().FindObject("Labels/四川盆地");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(marker->transform().localPosition().x, place->transform().localPosition().x);
  EXPECT_EQ(marker->transform().localPosition().z, place->transform().localPosition().z);
  Do("wait 0.2");
  Do("until marker");  // the ring is on the screen
  Shot("china-label");
  ResetToPreset();
  Leave(true);
}

TEST_F(MapJourney, TheWorldReliefTurnsZoomsPlaysATopicAndCloses) {
  ASSERT_NO_FATAL_FAILURE(OpenModel("WorldMap", "btn_Teach"));
  Do("until \"世界地形图\"");
  // The continents' labels stand where they are on the globe: not mirrored, north up.
  EXPECT_LT(LabelAt("欧洲").x, LabelAt("亚洲").x);
  EXPECT_LT(LabelAt("南美洲").x, LabelAt("非洲").x);
  EXPECT_GT(LabelAt("欧洲").y, LabelAt("非洲").y);
  TurnAndZoom();
  Do("tap btn_Teach");
  Do("wait 1.2");
  Do("tap btn_1");
  Do("wait 1.2");
  Do("tap btn_Andes");
  Do("wait 0.5");
  EXPECT_EQ(Title(), "安第斯山脉");
  UntilEnabled("btn_InfoPanelAudio");
  Do("tap btn_InfoPanelAudio");
  Do("wait 1");
  EXPECT_TRUE(WorldMap_MainControl::instance->isPlay);
  Shot("world-topic");
  ResetToPreset();
  Leave(false);
}

}  // namespace
}  // namespace geo
