#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AvatarItem;
class Button;

// The dressing room of the avatar's AR scene: try other clothes, and keep the ones on.
class AvatarARController : public Component {
 public:
  Handle<AvatarItem> avatar;
  Handle<Button> btnChange, btnSave;

  // One of "101" to "104", never the clothes on.
  void ChangeBody();
  void Save();

 protected:
  void OnCreate() override;
};

}  // namespace geo
