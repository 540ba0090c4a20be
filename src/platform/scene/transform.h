/*
 * Keeps an object's pose as local position, rotation and scale, and offers the same pose in world
 * space. World values are computed from the parents on each read, so their cost grows with the
 * depth of the hierarchy. World setters convert to local values and store through the local
 * setters.
 */
#pragma once

#include "platform/math/vector.h"

namespace geo {

class Object;

enum class Space { Self, World };

// Where an object stands, relative to its parent. Euler angles are degrees, applied about z,
// then x, then y, and read back in 0..360. Every change marks the picture as changed.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return position_; }
  Quat localRotation() const { return rotation_; }
  Vec3 localScale() const { return scale_; }
  Vec3 localEulerAngles() const { return EulerAngles(rotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  // Angles are stored as a quaternion, so they may read back in another form: -90 about y comes
  // back as 270.
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  // The axes follow the world rotation alone; scale never stretches or flips them.
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }

  Mat4 localMatrix() const { return Compose(position_, rotation_, scale_); }
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return Inverse(localToWorld()); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Directions ignore position and scale, unlike TransformPoint, which applies the whole matrix.
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(rotation()) * world; }

  void Translate(Vec3 offset, Space space = Space::Self);
  void Rotate(Vec3 degrees, Space space = Space::Self);
  void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 target, Vec3 up = kUp);

  Object& object() const { return owner_; }
  Transform* parent() const;

 private:
  // The owner must outlive its transform, and being a reference it can't be changed later.
  Object& owner_;
  Vec3 position_{0, 0, 0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1, 1, 1};
};

}  // namespace geo
