// The orbit rig of the solar and planet views: its limits from the camera data, turning with
// inertia, the wheel and the pinch, presses on the UI, and its reset.

#include <gtest/gtest.h>

#include <string>

#include "foundation/ui/widgets.h"
#include "models/rig/around_camera_controller.h"
#include "models/rig/rig_controls.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

using Type = WindowEvent::Type;

struct Rig {
  explicit Rig(float holder_z = 60) {
    // Numbers may come as texts; the planet's entry has a compare distance, the Sun's not.
    scratch.Put("assets/Resources/Text/CameraData.json", R"({
      "Sun": {"min": 10, "max": 110, "default": "60", "zoomSpeed": "1", "rotateSpeed": 5,
              "allSpeed": "2"},
      "Mars": {"min": 2, "max": 8, "default": 4, "zoomSpeed": 0.5, "rotateSpeed": 3,
               "compareDistance": "6.5"},
      "Broken": {"min": 1}})");
    world.SetScreenSize({1920, 1080});
    world.RegisterScene("rig", [this, holder_z](Scene& scene) {
      Object& canvas = ui::MakeCanvas(scene, "Canvas");
      Object& panel = ui::Child(canvas, "panel");  // the left quarter of the screen
      panel.rect()->anchorMin = {0, 0};
      panel.rect()->anchorMax = {0.25f, 1};
      panel.rect()->sizeDelta = {0, 0};
      panel.Add<Image>();
      Object& pivot = scene.Create("CameraCenter");
      Object& holder = scene.Create("holder", &pivot);
      holder.transform().SetLocalPosition({0, 0, holder_z});
      holder.transform().SetLocalEulerAngles({0, 180, 0});  // looks back at the pivot
      rig = &pivot.Add<AroundCameraController>();
      rig->cameraTarget = &holder;
      rig->loadPath = "Text/CameraData";
      rig->isSolar = true;
      rig->minDistance = 10;
      rig->maxDistance = 110;
      rig->defaultDistance = holder_z;
      rig->autoRotateEndSpeed = 2;
      scene.Create("reset", &pivot).SetActive(false);
      reset = &scene.Find("CameraCenter/reset")->Add<CameraReset>();
    });
    world.LoadScene("rig");
    Frame();
  }

  void Frame() { world.Step(1 / 60.f); }
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
  void Send(WindowEvent event) {
    world.input().Feed(std::move(event));
    Frame();
  }
  void Mouse(Type type, Vec2 at) { Send({.type = type, .position = at}); }
  void Finger(Type type, Vec2 at, int finger = 0) {
    Send({.type = type, .position = at, .finger = finger});
  }
  float HolderZ() const { return rig->cameraTarget->transform().localPosition().z; }

  testing::ScratchFolders scratch;
  World world;
  AroundCameraController* rig = nullptr;
  CameraReset* reset = nullptr;
  static constexpr Vec2 kMiddle{960, 540};
};

TEST(AroundCamera, LoadsEachViewedObjectsLimitsAndSpeeds) {
  Rig rig;
  rig.rig->LoadData("Sun");
  EXPECT_EQ(rig.rig->minDistance, 10);
  EXPECT_EQ(rig.rig->maxDistance, 110);
  EXPECT_EQ(rig.rig->defaultDistance, 60);
  EXPECT_EQ(rig.rig->allSpeedNum, 2);

  rig.rig->isSolar = false;
  rig.rig->LoadData("Mars");
  EXPECT_EQ(rig.rig->maxDistance, 8);
  EXPECT_EQ(rig.rig->zoomSpeed, 0.5f);
  EXPECT_EQ(rig.rig->rotateSpeed, 3);
  EXPECT_EQ(rig.rig->compareDistance, 6.5f);
  EXPECT_EQ(rig.rig->allSpeedNum, 2);  // a planet's entry has no speed factor

  rig.rig->LoadData("Pluto");   // missing: logged, nothing changes
  rig.rig->LoadData("Broken");  // the numbers it has are read, the rest kept
  EXPECT_EQ(rig.rig->minDistance, 1);
  EXPECT_EQ(rig.rig->maxDistance, 8);
}

