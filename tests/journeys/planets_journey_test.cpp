// The planet models played as a pupil plays them: every body opened and each of its modes
// chosen and left again, Mars reached from the solar system's planet list and left by the back
// button, taps while the panels slide, and the panels at 4:3 and 20:9.

#include <string>
#include <vector>

#include <chrono>
#include <thread>

#include "camera_film.h"
#include "journey.h"
#include "models/ar/ar_ctrl.h"
#include "models/host/model_manager.h"
#include "models/planets/planet_bodies.h"
#include "models/planets/star_main_control.h"
#include "models/rig/around_camera_controller.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

class PlanetsJourney : public Journey {
 protected:
  void OpenPlanet(const std::string& target) {
    Do("load 3DModel " + target);
    Do("until \"探测历程\"");
    Do("wait 1");
  }
  World& world() { return app->world(); }
  Globe_StarMainControl* star() {
    for (Globe_StarMainControl* one : world().FindAll<Globe_StarMainControl>()) {
      if (one->isShown()) return one;
    }
    return nullptr;
  }
  std::string Mode() { return star() ? star()->selectModel : "?"; }
  // Chooses the mode by its button's words, takes a picture, and leaves it by the same button.
  void Visit(const std::string& shot, const std::string& label, const std::string& mode) {
    Do("tap \"" + label + "\"");
    Do("wait 1.2");  // the panel has slid in, the camera moved
    EXPECT_EQ(Mode(), mode) << shot;
    Shot(shot);
    Do("tap \"" + label + "\"");
    Do("wait 0.8");
    EXPECT_EQ(Mode(), "") << shot;
  }
};

TEST_F(PlanetsJourney, EveryBodyAndEachOfItsModes) {
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const PlanetBody& body : PlanetBodies()) {
    SCOPED_TRACE(body.key);
    const std::string name = std::string("planet_") + body.key;
    OpenPlanet(body.target);
    ASSERT_NE(star(), nullptr);
    EXPECT_EQ(star()->dataPath, body.key);
    Shot(name);
    Visit(name + "_info", "信息", "StarInfo");
    Visit(name + "_compare", "大小对比", "Compare");
    Visit(name + "_profile", "内部结构", "Profile");
    if (body.venus) Visit(name + "_surface", "去掉云层", "ChangeMat");
    Visit(name + "_detector", "探测历程", "DetectorInfo");
    if (body.satellites.empty()) continue;
    const std::string satellites = std::string_view(body.key) == "Sun" ? "太阳探测卫星" : "卫星";
    Do("tap \"" + satellites + "\"");
    Do("wait 1.2");
    EXPECT_EQ(Mode(), "Satellite");
    Shot(name + "_satellite");
    if (body.satellites.size() > 1) {
      Do(std::string("tap \"") + body.satellites.back().chinese + "\"");
      Do("wait 1");
      Shot(name + "_satellite_last");
    }
    Do("tap btn_SatelliteReturn");
    Do("wait 1.2");
    EXPECT_EQ(Mode(), "");
  }
}

TEST_F(PlanetsJourney, MarsFromTheSolarSystemsListAndBack) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("load 3DModel SolarSystem");
  Do("until HXTarget");
  Do("wait 1");
  Do("tap rectPanel/panel");  // the first visit's hint makes way
  Do("wait 1");
  Do("tap HXTarget");  // the flight, then the planet's model
  Do("until \"探测历程\"");
  Do("wait 1");
  ASSERT_NE(star(), nullptr);
  EXPECT_EQ(star()->dataPath, "Mars");
  Shot("planet_from_list_mars");
  Do("tap \"信息\"");
  Do("wait 1");
  Shot("planet_from_list_mars_info");
  Do("tap button_Back");
  Do("until HXTarget");
  Do("wait 1");
  EXPECT_EQ(star(), nullptr);
  Shot("planet_back_in_the_solar_system");

  // The Moon is reached from the earth's satellites, and its back button leads home to the
  // solar system under its own title.
  Do("tap EarthTarget");
  Do("until \"探测历程\"");
  Do("wait 1");
  Do("tap \"卫星\"");
  Do("wait 1.2");
  Do("tap \"走近月球\"");
  Do("until \"探测历程\"");
  Do("wait 1");
  ASSERT_NE(star(), nullptr);
  EXPECT_EQ(star()->dataPath, "Moon");
  Shot("planet_moon_from_the_earth");
  Do("tap button_Back");
  Do("until HXTarget");
  Do("until \"穿越太阳系\"");
  EXPECT_EQ(star(), nullptr);
}

