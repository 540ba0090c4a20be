#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Object;
class Text;

// The quiz show's start panel: the pupil's name and the match button, which slides off the right
// edge while a match runs.
class HomePanelController : public Component {
 public:
  static inline Handle<HomePanelController> instance;
  // The match button's anchored x on and off the screen, for a button centred on the right edge.
  static constexpr float kButtonShownX = -198, kButtonHiddenX = 200;

  Handle<Button> btn_Math;
  Handle<Text> text_Name;
  Handle<Object> intro;  // the card of rules, put away with the button

  void Event_Match();
  void CloseButtons();
  void Event_Reset();
  void Close();
  // The back button: "Home" outside a game; during one, a dialog first.
  void Buttn_Back();

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnDestroyed() override;

 private:
  Tween slide_;
};

}  // namespace geo
