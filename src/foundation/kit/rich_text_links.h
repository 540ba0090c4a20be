#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events.h"

namespace geo {

class Camera;
class Text;

// Whether a link may leave the course for the browser: only http:// and https:// links do, so a
// text from a server can never start a file, a mail or a script.
bool IsWebLink(std::string_view url);

// Opens a web link in the desktop's browser; anything else is logged and left.
void OpenWebLink(std::string_view url);

// HTML anchors, <a href=…>…</a>, become the course's blue links; other text is kept as it is.
std::string AnchorsToLinks(std::string_view html);

// Makes the links of the rich text on its object open in the browser.
class Link_Click_RichText : public Component, public PointerClickHandler {
 public:
  Handle<Text> text;
  Handle<Camera> camera;  // the root canvas's world camera; none for an overlay canvas

  void OnPointerClick(PointerEventData& event) override;
  // Turns HTML anchors in the text into links, when it has any.
  void CheckLink();

 protected:
  void OnCreate() override;
};

}  // namespace geo
