/*
 * Turns a press on the object's own collider into a drag that swings target about the vertical
 * axis, and moves the chart marker to match. OnFrame handles press, release and turning, then
 * OnLateFrame places the marker from the new yaw. Both write the field angle: first the pull
 * towards the finger, then the chart angle.
 */
#include "models/lessons/earth_move_control.h"

#include <algorithm>
#include <cmath>

#include "models/host/model_camera_controller.h"
#include "models/lessons/lesson_common.h"
#include "platform/motion/clock.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

void HoldCamera(bool hold) {
  if (auto* camera = ModelCameraController::Instance()) camera->canControl = !hold;
}

// The unsigned angle between two vectors, in degrees; 0 when either is too short to say.
float UnsignedAngle(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15f) return 0;
  // Rounding can carry the quotient just past 1, where acos gives NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

}  // namespace

void Gavo_EarthMoveControl::OnMouseDown() {
  onDrag = true;
  HoldCamera(true);
}

void Gavo_EarthMoveControl::OnMouseUp() {
  onDrag = false;
  HoldCamera(false);
}

void Gavo_EarthMoveControl::OnFrame() {
  Input& input = world().input();
  if (input.GetMouseButtonDown(0) && PressedObject(world()) == &object()) OnMouseDown();
  // The release counts wherever the pointer is by then, on the collider or off it.
  if (input.GetMouseButtonUp(0) && onDrag) OnMouseUp();
  if (!input.GetMouseButton(0) || !onDrag || !target || !centerPositon) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  auto hit = Physics::Raycast(world(), camera->ScreenPointToRay(input.mousePosition()), 1000);
  if (!hit) return;
  const Vec3 centre = centerPositon->transform().position();
  const Vec3 own = transform().position();
  vector_earth = {own.x - centre.x, centre.y, own.z - centre.z};
  vector_finger = {hit->point.x - centre.x, centre.y, hit->point.z - centre.z};
  // Negating an unsigned angle never gives more than zero, so the yaw can only fall, whichever
  // side the finger is on.
  angle = -UnsignedAngle(vector_earth, vector_finger);
  // With 30 degrees to go, a 0.02 s frame and sensiblity 0.05, the step is -30 * 0.001 = -0.03
  // degrees; the upper clamp keeps a long frame from overshooting.
  const float step = angle * std::clamp(world().clock().delta() * sensiblity, 0.f, 1.f);
  const float yaw = target->transform().eulerAngles().y;
  target->transform().SetEulerAngles({0, yaw + step, 0});
}

void Gavo_EarthMoveControl::OnLateFrame() {
  if (onDrag) GetEarthPositon();
}

void Gavo_EarthMoveControl::OnHidden() {
  // Put away mid-drag, the camera must not stay held.
  if (onDrag) OnMouseUp();
}

float Gavo_EarthMoveControl::ChartAngle(float yaw) {
  // For a yaw from 0 up to 360, 180 gives 90, 300 gives 360 - 300 + 270 = 330, and 270 itself
  // gives 360, not 0.
  return (yaw >= 270 && yaw < 360 ? 360.f : 0.f) - yaw + 270;
}

void Gavo_EarthMoveControl::GetEarthPositon() {
  if (!target) return;
  angle_y = target->transform().localEulerAngles().y;
  angle = ChartAngle(angle_y);
  x = angle * kChartLength / 360;
  y = std::sin(glm::radians(angle)) * kChartHeight;
  if (!earth) return;
  if (RectTransform* rect = earth->rect()) {
    rect->anchoredPosition = {x * chartUnit, y * chartUnit};
  } else {
    earth->transform().SetLocalPosition({x, y, 0});
  }
}

}  // namespace geo
