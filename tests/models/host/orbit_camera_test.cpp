#include <gtest/gtest.h>

#include "foundation/ui/scroll_flow_faces.h"
#include "model_viewer.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"

namespace geo {
namespace {

using testing::ModelViewer;
using Type = WindowEvent::Type;

class OrbitCameraTest : public ::testing::Test, public ModelViewer {
 protected:
  // Where the globe's point nearest the camera at the start now shows, in pixels.
  Vec3 FrontPointOnScreen() {
    Camera& view = *camera().Get<Camera>();
    return view.WorldToScreenPoint(front_);
  }
  void SetUp() override {
    Wait(3);  // settled on the preset
    const Transform& eye = camera().transform();
    front_ = eye.position() + eye.forward() * (camera().CurrentDistance() - 1);
  }

  Vec3 front_{0, 0, 0};
};

TEST_F(OrbitCameraTest, SettlesOnThePresetLookingAtTheGlobe) {
  EXPECT_NEAR(camera().CurrentDistance(), 3.2f, 1e-3f);
  EXPECT_NEAR(camera().CurrentAngles().x, 15, 1e-3f);
  const Transform& eye = camera().transform();
  EXPECT_NEAR(glm::length(eye.position()), 3.2f, 1e-3f);  // the globe is at the origin
  EXPECT_NEAR(glm::dot(eye.forward(), -Normalized(eye.position())), 1, 1e-5f);
  const Vec3 front = FrontPointOnScreen();
  EXPECT_NEAR(front.x, 960, 1);
  EXPECT_NEAR(front.y, 540, 1);
}

// Each case on a viewer of its own: the camera's instance is the first one made while it lives.
TEST(OrbitCamera, TheGlobeFollowsTheFingerAtATenthOfADegreeAPixel) {
  struct Case {
    Vec2 step;
    int moves;
    float yaw, pitch;  // the wanted angles' change, degrees
  } cases[] = {
      {{10, 0}, 20, 20, 0},  // right: the surface moves right with the finger
      {{-10, 0}, 20, -20, 0},
      {{0, 10}, 20, 0, -20},   // up: the camera dips below, the surface rises
      {{2, 0}, 100, 20, 0},    // slowly, under the 3-pixel threshold each frame
      {{0, -10}, 100, 0, 65},  // far down: the pitch stops at the preset's 80
  };
  for (const Case& c : cases) {
    ModelViewer fresh;
    fresh.Wait(3);
    const Vec2 kMiddle = ModelViewer::kMiddle;
    ModelCameraController& orbit = fresh.camera();
    const Vec3 before = orbit.cameraAngle;
    const Transform& eye = orbit.transform();
    const Vec3 front = eye.position() + eye.forward() * (orbit.CurrentDistance() - 1);
    fresh.Drag(kMiddle, c.step, c.moves);
    EXPECT_NEAR(orbit.cameraAngle.y - before.y, c.yaw, 1e-3f) << c.step.x << "," << c.step.y;
    EXPECT_NEAR(orbit.cameraAngle.x - before.x, c.pitch, 1e-3f) << c.step.x << "," << c.step.y;
    fresh.Wait(3);
    const Vec3 shown = orbit.Get<Camera>()->WorldToScreenPoint(front);
    if (c.step.x != 0) EXPECT_GT((shown.x - 960) * c.step.x, 50) << c.step.x;
    if (c.step.y != 0) EXPECT_GT((shown.y - 540) * c.step.y, 50) << c.step.y;
  }
}

TEST_F(OrbitCameraTest, JitterUnderThreePixelsDoesNotTurn) {
  const Vec3 before = camera().cameraAngle;
  Mouse(Type::MouseMove, kMiddle);
  Mouse(Type::MouseDown, kMiddle);
  for (int i = 0; i < 30; ++i) Mouse(Type::MouseMove, kMiddle + Vec2(i % 2 ? 2.5f : 0, 1));
  Mouse(Type::MouseUp, kMiddle);
  EXPECT_EQ(camera().cameraAngle, before);
}

TEST_F(OrbitCameraTest, DampingGlidesExponentiallyAndConverges) {
  camera().cameraAngle.y = 30;
  camera().targetDistance = 5;
  Frame();
  const float t = 5 / 60.f;  // the damping rate times the frame
  EXPECT_NEAR(camera().CurrentAngles().y, 30 * t, 1e-3f);
  EXPECT_NEAR(camera().CurrentDistance(), 3.2f + 1.8f * t, 1e-3f);
  Wait(3);
  EXPECT_NEAR(camera().CurrentAngles().y, 30, 1e-3f);
  EXPECT_NEAR(camera().CurrentDistance(), 5, 1e-3f);
  EXPECT_NEAR(glm::length(camera().transform().position()), 5, 1e-3f);
}

TEST_F(OrbitCameraTest, WheelZoomsHalfAUnitANotchWithinTheLimits) {
  Send({.type = Type::MouseMove, .position = kMiddle});
  Send({.type = Type::Wheel, .wheel = 1});  // away from the user: closer
  EXPECT_NEAR(camera().targetDistance, 3.2f - 0.5f, 1e-4f);
  Send({.type = Type::Wheel, .wheel = -2});
  EXPECT_NEAR(camera().targetDistance, 3.2f + 0.5f, 1e-4f);
  Send({.type = Type::Wheel, .wheel = 20});
  Wait(3);
  EXPECT_FLOAT_EQ(camera().targetDistance, 1.6f);  // the preset's nearest
  EXPECT_NEAR(camera().CurrentDistance(), 1.6f, 1e-3f);
  Send({.type = Type::Wheel, .wheel = -40});
  Wait(3);
  EXPECT_FLOAT_EQ(camera().targetDistance, 6);
}

TEST_F(OrbitCameraTest, ACtrlDragPinchesInAndOutWithinTheLimits) {
  Key(geo::Key::LeftCtrl, true);
  const Vec2 start = kMiddle + Vec2(100, 0);  // the mirrored finger is at kMiddle - (100, 0)
  Mouse(Type::MouseMove, start);
  Mouse(Type::MouseDown, start);
  Frame();
  EXPECT_EQ(world.input().touchCount(), 2);
  EXPECT_FLOAT_EQ(camera().targetDistance, 3.2f);  // the pinch's first frame only looks
  Mouse(Type::MouseMove, start + Vec2(10, 0));     // spreading: 10 % closer a frame
  EXPECT_NEAR(camera().targetDistance, 3.2f * 0.9f, 1e-4f);
  for (int i = 2; i < 30; ++i) Mouse(Type::MouseMove, start + Vec2(10.f * i, 0));
  Wait(1);
  EXPECT_FLOAT_EQ(camera().targetDistance, 1.6f);
  Mouse(Type::MouseUp, start + Vec2(290, 0));

  // A new pinch with the fingers closer than the last one ended does not zoom out at once.
  const Vec2 near_middle = kMiddle + Vec2(20, 0);
  Mouse(Type::MouseMove, near_middle);
  Mouse(Type::MouseDown, near_middle);
  Frame();
  EXPECT_FLOAT_EQ(camera().targetDistance, 1.6f);
  for (int i = 1; i <= 30; ++i) Mouse(Type::MouseMove, near_middle - Vec2(i * 0.5f, 0));
  EXPECT_FLOAT_EQ(camera().targetDistance, 6);  // pinched: out to the farthest
  Mouse(Type::MouseUp, near_middle);
  Key(geo::Key::LeftCtrl, false);
}

TEST_F(OrbitCameraTest, ArrowKeysTurnAndZoom) {
  const float yaw = camera().cameraAngle.y;
  Key(geo::Key::Right, true);
  Wait(0.5f);
  Key(geo::Key::Right, false);
  EXPECT_NEAR(camera().cameraAngle.y - yaw, 40 * 0.5f, 40 / 60.f + 1e-3f);
  Key(geo::Key::Up, true);
  Wait(0.25f);
  Key(geo::Key::Up, false);
  EXPECT_NEAR(camera().targetDistance, 3.2f - 0.1f * 15, 0.1f + 1e-3f);  // 0.1 a frame
}

TEST_F(OrbitCameraTest, WithZoomTypeNoneNothingZooms) {
  camera().zoomType = ModelCameraController::ZoomType::NONE;
  const Vec3 where = camera().transform().position();
  Send({.type = Type::Wheel, .wheel = 3});
  Key(geo::Key::Down, true);
  Wait(0.3f);
  Key(geo::Key::Down, false);
  EXPECT_FLOAT_EQ(camera().targetDistance, 3.2f);
  Wait(1);
  EXPECT_EQ(camera().transform().position(), where);
}

TEST_F(OrbitCameraTest, FieldOfViewZoomSpeedsUpWhileThePinchLasts) {
  camera().zoomType = ModelCameraController::ZoomType::FOV;
  Key(geo::Key::LeftCtrl, true);
  const Vec2 start = kMiddle + Vec2(100, 0);
  Mouse(Type::MouseMove, start);
  Mouse(Type::MouseDown, start);
  Frame();
  float last = camera().currentFOV, step = 0;
  for (int i = 1; i <= 5; ++i) {
    Mouse(Type::MouseMove, start + Vec2(10.f * i, 0));
    const float now_step = last - camera().currentFOV;
    EXPECT_GT(now_step, step) << i;  // narrower, faster each frame
    step = now_step;
    last = camera().currentFOV;
  }
  Mouse(Type::MouseUp, start + Vec2(50, 0));
  Key(geo::Key::LeftCtrl, false);
  EXPECT_FLOAT_EQ(camera().time, 0);
  Wait(3);
  EXPECT_NEAR(camera().Get<Camera>()->fieldOfView, camera().currentFOV, 1e-2f);
}

TEST_F(OrbitCameraTest, HeldStillItKeepsItsPlaceAndGlidesToTheWantsAfter) {
  UI_Control_ScrollFlow::cameraHold().Emit(true);  // a carousel's cards are dragged
  EXPECT_FALSE(camera().canControl);
  const Vec3 where = camera().transform().position();
  Drag(kMiddle, {10, 0}, 20);
  Wait(1);
  EXPECT_EQ(camera().transform().position(), where);
  UI_Control_ScrollFlow::cameraHold().Emit(false);
  Wait(3);
  EXPECT_NEAR(camera().CurrentAngles().y, camera().cameraAngle.y, 1e-3f);
  EXPECT_NE(camera().transform().position(), where);
}

TEST_F(OrbitCameraTest, PressesThatStartOnTheUiNeverTurnIt) {
  camera().SetAutoRotate(true);
  Object& reset = controls().button_Reset->object();
  const Vec2 on_button = CentreOf(reset);
  const float yaw = camera().cameraAngle.y;
  Tap(reset);
  EXPECT_TRUE(camera().autoRotate);  // a tap on the scene would have stopped it
  camera().SetAutoRotate(false);
  const float reset_yaw = camera().cameraAngle.y;
  Drag(on_button, {-20, -10}, 30);  // from the button out over the globe
  EXPECT_EQ(camera().cameraAngle.y, reset_yaw);
  Send({.type = Type::MouseMove, .position = on_button});
  Send({.type = Type::Wheel, .wheel = 2});
  EXPECT_FLOAT_EQ(camera().targetDistance, 3.2f);
  (void)yaw;
}

TEST_F(OrbitCameraTest, ThreeFingersOrTheMiddleButtonPanWhereAllowed) {
  camera().isMoveTarget = true;
  const float pan_speed = camera().moveSpeed;  // the preset's, as it stands
  Drag(kMiddle, {10, 0}, 10, 2);               // the middle button
  EXPECT_NEAR(camera().targetPosition.x, -100 * 0.1f * pan_speed, 1e-3f);
  camera().isMoveTarget = false;
  const Vec3 target = camera().targetPosition;
  Drag(kMiddle, {10, 0}, 10, 2);
  EXPECT_EQ(camera().targetPosition, target);
}

}  // namespace
}  // namespace geo
