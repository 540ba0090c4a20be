#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

// Small behaviours that models and screens put on their objects: constant spin, following,
// billboarding and a free-flying camera. Angles are degrees; rates are per second of scaled
// time.
namespace geo {

// Turns its object about one of its own axes.
class RotateSelfBehaviour : public Component {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };  // any value from 2 up counts as Z

  float rotationSpeed = 0;  // degrees per second
  Direction dir = Direction::Z;

 protected:
  void OnFrame() override;
};

// Keeps its object at the target's world position, after everything else has moved.
class RotateSelfToTarget : public Component {
 public:
  Handle<Object> target;

 protected:
  void OnLateFrame() override;
};

// Turns its object with the main camera, so that its up axis ends at Normal as seen from it.
class FaceToCamera : public Component {
 public:
  Vec3 Normal{0, 1, 0};
  Quat direction = kNoRotation;  // from the up axis to Normal, taken at start

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

// A camera flown by the keyboard while the left button is held: the pointer turns it, W/S, D/A
// and E/Q move it along its own z, x and y; left shift speeds up, space keeps its height.
class FlyCamera : public Component {
 public:
  float mSpeed = 100;               // units per second
  float mShiftAdd = 250;            // a key's factor with shift held
  float mShiftLimit = 1000;         // the most a key gives with shift held, units per second
  float mMouseSensitivity = 0.25f;  // degrees per pixel
  Vec2 mMouseBefore{0, 0};          // the pointer at the last frame, pixels

 protected:
  void OnBegin() override;
  void OnFrame() override;

 private:
  Vec3 KeyMotion() const;  // -1..1 on each axis
};

}  // namespace geo
