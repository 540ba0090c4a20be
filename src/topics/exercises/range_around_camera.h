#pragma once

#include "models/host/range.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Object;

// An orbit camera for the topics' models: one finger (or the mouse) turns it about its target,
// two pinch, the wheel and the up and down keys zoom; the camera follows the wanted angles and
// distance with damping. Angles in degrees (pitch x, yaw y).
class RangeAroundCameraController : public Component {
 public:
  bool canZoom = true;
  bool canControl = true;
  Handle<Object> cameraTarget;
  Range distanceRange{1, 10};
  Range angleRange{-90, 90};
  float rotateDamper = 5, zoomDamper = 5;
  float rotateSpeed = 5, zoomSpeed = 1;
  float currentDistance = 0, targetDistance = 0;
  Vec2 CurrentAngles{0, 0}, targetAngles{0, 0};
  Vec2 oldPosition0{0, 0}, oldPosition1{0, 0}, oldPosition2{0, 0};
  // Kept as the course's interfaces name them; the motion does not read them.
  Range mouseAxisRange{-10, 10}, distanceMulti{0.1f, 2};
  float autoRotateEndSpeed = 2, distanceSpeedRate = 30, lengthXY = 0;
  Vec2 angles{0, 0};
  bool isSingleFinger = false;
  // The UI picture the camera draws into: a gesture counts only when it begins on it. None:
  // anywhere.
  Handle<Object> viewImage;

  void PointerDown() { canControl = false; }
  void PointerUp() { canControl = true; }
  // One frame of input and motion; `seconds` is the frame time.
  void Step(float seconds);

 protected:
  void OnBegin() override;
  void OnLateFrame() override;

 private:
  bool BeganHere(Vec2 pixel) const;
  void Follow(float seconds);
  bool gesture_ = false;  // the press began on the view
  int pinch_frames_ = 0;
};

}  // namespace geo
