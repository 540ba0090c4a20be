/*
 * Moves objects a little each frame: spinning, following a target, turning with the camera and
 * flying by keyboard. Rates are multiplied by the clock's delta, so speed does not depend on the
 * frame rate. FlyCamera also carries the pointer position from frame to frame to measure its
 * movement.
 */
#include "foundation/behaviours/scene_motion.h"

#include "platform/scene/camera.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace geo {

void RotateSelfBehaviour::OnFrame() {
  const int axis = static_cast<int>(dir);
  const Vec3 around = axis == 0 ? kRight : axis == 1 ? kUp : kForward;
  transform().Rotate(around, rotationSpeed * world().clock().delta(), Space::Self);
}

void RotateSelfToTarget::OnLateFrame() {
  if (target) transform().SetPosition(target->transform().position());
}

void FaceToCamera::OnCreate() { direction = FromToRotation(kUp, Normal); }

void FaceToCamera::OnFrame() {
  if (Camera* camera = Camera::main()) {
    // The right-hand rotation applies first: direction tilts the up axis to Normal, then the
    // camera's rotation carries the result into the world.
    transform().SetRotation(camera->transform().rotation() * direction);
  }
}

void FlyCamera::OnBegin() { mMouseBefore = world().input().mousePosition(); }

void FlyCamera::OnFrame() {
  const Input& input = world().input();
  const Vec2 pointer = input.mousePosition();
  if (input.GetMouseButton(0)) {
    // At the default sensitivity, 40 pixels turn the view by 10 degrees.
    const Vec2 moved = (pointer - mMouseBefore) * mMouseSensitivity;
    const Vec3 angles = transform().eulerAngles();
    // Screen y is up: moving the pointer up lifts the view, a negative pitch.
    transform().SetEulerAngles({angles.x - moved.y, angles.y + moved.x, 0});

    const float dt = world().clock().delta();
    Vec3 velocity = KeyMotion();
    if (input.GetKey(Key::LeftShift)) {
      // With the defaults and a frame of 0.02 s, a held key gives 250 * 1.02 = 255 units per
      // second; the clamp works on each axis separately.
      velocity = glm::clamp(velocity * mShiftAdd * (1 + dt), Vec3(-mShiftLimit), Vec3(mShiftLimit));
    } else {
      velocity *= mSpeed;
    }
    // Read before the move, because a pitched camera changes height even when flying straight
    // ahead; space puts this value back.
    const float height = transform().position().y;
    transform().Translate(velocity * dt, Space::Self);
    if (input.GetKey(Key::Space)) {
      Vec3 position = transform().position();
      position.y = height;
      transform().SetPosition(position);
    }
  }
  // Updated with the button up too, so that a new press does not make the view jump.
  mMouseBefore = pointer;
}

Vec3 FlyCamera::KeyMotion() const {
  const Input& input = world().input();
  auto axis = [&](char plus, char minus) {
    return (input.GetKey(KeyOf(plus)) ? 1.f : 0.f) - (input.GetKey(KeyOf(minus)) ? 1.f : 0.f);
  };
  return {axis('D', 'A'), axis('E', 'Q'), axis('W', 'S')};
}

}  // namespace geo
