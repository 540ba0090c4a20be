#pragma once

#include "platform/scene/component.h"

namespace geo {

// Decides, when its scene starts, whether scaled canvases follow the screen's width or height:
// the height on screens wider than 16:9, the width on screens narrower than 16:10, and the
// previous choice in between.
class CanvasMatchStart : public Component {
 public:
  float rateWidth = 1.7777778f;
  float rateHeight = 1.6f;
  float ScreenRate() const;

 protected:
  void OnCreate() override;
};

// Applies that choice to the canvas on its object, at its first frame.
class CanvasMatch : public Component {
 protected:
  void OnBegin() override;
};

// Widens its camera's field of view on screens narrower than the reference size, so a model
// framed for 1334 x 750 still fits.
class CameraMatch : public Component {
 public:
  float baseWidth = 1334;
  float baseHeight = 750;

 protected:
  void OnBegin() override;
};

}  // namespace geo
