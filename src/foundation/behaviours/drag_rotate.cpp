/*
 * Turns a target object by dragging, with an idle spin between drags, in two variants. In both,
 * OnFrame only reads input and records axes and flags, and OnLateFrame then applies them to the
 * target. The first variant reads the button anywhere on the screen, while the second needs
 * Pointer_Down to arm it before a drag counts.
 */
#include "foundation/behaviours/drag_rotate.h"

#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

constexpr const char* kSpinRestart = "spin restart";
constexpr float kSpinRestartDelay = 2;  // seconds after a release

}  // namespace

void Move::OnCreate() {
  const Vec3 start = transform().eulerAngles();
  x = start.y;
  y = start.x;
}

void Move::OnShown() {
  if (!isRotate) return;
  CancelInvoke(kSpinRestart);
  SetSpin(true);
}

// The order matters on the frame of a press: the held button first makes MouseDrag record axes,
// then MouseDown zeroes them, so pointer movement from before the press does not turn the target.
void Move::OnFrame() {
  const Input& input = world().input();
  if (input.GetMouseButton(0)) MouseDrag();
  if (input.GetMouseButtonUp(0)) MouseUp();
  if (input.GetMouseButtonDown(0)) MouseDown();
}

void Move::MouseDown() {
  axisX = axisY = 0;
  if (!isRotate) return;
  CancelInvoke(kSpinRestart);
  SetSpin(false);
}

void Move::MouseDrag() {
  onDrag = true;
  const Input& input = world().input();
  if (openX) axisX = -input.GetAxis("Mouse X");
  if (openY) axisY = input.GetAxis("Mouse Y");
}

void Move::MouseUp() {
  onDrag = false;
  if (!isRotate) return;
  // The delay holds back rotateSelf only; the target's own idle spin resumes as soon as onDrag is
  // false. The call is named so that a new press within the 2 seconds can cancel it, or the spin
  // would restart in mid-drag.
  Invoke(kSpinRestart, kSpinRestartDelay, [this] { SetSpin(true); });
}

void Move::OnLateFrame() {
  if (!target) return;
  const float dt = world().clock().delta();
  if (onDrag || tempSpeed != 0) {
    target->transform().Rotate(Vec3(axisY, axisX, 0) * dt * sensiblity, Space::World);
  } else if (isRotate) {
    target->transform().Rotate(kUp, IdleSpin() * dt, Space::World);
  }
}

void Move::SetSpin(bool on) {
  if (rotateSelf) rotateSelf->SetEnabled(on);
}

// Showing the object again discards the turn that earlier drags left on the target.
void Move_JiaoFuModeoMove::OnShown() {
  if (!target) return;
  target->transform().SetEulerAngles({0, 0, 0});
  angles = target->transform().eulerAngles();
}

void Move_JiaoFuModeoMove::Pointer_Down() {
  axisX = axisY = 0;
  isDrag = true;
}

void Move_JiaoFuModeoMove::Pointer_Up() { isDrag = onDrag = false; }

void Move_JiaoFuModeoMove::MouseDown() { axisX = axisY = 0; }

void Move_JiaoFuModeoMove::MouseUp() { onDrag = false; }

void Move_JiaoFuModeoMove::Rest() {
  if (target) target->transform().SetLocalEulerAngles(angles);
}

void Move_JiaoFuModeoMove::OnFrame() {
  const Input& input = world().input();
  if (!isDrag || !input.GetMouseButton(0)) return;
  // On a frame without movement nothing is written, so onDrag and the last axes stay in force for
  // OnLateFrame.
  if (input.touchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Moved) {
    onDrag = true;
    axisX = -input.GetAxis("Mouse X");
    axisY = input.GetAxis("Mouse Y");
  }
}

void Move_JiaoFuModeoMove::OnLateFrame() {
  if (!target) return;
  if (onDrag) {
    // Degrees this frame, not per second: a finger held still keeps turning until release.
    target->transform().Rotate(Vec3(axisY, axisX, 0), Space::World);
  } else if (isRotate) {
    target->transform().Rotate(kUp, -5 * world().clock().delta(), Space::World);
  }
}

}  // namespace geo
