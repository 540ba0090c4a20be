#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"

namespace geo {

class Text;

// Makes the links of a rich text on its object clickable: a tap on one raises its id. The text
// takes the pointer once this is on it, so a tap beside the links is caught here too.
class LinkText : public Component, public PointerClickHandler {
 public:
  Signal<const std::string&> onLinkClicked;

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnCreate() override;
};

}  // namespace geo
