#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events.h"

// Small parts that model templates put on their objects in the model viewer. Each acts only
// where the host or the orbit camera it addresses exists, so the same templates also serve the
// AR scene.
namespace geo {

class Camera;
class Text;
class Toggle;

// Sets the scene's ambient light when shown: a grey sky colour and, in the model viewer, this
// intensity.
class ModelEnvironmentLighting : public Component {
 public:
  float intensity = 1;

 protected:
  void OnShown() override;
};

// A screen label that follows a 3D point (this object) and hides while the point is behind the
// camera or off the screen.
class ModelHUDText : public Component {
 public:
  Handle<Camera> objectCamera;  // sees the point; the orbit camera's when unset
  Handle<Camera> uiCamera;      // the label's canvas camera; none: the canvas is in pixels
  Handle<Object> hud;           // the label
  Vec3 normalOffset{0, 0, 0};   // added to the label's place

  bool IsInView(Vec3 point) const;

 protected:
  void OnFrame() override;
};

// A 3D tag that keeps facing the orbit camera: its own Normal axis turned as the camera's up.
class ModelTagFaceCamera : public Component {
 public:
  Vec3 Normal{0, 1, 0};
  Quat direction = kNoRotation;  // from the up axis to Normal, taken at start
  Handle<Camera> normalCamera;   // the orbit camera's, found at start

 protected:
  void OnBegin() override;
  void OnFrame() override;
};

// A control on which a press or a drag holds the orbit camera still until it ends.
class ModelCameraToggle : public Component,
                          public PointerUpHandler,
                          public PointerDownHandler,
                          public BeginDragHandler,
                          public EndDragHandler {
 public:
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
};

// What a model menu's toggle names: a template path and a title. It does nothing itself.
class ModelToggleCtrl : public Component {
 public:
  std::string path;
  Handle<Toggle> toggle;
  Handle<Text> title;
};

}  // namespace geo
