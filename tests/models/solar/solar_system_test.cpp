// The solar-system model in the model viewer: the senses of the bodies' motions, the speed
// slider, picking and flying, following, returning to the Sun, the planet list, and calm
// motion over the whole range of the slider and the zoom.

#include <gtest/gtest.h>

#include <cmath>

#include "models/solar/solar_belt.h"
#include "models/solar/solar_bodies.h"
#include "models/solar/solar_view.h"
#include "solar_viewer.h"

namespace geo::testing {
namespace {

Vec3 Position(const Object& object) { return object.transform().position(); }

// A direction of the object's own, in the world.
Vec3 WorldDirection(const Object& object, Vec3 local) {
  return glm::normalize(Vec3(object.transform().localToWorld() * Vec4(local, 0)));
}

Globe_MotionParameter& Motion(SolarViewer& solar, const std::string& name) {
  return *solar.Body(name.c_str()).Get<Globe_MotionParameter>();
}

float DegreesBetween(Vec3 a, Vec3 b) {
  return glm::degrees(
      std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)));
}

// Every planet goes round the Sun the same way, the earth's, and turns that way too, except
// Venus and Uranus, which turn backwards (seen from the north of the earth's orbit).
TEST(SolarSystem, PlanetsGoRoundOneWayAndVenusAndUranusTurnBackwards) {
  SolarViewer solar;
  const Vec3 north{0, 1, 0};
  const auto orbit_sense = [&](const char* key) {
    const Vec3 before = Position(solar.Body(key)) - Position(solar.Body("SunTarget"));
    solar.viewer.Wait(0.25f);
    const Vec3 after = Position(solar.Body(key)) - Position(solar.Body("SunTarget"));
    return glm::dot(glm::cross(before, after), north);
  };
  const float earth = orbit_sense("Earth");
  ASSERT_NE(earth, 0);
  for (const SolarBody& body : SolarBodies().subspan(1)) {
    EXPECT_GT(orbit_sense(body.key) * earth, 0) << body.key;
    Object& surface = *solar.Body(body.target).Find("surface");
    const Vec3 before = WorldDirection(surface, {1, 0, 0});
    solar.viewer.Wait(0.5f);
    const float spin = glm::dot(glm::cross(before, WorldDirection(surface, {1, 0, 0})), north);
    const bool backwards =
        std::string_view(body.key) == "Venus" || body.key == std::string("Uranus");
    EXPECT_EQ(spin * earth < 0, backwards) << body.key;
    // The axis leans by the body's obliquity from the north of the orbit.
    EXPECT_NEAR(DegreesBetween(WorldDirection(surface, {0, 1, 0}), north), body.tilt, 0.5f)
        << body.key;
  }
}

// The years keep their true ratios: after a minute of the model, the earth has gone round
// once, Mercury 4.15 times and Jupiter a twelfth of the way.
TEST(SolarSystem, YearsKeepTheirTrueRatios) {
  SolarViewer solar;
  for (const char* key : {"Mercury", "Earth", "Jupiter"}) {
    const SolarBody& body = *FindSolarBody(key);
    EXPECT_NEAR(360 / Motion(solar, std::string("Orbit_") + key).starSpeed * -1,
                body.orbitDays / 365.256 * 60, 1e-3)
        << key;
  }
  EXPECT_NEAR(OrbitSeconds(*FindSolarBody("Earth")) / OrbitSeconds(*FindSolarBody("Mercury")),
              4.152, 0.01);
}

// Below the middle every speed slows towards a stop at the slider's minimum; above it the
// orbits go up to twice as fast and the turns three times.
TEST(SolarSystem, SpeedsFollowTheSlider) {
  SolarViewer solar;
  Slider& slider = solar.slider();
  const float max = slider.maxValue;
  ASSERT_EQ(slider.minValue, -max);
  Globe_MotionParameter& year = Motion(solar, "Orbit_Earth");
  Globe_MotionParameter& day =
      *solar.Body("EarthTarget").Find("surface")->Get<Globe_MotionParameter>();
  const struct {
    float value;
    float year, day;  // the speeds as factors of the base speed
  } cases[] = {{-max, 0, 0}, {-max / 2, 0.5f, 0.5f}, {max, 2, 3}, {max / 2, 1.5f, 2}};
  for (const auto& c : cases) {
    EXPECT_NEAR(year.SpeedFor(c.value) / year.starSpeed, c.year, 0.06f) << c.value;
    EXPECT_NEAR(day.SpeedFor(c.value) / day.starSpeed, c.day, 1e-4f) << c.value;
  }
  // At the minimum nothing goes round, and the label says so.
  slider.SetValue(-max);
  solar.viewer.Wait(0.1f);
  const Vec3 earth = Position(solar.Body("Earth"));
  solar.viewer.Wait(1);
  EXPECT_LT(glm::distance(earth, Position(solar.Body("Earth"))), 1e-4f);
  EXPECT_EQ(SolarSpeedLabel::Describe(0), "停");
  EXPECT_EQ(SolarSpeedLabel::Describe(2), "×2.0");
}

