/*
 * Turns touch, mouse and key input into wanted angles, distance, field of view and pivot position,
 * then glides the camera towards them. OnFrame gathers the input, unless it belongs to the UI, and
 * sends it down the touch path or the pointer path; neither path moves the camera itself.
 * OnLateFrame then clamps distance and field of view, damps and writes the transforms, so values
 * written by other code pass through the same glide. OnBegin must scale the speeds once before
 * input uses them.
 */
#include "models/host/model_camera_controller.h"

#include <cmath>

#include "foundation/ui/scroll_flow_faces.h"
#include "platform/input/input.h"
#include "platform/motion/clock.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr float kTurnThreshold = 3;  // pixels a finger moves before it turns the camera
constexpr float kKeyTurnSpeed = 40;  // degrees a second, left and right arrows

}  // namespace

Camera* ModelCameraController::mCamera() const { return camera_.get(); }

void ModelCameraController::OnCreate() {
  // A later controller does not displace the first while that one lives.
  if (!_instance) _instance = this;
  // The lesson carousel holds the camera still while its cards are dragged.
  carousel_hold_ = UI_Control_ScrollFlow::cameraHold().Connect(
      [self = Handle<ModelCameraController>(this)](bool hold) {
        // This is the same flag that PointerDown and PointerUp write, so the latest writer
        // decides.
        if (self) self->canControl = !hold;
      });
}

void ModelCameraController::OnDestroyed() { carousel_hold_.Disconnect(); }

void ModelCameraController::OnBegin() {
  tmpAutoRotate = autoRotate;
  if (!cameraTarget) cameraTarget = &object();
  if (Camera* camera = Get<Camera>()) {
    camera_ = camera;
    currentFOV = camera->fieldOfView;
  }
  // The scene's speeds are in friendlier units; later writes by presets are used as they stand.
  rotateSpeed *= 0.2f;
  // With the default speeds, rotateSpeed goes from 5 to 1 and zoomSpeed from 1 to 0.005. Scaling a
  // second time would shrink them again.
  zoomSpeed *= 0.005f;
  moveSpeed *= 0.0002f;
}

void ModelCameraController::SetRotation(Vec3 angles) {
  // Wanted and current angles are set together; otherwise the next late frame would glide back
  // towards the old wanted angles. The pitch is not clamped to rotateRange here.
  current_angles_ = cameraAngle = angles;
  transform().SetLocalEulerAngles(angles);
}

bool ModelCameraController::IsEnlarge(Vec2 old1, Vec2 old2, Vec2 new1, Vec2 new2) {
  return glm::distance(old1, old2) < glm::distance(new1, new2);
}

bool ModelCameraController::InputOverUi() const {
  const UiSystem* ui = world().FindService<UiSystem>();
  if (!ui) return false;
  const Input& input = world().input();
  if (input.touchCount() > 0) {
    // The first touch answers for all the fingers, so a second finger landing on the UI does not
    // block a pinch.
    const Touch& touch = input.GetTouch(0);
    // A gesture belongs to what its press began on, wherever the finger goes afterwards; the
    // UI forgets the press on its release, so a lifted finger is judged where it lifted.
    if (touch.phase == TouchPhase::Ended) return ui->IsPointerOverUi(touch.position);
    return ui->PressStartedOverUi(touch.fingerId);
  }
  return ui->IsPointerOverUi(input.mousePosition());
}

void ModelCameraController::OnFrame() {
  if (!InputOverUi()) MouseInput();
}

void ModelCameraController::MouseInput() {
  if (world().input().touchCount() > 0) {
    TouchInput();
  } else {
    pinching_ = false;
    PointerInput();
  }
}

void ModelCameraController::TouchInput() {
  const int count = world().input().touchCount();
  if (count != 2) pinching_ = false;
  if (count == 1) {
    OneFinger();
  } else if (count == 2) {
    TwoFingers();
  } else if (count == 3 && isMoveTarget) {
    MoveTarget();
  }
}

