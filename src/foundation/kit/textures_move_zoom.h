#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Camera;

// Pans a picture with one finger (or the mouse) and zooms it with two, between 1 and 2 with an
// over-zoom to `max_zoom` that springs back to 2 in 0.25 s, within bounds that grow with the
// zoom and with how far the screen's shape differs from the design's 1334 x 750; a picture let
// go beyond a bound drifts back (300 units a second from below, 500 from above).
//
// The picture is a UI object whose anchored position is the local position and whose scale x
// is the zoom; its parent is laid out at the design size, so units are the design's.
class TexturesMoveZoom : public Component {
 public:
  float max_zoom = 2.3f;
  float xSpeed = 10, ySpeed = 10;  // mouse panning, units per unit of the pointer axis
  float standard_width = 1334, standard_height = 750;
  float Y = 310;  // extra upward travel
  float device_width = 0, device_height = 0;
  bool isMouseMove = false;
  bool IsDrag = false;
  Handle<Camera> _camera;  // unused by UI pictures, kept for pictures in a 3D view

  // Working state, as the frame leaves it.
  Vec2 touch0{0, 0}, touch1{0, 0};  // the two touches of the previous frame
  Vec2 centerW{0, 0}, center{0, 0};
  float oldDis = 0, newDis = 0, scaler = 0;
  Vec2 firstpos{0, 0}, maxpos{0, 0};
  Vec3 maxscale{0, 0, 0};
  Vec3 zoomscale{1, 1, 1};
  Vec2 zoom_fangdaqian{0, 0}, zoom_fangdahou{0, 0};  // before and after the last zoom-in
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  Vec2 v{0, 0};
  Vec2 deltaPos{0, 0};
  bool firstMove = true;
  bool isZoom = false;
  float time = 0;

  void UIDrag(bool dragging) { IsDrag = dragging; }
  // The bounds for the scale s on this screen.
  void UpdateBounds(float s);
  // One frame's work; `seconds` is the frame time.
  void Step(float seconds);

 protected:
  void OnBegin() override;
  void OnFrame() override;

 private:
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  float Scale() const;
  void SetScale(Vec3 scale);
  void SpringBackOverZoom(float seconds);
  void OneTouch();
  void TwoTouches();
  Vec2 PinchCentre(Vec2 a, Vec2 b) const;
};

}  // namespace geo