TEST(AroundCamera, TheZoomTermFollowsTheHoldersDistance) {
  Rig rig;  // limits 10 … 110, the holder at 60, the speed factor 2
  rig.rig->allSpeedNum = 2;
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.rig->distance, 60);
  EXPECT_FLOAT_EQ(rig.rig->nowDSpedd, 1.2f);
}

TEST(AroundCamera, WheelStepsAndPinchesChangeTheWantedDistance) {
  Rig rig;
  rig.Mouse(Type::MouseMove, Rig::kMiddle);
  rig.Send({.type = Type::Wheel, .wheel = 1});  // 0.1 of an axis: one unit closer
  EXPECT_FLOAT_EQ(rig.rig->targetDistance, 59);
  rig.Send({.type = Type::Wheel, .wheel = -300});
  EXPECT_FLOAT_EQ(rig.rig->targetDistance, 110);  // clamped at the far limit

  rig.Finger(Type::FingerDown, {900, 540}, 1);
  rig.Finger(Type::FingerDown, {1000, 540}, 2);
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.rig->targetDistance, 110);  // the first frame only takes the places
  for (int i = 1; i <= 5; ++i) rig.Finger(Type::FingerMove, {1000.f + i, 540}, 2);  // spread
  EXPECT_NEAR(rig.rig->targetDistance, 110 * std::pow(0.98f, 5), 1e-3f);
  const float spread = rig.rig->targetDistance;
  rig.Wait(0.5f);  // fingers at rest do nothing
  EXPECT_FLOAT_EQ(rig.rig->targetDistance, spread);
  rig.Finger(Type::FingerMove, {1003, 540}, 2);  // closing: 2 % further
  EXPECT_NEAR(rig.rig->targetDistance, spread * 1.02f, 1e-3f);
  rig.Finger(Type::FingerUp, {1003, 540}, 2);
  rig.Finger(Type::FingerUp, {900, 540}, 1);
  rig.Wait(2);
  EXPECT_NEAR(rig.rig->currentDistance, rig.rig->targetDistance, 1e-2f);
  EXPECT_NEAR(rig.HolderZ(), rig.rig->currentDistance, 1e-3f);  // the holder follows

  rig.rig->canZoom = false;
  rig.Send({.type = Type::Wheel, .wheel = 5});
  EXPECT_NEAR(rig.rig->targetDistance, spread * 1.02f, 1e-3f);
}

TEST(AroundCamera, AFingerTurnsOnlyPastThreePixelsAndTheTurnCoastsOn) {
  Rig rig;
  AroundCameraController& r = *rig.rig;
  const Quat start = r.transform().rotation();
  rig.Finger(Type::FingerDown, Rig::kMiddle);
  for (int i = 0; i < 10; ++i) rig.Finger(Type::FingerMove, Rig::kMiddle + Vec2(i % 2 ? 3 : 0, 0));
  EXPECT_EQ(r.angles, Vec2(0, 0));  // jitter of 3 pixels
  Vec2 at = Rig::kMiddle;
  for (int i = 0; i < 5; ++i) rig.Finger(Type::FingerMove, at += Vec2(10, 0));
  EXPECT_NEAR(r.angles.x, -1.5f, 1e-4f);  // 10 pixels are 1 on the axis, times 1.5, reversed
  EXPECT_NEAR(r.angles.y, 0, 1e-4f);
  rig.Finger(Type::FingerUp, at);

  // After the lift: the same axis, a speed that dies away to the end speed.
  const Quat lifted = r.transform().rotation();
  EXPECT_LT(glm::dot(lifted * kForward, start * kForward), 0.9999f);
  rig.Wait(3);
  EXPECT_NEAR(r.lengthXY, r.autoRotateEndSpeed, 1e-3f);
  const Vec3 before = r.transform().forward();
  rig.Wait(1);
  // The pivot turns about its own y: 60 / 30 = 2 times the end speed, degrees a second.
  const float turned =
      glm::degrees(std::acos(glm::clamp(glm::dot(before, r.transform().forward()), -1.f, 1.f)));
  EXPECT_NEAR(turned, 2 * r.autoRotateEndSpeed, 0.05f);
  EXPECT_NEAR(r.transform().up().y, 1, 1e-4f);  // no tilt from a level drag

  rig.Finger(Type::FingerDown, Rig::kMiddle);  // a new touch takes the axis away
  EXPECT_EQ(r.angles, Vec2(0, 0));
  rig.Finger(Type::FingerUp, Rig::kMiddle);
}

