#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Camera;
class Object;

// On a 3D point: keeps a label of an overlay canvas at that point on the screen, shifted by
// `offset` canvas units, and hides it while the point is behind the camera or off the screen.
// The camera is `camera` while it draws (the rig's in the 3D view), else the scene's main one.
class PlanetLabel : public Component {
 public:
  Handle<Object> label;  // a rectangle anchored at its canvas's bottom left
  Handle<Camera> camera;
  Vec2 offset{0, 0};

 protected:
  void OnLateFrame() override;
  void OnHidden() override;
};

}  // namespace geo
