/*
 * Turns mouse, touch and wheel input into the rotation of a pivot and the distance of its camera
 * holder. The frame step only writes wishes: `angles`, `lengthXY` and `targetDistance`. The late
 * step eases towards them and moves the transforms, so a new kind of input needs to change just
 * those fields. `canMove` gates all reading of input, zoom included. Camera data is parsed once on
 * creation, and `LoadData` later copies one entry's numbers into the fields.
 */
#include "models/rig/around_camera_controller.h"

#include <cmath>
#include <cstdlib>

#include "models/host/resource_load.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr float kTurnThreshold = 3;  // pixels a finger moves before it turns the rig
constexpr float kTouchTurn = 1.5f;   // a finger turns half as much again as the mouse
constexpr float kPinchStep = 0.02f;  // the share of the distance a pinch frame changes

// A number of the camera data: a JSON number or a text of one, read without the locale.
bool ReadNumber(const Json& entry, const char* key, float& out) {
  const Json& value = Member(entry, key);
  if (value.is_number()) {
    out = value.get<float>();
    return true;
  }
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // The whole text has to be a number: "12.5" is taken, "12.5m" is refused and leaves `out` as
    // it was.
    if (end != text.c_str() && *end == '\0') {
      out = number;
      return true;
    }
  }
  return false;
}

}  // namespace

// Both are defined here because the header only forward-declares Json, and the unique_ptr needs
// the complete type to delete it.
AroundCameraController::AroundCameraController() = default;
AroundCameraController::~AroundCameraController() = default;

const Json& AroundCameraController::jsonData() const {
  static const Json kEmpty = Json::object();
  return json_ ? *json_ : kEmpty;
}

void AroundCameraController::OnCreate() {
  // The empty object goes in first, so each early return below still leaves something that
  // `LoadData` can search.
  json_ = std::make_unique<Json>(Json::object());
  if (loadPath.empty()) return;
  auto text = ReadResource<TextAsset>(loadPath);
  if (!text) return;  // logged by the reader
  auto parsed = ParseJson(text->text);
  if (!parsed || !parsed->is_object()) {
    Log::Warning("the camera data {} is damaged", loadPath);
    return;
  }
  *json_ = std::move(*parsed);
}

void AroundCameraController::OnBegin() {
  if (Transform* holder = Holder()) {
    currentDistance = glm::distance(transform().position(), holder->position());
  }
  // Only the target takes the default; the current distance stays where the scene put the holder,
  // so the view opens with a glide.
  targetDistance = Range(minDistance, maxDistance).Clamp(defaultDistance);
}

void AroundCameraController::LoadData(const std::string& name) {
  const Json& entry = Member(jsonData(), name);
  if (!entry.is_object()) {
    Log::Warning("the camera data {} has no entry \"{}\"", loadPath, name);
    return;
  }
  // `&=` does not short-circuit: after one missing key the others are still read, and a single
  // warning covers them all. The current and target distances are untouched here; new limits reach
  // the target through the clamp in `MoveCamera`.
  bool whole = ReadNumber(entry, "min", minDistance);
  whole &= ReadNumber(entry, "max", maxDistance);
  whole &= ReadNumber(entry, "default", defaultDistance);
  whole &= ReadNumber(entry, "zoomSpeed", zoomSpeed);
  whole &= ReadNumber(entry, "rotateSpeed", rotateSpeed);
  if (isSolar) {
    whole &= ReadNumber(entry, "allSpeed", allSpeedNum);
  } else {
    whole &= ReadNumber(entry, "compareDistance", compareDistance);
  }
  if (!whole) Log::Warning("the camera data {} entry \"{}\" lacks a number", loadPath, name);
}

void AroundCameraController::ResetCameraPos() {
  Transform* holder = Holder();
  if (!holder) return;
  holder->SetLocalPosition({0, 0, defaultDistance});
  // The place is set in local units but measured in world units, so a pivot scaled by 2 turns a
  // default of 10 into 20. Equal distances leave the damping no gap to close while they lie within
  // the limits.
  currentDistance = targetDistance = glm::distance(transform().position(), holder->position());
}

Transform* AroundCameraController::Holder() const {
  return cameraTarget ? &cameraTarget->transform() : nullptr;
}

bool AroundCameraController::OverUi(Vec2 pixel, int finger) const {
  const UiSystem* ui = world().FindService<UiSystem>();
  if (!ui) return false;
  // A gesture belongs to what its press began on, wherever the finger goes afterwards.
  if (finger >= 0 && ui->PressStartedOverUi(finger)) return true;
  return ui->IsPointerOverUi(pixel);
}

void AroundCameraController::OnFrame() {
  if (canMove) ReadInput();
  // Release is handled after the input is read, so a blocked gesture stays ignored through its
  // last frame.
  if (world().input().GetMouseButtonUp(0)) canMove = true;
  Transform* holder = Holder();
  distance = holder ? holder->localPosition().z : 0;
  const float span = std::abs(maxDistance) - std::abs(minDistance);
  // With limits 1 and 10 the span is 9; a local z of 4.5 and `allSpeedNum` 1 then give `nowDSpedd`
  // 0.5. Equal limits give 0 instead of a division by zero.
  distanceSpeed = span != 0 ? 1 / span : 0;
  nowDSpedd = allSpeedNum * distanceSpeed * distance;
}

