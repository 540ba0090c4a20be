#pragma once

#include "foundation/core/scene_singleton.h"
#include "platform/scene/handle.h"
#include "platform/ui/draw_list.h"

namespace geo {

class Button;
class Text;
class Toggle;

// The model viewer's controls: close and back at the top left (one shows at a time), pause and
// reset at the top right, the intros' skip button, and the title.
class ModelMainUICtrl : public SingletonMono<ModelMainUICtrl> {
 public:
  Handle<Button> button_Close;  // leaves the scene
  Handle<Button> button_Back;   // from a planet back to the main model
  Handle<Button> button_Pause;  // its "icon" child shows stop or start
  Handle<Button> button_Reset;
  Handle<Button> skipBtn;
  ImageSource stop;   // shown while the lesson runs
  ImageSource start;  // shown while it is paused
  Handle<Toggle> current_toggle;
  Handle<Text> titleText;

  // The main model's buttons: close and reset shown as isShow says, back the other way.
  void ShowCloseButton(bool isShow);
  // A planet's buttons: back and reset shown as isShow says, close the other way.
  void ShowBackButton(bool isShow);

 protected:
  void OnCreate() override;
};

}  // namespace geo
