#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_editing.h"

namespace geo {

class Image;
class Text;

// A one-line text box. A tap gives it the keyboard (the UI system's focused object); typed and
// pasted text arrives as UTF-8 and is cut by characters, not bytes. Backspace, Delete, Left,
// Right, Home and End edit at the caret; Enter, or a press elsewhere, ends the editing. What the
// pupil types is always plain text, never markup.
class InputField : public Selectable, public PointerClickHandler {
 public:
  Handle<Text> textComponent;  // shows the text, or dots for a password
  Handle<Text> placeholder;    // shown while the text is empty
  Handle<Image> caret;         // a thin bar at the caret; made as a child of the text when unset
  int characterLimit = 0;      // characters; 0: no limit
  ContentType contentType = ContentType::Standard;
  float caretBlinkRate = 2;  // blinks a second
  float caretWidth = 3;      // canvas units
  Color caretColor = Color::White();
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Takes what fits the content type and the limit; the caret goes to the end.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  bool isFocused() const;
  void Focus();
  void EndEdit();                                                 // gives the keyboard back
  int caretPosition() const { return static_cast<int>(caret_); }  // characters

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnCreate() override;
  void OnHidden() override;
  void OnFrame() override;

 private:
  void Set(std::string text, bool notify);
  void Type(std::string_view typed);
  bool EditKeys();  // true when the text changed
  void Show();
  void PlaceCaret();
  // Slides a left-aligned text that is wider than its box so the caret stays in view; returns
  // the slide, canvas units, 0 or less. A Mask on the field hides what slides out.
  float SlideText(float caret_x, float width);

  std::string text_;
  size_t caret_ = 0;  // characters before the caret
  bool editing_ = false;
  float text_x_ = 0;  // the text's own anchored x, before any slide
  float slid_ = 0;
  double focused_at_ = 0;  // unscaled seconds, where the blinking starts
};

}  // namespace geo