void AroundCameraController::ReadInput() {
  // The primary button is also touch 0: with touches down they say it all, and the mouse's
  // own branch would turn the rig on moves the finger's 3-pixel threshold is meant to ignore.
  if (world().input().touchCount() == 1) {
    TouchTurn();
  } else if (world().input().touchCount() == 0) {
    PointerTurn();
  }
  if (canZoom) Zoom();
}

void AroundCameraController::PointerTurn() {
  const Input& input = world().input();
  // Without a press the angles stay, so the rig coasts in its last direction while `MoveCamera`
  // lowers the speed. A press whose axes read zero clears them and stops it.
  if (!input.GetMouseButton(0)) return;
  if (OverUi(input.mousePosition(), -1)) {
    canMove = false;  // the turn amounts keep their values
    return;
  }
  angles.x = -mouseAxisRange.Clamp(input.GetAxis("Mouse X"));
  angles.y = mouseAxisRange.Clamp(input.GetAxis("Mouse Y"));
  lengthXY = rotateSpeed * glm::length(angles) * 10;
}

void AroundCameraController::TouchTurn() {
  const Input& input = world().input();
  const Touch& touch = input.GetTouch(0);
  isSingleFinger = true;
  if (touch.phase == TouchPhase::Began) {
    // Zero angles give `MoveCamera` no axis, so touching down stops a coasting rig.
    angles = {0, 0};
    oldPosition0 = touch.position;
    if (OverUi(touch.position, touch.fingerId)) canMove = false;
    return;
  }
  if (touch.phase != TouchPhase::Moved) return;
  if (glm::distance(touch.position, oldPosition0) > kTurnThreshold) {
    if (OverUi(touch.position, touch.fingerId)) {
      canMove = false;
    } else {
      // The clamp comes before the factor, so an axis of 12 becomes 10 and then -15. The extra
      // half survives only in `lengthXY`, as `MoveCamera` clamps the angles again and takes just a
      // direction from them.
      angles.x = mouseAxisRange.Clamp(input.GetAxis("Mouse X")) * -kTouchTurn;
      angles.y = mouseAxisRange.Clamp(input.GetAxis("Mouse Y")) * kTouchTurn;
    }
  }
  oldPosition0 = touch.position;
  lengthXY = rotateSpeed * glm::length(angles) * 10;
}

void AroundCameraController::Zoom() {
  const Input& input = world().input();
  const float wheel = input.GetAxis("Mouse ScrollWheel");
  // The wheel moves the target by a fixed amount: 0.1 at `zoomSpeed` 1 brings the camera 1 unit
  // nearer.
  if (wheel != 0 && !OverUi(input.mousePosition(), -1)) targetDistance += wheel * zoomSpeed * -10;
  if (input.touchCount() >= 2) {
    Pinch();
  } else {
    pinching_ = false;
  }
}

void AroundCameraController::Pinch() {
  const Input& input = world().input();
  const Touch& first = input.GetTouch(0);
  const Touch& second = input.GetTouch(1);
  if (OverUi(first.position, first.fingerId)) return;
  isSingleFinger = false;
  // A pinch's first frame only takes the fingers' places: comparing them with where the last
  // pinch ended would zoom a way nobody asked for. Fingers that keep their spread do nothing.
  if (pinching_ && (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved)) {
    const float before = glm::distance(oldPosition1, oldPosition2);
    const float now = glm::distance(first.position, second.position);
    // Only the sign of the change in spread counts: at `zoomSpeed` 1, a target of 10 becomes 9.8
    // when the fingers part and 10.2 when they close.
    if (now > before) targetDistance *= 1 - kPinchStep * zoomSpeed;
    if (now < before) targetDistance *= 1 + kPinchStep * zoomSpeed;
  }
  pinching_ = true;
  oldPosition1 = first.position;
  oldPosition2 = second.position;
  if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) {
    angles = {0, 0};
    pinching_ = false;
  }
}

void AroundCameraController::OnLateFrame() { MoveCamera(); }

void AroundCameraController::MoveCamera() {
  const float dt = world().clock().delta();
  // `Clamp01` keeps a long frame from overshooting. With a damper of 5, a frame of 0.1 s closes
  // half the gap, taking 25 to 13.5 for an end speed of 2; from 0.2 s on it lands exactly on the
  // goal.
  lengthXY += (autoRotateEndSpeed - lengthXY) * Clamp01(rotateDamper * dt);

  const Vec3 axis(-mouseAxisRange.Clamp(angles.y), mouseAxisRange.Clamp(-angles.x), 0);
  const float factor = distanceMulti.Clamp(currentDistance / distanceSpeedRate);
  // Normalizing a zero axis would give NaN and spoil the pivot's rotation for good.
  if (glm::length(axis) > 0) {
    transform().Rotate(glm::normalize(axis), factor * dt * lengthXY, Space::Self);
  }

  // Wheel, pinch and `LoadData` leave the target unchecked; this is where it is brought back
  // within the limits.
  targetDistance = Range(minDistance, maxDistance).Clamp(targetDistance);
  currentDistance += (targetDistance - currentDistance) * Clamp01(zoomDamper * dt);

  if (Transform* holder = Holder()) {
    holder->SetPosition(transform().position() - holder->forward() * currentDistance);
  }
}

}  // namespace geo
