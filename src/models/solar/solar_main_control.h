#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/json_fwd.h"
#include "platform/math/vector.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class AroundCameraController;
class Button;
class Camera;
class CameraReset;
class Globe_MotionParameter;
class PCircle;

// The solar-system model's controller: a tap on a body flies the orbit rig onto it (1.5 s) and
// then follows it along its orbit; zooming far out from any body but the Sun flies back to the
// Sun; the two views (on the AR picture, or the free 3D view over the stars); the speed factor
// of all bodies. While a flight lasts the orbits and belts stand still and the rig takes no
// input, so a tap then neither turns the camera nor starts a second flight from a moving place.
//
// The rig is `normalCamera`: its pivot is `target`, whose first child is the camera holder.
// The rig's limits and speeds come from its camera data, one entry per body name.
class Globe_SolarSystemMainControl : public Component {
 public:
  static inline Handle<Globe_SolarSystemMainControl> instance;

  Vec3 scale{1, 1, 1};  // the model's local scale and Euler angles, applied at start
  Vec3 ros{0, 0, 0};
  bool allMove = true;  // orbits and belts move only while set
  // Each body's numbers from "SolarSystemData", by name; nothing else reads them.
  std::map<std::string, std::vector<float>> fieldViewDic;
  Handle<Object> normalCamera;  // the rig: carries the AroundCameraController
  Handle<Button> btn_AR, btn_Normal;
  Handle<Object> backGroudStar;  // the 3D view's stars
  std::string dataPath = "models/SolarSystemData";
  Handle<Object> target;      // the rig's pivot, moved onto the chosen body
  Handle<Object> selectStar;  // the chosen body
  Handle<Object> solarSystemCenter;
  Handle<Object> targetFollowPos;
  Handle<Object> sun;
  Vec3 downPos{0, 0, 0}, upPos{0, 0, 0};  // pointer at press and release, pixels
  Handle<Camera> rayCamera;
  Handle<CameraReset> cameraReset;
  std::vector<Handle<Globe_MotionParameter>> stars;
  std::vector<Handle<PCircle>> smallStars;
  bool follow = true;    // keep the pivot on the chosen body each frame
  bool clickUI = false;  // while set, taps pick nothing
  float distance = 0, lerp = 0;
  bool starMove = false;  // cleared when a flight ends
  bool starts3D = true;   // the view shown first: the 3D view, or the AR view on the picture

  // Raised when a flight begins (true) and when it ends (false).
  Signal<bool> flying;

  // The two view buttons.
  void NormalModel();
  void ARModel();
  // Flies the rig onto the body and follows it; nothing when it is chosen already.
  void ChangeStar(Object& body);
  // Flies back to the Sun in the given seconds.
  void ReturnSolarSystemCenter(float seconds);
  // Puts the rig on the Sun at once.
  void RestSun();
  void ChangeAllStarMoveSpeed(float factor);

  AroundCameraController* rig() const;
  bool inFlight() const { return flight_.active(); }
  // The body under the pixel, seen through rayCamera; none when there is none.
  Object* BodyAt(Vec2 pixel) const;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void ReadData();
  // The rig's limits for the name, shrunk with the model where it is drawn smaller.
  void LoadLimits(const std::string& name);
  // Hangs the rig from the parent, keeping its place in the world.
  void HangRig(Object& parent);
  void FlyTo(Object& body, Object& rig_parent, float seconds);
  void EndFlight();
  void Follow();
  void Pick();

  Tween flight_, holder_;
};

}  // namespace geo
