#include "models/solar/solar_motion.h"

#include <algorithm>
#include <cmath>

#include "models/rig/around_camera_controller.h"
#include "models/solar/solar_main_control.h"
#include "platform/motion/clock.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/slider.h"

namespace geo {
namespace {

// The steps given "a frame" are for frames of 1/60 s: a longer frame takes the steps that
// fell due, so the motion does not depend on the frame rate.
float Frames(const Component& component) { return component.world().clock().delta() * 60; }

Vec3 AxisVector(Globe_MotionParameter::Axis axis) {
  switch (axis) {
    case Globe_MotionParameter::Axis::x:
      return {1, 0, 0};
    case Globe_MotionParameter::Axis::z:
      return {0, 0, 1};
    default:
      return {0, 1, 0};
  }
}

}  // namespace

float TowardsStop(float speed, float slowing) {
  return speed < 0 ? std::min(0.f, speed + slowing) : std::max(0.f, speed - slowing);
}

float SliderValue(const Slider* slider) { return slider ? slider->value() : 0; }
float SliderMax(const Slider* slider) { return slider ? slider->maxValue : 1; }
float SliderMin(const Slider* slider) { return slider ? slider->minValue : 0; }

bool SolarOrbitsMove() {
  Globe_SolarSystemMainControl* control = Globe_SolarSystemMainControl::instance.get();
  return !control || control->allMove;
}

float SolarZoomTerm() {
  Globe_SolarSystemMainControl* control = Globe_SolarSystemMainControl::instance.get();
  AroundCameraController* rig = control ? control->rig() : nullptr;
  return rig ? rig->nowDSpedd : 0;
}

void Globe_MotionParameter::GetSpeed() {
  starSpeed = rotateCycle != 0 ? -360 / rotateCycle : 0;
  nowSpeed = starSpeed;
  const float max = SliderMax(slider_Speed.get());
  sliderSpeed = max != 0 ? starSpeed / max : 0;
}

float Globe_MotionParameter::SpeedFor(float v, bool with_zoom) const {
  // Slowing stops at the minimum and never turns into a backward turn by a rounding.
  if (v < 0) return TowardsStop(starSpeed, std::abs(sliderSpeed * v));
  if (type != ObjType::solarsystem) return starSpeed + starSpeed * v * num;
  float speed = starSpeed + num * (starSpeed * v * 0.5f);
  if (with_zoom && v != SliderMin(slider_Speed.get()) && rotateCycle != 0) {
    speed += SolarZoomTerm() / rotateCycle * 300000;
  }
  return speed;
}

void Globe_MotionParameter::OnFrame() {
  if (type == ObjType::solarsystem && !SolarOrbitsMove()) return;
  transform().Rotate(AxisVector(axis), nowSpeed * float(baseNum) * world().clock().delta());
  nowSpeed = SpeedFor(SliderValue(slider_Speed.get()));
}

void EllipticalOrbit::OnBegin() {
  initSpeed = speed;
  const float max = SliderMax(slider.get());
  sliderSpeed = max != 0 ? speed / max : 0;
}

void EllipticalOrbit::OnFrame() {
  if (!cube) return;
  const Vec3 centre = pos ? pos->transform().localPosition() : Vec3(0);
  const float radians = glm::radians(angle);
  cube->transform().SetLocalPosition(
      {centre.x + MaxR * std::cos(radians), 0, centre.z + minR * std::sin(radians)});
  speed = initSpeed + sliderSpeed * SliderValue(slider.get());
  angle = std::fmod(angle + speed * Frames(*this), 360.f);
}

void Globe_StarCircleControl::OnFrame() {
  if (inSolarSystem && !SolarOrbitsMove()) return;
  if (!mat || !motion) return;
  ve2 = {origin - motion->transform().localEulerAngles().z * nowSpeed, 0};
  mat->SetTextureOffset(ve2);
}

void Globe_Nereid::OnFrame() {
  const float v = SliderValue(slider.get());
  const float step = nowSpeed * Frames(*this);
  if (v > 0) origin += step + std::abs(v * step);
  if (v < 0) origin += step + v * step;
  origin = std::fmod(origin, 1.f);  // the picture repeats: keep the offset small and exact
  ve2 = {origin, 0};
  if (mat) mat->SetTextureOffset(ve2);
}

void Globe_StartFollowPos::OnFrame() {
  if (!targetPos || targetPos.get() == &object()) return;
  // Already there (a body at its holder's centre): setting it again would only add rounding,
  // which over a long lesson makes the holder creep.
  const Vec3 at = targetPos->transform().position();
  if (glm::distance(at, transform().position()) > 1e-5f) transform().SetPosition(at);
}

void Globe_StarSpeedSliderControl::OnCreate() {
  if (!slider) return;
  slider->maxValue = maxValue;
  slider->minValue = minValue;
  slider->SetValueWithoutNotify(defaultValue);
}

}  // namespace geo
