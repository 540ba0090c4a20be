#pragma once

#include <string>

#include "platform/motion/routine.h"
#include "platform/scene/component.h"

namespace geo {

// On a target's content root (the target object's first child, hidden until the target is
// chosen): showing the root makes the content from the template "Prefabs/" + targetName under
// it; hiding it destroys the content again.
class AR_LoadTarget : public Component {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/";
  std::string targetName;

  void SetObjActive(std::string name);
  // Waits a frame, as a load does, then makes the template's instance at the root's origin.
  // A missing template leaves the target empty.
  Routine LoadResources(std::string name);

 protected:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace geo