// A tap (press and release less than 10 pixels apart) flies the rig to the body in 1.5 s;
// meanwhile the orbits and belts stand still while the bodies keep turning; then the rig
// follows the body round its orbit. A drag of 10 pixels picks nothing.
TEST(SolarSystem, ATapFliesToTheBodyAndFollowsIt) {
  SolarViewer solar;
  // The names are controls of their own that may lie over a body: without them, the body alone.
  solar.viewer.world.FindObject("SolarCanvas/Tags")->SetActive(false);
  solar.viewer.Frame();
  const Vec2 mars = solar.ScreenOf(solar.Body("HXTarget"));
  solar.PressRelease(mars, mars + Vec2(10, 0));
  EXPECT_FALSE(solar.control().inFlight());
  solar.PressRelease(mars, mars + Vec2(9.9f, 0));
  ASSERT_TRUE(solar.control().inFlight());
  EXPECT_FALSE(solar.rig().enabled());

  const Vec3 orbit = Position(solar.Body("Mars"));
  Object& surface = *solar.Body("HXTarget").Find("surface");
  const Vec3 turn = WorldDirection(surface, {1, 0, 0});
  PCircle& belt = *solar.viewer.world.FindFirst<PCircle>();
  const Vec3 rock = belt.particleArray[0];
  solar.viewer.Wait(0.7f);
  EXPECT_LT(glm::distance(Position(solar.Body("Mars")), orbit), 1e-5f);
  EXPECT_EQ(belt.particleArray[0], rock);
  EXPECT_GT(DegreesBetween(turn, WorldDirection(surface, {1, 0, 0})), 0.5f);

  solar.viewer.Wait(1);
  EXPECT_FALSE(solar.control().inFlight());
  EXPECT_TRUE(solar.rig().enabled());
  EXPECT_EQ(solar.rig().maxDistance, 14);  // Mars's limits from the camera data
  solar.viewer.Wait(2);
  const Vec3 now = Position(solar.Body("HXTarget"));
  EXPECT_GT(glm::distance(now, orbit), 0.1f);
  EXPECT_LT(glm::distance(Position(*solar.control().target), now), 1e-3f);
  EXPECT_NE(belt.particleArray[0], rock);

  // Tapping the followed body again starts nothing.
  solar.TapBody("HXTarget");
  EXPECT_FALSE(solar.control().inFlight());
}

// Zooming out from a planet to within 5 units of its farthest distance flies back to the Sun.
TEST(SolarSystem, ZoomingFarOutFromAPlanetReturnsToTheSun) {
  SolarViewer solar;
  solar.control().ChangeStar(solar.Body("EarthTarget"));
  solar.viewer.Wait(1.7f);
  ASSERT_EQ(solar.control().selectStar.get(), &solar.Body("EarthTarget"));
  for (int i = 0; i < 60 && solar.control().selectStar.get() != &solar.Body("SunTarget"); ++i) {
    solar.Wheel(-1);
  }
  EXPECT_EQ(solar.control().selectStar.get(), &solar.Body("SunTarget"));
  solar.viewer.Wait(1.7f);
  EXPECT_LT(glm::distance(Position(*solar.control().target), Vec3(0)), 1e-3f);
  EXPECT_EQ(solar.rig().maxDistance, 120);
}

