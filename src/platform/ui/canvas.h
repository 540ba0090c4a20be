#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"

namespace geo {

class Camera;

enum class RenderMode { Overlay, Camera, World };

// The root of a UI: its object's rectangle covers the screen. It scales its design size to the
// screen, following the width (match 0), the height (match 1) or between, in log space. Canvases
// draw in order of sortingOrder, then of creation; later siblings draw on top. Those with a
// negative sortingOrder (a backdrop) draw under the 3D scene, the others over it.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::Overlay;
  int sortingOrder = 0;
  bool scaleWithScreen = true;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;
  float constantScale = 1;  // pixels per unit when not scaling with the screen

  // Pixels per canvas unit, and the canvas's size in its units, for a screen of this size.
  float ScaleFor(Vec2 screen) const;
  Rect RectFor(Vec2 screen) const;

 protected:
  void OnCreate() override;
};

}  // namespace geo
