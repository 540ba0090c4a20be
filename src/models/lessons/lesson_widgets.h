#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Canvas;
class Slider;

// The lessons' slide-out side panel, on a canvas designed at 1334 x 750: anchored to the right
// edge, it rests at x = -126 when out and waits at x = 125, with only its arrow on the screen.
// While a lesson animation runs it is put away, and it comes back when the animation ends.
class Gavo_DengGaoXianUI : public Component {
 public:
  static constexpr float kShownX = -126, kHiddenX = 125, kSlide = 1;  // canvas units, seconds
  Handle<Object> rightPanel;
  Handle<Button> jiantou;  // the arrow; its first child is the chevron that turns
  bool isLimit = false;    // never used
  bool RightPanelIsShow = false;
  bool isAni = false;  // a lesson animation is running

  // The arrow: slides the panel out or in.
  void ShowRightPanel();
  // A lesson animation starts: the panel slides away and is hidden.
  void OpenAni();
  // It ended: the panel comes back where it was, and the host runs on.
  void CloseAni();

 protected:
  void OnCreate() override;
  void OnShown() override;
};

// Keeps the canvas on its object switched on.
class Gavo_CanvasControl : public Component {
 public:
  Handle<Canvas> _canvas;

 protected:
  void OnBegin() override;
  void OnFrame() override;
};

// The polar view switch: the slider at 0 shows the flat view, at 1 the globe, and in between
// neither, while it moves.
class Gavo_JiDiHuDongUIShowControl : public Component {
 public:
  Handle<Slider> slider;
  Handle<Object> obj_2d, obj_3d;

 protected:
  void OnFrame() override;
};

// On a slider: turns the target about its local z by the slider's value, in degrees, and
// marks the chosen one of its buttons.
class Gavo_JiZhouJiYeCameraControl : public Component {
 public:
  Handle<Object> target;
  std::vector<Handle<Button>> list_Btns;

  void SliderEvent();
  // The button's face at full strength, the others at 0.3.
  void SetBtnState(int index);

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  std::vector<Color> faces_;  // each button's own colour, whose strength SetBtnState sets
};

}  // namespace geo