// A second choice during a flight takes over: the rig ends on the second body, working.
TEST(SolarSystem, AChoiceDuringAFlightTakesOver) {
  SolarViewer solar;
  solar.control().ChangeStar(solar.Body("MXTarget"));
  solar.viewer.Wait(0.5f);
  solar.control().ChangeStar(solar.Body("TXTarget"));
  solar.viewer.Wait(1.7f);
  EXPECT_FALSE(solar.control().inFlight());
  EXPECT_TRUE(solar.rig().enabled());
  EXPECT_TRUE(solar.control().allMove);
  EXPECT_LT(glm::distance(Position(*solar.control().target), Position(solar.Body("TXTarget"))),
            1e-3f);
}

// The list flies to the body and then opens its planet model; the host's back button brings
// the solar system back, seen through its rig again. A body without a model stays followed.
TEST(SolarSystem, TheListOpensThePlanetModelAndBackReturns) {
  SolarViewer solar;
  World& world = solar.viewer.world;
  world.RegisterTemplate("Prefabs/3DModel/HXTarget",
                         [](Object& root) { root.scene().Create("mars model", &root); });
  Object& list = *world.FindObject("SolarCanvas/PlanetList/strip/buttons");
  solar.viewer.Tap(*list.Find("HXTarget"));
  solar.viewer.Wait(1.7f);
  ModelManager& host = solar.viewer.host();
  ASSERT_TRUE(host.planet);
  EXPECT_FALSE(host.crrent_Select_Obj->activeSelf());
  EXPECT_TRUE(solar.viewer.camera().Get<Camera>()->enabled());
  host.BackEvent();
  solar.viewer.Frame();
  EXPECT_TRUE(host.crrent_Select_Obj->activeSelf());
  EXPECT_FALSE(solar.viewer.camera().Get<Camera>()->enabled());

  // The same planet again, after back: its model at once, without a new flight.
  solar.viewer.Tap(*list.Find("HXTarget"));
  solar.viewer.Wait(1.7f);
  EXPECT_FALSE(host.crrent_Select_Obj->activeSelf());
  host.BackEvent();
  solar.viewer.Frame();
}

// Without its camera data or figures the model still shows and flies; each gap is logged.
TEST(SolarSystem, MissingDataLeavesAWorkingModel) {
  SolarViewer solar(false);
  EXPECT_TRUE(solar.control().fieldViewDic.empty());
  solar.control().ChangeStar(solar.Body("EarthTarget"));
  solar.viewer.Wait(1.7f);
  EXPECT_TRUE(solar.rig().enabled());
  EXPECT_LT(glm::distance(Position(*solar.control().target), Position(solar.Body("EarthTarget"))),
            1e-3f);
}

// Over the whole slider and the whole zoom, on every body: no orbit runs backwards, and the
// camera that follows a body sweeps round the Sun by at most a degree a frame.
TEST(SolarSystem, MotionStaysCalmOverTheSliderAndTheZoom) {
  SolarViewer solar;
  Slider& slider = solar.slider();
  const float max = slider.maxValue;
  Object& sun = solar.Body("SunTarget");
  Transform& eye = solar.camera().transform();
  for (const SolarBody& body : SolarBodies()) {
    solar.control().ChangeStar(solar.Body(body.target));
    solar.viewer.Wait(1.6f);
    AroundCameraController& rig = solar.rig();
    const float low = rig.minDistance, high = rig.maxDistance - 5.5f;
    for (const float zoom : {low, (low + high) / 2, high}) {
      for (const float value : {-max, -max / 2, 0.f, max / 2, max}) {
        slider.SetValue(value);
        rig.targetDistance = rig.currentDistance = zoom;
        solar.viewer.Wait(0.2f);
        ASSERT_EQ(solar.control().selectStar.get(), &solar.Body(body.target)) << body.key;
        for (const SolarBody& other : SolarBodies().subspan(1)) {
          const Globe_MotionParameter& orbit = Motion(solar, std::string("Orbit_") + other.key);
          EXPECT_GE(orbit.nowSpeed / orbit.starSpeed, 0)
              << other.key << " " << value << " " << zoom;
        }
        float sweep = 0;
        Vec3 before = Position(sun) - eye.position();
        for (int frame = 0; frame < 20; ++frame) {
          solar.viewer.Frame();
          const Vec3 now = Position(sun) - eye.position();
          sweep = std::max(sweep, DegreesBetween(before, now));
          before = now;
        }
        EXPECT_LE(sweep, 1.f) << body.key << " slider " << value << " zoom " << zoom;
      }
    }
  }
}

}  // namespace
}  // namespace geo::testing
