#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"

namespace geo {

// A control: it shows normal, pressed and disabled, takes presses only while it and every
// canvas group above it are interactable, and tints its target graphic by its state.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;  // the graphic on its own object when unset
  Color pressedTint{0.82f, 0.82f, 0.86f, 1};
  Color disabledTint{0.6f, 0.6f, 0.65f, 0.5f};
  float pressedScale = 0.96f;  // a pressed control shrinks a little about its pivot

  void SetInteractable(bool value);
  // Its own switch and those of the canvas groups above it.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

 protected:
  void OnLateFrame() override;
  void OnHidden() override;

 private:
  void ShowState();

  bool pressed_ = false;
  bool scaled_ = false;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(PointerEventData& event) override;
  // Presses it as a tap would, when it can be pressed.
  void Press();
};

class ToggleGroup;

// A switch that shows its graphic while on; in a group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  Handle<Object> graphic;  // shown while on
  Handle<ToggleGroup> group;
  Signal<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  void SetIsOn(bool on, bool notify = true);
  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnCreate() override;

 private:
  bool is_on_ = false;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  void NotifyOn(Toggle& toggle);
  std::vector<Toggle*> toggles() const;
};

}  // namespace geo
