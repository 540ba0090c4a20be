#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace geo {

// Sets Global::canvasMatch for a screen: 1 (height) wider than rate_width, 0 (width) narrower than
// rate_height, unchanged between.
void DecideCanvasMatch(Vec2 screen, float rate_width = 1.7777778f, float rate_height = 1.6f);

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

 private:
  void Decide();
  Connection resized_;  // a window resized later decides again
};

// Applies that choice to the canvas on its object, at its first frame and after each resize.
class CanvasMatch : public Component {
 protected:
  void OnBegin() override;

 private:
  void Apply();
  Connection resized_;
};

// Widens its camera's field of view on screens narrower than the reference size, so a model
// framed for 1334 x 750 still fits.
class CameraMatch : public Component {
 public:
  float baseWidth = 1334;
  float baseHeight = 750;

 protected:
  void OnBegin() override;

 private:
  void Apply();
  float base_fov_ = 0;  // the camera's field of view as the scene set it
  Connection resized_;
};

}  // namespace geo
