/*
 * Pointer events here only record the press; ShowState, run in each late frame and on hiding,
 * turns it into tint and scale. Buttons and toggles act on the click and ask IsInteractable again
 * at that point. A toggle turned on has its group turn the others off through SetIsOn, which goes
 * no deeper because turning off doesn't call the group.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {

void Selectable::SetInteractable(bool value) {
  if (value == interactable) return;
  interactable = value;
  // Otherwise the control would show pressed as soon as it was switched on again.
  if (!value) pressed_ = false;
  world().MarkChanged();
}

bool Selectable::IsInteractable() const {
  if (!interactable || !isShown()) return false;
  const UiSystem* ui = world().FindService<UiSystem>();
  const UiNode* node = ui ? ui->NodeOf(object()) : nullptr;
  // Before it has a node, the control's own switch decides.
  return !node || node->interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::OnHidden() {
  pressed_ = false;
  ShowState();
}

void Selectable::OnLateFrame() { ShowState(); }

void Selectable::ShowState() {
  Graphic* graphic = targetGraphic ? targetGraphic.get() : object().Get<Graphic>();
  // A hidden control is not interactable, yet it must not take the disabled tint.
  const bool enabled = IsInteractable() || !isShown();
  const Color tint = !enabled ? disabledTint : (pressed_ ? pressedTint : Color::White());
  if (graphic) graphic->SetStateTint(tint);
  const bool scale = pressed_ && enabled;
  // scaled_ makes the factor go in once and come out once, whatever scale the object had. So
  // pressedScale must be nonzero and stay the same during a press.
  if (scale != scaled_) {
    scaled_ = scale;
    const Vec3 now = transform().localScale();
    transform().SetLocalScale(scale ? now * pressedScale : now / pressedScale);
  }
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Emit();
}

void Toggle::OnCreate() {
  if (graphic) graphic->SetActive(is_on_);
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == is_on_) return;
  is_on_ = on;
  if (graphic) graphic->SetActive(on);
  // The others go off, and signal it, before this toggle's own signal. They signal even when
  // notify is false here.
  if (on && group) group->NotifyOn(*this);
  world().MarkChanged();
  if (notify) onValueChanged.Emit(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  // This holds for taps alone; SetIsOn(false) can still leave the group with none on.
  if (is_on_ && group && !group->allowSwitchOff) return;
  SetIsOn(!is_on_);
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
  for (Toggle* other : toggles()) {
    if (other != &toggle) other->SetIsOn(false);
  }
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> found;
  for (Toggle* toggle : world().FindAll<Toggle>()) {
    if (toggle->group == this) found.push_back(toggle);
  }
  return found;
}

}  // namespace geo
