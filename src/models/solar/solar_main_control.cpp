#include "models/solar/solar_main_control.h"

#include <cmath>

#include "models/host/scene_ambient.h"
#include "models/rig/around_camera_controller.h"
#include "models/rig/rig_controls.h"
#include "models/solar/solar_belt.h"
#include "models/solar/solar_motion.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr float kFlightSeconds = 1.5f;
constexpr float kTapPixels = 10;        // a press and release closer than this is a tap
constexpr float kReturnMargin = 5;      // zoomed out to within this of the limit: back to the Sun
constexpr const char* kCentre = "Sun";  // the camera data's entry for the whole system
// The view button not chosen is dimmed, not hidden: a button that cannot be seen would still
// take taps, and the pupil would not find the way back.
constexpr float kUnchosen = 0.4f;
constexpr float kNightSide = 0.12f;  // the 3D view's ambient intensity

// The world scale of an object along x: the camera data is written for the model at scale 1,
// and a model made smaller (on an AR picture) shrinks its limits with it.
float WorldScale(const Object& object) {
  return glm::length(Vec3(object.transform().localToWorld()[0]));
}

// The view button chosen is drawn opaque, the other faded, its plate and icon together.
void SetButtonAlpha(const Handle<Button>& button, float alpha) {
  if (!button) return;
  button->object().GetOrAdd<CanvasGroup>().SetAlpha(alpha);
}

}  // namespace

void Globe_SolarSystemMainControl::OnCreate() {
  if (!instance) instance = this;
}

void Globe_SolarSystemMainControl::OnDestroyed() {
  flight_.Kill();
  holder_.Kill();
}

AroundCameraController* Globe_SolarSystemMainControl::rig() const {
  return normalCamera ? normalCamera->Get<AroundCameraController>() : nullptr;
}

void Globe_SolarSystemMainControl::ReadData() {
  auto text = LoadResourceText(dataPath);
  auto data = text ? ParseJson(*text) : Result<Json>(Failure{"missing"});
  if (!data || !data->is_object()) {
    Log::Warning("the solar-system data {} is missing or damaged", dataPath);
    return;
  }
  for (const char* name :
       {"Earth", "Jupiter", "Mercury", "Mars", "Venus", "Saturn", "Uranus", "Neptune", "Sun"}) {
    const Json& member = Member(*data, name);
    if (!member.is_array()) {
      Log::Warning("the solar-system data {} has no list \"{}\"", dataPath, name);
      continue;
    }
    std::vector<float>& numbers = fieldViewDic[name];
    for (const Json& value : member) {
      if (value.is_number()) numbers.push_back(value.get<float>());
      if (value.is_string())
        numbers.push_back(std::strtof(value.get<std::string>().c_str(), nullptr));
    }
  }
}

void Globe_SolarSystemMainControl::OnBegin() {
  allMove = true;
  ReadData();
  stars.clear();
  for (Globe_MotionParameter* motion : object().GetAllInChildren<Globe_MotionParameter>()) {
    stars.push_back(motion);
  }
  transform().SetLocalScale(scale);
  transform().SetLocalEulerAngles(ros);
  if (Object* parent = object().parent()) {
    parent->transform().SetLocalPosition({0, 0, 0});
    parent->transform().SetLocalScale(1);
  }
  for (const Handle<PCircle>& belt : smallStars) {
    if (belt) belt->SetEnabled(true);
  }
  LoadLimits(kCentre);
  // The rig's camera sees the model at its scale: on a small model the near plane comes
  // closer with it, or a body seen from close by would be cut.
  if (rayCamera) {
    const float k = WorldScale(object());
    rayCamera->nearClip *= k;
    rayCamera->farClip *= k;
  }
  if (starts3D) {
    NormalModel();
  } else {
    ARModel();
  }
}

void Globe_SolarSystemMainControl::LoadLimits(const std::string& name) {
  AroundCameraController* camera = rig();
  if (!camera) return;
  camera->LoadData(name);
  const float k = WorldScale(object());
  camera->minDistance *= k;
  camera->maxDistance *= k;
  camera->defaultDistance *= k;
  camera->zoomSpeed *= k;
}

void Globe_SolarSystemMainControl::OnFrame() {
  Follow();
  Pick();
  AroundCameraController* camera = rig();
  if (!camera || !camera->cameraTarget || !allMove || selectStar == sun) return;
  const float z = std::abs(camera->cameraTarget->transform().localPosition().z);
  if (z >= camera->maxDistance - kReturnMargin * WorldScale(object())) {
    ReturnSolarSystemCenter(kFlightSeconds);
  }
}

void Globe_SolarSystemMainControl::Follow() {
  if (!follow || !selectStar || !target) return;
  Object* parent = selectStar->parent();
  Globe_StartFollowPos* point = parent ? parent->Get<Globe_StartFollowPos>() : nullptr;
  Object* at = point && point->targetPos ? point->targetPos.get() : selectStar.get();
  target->transform().SetPosition(at->transform().position());
}

Object* Globe_SolarSystemMainControl::BodyAt(Vec2 pixel) const {
  if (!rayCamera || !rayCamera->isShown()) return nullptr;
  auto hit = Physics::Raycast(world(), rayCamera->ScreenPointToRay(pixel));
  return hit && hit->collider ? &hit->collider->object() : nullptr;
}

