#pragma once

#include <string>

#include "foundation/ui/scroll_flow.h"
#include "platform/math/color.h"
#include "platform/scene/signal.h"

// The two carousels of the course. What differs between them:
//
// |                 | UI_Control_ScrollFlow               | UI_Control_ScrollFlow_new       |
// |-----------------|-------------------------------------|---------------------------------|
// | card            | UI_Control_ScrollFlow_Item          | UI_Control_ScrollFlow_Item_new  |
// | fading          | the card's picture and its first    | the card's opacity group        |
// |                 | child's picture, by colour          |                                 |
// | drag begins     | raises cameraHold(true)             | hides middle_bg                 |
// | drag ends       | raises cameraHold(false)            | nothing more                    |
// | arrow steps     | none                                | LeftOrRight, 0.7 s apart at most|
//
// Everything else (slots, wrapping, snapping, depth order, MoveEnd) is ScrollFlow's.
namespace geo {

class CanvasGroup;
class Graphic;
class Image;

class UI_Control_ScrollFlow_Item : public ScrollFlowCard {
 public:
  Handle<Image> img;         // the card's picture
  Color color;               // its colour when the card was taken
  Color childColor;          // the first child's picture's colour then
  Handle<Graphic> childImg;  // the first child's picture, when it has one
  std::string m_name;        // what the card stands for, as a title shows it

 protected:
  void TakeLook() override;
  void Fade(float opacity) override;
};

// The climate lesson's month carousel. It sits in the model viewer, whose orbit camera lives
// on a higher floor: so that a drag across the cards does not also turn the globe, the
// carousel raises cameraHold(true) when a drag begins and cameraHold(false) when it ends (or
// the carousel goes mid-drag). The camera connects to it and turns its own control off and on.
class UI_Control_ScrollFlow : public ScrollFlowOf<UI_Control_ScrollFlow_Item> {
 public:
  static Signal<bool>& cameraHold();

 protected:
  void DragBegan() override { cameraHold().Emit(true); }
  void DragEnded() override { cameraHold().Emit(false); }
};

class UI_Control_ScrollFlow_Item_new : public ScrollFlowCard {
 public:
  Handle<CanvasGroup> _canvasGroup;  // the card's opacity group, added when missing

 protected:
  void TakeLook() override;
  void Fade(float opacity) override;
};

// The special-topic menus' carousel, with arrow buttons and a centre highlight.
class UI_Control_ScrollFlow_new : public ScrollFlowOf<UI_Control_ScrollFlow_Item_new> {
 public:
  Handle<Object> middle_bg;  // the centre highlight, hidden while the row moves
  bool isMove = false;       // an arrow step is running

  // An arrow button's step of var in v. Presses less than 0.7 s after the last accepted one
  // are dropped.
  void LeftOrRight(float var);

 protected:
  void DragBegan() override { HideHighlight(); }

 private:
  void HideHighlight();
};

}  // namespace geo
