#pragma once

#include "foundation/behaviours/scene_motion.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/ui/events.h"

// Turning a model by dragging anywhere on the screen, with an idle spin while it is left alone.
namespace geo {

// Each frame it reads the left button (or touch 0): held, MouseDrag; released, MouseUp; pressed,
// MouseDown, in that order. After all updates the target turns in world space by the drag's axes
// (pitch by the vertical, yaw by minus the horizontal) × frame time × sensiblity, or spins about
// the world's up axis while no drag runs.
class Move : public Component {
 public:
  Handle<Object> target;  // what turns
  float sensiblity = 0.05f;
  bool openX = true, openY = true;  // horizontal and vertical dragging allowed
  bool isRotate = false;            // spin while idle; rotateSelf pauses while dragged
  Handle<RotateSelfBehaviour> rotateSelf;
  float tempSpeed = 0;  // while not 0 the drag's last axes keep turning the target

  float axisX = 0, axisY = 0;  // the last drag's pointer axes (0.1 a pixel)
  bool onDrag = false;
  bool canDarg = true;
  float x = 0, y = 0;  // the object's yaw and pitch at start, degrees
  Vec2 oldPosition1{0, 0}, oldPosition2{0, 0};
  bool Draged = false, cXY = false, can = false;

  void MouseDown();
  void MouseDrag();
  void MouseUp();

 protected:
  // Degrees per second about the world's up axis while idle.
  virtual float IdleSpin() const { return -10; }

  void OnCreate() override;
  void OnShown() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void SetSpin(bool on);
};

// Move with its idle spin set by roateSpeed.
class Move2 : public Move {
 public:
  float roateSpeed = 0.05f;  // degrees per second

 protected:
  float IdleSpin() const override { return -roateSpeed; }
};

// A teaching aid's model: a drag that began on the model's touch area turns it by the pointer's
// axes in degrees each frame until release; idle, it spins slowly. Rest() puts it back. Put on
// the touch area itself (a UI object), it takes the area's presses and releases; elsewhere the
// scene calls Pointer_Down and Pointer_Up from the area's events.
class Move_JiaoFuModeoMove : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Handle<Object> target;
  float sensiblity = 0.05f;  // kept for the scenes; the drag does not use it
  bool isRotate = true;
  float axisX = 0, axisY = 0;
  bool onDrag = false;
  bool isDrag = false;   // the pointer went down on the touch area
  Vec3 angles{0, 0, 0};  // the start angles, degrees
  bool Draged = false, can = false;

  void Pointer_Down();
  void Pointer_Up();
  void MouseDown();
  void MouseUp();
  void Rest();

  void OnPointerDown(PointerEventData&) override { Pointer_Down(); }
  void OnPointerUp(PointerEventData&) override { Pointer_Up(); }

 protected:
  void OnShown() override;
  void OnFrame() override;
  void OnLateFrame() override;
};

}  // namespace geo
