/*
 * Runs the globe scene: which module is loaded, its ambient light, how touch turns and scales it,
 * and where things stand in the AR and plain 3D views. Globe_MainControl swaps modules. Globe_Move
 * reads touches in OnFrame and applies the turn in OnLateFrame. Globe_ModeControl holds the isAR
 * state and pushes each change to the position controls, which register themselves with it when
 * shown and take up the current view at once.
 */
#include "models/globe/globe_controls.h"

#include "models/ar/ar_ctrl.h"

#include "models/globe/globe_menu.h"
#include "models/host/lesson_host.h"
#include "models/host/scene_ambient.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace geo {

// The first control to find the handle empty becomes the shared one; a later one leaves it alone.
void Globe_MainControl::OnCreate() {
  if (!instance) instance = this;
}

void Globe_MainControl::OnShown() { LoadTargetModularResource(path); }

// The old module goes and the handle is cleared before the signal, so listeners find selectModular
// empty and cannot hold on to the module being destroyed. Without a modularParent the new module
// goes under this control's own object.
void Globe_MainControl::LoadTargetModularResource(const std::string& resource) {
  if (selectModular) world().Destroy(*selectModular);
  selectModular = {};
  moduleChanged.Emit();
  selectModular = world().Instantiate(resource, modularParent ? modularParent.get() : &object());
}

void Globe_MainControl::DeleteSelectModular() {
  // The plain earth is recognised by its object name, so it is not rebuilt when it already stands;
  // renaming the prefab behind path would defeat this test.
  if (selectModular && selectModular->name != "Earth_Normal(Clone)") {
    LoadTargetModularResource(path);
  }
  if (auto* menu = Globe_MainUIControl::instance.get(); menu && menu->btnOutLine) {
    menu->btnOutLine->SetActive(false);
  }
}

// A running lesson host takes the value and handles the light itself; without one, the world's
// ambient light is set directly.
void Globe_EnvironmentalLightControl::OnShown() {
  if (LessonHost* host = LessonHost::Current()) {
    host->EnvironmentLightingSet(intensity);
  } else {
    SetAmbientIntensity(world(), intensity);
  }
}

void Globe_Move::OnShown() {
  if (scale && target) target->transform().SetLocalScale(startScale);
}

void Globe_Move::OnBegin() {
  x = transform().eulerAngles().y;
  y = transform().eulerAngles().x;
}

void Globe_Move::MouseDown() {
  axisX = axisY = 0;
  can = false;
  Draged = false;
}

// axisX keeps its last value, so clearing onDrag is what ends the drag's turn and, with tempSpeed
// at 0, lets autoRotate take over again.
void Globe_Move::MouseUp() { onDrag = false; }

void Globe_Move::OnFrame() {
  Input& input = world().input();
  UiSystem& ui = world().Service<UiSystem>();
  if (input.touchCount() == 1) {
    const Touch& touch = input.GetTouch(0);
    // A press that began on the UI belongs to the UI for as long as it lasts, even after the
    // finger slides off onto the globe.
    if (ui.PressStartedOverUi(touch.fingerId)) return;
    if (touch.phase == TouchPhase::Moved && turnByDrag) {
      onDrag = Draged = true;
      axisX = -input.GetAxis("Mouse X");
      axisY = input.GetAxis("Mouse Y");
      if (axisX < 0.05f && axisY < 0.05f) Draged = false;
      cXY = glm::length(Vec2(axisX, axisY));
      if (cXY == 0) cXY = 1;
    } else if (touch.phase == TouchPhase::Ended) {
      MouseUp();
    } else if (touch.phase == TouchPhase::Began) {
      MouseDown();
    }
  } else if (input.touchCount() > 1 && canDarg && scale && target) {
    const Touch& first = input.GetTouch(0);
    const Touch& second = input.GetTouch(1);
    if (ui.PressStartedOverUi(first.fingerId)) return;
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
    const float before = glm::distance(oldPosition1, oldPosition2);
    const float now = glm::distance(first.position, second.position);
    Transform& scaled = target->transform();
    // The y scale stands for all three axes, as steps and limits apply to them alike.
    const float size = scaled.localScale().y;
    if (now > before) {
      scaled.SetLocalScale(size <= maxScale ? scaled.localScale() + sensiblity : Vec3(maxScale));
    } else {
      scaled.SetLocalScale(size >= mixScale ? scaled.localScale() - sensiblity : Vec3(mixScale));
    }
    oldPosition1 = first.position;
    oldPosition2 = second.position;
  }
}

