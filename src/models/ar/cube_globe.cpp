#include "models/ar/cube_globe.h"

#include <cmath>

#include "platform/ar/target_controllers.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

float CubeGlobe::FaceLongitude(int face) {
  static constexpr float kLongitudes[6] = {15, -100, -60, 135, 20, 100};
  return face >= 0 && face < 6 ? kLongitudes[face] : 100;
}

void CubeGlobe::OnCreate() {
  cube = object().GetInParent<ObjectTargetController>();
  yaw_ = FaceLongitude(face_);
}

void CubeGlobe::OnFrame() {
  const float seconds = world().clock().delta();
  if (cube && cube->isTracked() && cube->lastSighting().face != face_) {
    face_ = cube->lastSighting().face;
    drift_ = 0;
  }
  drift_ += drift * seconds;
  // The sphere's 0° E faces −z, the viewer: turning it by +lon about up brings lon to the front.
  float wanted = FaceLongitude(face_) + drift_;
  float gap = std::remainder(wanted - yaw_, 360.f);
  yaw_ += gap * std::min(1.f, turnRate * seconds);
  transform().SetLocalEulerAngles({0, yaw_, 0});
}

}  // namespace geo
