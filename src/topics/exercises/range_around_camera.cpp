/*
 * Orbits a camera about its target from touch, mouse, wheel and key input. Each late frame Step
 * changes the wanted angles and distance from the input, and Follow then moves the current ones
 * towards them and places the camera. OnBegin takes both from the camera's starting pose, so the
 * view does not jump when control begins. Whether a press belongs to the view is settled once,
 * when it goes down, and kept in gesture_ until release.
 */
#include "topics/exercises/range_around_camera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"

namespace geo {

void RangeAroundCameraController::OnBegin() {
  const Vec3 euler = transform().eulerAngles();
  // Pitch above 180 is brought below zero, 350 becoming −10; otherwise the clamp to angleRange
  // would throw a slightly raised view to the upper limit.
  targetAngles = CurrentAngles = {euler.x > 180 ? euler.x - 360 : euler.x, euler.y};
  if (cameraTarget) {
    targetDistance = currentDistance =
        glm::distance(transform().position(), cameraTarget->transform().position());
  }
}

// Unscaled time keeps the damping going at its usual pace when the scene's clock is slowed.
void RangeAroundCameraController::OnLateFrame() { Step(world().clock().unscaledDelta()); }

bool RangeAroundCameraController::BeganHere(Vec2 pixel) const {
  if (!viewImage) return !world().Service<UiSystem>().IsPointerOverUi(pixel);
  const UiNode* node = world().Service<UiSystem>().NodeOf(*viewImage);
  if (!node || !node->pixels.Contains(pixel)) return false;
  // A control laid over the picture keeps its own presses.
  const Object* top = world().Service<UiSystem>().Raycast(pixel);
  return !top || top == viewImage.get();
}

void RangeAroundCameraController::Step(float seconds) {
  Input& input = world().input();
  // Tested only on the press: a drag that began on the view goes on turning it after leaving it,
  // and one that began elsewhere does not start when it crosses it.
  if (input.GetMouseButtonDown(0)) gesture_ = BeganHere(input.mousePosition());
  if (input.touchCount() == 0 && !input.GetMouseButton(0)) gesture_ = false;
  if (canControl && gesture_) {
    if (input.touchCount() == 1) {
      const Touch& touch = input.GetTouch(0);
      if (touch.phase == TouchPhase::Began) oldPosition0 = touch.position;
      if (touch.phase == TouchPhase::Moved) {
        // Moves of 3 pixels or less since the last one are taken as jitter. At rotateSpeed 5, a
        // move of 20 pixels turns the view 20 × 5 × 0.1 = 10°.
        if (glm::distance(touch.position, oldPosition0) > 3) {
          targetAngles.y += touch.deltaPosition.x * rotateSpeed * 0.1f;
          targetAngles.x =
              angleRange.Clamp(targetAngles.x - touch.deltaPosition.y * rotateSpeed * 0.1f);
        }
        oldPosition0 = touch.position;
      }
    } else if (input.touchCount() == 0 && input.GetMouseButton(0)) {
      // The primary button is also touch 0, so this runs only without touches.
      targetAngles.y += input.GetAxis("Mouse X") * rotateSpeed;
      targetAngles.x = angleRange.Clamp(targetAngles.x - input.GetAxis("Mouse Y") * rotateSpeed);
    }
  }
  if (canControl && canZoom) {
    targetDistance += input.scrollDelta() * zoomSpeed * -10;
    if (input.GetKey(Key::Up)) targetDistance -= zoomSpeed * 0.08f;
    if (input.GetKey(Key::Down)) targetDistance += zoomSpeed * 0.08f;
    if (input.touchCount() >= 2 && gesture_) {
      const Touch& a = input.GetTouch(0);
      const Touch& b = input.GetTouch(1);
      if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
        const bool apart =
            glm::distance(a.position, b.position) > glm::distance(oldPosition1, oldPosition2);
        // The first pinch frame has no earlier spread to compare with, so it only records the
        // fingers. After that each moving frame scales the distance by 5% at zoomSpeed 1: 10
        // becomes 9.5 when they part.
        if (pinch_frames_ > 0)
          targetDistance *= apart ? 1 - 0.05f * zoomSpeed : 1 + 0.05f * zoomSpeed;
        ++pinch_frames_;
        oldPosition1 = a.position;
        oldPosition2 = b.position;
      } else if (pinch_frames_ == 0) {
        oldPosition1 = a.position;
        oldPosition2 = b.position;
        pinch_frames_ = 1;
      }
    } else {
      pinch_frames_ = 0;
    }
  }
  Follow(seconds);
}

void RangeAroundCameraController::Follow(float seconds) {
  const Vec2 angles_before = CurrentAngles;
  const float distance_before = currentDistance;
  // At damper 5 a frame of 0.02 s covers a tenth of the remaining way; the clamp keeps a frame
  // longer than 0.2 s from overshooting.
  CurrentAngles += (targetAngles - CurrentAngles) * std::clamp(rotateDamper * seconds, 0.0f, 1.0f);
  transform().SetEulerAngles({CurrentAngles.x, CurrentAngles.y, 0});
  // Wheel, keys and pinch all change targetDistance freely; this one clamp bounds them.
  targetDistance = distanceRange.Clamp(targetDistance);
  currentDistance +=
      (targetDistance - currentDistance) * std::clamp(zoomDamper * seconds, 0.0f, 1.0f);
  if (cameraTarget) {
    // The rotation has to be set before this, as forward() is read from it.
    transform().SetPosition(cameraTarget->transform().position() -
                            transform().forward() * currentDistance);
  }
  // A still view is not drawn again.
  if (glm::distance(angles_before, CurrentAngles) > 1e-4f ||
      std::abs(distance_before - currentDistance) > 1e-5f) {
    world().MarkChanged();
  }
}

}  // namespace geo