void Globe_Move::OnLateFrame() {
  if (onDrag || tempSpeed != 0) {
    transform().Rotate(kUp, axisX, Space::World);  // degrees a frame, as the pointer moved
  } else if (autoRotate) {
    transform().Rotate(kUp, autoRotateSpeed * world().clock().delta(), Space::World);
  }
}

void Globe_ModeControl::OnCreate() {
  if (!instance) instance = this;
  arCamera = world().FindObject("ARCamera");
}

// Leaving the 3D view has switched the background off, so hiding this control turns it back on.
void Globe_ModeControl::OnHidden() {
  if (arBackground) arBackground->SetActive(true);
}

// Flips isAR first, then brings the button's picture, the background, the position controls and
// the AR host into line with it. Each of these may be absent and is then skipped.
void Globe_ModeControl::ChangeMode() {
  Image* face = btn_ARMode ? btn_ARMode->object().Get<Image>() : nullptr;
  if (isAR) {
    isAR = false;
    if (face) face->SetSource({.path = ar_Spr});
    if (arBackground) arBackground->SetActive(false);
    if (arCamera) {
      // The half turn makes the camera look back from z 350 towards the middle of the scene. The
      // AR branch leaves the camera's pose alone.
      arCamera->transform().SetLocalPosition({0, 35, 350});
      arCamera->transform().SetLocalEulerAngles({0, 180, 0});
    }
  } else {
    isAR = true;
    if (face) face->SetSource({.path = normal_Spr});
    if (arBackground) arBackground->SetActive(true);
  }
  if (posControl) posControl->ChangePositon(isAR);
  if (statellitePosControl) statellitePosControl->ChangePositon(isAR);
  // On a picture target the AR host tracks it afresh, or lets it go for the free view.
  if (AR_Ctrl* host = AR_Ctrl::Instance()) host->ResetCurrentTracker(isAR);
}

namespace {

// Sets the object's place from a list: position, Euler angles and, when asked, scale.
void Place(Object& object, const std::vector<Vec3>& pose, bool with_scale) {
  // A list without both position and angles changes nothing, so an unfilled list leaves the object
  // where it is.
  if (pose.size() < 2) return;
  object.transform().SetLocalPosition(pose[0]);
  object.transform().SetLocalEulerAngles(pose[1]);
  if (with_scale && pose.size() >= 3) object.transform().SetLocalScale(pose[2]);
}

}  // namespace

void Globe_ModePosControl::OnShown() {
  Globe_ModeControl* mode = Globe_ModeControl::instance.get();
  // The model's own switch, on a child, is made after its parent: it is the one that counts.
  if (!mode) mode = object().GetInChildren<Globe_ModeControl>(true);
  if (mode) mode->posControl = this;
  // The mode may have changed before this object was shown, so it catches up here; without a
  // switch the 3D pose is used.
  ChangePositon(mode ? mode->isAR : false);
}

// The Origin lists hold the AR pose, the others the 3D pose. The info panel takes a scale whenever
// its list has one, whatever needScale says.
void Globe_ModePosControl::ChangePositon(bool is_ar) {
  Place(object(), is_ar ? targetOriginVec3 : targetVec3, needScale);
  if (haveInfoPanel && infoPanel) Place(*infoPanel, is_ar ? infoOriginVec3 : infoVec3, true);
}

void Globe_SatellitePosControl::OnShown() {
  Globe_ModeControl* mode = Globe_ModeControl::instance.get();
  if (mode) mode->statellitePosControl = this;
  ChangePositon(mode ? mode->isAR : false);
}

void Globe_SatellitePosControl::ChangePositon(bool is_ar) {
  Place(object(), is_ar ? targetOriginVec3 : targetVec3, false);
}

}  // namespace geo