void ModelCameraController::OneFinger() {
  const Touch& touch = world().input().GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      autoRotate = false;
      oldPosition0 = touch.position;
      break;
    case TouchPhase::Moved: {
      // Small jitter does not turn the camera; once the finger is 3 pixels from where the last
      // turn was taken, the whole way since then counts, so a slow drag turns it too.
      const Vec2 moved = touch.position - oldPosition0;
      // At a rotateSpeed of 1, a finger moving 2 pixels a frame does nothing in the first frame;
      // in the second it is 4 pixels away and turns the camera 0.4 degrees.
      if (glm::length(moved) > kTurnThreshold) {
        cameraAngle.y += moved.x * rotateSpeed * 0.1f;
        cameraAngle.x = rotateRange.Clamp(cameraAngle.x - moved.y * rotateSpeed * 0.1f);
        oldPosition0 = touch.position;
      }
      break;
    }
    case TouchPhase::Stationary:
    case TouchPhase::Ended:
      break;
  }
}

void ModelCameraController::TwoFingers() {
  const Touch& first = world().input().GetTouch(0);
  const Touch& second = world().input().GetTouch(1);
  const bool ended = first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended;
  // A pinch's first frame only takes the fingers' places: comparing them with where the last
  // pinch ended would zoom in a direction nobody asked for.
  if (!pinching_) {
    pinching_ = true;
  } else if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
    const float before = glm::distance(oldPosition1, oldPosition2);
    const float now = glm::distance(first.position, second.position);
    // Only the direction of the change counts, not its size, and an unchanged gap gives no step.
    if (now > before) {
      PinchStep(-0.1f, -10);  // spreading: closer
    } else if (now < before) {
      PinchStep(0.1f, 10);
    }
  }
  oldPosition1 = first.position;
  oldPosition2 = second.position;
  if (ended) {
    time = 0;
    pinching_ = false;
  }
}

void ModelCameraController::PinchStep(float a, float b) {
  switch (zoomType) {
    case ZoomType::Transform:
      // The step is a share of the distance, so zooming slows as the camera nears. With zoomSpeed
      // 0.005 and a at -0.1 the factor is 0.9995, taking 10 to 9.995.
      targetDistance *= 1 + zoomSpeed * a;
      break;
    case ZoomType::FOV:
      time += world().clock().delta() * 0.1f;
      fovAmount = time * zoomSpeed * b;
      currentFOV += fovAmount;
      break;
    case ZoomType::NONE:
      break;
  }
}

void ModelCameraController::PointerInput() {
  const Input& input = world().input();
  const float dt = world().clock().delta();
  // Press, release and hold exclude each other here, so the frame of the press does not turn the
  // camera. The release brings back the automatic turning that the press stopped.
  if (input.GetMouseButtonDown(0)) {
    autoRotate = false;
  } else if (input.GetMouseButtonUp(0)) {
    autoRotate = tmpAutoRotate;
  } else if (input.GetMouseButton(0)) {
    cameraAngle.y += input.GetAxis("Mouse X") * rotateSpeed;
    cameraAngle.x = rotateRange.Clamp(cameraAngle.x - input.GetAxis("Mouse Y") * rotateSpeed);
  }

  const float wheel = input.GetAxis("Mouse ScrollWheel");
  // The wheel and the arrow keys share one chain: a frame in which the wheel moves ignores the
  // keys.
  if (wheel != 0) {
    if (zoomType == ZoomType::FOV) {
      fovAmount = wheel * zoomSpeed * -10;
      currentFOV += fovAmount;
    } else if (zoomType == ZoomType::Transform) {
      targetDistance += wheel * zoomSpeed * -5;
    }
  } else if (input.GetKey(Key::Up)) {
    KeyStep(-0.08f, -0.1f);
  } else if (input.GetKey(Key::Down)) {
    KeyStep(0.08f, 0.1f);
  } else if (input.GetKey(Key::Left)) {
    cameraAngle.y -= kKeyTurnSpeed * dt;
  } else if (input.GetKey(Key::Right)) {
    cameraAngle.y += kKeyTurnSpeed * dt;
  } else if (input.GetKeyUp(Key::Up) || input.GetKeyUp(Key::Down)) {
    time = 0;
  }

  if (isMoveTarget && input.GetMouseButton(2)) {
    delta_x = input.GetAxis("Mouse X") * moveSpeed;
    delta_y = input.GetAxis("Mouse Y") * moveSpeed;
    Pan();
  }
}

