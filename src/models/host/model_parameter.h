#pragma once

#include "models/host/range.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace geo {

// A model's camera preset, on the root of each model template: how large the model stands,
// how it is turned, and where and how the orbit camera looks at it. It applies itself when the
// model is shown (where the orbit camera exists), and again on the reset button.
class ModelParameter : public Component {
 public:
  Vec3 modelLocalPosition{0, 0, 0};  // the camera's target, world units
  float modelSize = 45;              // the model's uniform local scale
  Vec3 modelAngle{0, 0, 0};          // the model's local Euler angles, degrees
  Range rotateRange{-90, 90};        // the camera's pitch limits, degrees
  float targetDistance = 10;         // the camera's distance, world units
  Vec3 cameraAngle{0, 0, 0};         // the camera's Euler angles, degrees
  Range distanceRange{1, 10};
  float moveSpeed = 1;  // given to the camera as they stand: it scales only its own values
  float zoomSpeed = 2;
  bool isMoveTarget = true;  // the camera may pan its target

  // Turns and sizes the model and steers the camera to the preset; the distance is written a
  // second time 0.1 s of game time later, after the camera has settled its ranges.
  void Set_Parameter();

 protected:
  void OnShown() override;
};

}  // namespace geo
