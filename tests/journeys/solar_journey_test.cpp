// The solar system, played as a pupil plays it: from Home's tile, the speed slider, a planet
// tapped (the flight and the following), the planet list opening a planet's model and the way
// back, zooming out back to the Sun; and on its AR picture in the camera film, with its 3D view.

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "camera_film.h"
#include "journey.h"
#include "models/ar/ar_ctrl.h"
#include "models/host/model_manager.h"
#include "models/rig/around_camera_controller.h"
#include "models/solar/solar_main_control.h"
#include "models/solar/solar_menu.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

std::string At(Vec2 pixel) {
  return std::to_string(static_cast<int>(std::lround(pixel.x))) + "," +
         std::to_string(static_cast<int>(std::lround(pixel.y)));
}

const char* Shape(const std::string& size) {
  return size == "1920x1080" ? "16x9" : size == "1440x1080" ? "4x3" : "20x9";
}

class SolarJourney : public Journey {
 protected:
  World& world() { return app->world(); }
  Globe_SolarSystemMainControl& control() { return *Globe_SolarSystemMainControl::instance; }
  // A body of the model by name (the list's buttons carry the same names).
  Object& Body(const std::string& name) {
    Object* found = Under(control().object(), name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static Object* Under(Object& object, const std::string& name) {
    if (object.name == name) return &object;
    for (Object* child : object.children()) {
      if (Object* found = Under(*child, name)) return found;
    }
    return nullptr;
  }
  // Where the body is on the screen, as the rig's camera sees it.
  Vec2 OnScreen(const Object& body) {
    return Vec2(control().rayCamera->WorldToScreenPoint(body.transform().position()));
  }
  Vec2 Centre(const std::string& name) {
    UiSystem& ui = world().Service<UiSystem>();
    ui.Layout();
    const UiNode* node = ui.NodeOf(*world().FindObject(name));
    return node ? node->pixels.center() : Vec2(-1);
  }
  Rect Pixels(const std::string& name) {
    UiSystem& ui = world().Service<UiSystem>();
    ui.Layout();
    return ui.NodeOf(*world().FindObject(name))->pixels;
  }
  bool Following(const std::string& name) {
    return control().selectStar.get() == &Body(name) && !control().inFlight() &&
           glm::distance(control().target->transform().position(),
                         Body(name).transform().position()) < 1e-3f;
  }
  std::string Factor() { return world().FindObject("SpeedCard/factor")->Get<Text>()->text; }
};

class SolarScreens : public SolarJourney, public ::testing::WithParamInterface<const char*> {};

TEST_P(SolarScreens, FromHomeThroughTheSliderAFlightTheListAndBackToTheSun) {
  const std::string size = GetParam();
  const std::string shape = Shape(size);
  ASSERT_NO_FATAL_FAILURE(Open(size));
  Do("load Home");
  Do("until btnSolarSystem");
  Do("tap btnSolarSystem");
  Do("until scene 3DModel");
  Do("until \"穿越太阳系\"");
  Do("until SpeedCard");
  Do("wait 11");  // the guide's first hint has gone
  Shot("solar-system-" + shape);
  // Every control is whole on the screen.
  const Vec2 screen = world().screenSize();
  for (const char* name : {"SpeedCard", "PlanetList/strip", "btnCollect"}) {
    const Rect r = Pixels(name);
    EXPECT_GE(r.x, 0) << name;
    EXPECT_LE(r.x + r.width, screen.x + 0.5f) << name;
    EXPECT_GE(r.y, 0) << name;
  }

  // The slider: up doubles the years, down to the end stops them.
  const Rect track = Pixels("SpeedCard/slider");
  const Vec2 middle{track.x + track.width / 2, track.y + track.height / 2};
  Do("drag " + At(middle) + " " + At({middle.x, track.y + track.height + 40}));
  Do("wait 0.2");
  EXPECT_EQ(Factor(), "×2.0");
  Do("wait 1");
  Shot("solar-fast-" + shape);
  Do("drag " + At(middle) + " " + At({middle.x, track.y - 40}));
  Do("wait 0.2");
  EXPECT_EQ(Factor(), "停");
  const Vec3 earth = Body("Earth").transform().position();
  Do("wait 1");
  EXPECT_LT(glm::distance(earth, Body("Earth").transform().position()), 1e-4f);
  Do("tap " + At(middle));
  Do("wait 0.2");
  EXPECT_NEAR(std::stof(Factor().substr(2)), 1, 0.15f);

  // A tap on Jupiter in 3D: the flight, then the rig follows it round.
  Do("tap " + At(OnScreen(Body("MXTarget"))));
  EXPECT_TRUE(control().inFlight());
  Do("wait 0.7");
  Shot("solar-flight-" + shape);
  Do("wait 1");
  EXPECT_TRUE(Following("MXTarget"));
  Do("wait 3");
  EXPECT_TRUE(Following("MXTarget")) << "the camera stays on Jupiter as it moves";
  Shot("solar-jupiter-" + shape);
  // The list: Saturn, flown to, then its planet model opens; the host's back returns. Taps
  // during the flight and the list's slide leave the menu and the camera usable.
  ModelManager& host = *ModelManager::Instance();
  const bool models = world().HasTemplate("Prefabs/3DModel/TXTarget");
  Model_SolarSystem_Ctrl& menu = *world().FindObject("SolarCanvas")->Get<Model_SolarSystem_Ctrl>();
  Do("tap PlanetList/strip/buttons/TXTarget");
  Do("tap btnCollect");
  Do("wait 0.2");
  Do("tap btnCollect");  // may miss the arrow while it slides: the list is still usable after
  Do("wait 1.7");
  if (models) {
    ASSERT_TRUE(host.planet);
    EXPECT_FALSE(host.crrent_Select_Obj->activeSelf());
    Do("wait 1");
    Shot("solar-saturn-model-" + shape);
    Do("tap button_Back");
    Do("until SpeedCard");
    EXPECT_TRUE(host.crrent_Select_Obj->activeSelf());
  }
  if (!menu.isOpen) Do("tap btnCollect");
  Do("wait 0.7");
  EXPECT_TRUE(menu.isOpen);
  EXPECT_TRUE(Following("TXTarget"));
  Shot("solar-saturn-" + shape);
  Do("drag " + At(screen / 2.f) + " " + At(screen / 2.f + Vec2(200, 60)));
  Do("wait 0.5");
  EXPECT_TRUE(Following("TXTarget"));

  // Mars from the list: the flight, its model, and back.
  Do("tap PlanetList/strip/buttons/HXTarget");
  Do("wait 1.7");
  if (models) {
    ASSERT_TRUE(host.planet);
    Do("wait 1");
    Shot("solar-mars-model-" + shape);
    Do("tap button_Back");
    Do("until SpeedCard");
    Do("until \"穿越太阳系\"");
  }
  EXPECT_TRUE(Following("HXTarget"));
  Shot("solar-mars-" + shape);

  // Zooming far out flies back to the Sun: the wheel, with the pointer over the sky.
  Do("drag " + At(screen / 2.f) + " " + At(screen / 2.f + Vec2(1, 0)));
  for (int i = 0; i < 40 && control().selectStar.get() != control().sun.get(); ++i) {
    Do("wheel -2");
  }
  EXPECT_EQ(control().selectStar.get(), control().sun.get());
  Do("wait 2");
  EXPECT_TRUE(Following("SunTarget"));
  for (int i = 0; i < 20; ++i) Do("wheel -2");  // both belts in view
  Do("wait 2");
  Shot("solar-belts-" + shape);

  Do("tap button_Close");
  Do("until scene Home");
}

INSTANTIATE_TEST_SUITE_P(Screens, SolarScreens,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"));

// On its picture in the camera film: the solar system stands on the page; the 3D view lets the
// page go and shows the system over the stars, where a tap flies to a planet and zooming out
// returns to the Sun; back in the AR view the page is tracked again.
class SolarOnPicture : public SolarJourney, public ::testing::WithParamInterface<const char*> {};

TEST_P(SolarOnPicture, OnItsPictureInTheCameraFilm) {
  const std::string size = GetParam();
  const std::string shape = Shape(size);
  settings.camera = "ar/sample.mp4";
  ASSERT_NO_FATAL_FAILURE(Open(size));
  if (!world().HasScene("Home")) {
    world().RegisterScene("Home", [](Scene& scene) { scene.Create("ground"); });
  }
  Do("load AR");
  Do("until scene AR");
  CameraFilm film(world(), [this](const std::string& command) { Do(command); });
  ASSERT_NE(film.session(), nullptr);
  ASSERT_TRUE(film.WaitForTargets());
  // The film reaches the solar system's page last, after the map of Mars (ar/sample.json):
  // whatever was chosen before is closed once the camera has left it.
  ASSERT_TRUE(film.StepTo(56.2)) << "the film did not play";
  if (!CameraFilm::Chosen().empty()) Do("tap buttonClose");
  bool found = false;
  for (int i = 0; i < 200 && !found; ++i) {
    film.Step();
    found = CameraFilm::Chosen() == "SolarSystem" && Globe_SolarSystemMainControl::instance;
  }
  ASSERT_TRUE(found) << "the solar system's page was not found";
  for (int i = 0; i < 15; ++i) film.Step();
  Shot("solar-ar-" + shape);

  Do("tap btn_Normal");
  Do("wait 0.5");
  EXPECT_EQ(AR_Ctrl::Instance()->crrent_Select_Obj->Get<ImageTargetController>()->tracker(),
            nullptr);
  Shot("solar-ar-3d-" + shape);
  Do("tap tag_EarthTarget");
  Do("wait 1.7");
  EXPECT_TRUE(Following("EarthTarget"));
  Shot("solar-ar-3d-earth-" + shape);
  const Vec2 middle = world().screenSize() / 2.f;  // the pointer over the sky, for the wheel
  Do("drag " + At(middle) + " " + At(middle + Vec2(1, 0)));
  for (int i = 0; i < 40 && control().selectStar.get() != control().sun.get(); ++i) {
    Do("wheel -2");
  }
  Do("wait 1.7");
  EXPECT_TRUE(Following("SunTarget"));
  Do("tap btn_AR");
  EXPECT_NE(AR_Ctrl::Instance()->crrent_Select_Obj->Get<ImageTargetController>()->tracker(),
            nullptr);
  for (int i = 0; i < 5; ++i) film.Step();
  Shot("solar-ar-back-" + shape);
}

INSTANTIATE_TEST_SUITE_P(Screens, SolarOnPicture,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"));

}  // namespace
}  // namespace geo
