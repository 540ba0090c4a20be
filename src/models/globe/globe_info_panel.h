#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Image;

// The info card that slides in from the right and out again with its arrow. Hidden it stands at
// (posX, posY), shown at (-posX, posY); a press slides it and then blocks presses for 0.5 s.
class Globe_InfoPanelControl : public Component {
 public:
  Handle<Object> infoPanel;
  Handle<Button> btn_Arrow;
  Handle<Object> image_Arrow;
  float posX = 0, posY = 0;
  bool isShow = false;
  bool isOnClick = false;  // the click block

  void ArrowBtnClickEvent();

 protected:
  void OnCreate() override;
};

// Keeps a 3D info panel turned towards the camera, tilting only about its x axis.
class Globe_InfoPanelFaceToCamera : public Component {
 public:
  Vec3 Normal{0, 1, 0};
  Quat direction = kNoRotation;

 protected:
  void OnBegin() override;
  void OnFrame() override;
};

}  // namespace geo