TEST_F(PlanetsJourney, TapsWhileAPanelSlidesLeaveTheMenuAndCameraUsable) {
  ASSERT_NO_FATAL_FAILURE(Open());
  OpenPlanet("MXTarget");
  Do("tap \"信息\"");
  // Sliding in: the menu takes no tap until the panel is there.
  Fails("tap \"大小对比\"");
  Do("drag 700,540 900,560");  // the rig still turns the body
  Do("wait 0.8");
  EXPECT_EQ(Mode(), "StarInfo");
  Do("tap \"大小对比\"");
  Do("wait 0.4");
  EXPECT_EQ(Mode(), "Compare");
  Do("tap \"大小对比\"");  // leaves the comparison halfway: the camera stays where it is
  auto* rig = world().FindFirst<AroundCameraController>();
  ASSERT_NE(rig, nullptr);
  const float stopped = rig->targetDistance;
  Do("wait 1");
  EXPECT_NEAR(rig->targetDistance, stopped, 0.05f);
  Do("tap \"内部结构\"");
  Do("wait 1");
  EXPECT_EQ(Mode(), "Profile");
}

TEST_F(PlanetsJourney, ThePanelsAtFourByThreeAndTwentyByNine) {
  for (const char* size : {"1440x1080", "2400x1080"}) {
    ASSERT_NO_FATAL_FAILURE(Open(size));
    OpenPlanet("TXTarget");
    Do("tap \"信息\"");
    Do("wait 1.2");
    Shot(std::string("planet_saturn_info_") + size);
    Do("tap \"信息\"");
    Do("wait 0.8");
    Do("tap \"卫星\"");
    Do("wait 1.2");
    Shot(std::string("planet_saturn_satellite_") + size);
    TearDown();
    SetUp();
  }
}

TEST_F(PlanetsJourney, MarsOnItsPictureInTheCameraFilm) {
  settings.camera = "ar/sample.mp4";
  ASSERT_NO_FATAL_FAILURE(Open("1920x1080"));
  if (!world().HasScene("Home")) {
    world().RegisterScene("Home", [](Scene& scene) { scene.Create("ground"); });
  }
  Do("load AR");
  Do("until scene AR");
  CameraFilm film(world(), [this](const std::string& command) { Do(command); });
  ASSERT_NE(film.session(), nullptr);
  ASSERT_TRUE(film.WaitForTargets());
  // The film reaches the map of Mars after the lesson card (ar/sample.json): whatever was
  // chosen before is closed once the camera has left it.
  ASSERT_TRUE(film.StepTo(48.5)) << "the film did not play";
  if (!CameraFilm::Chosen().empty()) Do("tap buttonClose");
  bool found = false;
  for (int i = 0; i < 200 && !found; ++i) {
    film.Step();
    found = CameraFilm::Chosen() == "Mars" && star();
  }
  ASSERT_TRUE(found) << "the map of Mars was not found";
  for (int i = 0; i < 15; ++i) film.Step();
  EXPECT_FALSE(star()->isNormalModle);
  Shot("planet-ar-mars");

  Do("tap btn_Normal");  // the free 3D view: the picture is let go
  Do("wait 0.5");
  EXPECT_TRUE(star()->isNormalModle);
  EXPECT_EQ(AR_Ctrl::Instance()->crrent_Select_Obj->Get<ImageTargetController>()->tracker(),
            nullptr);
  Shot("planet-ar-mars-3d");
  Do("tap \"内部结构\"");
  Do("wait 1.2");
  Shot("planet-ar-mars-3d-profile");
  Do("tap btn_AR");
  EXPECT_FALSE(star()->isNormalModle);
  EXPECT_NE(AR_Ctrl::Instance()->crrent_Select_Obj->Get<ImageTargetController>()->tracker(),
            nullptr);
  for (int i = 0; i < 5; ++i) film.Step();
  Shot("planet-ar-mars-back");
}

}  // namespace
}  // namespace geo
