#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Canvas;
class Object;

// Keeps a screen label over this 3D point, seen by the main camera: the label's anchored
// position on its canvas (anchored at the bottom left) is the point's pixel over the canvas's
// scale. It hides while the point is behind the camera.
class MapLabel : public Component {
 public:
  Handle<Object> label;
  Handle<Canvas> canvas;

 protected:
  void OnLateFrame() override;
};

}  // namespace geo
