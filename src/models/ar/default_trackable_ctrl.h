#pragma once

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace geo {

class TargetController;

// On each target object, beside its picture or cube controller: makes the first target found
// the host's chosen one, shows its content, and hides it and pauses while it is lost.
class DefaultTrackable_Ctrl : public Component {
 public:
  bool button_CloseEnable = true;      // the close button shows while this target is chosen
  bool button_CameraEnable = true;     // the camera button shows while this target is chosen
  bool lost_autoDisableObject = true;  // losing it hides its content and pauses
  bool isFound = false;

  void AddTargetControllerEvents(TargetController& controller);
  void FoundTargetCheck(Object& obj);
  // Makes `obj` the chosen target when none is; passes in every case.
  bool CheckFoundTarget(Object& obj);
  // Every canvas, renderer and collider below, hidden ones too, on or off.
  void SetRenderAndColider(bool showOrClose);

 protected:
  void OnBegin() override;

 private:
  void Lost(Object& obj);
  Connection found_, lost_;
};

}  // namespace geo
