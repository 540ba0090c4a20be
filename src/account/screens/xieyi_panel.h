#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

// The start scene's agreement panel. The pupil agrees in the login window, so at creation it
// records the consent and moves on to "Login" at once, with the plain scene load (no overlay):
// the panel itself is never seen.
class XieYiPanel : public Component {
 public:
  static constexpr const char* kScene = "Start";

  Handle<Object> obj;  // the visible panel, the first child

  // Bound in the scene: hide the panel, record the consent, go to "Login".
  void Btn_EnterOK();
  // Bound in the scene: quit the app.
  void Btn_Close();

 protected:
  void OnCreate() override;
};

// The start scene: the agreement panel over the course's backdrop.
void BuildStartScene(class Scene& scene);

}  // namespace geo
