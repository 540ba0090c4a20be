/*
 * Derives world poses from the local position, rotation and scale, and turns world poses back into
 * local ones. Reads walk up the parents on each call, so no cached pose can go stale when an
 * ancestor moves. Writes end in the three local setters, which skip an equal value and otherwise
 * mark the world as changed.
 */
#include "platform/scene/transform.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

namespace {
void MarkMoved(const Object& object) { object.world().MarkChanged(); }
}  // namespace

Transform* Transform::parent() const {
  Object* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
  if (position == position_) return;
  position_ = position;
  MarkMoved(owner_);
}

void Transform::SetLocalRotation(Quat rotation) {
  rotation = glm::normalize(rotation);  // compared as stored, so the same turn is no change
  if (rotation == rotation_) return;
  rotation_ = rotation;
  MarkMoved(owner_);
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  MarkMoved(owner_);
}

Mat4 Transform::localToWorld() const {
  const Transform* up = parent();
  // The parent's matrix stands on the left, so a point passes through the object's own matrix
  // first and then through each ancestor's.
  return up ? up->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(position_) : position_;
}

Quat Transform::rotation() const {
  const Transform* up = parent();
  return up ? up->rotation() * rotation_ : rotation_;
}

Vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  // Multiplies axis by axis and leaves out the turns between levels: a parent's (2, 1, 1) and a
  // local (3, 1, 1) read as (6, 1, 1).
  return up ? up->lossyScale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* up = parent();
  SetLocalPosition(up ? up->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* up = parent();
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left
  // to cancel it.
  SetLocalRotation(up ? Inverse(up->rotation()) * rotation : rotation);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocal() * Vec4(world, 1));
}

void Transform::Translate(Vec3 offset, Space space) {
  // An offset in Self space is turned but not scaled.
  Vec3 world_offset = space == Space::Self ? TransformDirection(offset) : offset;
  SetPosition(position() + world_offset);
}

void Transform::Rotate(Vec3 degrees, Space space) {
  Quat turn = Euler(degrees);
  if (space == Space::Self) {
    SetLocalRotation(rotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
  Quat turn = AngleAxis(degrees, axis);
  if (space == Space::Self) {
    SetLocalRotation(rotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat turn = AngleAxis(degrees, axis);
  // The offset from the point is what turns: (2, 0, 0) turned 180 degrees about y around (1, 0, 0)
  // lands on (0, 0, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  Vec3 direction = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::length(direction) > 1e-6f) SetRotation(LookRotation(direction, up));
}

}  // namespace geo
