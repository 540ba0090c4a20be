/*
 * Keeps one line of text, edits it by whole characters and shows it in a Text with a blinking
 * caret bar. Each frame, OnFrame first squares the UI system's focused object with editing_, then
 * inserts typed input, applies the editing keys, and refreshes the label and emits onValueChanged
 * if the text differs. It finishes by placing the caret, or by ending the edit on Enter. Text set
 * from code passes through the same filter, Type, as typed text. PlaceCaret measures the string as
 * shown and hands the widths to SlideText, so the caret and the slide agree.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

// Makes owned copies, so the list stays valid while text_ is rebuilt from it, and callers can
// insert and erase at the character index that caret_ holds.
std::vector<std::string> CharactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (std::string_view character : SplitCharacters(text)) characters.emplace_back(character);
  return characters;
}

std::string Joined(const std::vector<std::string>& characters, size_t count) {
  std::string joined;
  for (size_t i = 0; i < count && i < characters.size(); ++i) joined += characters[i];
  return joined;
}

// What the text box shows for the first count characters.
std::string Shown(ContentType type, const std::vector<std::string>& characters, size_t count) {
  if (type != ContentType::Password) return Joined(characters, count);
  std::string dots;
  // One dot per character, so a prefix cut at caret_ measures the same as the dots on screen.
  for (size_t i = 0; i < count && i < characters.size(); ++i) dots += "•";
  return dots;
}

}  // namespace

void InputField::OnCreate() {
  if (textComponent) {
    textComponent->richText = false;  // a pupil's text is never markup
    textComponent->wrap = false;      // one line, which slides left as it outgrows the box
    // SlideText places the label at this x plus the slide, so it must be read before anything has
    // slid.
    if (RectTransform* rect = textComponent->object().rect()) text_x_ = rect->anchoredPosition.x;
  }
  if (!caret && textComponent) {
    Object& bar = object().scene().Create("caret", &textComponent->object());
    bar.MakeRect();
    Image& image = bar.Add<Image>();
    image.raycastTarget = false;
    caret = &image;
    bar.SetActive(false);
  }
  if (caret) caret->color = caretColor;
  Show();
}

void InputField::OnHidden() {
  Selectable::OnHidden();
  // Only an open edit is ended, so hiding an idle field emits no onEndEdit.
  if (editing_) EndEdit();
}

bool InputField::isFocused() const {
  const UiSystem* ui = world().FindService<UiSystem>();
  return ui && ui->focused == &object();
}

void InputField::Focus() {
  if (!IsInteractable()) return;
  world().Service<UiSystem>().focused = &object();
  // Focusing again during an edit leaves the caret where it is and only restarts the blink; a new
  // edit puts it after the last character.
  if (!editing_) {
    editing_ = true;
    caret_ = SplitCharacters(text_).size();
  }
  focused_at_ = world().clock().unscaledTime();
  PlaceCaret();
}

// The focus is released even when no edit is open; OnFrame needs that when a field that is not
// interactable holds the focus.
void InputField::EndEdit() {
  if (UiSystem* ui = world().FindService<UiSystem>(); ui && ui->focused == &object()) {
    ui->focused.reset();
  }
  if (!editing_) return;
  // Cleared before the signal goes out, so a listener that calls EndEdit again does not cause a
  // second onEndEdit.
  editing_ = false;
  if (caret) caret->object().SetActive(false);
  if (textComponent) SlideText(0, 0);  // show the text from its start again
  onEndEdit.Emit(text_);
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::Set(std::string text, bool notify) {
  const std::string before = text_;
  text_.clear();
  caret_ = 0;
  Type(text);
  // Compared after the filter and the limit, so input that comes out as the same text emits
  // nothing, though the caret has still moved to the end.
  if (text_ == before) return;
  Show();
  if (notify) onValueChanged.Emit(text_);
}

// Inserts at the caret, not at the end. With a limit of 5, "abc" and the caret at 1, typing "xyz"
// gives "axybc" with the caret at 3, if the content type accepts each character.
void InputField::Type(std::string_view typed) {
  std::vector<std::string> characters = CharactersOf(text_);
  caret_ = std::min(caret_, characters.size());
  const std::string valid = ValidUtf8(typed);
  for (std::string_view character : SplitCharacters(valid)) {
    if (characterLimit > 0 && characters.size() >= static_cast<size_t>(characterLimit)) break;
    // A refused character is skipped and the rest still get their turn, while a full field stops
    // the loop. The check sees the characters accepted so far, so the outcome can depend on their
    // order.
    if (!AcceptsCharacter(contentType, characters, caret_, character)) continue;
    characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(caret_),
                      std::string(character));
    ++caret_;
  }
  text_ = Joined(characters, characters.size());
}

bool InputField::EditKeys() {
  const Input& input = world().input();
  std::vector<std::string> characters = CharactersOf(text_);
  const size_t before = caret_;
  bool changed = false;
  if (input.GetKeyDown(Key::Backspace) && caret_ > 0) {
    // The caret steps back first, so with the caret at 3 the character at index 2 goes and the
    // caret ends at 2.
    characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(--caret_));
    changed = true;
  }
  if (input.GetKeyDown(Key::Delete) && caret_ < characters.size()) {
    characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(caret_));
    changed = true;
  }
  if (input.GetKeyDown(Key::Left) && caret_ > 0) --caret_;
  if (input.GetKeyDown(Key::Right) && caret_ < characters.size()) ++caret_;
  if (input.GetKeyDown(Key::Home)) caret_ = 0;
  if (input.GetKeyDown(Key::End)) caret_ = characters.size();
  if (changed) text_ = Joined(characters, characters.size());
  // Delete alone leaves caret_ as it was and so does not restart the blink.
  if (caret_ != before) focused_at_ = world().clock().unscaledTime();  // show it while moving
  return changed;
}

void InputField::OnFrame() {
  const bool focused = isFocused();
  if (editing_ && !focused) {
    EndEdit();  // a press elsewhere took the keyboard
    return;
  }
  if (!focused) return;
  // The focus may have been set on the UI system directly, without Focus; this opens the edit
  // then.
  if (!editing_) Focus();
  if (!IsInteractable()) {
    EndEdit();
    return;
  }
  const std::string before = text_;
  const Input& input = world().input();
  if (!input.inputString().empty()) {
    Type(input.inputString());
    focused_at_ = world().clock().unscaledTime();
  }
  EditKeys();
  // One comparison covers both typing and keys, so a frame emits at most one change from here, and
  // none if an insertion and a Backspace cancel out.
  if (text_ != before) {
    Show();
    onValueChanged.Emit(text_);
  }
  // Handled last, so text typed in the same frame reaches onValueChanged before onEndEdit.
  if (input.GetKeyDown(Key::Enter)) {
    EndEdit();
    return;
  }
  PlaceCaret();
}

void InputField::Show() {
  const std::vector<std::string> characters = CharactersOf(text_);
  if (textComponent) textComponent->SetText(Shown(contentType, characters, characters.size()));
  if (placeholder) placeholder->object().SetActive(text_.empty());
}

void InputField::PlaceCaret() {
  if (!caret || !textComponent) return;
  const Text& label = *textComponent;
  const std::vector<std::string> characters = CharactersOf(text_);
  const TextStyle style{.size = label.fontSize, .bold = label.bold};
  const float before = MeasureText(Shown(contentType, characters, caret_), style).x;
  const float whole = MeasureText(Shown(contentType, characters, characters.size()), style).x;
  // Runs before the blink test, so the text keeps up with the caret in the dark half of a blink
  // too.
  SlideText(before, whole);

  Object& bar = caret->object();
  const double since = world().clock().unscaledTime() - focused_at_;
  const double period = caretBlinkRate > 0 ? 1 / caretBlinkRate : 0;
  // At a rate of 2 the period is 0.5 s and the bar is lit for the first 0.25 s, so resetting
  // focused_at_ shows it at once. A rate of 0 or less keeps it lit throughout the edit.
  const bool lit = editing_ && (period <= 0 || std::fmod(since, period) < period / 2);
  if (bar.activeSelf() != lit) bar.SetActive(lit);
  if (!lit) return;
  // The caret is a child of the text, so it slides with it.
  float anchor = 0, x = before;
  // x is counted from the anchor. With 30 units before the caret in a text 100 wide, it is -20
  // from the centre or -70 from the right edge.
  if (label.alignment == TextAlign::Centre) anchor = 0.5f, x = before - whole / 2;
  if (label.alignment == TextAlign::Right) anchor = 1, x = before - whole;
  float anchor_y = 0.5f, y = 0;
  const float height = label.fontSize * 1.25f;
  if (label.verticalAlignment == VerticalAlign::Top) anchor_y = 1, y = -height / 2;
  if (label.verticalAlignment == VerticalAlign::Bottom) anchor_y = 0, y = height / 2;
  RectTransform& rect = bar.MakeRect();
  const Vec2 position{x, y};
  // Touching the rectangle only when it moves avoids marking the world changed on every frame of
  // an edit.
  if (rect.anchoredPosition != position || rect.anchorMin != Vec2(anchor, anchor_y)) {
    rect.Place({anchor, anchor_y}, {caretWidth, height}, position);
    world().MarkChanged();
  }
}

float InputField::SlideText(float caret_x, float width) {
  RectTransform* rect = textComponent->object().rect();
  const UiSystem* ui = world().FindService<UiSystem>();
  const UiNode* node = ui ? ui->NodeOf(textComponent->object()) : nullptr;
  // Without a laid-out node there is no width to fit into, so the text stays where it is.
  if (!rect || !node || node->units_to_pixels <= 0) return 0;
  if (textComponent->alignment != TextAlign::Left) return 0;
  // The node is in pixels while the measured text is in canvas units.
  const float room = node->pixels.width / node->units_to_pixels;
  // Keep the caret in the box, and no empty room after the text while it is slid.
  float shift = slid_;
  if (caret_x + shift > room) shift = room - caret_x;
  if (caret_x + shift < 0) shift = -caret_x;
  // In a room of 200, a text 300 wide with the caret at 260 slides to -60. Cut to 220 with the
  // caret at its end, it comes back to -20, so its end meets the box's edge. A text that fits gets
  // 0.
  shift = std::min(0.f, std::max(shift, room - width));
  if (shift != slid_ || rect->anchoredPosition.x != text_x_ + shift) {
    slid_ = shift;
    rect->anchoredPosition.x = text_x_ + shift;
    world().MarkChanged();
  }
  return shift;
}

}  // namespace geo