void ModelCameraController::KeyStep(float a, float b) {
  switch (zoomType) {
    case ZoomType::FOV:
      // Each held frame adds to time, so at a steady frame rate the second step is twice the
      // first, until releasing the key resets it.
      time += world().clock().delta() * 10;
      fovAmount = time * zoomSpeed * a;
      currentFOV += fovAmount;
      break;
    case ZoomType::Transform:
      targetDistance += zoomSpeed * b;
      break;
    case ZoomType::NONE:
      break;
  }
}

void ModelCameraController::MoveTarget() {
  const Touch& third = world().input().GetTouch(2);
  if (third.phase != TouchPhase::Moved) return;
  delta_x = moveSpeed * (third.deltaPosition.x * 0.1f);
  delta_y = moveSpeed * (third.deltaPosition.y * 0.1f);
  Pan();
}

void ModelCameraController::Pan() {
  // Only yaw is used, so a camera looking down still pans along the ground instead of into it. The
  // minus signs below move the pivot against the drag.
  const float yaw = transform().eulerAngles().y;
  mCameraRotation = AngleAxis(yaw, kUp);
  const Vec3 step = mCameraRotation * Vec3(-delta_x, 0, -delta_y);
  targetPosition.x = moveRange.Clamp(targetPosition.x + step.x);
  targetPosition.z = moveRange.Clamp(targetPosition.z + step.z);
}

void ModelCameraController::OnLateFrame() {
  // Wanted values changed meanwhile are kept, and the camera glides to them once control returns.
  if (!canControl) return;
  const float dt = world().clock().delta();
  if (autoRotate) cameraAngle.y -= autoRotateSpeed * dt;

  // At 5 per second, a frame of 0.02 s covers a tenth of the remaining way. Clamping makes a frame
  // longer than 0.2 s land on the target instead of overshooting.
  const float turn = Clamp01(rotateDampingValue * dt);
  // The angles are subtracted as plain numbers, without wrapping: from 0 to a wanted yaw of 350
  // the camera turns the long way round.
  current_angles_ += (cameraAngle - current_angles_) * turn;
  transform().SetLocalEulerAngles(current_angles_);

  const float zoom = Clamp01(zoomDampingValue * dt);
  targetDistance = distanceRange.Clamp(targetDistance);
  // The current distance starts at 0, so unless it is set beforehand the camera starts at the
  // pivot and backs away.
  current_distance_ += (targetDistance - current_distance_) * zoom;

  Object* pivot = cameraTarget ? cameraTarget.get() : &object();
  // The pivot moves, and the rotation above is applied, before the camera is placed, since its
  // place is computed from both.
  pivot->transform().SetPosition(targetPosition);

  switch (zoomType) {
    case ZoomType::FOV:
      if (Camera* camera = camera_.get()) {
        currentFOV = cameraFOVRange.Clamp(currentFOV);
        // The glide starts from the camera's own value: from 60 towards 50 with zoom at 0.1 gives
        // 59.
        camera->SetFieldOfView(camera->fieldOfView + (currentFOV - camera->fieldOfView) * zoom);
      }
      break;
    case ZoomType::Transform:
      transform().SetPosition(pivot->transform().position() -
                              transform().forward() * current_distance_);
      break;
    case ZoomType::NONE:
      break;
  }
}

}  // namespace geo
