#include "platform/ui/link_text.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace geo {

void LinkText::OnCreate() {
  if (Text* text = object().Get<Text>()) text->raycastTarget = true;
}

void LinkText::OnPointerClick(PointerEventData& event) {
  const Text* text = object().Get<Text>();
  const UiSystem* ui = world().FindService<UiSystem>();
  const UiNode* node = ui ? ui->NodeOf(object()) : nullptr;
  if (!text || (node && !node->interactable)) return;  // a switched-off group holds it
  // The press and the release both fall on the same link, so a slip off one clicks nothing.
  const auto pressed = text->LinkAt(event.pressPosition);
  const auto released = text->LinkAt(event.position);
  if (pressed && released && *pressed == *released) onLinkClicked.Emit(*released);
}

}  // namespace geo