TEST(AroundCamera, APressOnTheUiHoldsTheRigUntilTheButtonIsLetGo) {
  Rig rig;
  AroundCameraController& r = *rig.rig;
  const Vec2 on_panel{200, 540};
  rig.Mouse(Type::MouseMove, on_panel);
  rig.Mouse(Type::MouseDown, on_panel);
  for (int i = 1; i <= 20; ++i) rig.Mouse(Type::MouseMove, on_panel + Vec2(40.f * i, 0));
  EXPECT_FALSE(r.canMove);
  EXPECT_EQ(r.angles, Vec2(0, 0));  // dragged off the panel, still nothing
  rig.Mouse(Type::MouseUp, on_panel + Vec2(800, 0));
  EXPECT_TRUE(r.canMove);

  rig.Mouse(Type::MouseDown, Rig::kMiddle);
  rig.Mouse(Type::MouseMove, Rig::kMiddle + Vec2(20, 0));
  EXPECT_NE(r.angles, Vec2(0, 0));
  rig.Mouse(Type::MouseUp, Rig::kMiddle + Vec2(20, 0));
}

TEST(AroundCamera, ResetPutsTheHolderBackWithoutAGlide) {
  Rig rig;
  rig.rig->targetDistance = 20;
  rig.Wait(2);
  EXPECT_NEAR(rig.HolderZ(), 20, 0.1f);
  rig.reset->object().SetActive(true);  // switching it on resets
  rig.Frame();
  EXPECT_FLOAT_EQ(rig.rig->currentDistance, 60);
  EXPECT_FLOAT_EQ(rig.rig->targetDistance, 60);
  EXPECT_NEAR(rig.HolderZ(), 60, 1e-3f);
}

TEST(AroundCamera, ADisabledRigNeitherReadsInputNorMoves) {
  Rig rig;
  rig.rig->SetEnabled(false);
  const Quat start = rig.rig->transform().rotation();
  rig.Mouse(Type::MouseMove, Rig::kMiddle);
  rig.Send({.type = Type::Wheel, .wheel = 5});
  rig.Finger(Type::FingerDown, Rig::kMiddle);
  for (int i = 1; i < 10; ++i) rig.Finger(Type::FingerMove, Rig::kMiddle + Vec2(20.f * i, 0));
  rig.Finger(Type::FingerUp, Rig::kMiddle + Vec2(200, 0));
  EXPECT_EQ(rig.rig->targetDistance, 60);
  EXPECT_EQ(rig.rig->transform().rotation(), start);
}

TEST(AroundCamera, TheViewSwitchShowsEachViewsSky) {
  Rig rig;
  Scene& scene = rig.world.activeScene();
  Object& stars = scene.Create("stars");
  Object& picture = scene.Create("picture");
  auto& views = scene.Create("views").Add<Globe_CameraControl>();
  rig.Frame();
  ASSERT_EQ(Globe_CameraControl::instance.get(), &views);
  views.normalSkyBox = &picture;
  views.starSkyBox = &stars;
  views.CameraControl(true);  // no AR host here: only the skies change
  EXPECT_TRUE(picture.activeSelf());
  EXPECT_FALSE(stars.activeSelf());
  views.CameraControl(false);
  EXPECT_FALSE(picture.activeSelf());
  EXPECT_TRUE(stars.activeSelf());
}

}  // namespace
}  // namespace geo