void Globe_SolarSystemMainControl::Pick() {
  const Input& input = world().input();
  const Vec2 pointer = input.mousePosition();
  if (input.GetMouseButtonUp(0)) {
    upPos = {pointer, 0};
    const UiSystem* ui = world().FindService<UiSystem>();
    // A tap on a control is the control's, never a pick of the body behind it.
    const bool on_ui = ui && (ui->PressStartedOverUi(0) || ui->IsPointerOverUi(pointer));
    Object* body = on_ui || clickUI ? nullptr : BodyAt(pointer);
    if (body && glm::distance(Vec2(downPos), Vec2(upPos)) < kTapPixels) ChangeStar(*body);
  }
  if (input.GetMouseButtonDown(0)) downPos = {pointer, 0};
}

void Globe_SolarSystemMainControl::ChangeStar(Object& body) {
  if (selectStar.get() == &body) return;
  const bool is_sun = body.name == "SunTarget" || body.name == kCentre;
  Object* parent = is_sun ? solarSystemCenter.get() : body.parent();
  selectStar = &body;
  targetFollowPos = &body;
  LoadLimits(body.name);
  FlyTo(body, parent ? *parent : body, kFlightSeconds);
}

void Globe_SolarSystemMainControl::ReturnSolarSystemCenter(float seconds) {
  if (!sun || !solarSystemCenter) return;
  selectStar = sun;
  targetFollowPos = sun;
  LoadLimits(kCentre);
  FlyTo(*sun, *solarSystemCenter, seconds);
}

void Globe_SolarSystemMainControl::RestSun() {
  flight_.Kill();
  holder_.Kill();
  if (!sun || !solarSystemCenter) return;
  selectStar = sun;
  targetFollowPos = sun;
  LoadLimits(kCentre);
  if (normalCamera) HangRig(*solarSystemCenter);
  if (target) target->transform().SetPosition(solarSystemCenter->transform().position());
  AroundCameraController* camera = rig();
  if (target && target->childCount() > 0 && camera) {
    target->child(0).transform().SetLocalPosition({0, 0, camera->defaultDistance});
    camera->ResetCameraPos();
  }
  follow = true;
  allMove = true;
  if (camera) {
    camera->SetEnabled(true);
    ChangeAllStarMoveSpeed(camera->allSpeedNum);
  }
}

void Globe_SolarSystemMainControl::HangRig(Object& parent) {
  normalCamera->SetParent(&parent, true);
  // Whatever it hangs from, the rig keeps a world scale of one, so its distances are the
  // world's and its speed term keeps the same size on every body.
  const float k = WorldScale(parent);
  if (k > 0) normalCamera->transform().SetLocalScale(1 / k);
}

void Globe_SolarSystemMainControl::FlyTo(Object& body, Object& rig_parent, float seconds) {
  AroundCameraController* camera = rig();
  if (normalCamera) HangRig(rig_parent);
  follow = false;
  allMove = false;
  if (camera) camera->SetEnabled(false);
  flight_.Kill();
  holder_.Kill();
  flying.Emit(true);
  if (target) {
    // Towards where the body is at each moment: the orbits stand still during the flight, but
    // moons keep going round their planets.
    Handle<Object> pivot = target, goal = &body;
    const Vec3 from = target->transform().position();
    flight_ = Tween::Run(target->life(), seconds, [pivot, goal, from](float t) {
      if (pivot && goal) {
        pivot->transform().SetPosition(glm::mix(from, goal->transform().position(), t));
      }
    });
    Handle<Globe_SolarSystemMainControl> self = this;
    flight_.OnComplete([self] {
      if (self) self->EndFlight();
    });
    if (target->childCount() > 0 && camera) {
      holder_ = Tween::LocalMoveTo(target->child(0).transform(), {0, 0, camera->defaultDistance},
                                   seconds);
    }
  } else {
    EndFlight();
  }
  if (camera) ChangeAllStarMoveSpeed(camera->allSpeedNum);
}

void Globe_SolarSystemMainControl::EndFlight() {
  follow = true;
  allMove = true;
  starMove = false;
  if (AroundCameraController* camera = rig()) camera->SetEnabled(true);
  if (cameraReset) cameraReset->Reset();
  flying.Emit(false);
}

void Globe_SolarSystemMainControl::ChangeAllStarMoveSpeed(float factor) {
  for (const Handle<Globe_MotionParameter>& motion : stars) {
    if (motion) motion->ChangeSpeed(factor);
  }
  for (const Handle<PCircle>& belt : smallStars) {
    if (belt) belt->ChangeStarSpeed(factor);
  }
}

void Globe_SolarSystemMainControl::NormalModel() {
  if (Globe_CameraControl* views = Globe_CameraControl::instance.get()) views->CameraControl(false);
  if (normalCamera && normalCamera->childCount() > 0) normalCamera->child(0).SetActive(true);
  SetButtonAlpha(btn_AR, kUnchosen);
  SetButtonAlpha(btn_Normal, 1);
  if (backGroudStar) backGroudStar->SetActive(true);
  // A faint ambient light rather than none: a night side drawn pure black loses the body's
  // shape against space.
  SetAmbientIntensity(world(), kNightSide);
  if (normalCamera) normalCamera->transform().SetLocalEulerAngles({110, 0, 0});
  RestSun();
}

void Globe_SolarSystemMainControl::ARModel() {
  if (Globe_CameraControl* views = Globe_CameraControl::instance.get()) views->CameraControl(true);
  if (normalCamera && normalCamera->childCount() > 0) normalCamera->child(0).SetActive(false);
  SetButtonAlpha(btn_AR, 1);
  SetButtonAlpha(btn_Normal, kUnchosen);
  if (backGroudStar) backGroudStar->SetActive(false);
  SetAmbientIntensity(world(), 0.5f);
}

}  // namespace geo
