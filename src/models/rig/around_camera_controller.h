#pragma once

#include <memory>
#include <string>

#include "models/host/range.h"
#include "platform/base/json_fwd.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Transform;

// The orbit rig of the solar-system and planet views: it sits on a pivot object, which one
// finger (or the mouse) turns, with a camera holder (`cameraTarget`, a child turned to look back
// at the pivot) kept on the pivot's axis at a distance that pinching or the wheel changes. The
// turn has inertia that dies away towards a slow end speed (`autoRotateEndSpeed`); the zoom is
// damped. Limits and speeds differ per viewed object: `LoadData(name)` reads them from the JSON
// text resource at `loadPath`, one member per name with "min", "max", "default", "zoomSpeed",
// "rotateSpeed" and either "allSpeed" (`isSolar`) or "compareDistance".
//
// Input is read each frame and the camera moved in the late frame, after every other update.
// A press that starts over the UI holds the rig still until the primary button is let go. Turn
// amounts are in pointer-axis units (0.1 a pixel); distances in world units.
class AroundCameraController : public Component {
 public:
  bool canZoom = true;
  Handle<Object> cameraTarget;    // the camera holder; its local z is the distance others read
  Range mouseAxisRange{-10, 10};  // clamp of the turn amounts, each frame
  float minDistance = 1, maxDistance = 10;
  Range distanceMulti{0.1f, 2};  // clamp of the turn factor that grows with the distance
  float rotateDamper = 5;        // per second, the inertia's decay
  float zoomDamper = 5;          // per second
  float rotateSpeed = 5;
  float zoomSpeed = 1;
  float autoRotateEndSpeed = 2;  // the turn speed the inertia decays towards
  float distanceSpeedRate = 30;  // the distance at which the turn factor is 1
  float lengthXY = 0;            // the current turn speed
  float currentDistance = 0, targetDistance = 0, defaultDistance = 0, compareDistance = 0;
  bool isSingleFinger = false;
  Vec2 angles{0, 0};                            // the turn amounts: x horizontal, y vertical
  Vec2 oldPosition1{0, 0}, oldPosition2{0, 0};  // the two fingers of a pinch, last frame
  Vec2 oldPosition0{0, 0};                      // one finger: where the last turn was taken
  std::string loadPath;                         // resource path of the camera data
  bool isSolar = false;   // the entries carry "allSpeed"; otherwise "compareDistance"
  float allSpeedNum = 1;  // the speed factor of the viewed object
  float distance = 0;     // the camera holder's local z, updated each frame
  bool canMove = true;
  float distanceSpeed = 0;
  float nowDSpedd = 0;  // allSpeedNum × the holder's z ÷ the span of the limits

  AroundCameraController();
  ~AroundCameraController() override;

  const Json& jsonData() const;
  // Points the limits and speeds at the viewed object. A name missing from the camera data, or
  // an entry without a key, keeps the values it had, with a log line.
  void LoadData(const std::string& name);
  // The camera holder back at the default distance, at once: no glide.
  void ResetCameraPos();

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  Transform* Holder() const;
  bool OverUi(Vec2 pixel, int finger) const;
  void ReadInput();
  void PointerTurn();
  void TouchTurn();
  void Zoom();
  void Pinch();
  void MoveCamera();

  std::unique_ptr<Json> json_;
  bool pinching_ = false;  // two fingers were down last frame
};

}  // namespace geo
