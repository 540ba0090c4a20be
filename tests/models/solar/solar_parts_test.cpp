// The small moving parts of the solar-system model on their own: the belt's speeds, an
// ellipse, a drifting surface and the speed slider's set-up.

#include <gtest/gtest.h>

#include "foundation/ui/widgets.h"
#include "models/solar/solar_belt.h"
#include "models/solar/solar_motion.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/slider.h"
#include "support/scratch_folders.h"

namespace geo::testing {
namespace {

// A scene built by hand in which the belt, the orbit and the surface share one slider, so a single
// SetValue reaches all three. The raw pointers are filled in when the scene loads, and the world
// owns what they point to, so they are valid only while it lives.
struct Parts {
  Parts() {
    world.SetScreenSize({1920, 1080});
    world.RegisterScene("parts", [this](Scene& scene) {
      Object& canvas = ui::MakeCanvas(scene, "Canvas");
      Object& bar = ui::Child(canvas, "slider");
      slider = &bar.Add<Slider>();
      auto& range = bar.Add<Globe_StarSpeedSliderControl>();
      range.slider = slider;
      // Set after Add, so the control has to apply the range to the slider later, when it starts;
      // the step after LoadScene gives it that chance.
      range.minValue = -100;
      range.maxValue = 100;
      range.defaultValue = 0;
      Object& ring = scene.Create("belt");
      belt = &ring.Add<PCircle>();
      belt->count = 200;
      belt->minRadius = 10;
      belt->maxRadius = 14;
      belt->speed = 0.5f;
      belt->slider = slider;
      Object& ball = scene.Create("ball");
      Object& centre = scene.Create("centre");
      orbit = &ball.Add<EllipticalOrbit>();
      orbit->cube = &ball;
      orbit->pos = &centre;
      orbit->MaxR = 4;
      orbit->minR = 2;
      orbit->speed = 1;  // a degree each 1/60 s
      orbit->slider = slider;
      nereid = &scene.Create("surface").Add<Globe_Nereid>();
      nereid->mat = Material::Make(MaterialKind::Unlit);
      nereid->slider = slider;
    });
    world.LoadScene("parts");
    world.Step(1 / 60.f);
  }
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Step(1 / 60.f);
  }

  ScratchFolders scratch;
  World world;
  Slider* slider = nullptr;
  PCircle* belt = nullptr;
  EllipticalOrbit* orbit = nullptr;
  Globe_Nereid* nereid = nullptr;
};

TEST(SolarParts, TheSliderIsSetUpAndTheBeltLiesInItsRingAndTurnsFasterInside) {
  Parts parts;
  EXPECT_EQ(parts.slider->minValue, -100);
  EXPECT_EQ(parts.slider->maxValue, 100);
  EXPECT_EQ(parts.slider->value(), 0);
  ASSERT_EQ(parts.belt->particleArray.size(), 200u);
  for (const Point& point : parts.belt->points) {
    EXPECT_GE(point.radius, 10);
    EXPECT_LE(point.radius, 14);
  }
  for (const Vec3& place : parts.belt->particleArray) EXPECT_LE(std::abs(place.y), 2);
  // Compared with the slider at 0, where the belt still turns: a stopped belt would give 0 on both
  // sides and fail.
  EXPECT_GT(parts.belt->StepAt(10.5f), 2 * parts.belt->StepAt(13.5f));
  // At the slider's end the belt stops, and stays stopped.
  parts.slider->SetValue(-100);
  // The stop gets six frames to take hold before the places are copied; after that they must match
  // exactly.
  parts.Wait(0.1f);
  const std::vector<Vec3> stopped = parts.belt->particleArray;
  parts.Wait(0.5f);
  EXPECT_EQ(parts.belt->particleArray, stopped);
}

TEST(SolarParts, AnEllipseGoesRoundAtItsSpeedAndTheSlidersShare) {
  Parts parts;
  parts.Wait(1);  // 60 degrees
  const Vec3 at = parts.orbit->transform().localPosition();
  // Four times cos 59° is about 2.06. The tolerance of 0.15 allows about two degrees either way,
  // since the set-up step and the first frame shift the count.
  EXPECT_NEAR(at.x, 4 * std::cos(glm::radians(59.f)), 0.15f);
  EXPECT_NEAR(at.z, 2 * std::sin(glm::radians(59.f)), 0.15f);
  parts.slider->SetValue(100);  // twice as fast
  parts.Wait(0.1f);
  const float before = parts.orbit->angle;
  parts.Wait(0.5f);
  // Half a second is 30 frames at 2 degrees each, so 60; the tolerance is one frame's turn. The
  // angle is still far below a full round, so the plain difference holds.
  EXPECT_NEAR(parts.orbit->angle - before, 60, 2);
}

TEST(SolarParts, ADriftingSurfaceStandsStillAtTheMiddleOfTheSlider) {
  Parts parts;
  parts.Wait(0.5f);
  // Here 0 on the slider means no motion, while the belt and the orbit run at their normal speed
  // there.
  EXPECT_EQ(parts.nereid->mat->uv().offset.x, 0);
  parts.slider->SetValue(50);
  parts.Wait(0.5f);
  EXPECT_GT(parts.nereid->mat->uv().offset.x, 0);
}

}  // namespace
}  // namespace geo::testing
