#pragma once

#include "models/host/range.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Camera;
class Object;

// The orbit camera of the model viewer. It circles cameraTarget at targetDistance, looking at
// it, zooms by distance or by field of view, pans the target over the ground plane and can turn
// by itself. Input changes the wanted values (cameraAngle, targetDistance, targetPosition,
// currentFOV) at once; each late frame the camera glides towards them with exponential damping.
// Others steer it by writing its public fields: the models' presets, the solar-system menu, the
// lesson widgets that hold it still while they are touched, and the host's close button.
//
// One finger (or the primary mouse button) turns it, about 0.1 degree a pixel at the scene's
// speeds; two fingers (or a Ctrl-drag) pinch; three pan; without touches the wheel zooms, the
// arrow keys zoom and turn, and the middle button pans. A press that starts over the UI, and a
// mouse over the UI, never reach it.
class ModelCameraController : public Component {
 public:
  enum class ZoomType { Transform = 0, FOV = 1, NONE = 2 };

  // The first controller created in the scene; none when its object is gone.
  static ModelCameraController* Instance() { return _instance.get(); }

  Handle<Object> cameraTarget;   // the pivot moved to targetPosition; this object when unset
  float targetDistance = 10;     // wanted distance from the pivot, world units
  Vec3 targetPosition{0, 0, 0};  // wanted pivot position, world space
  Vec3 cameraAngle{0, 0, 0};     // wanted Euler angles, degrees: pitch, yaw, roll
  float moveSpeed = 1;           // pan speed
  Range moveRange{-30, 30};      // the pivot's x and z while panning
  float rotateDampingValue = 5;  // per second
  float rotateSpeed = 5;
  Range rotateRange{-90, 90};  // pitch, degrees
  ZoomType zoomType = ZoomType::Transform;
  float zoomDampingValue = 5;  // per second, for the distance and the field of view
  float zoomSpeed = 1;
  Range distanceRange{1, 10};
  Range cameraFOVRange{30, 90};  // degrees
  bool autoRotate = false;
  float autoRotateSpeed = 5;       // degrees of yaw per second
  float fovAmount = 0;             // the last field-of-view step, degrees
  float time = 0;                  // grows while a field-of-view zoom lasts, so that it speeds up
  bool canControl = true;          // off: the camera stands still while input still moves the wants
  bool tmpAutoRotate = false;      // autoRotate as set before input stopped it
  float currentFOV = 60;           // wanted field of view, degrees
  float delta_x = 0, delta_y = 0;  // the last pan step
  Quat mCameraRotation = kNoRotation;           // yaw alone, for panning
  Vec2 oldPosition0{0, 0};                      // one finger: where the last turn was taken
  Vec2 oldPosition1{0, 0}, oldPosition2{0, 0};  // the two fingers of a pinch, last frame
  bool isMoveTarget = false;

  float CurrentDistance() const { return current_distance_; }
  void SetCurrentDistance(float distance) { current_distance_ = distance; }
  Vec3 CurrentAngles() const { return current_angles_; }
  void SetCurrentAngles(Vec3 angles) { current_angles_ = angles; }
  Camera* mCamera() const;

  void PointerDown() { canControl = false; }
  void PointerUp() { canControl = true; }
  // Turns to the angles at once, without damping.
  void SetRotation(Vec3 angles);
  void SetAutoRotate(bool on) { autoRotate = tmpAutoRotate = on; }
  // True when the new points lie further apart than the old ones.
  static bool IsEnlarge(Vec2 old1, Vec2 old2, Vec2 new1, Vec2 new2);
  // The three-finger pan.
  void MoveTarget();

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

 private:
  static inline Handle<ModelCameraController> _instance;

  bool InputOverUi() const;
  void MouseInput();
  void TouchInput();
  void PointerInput();
  void OneFinger();
  void TwoFingers();
  void PinchStep(float a, float b);
  void KeyStep(float a, float b);
  void Pan();

  Handle<Camera> camera_;
  float current_distance_ = 0;
  Vec3 current_angles_{0, 0, 0};
  bool pinching_ = false;  // two fingers were down last frame
  Connection carousel_hold_;
};

}  // namespace geo
