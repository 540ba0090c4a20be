#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Camera;
class Globe_SolarSystemMainControl;

// A 3D tag that keeps facing the camera of the view shown: its own Normal axis turned as the
// camera's up. With isSolarSystem, the solar rig's camera; else the 3D view's rig.
class Globe_SolarSystemTagFaceCamera : public Component {
 public:
  Vec3 Normal{0, 1, 0};
  Quat direction = kNoRotation;
  Handle<Camera> normalCamera;
  bool isSolarSystem = true;

 protected:
  void OnBegin() override;
  void OnLateFrame() override;
};

// A screen label (`hud`, on a canvas) that follows this object as the
// camera of the view shown sees it: the rig's camera in the 3D view, the AR camera on the
// picture. It hides while the object is behind that camera or off the screen.
class HUDText : public Component {
 public:
  Handle<Camera> objectCamera;  // the camera in use, found each frame
  Handle<Camera> uiCamera;  // kept with the template: the labels' canvas is drawn over the screen
  Handle<Object> hud;
  Vec3 aroffset{0, 0, 0}, normalOffset{0, 0, 0};  // canvas units, in the AR and the 3D view
  Handle<Globe_SolarSystemMainControl> solarMainControl;
  bool isSolarSystem = true;
  // When set, the label shows only while this body or that one is chosen: a moon's tag among
  // its planet's, which would crowd the planets' names in the whole system's view.
  Handle<Object> shownWith;
  // The body's radius in its own units: the label hangs under the body's lower edge as seen,
  // so that it never covers a body seen close up.
  float radius = 0;

  // Whether the point is in front of the camera and within its view.
  bool InView(const Camera& camera, Vec3 point) const;

 protected:
  void OnLateFrame() override;

 private:
  Camera* ViewCamera(bool& normal_view) const;
  bool Chosen() const;
  // The place moved down below the labels placed before it this frame that it would cover.
  Vec2 Unclash(Vec2 place) const;
};

}  // namespace geo
