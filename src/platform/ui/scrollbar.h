#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace geo {

class Object;

// A bar whose handle shows the part of a long content in view: value 0..1 is where the handle
// sits along the handle's parent (its track), size 0..1 how much of the track it covers.
// Dragging the handle moves it; a press on the track beside it moves one page (one size).
class Scrollbar : public Selectable, public DragHandler {
 public:
  // Pressed, the bar keeps its size: pointer positions are read across it.
  Scrollbar() { pressedScale = 1; }

  SlideDirection direction = SlideDirection::BottomToTop;
  Handle<Object> handleRect;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  float size() const { return size_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  void SetSize(float size);

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

 protected:
  void OnCreate() override;

 private:
  void Set(float value, bool notify);
  void PlaceHandle();
  // The value whose handle would be centred on that pixel, when the track is laid out.
  bool ValueAt(Vec2 pixel, float& value) const;
  bool OverHandle(Vec2 pixel) const;

  float value_ = 0;
  float size_ = 0.2f;
  bool on_handle_ = false;  // the press went down on the handle, so a drag moves it
  float grip_ = 0;          // the value under the press less the value
};

}  // namespace geo
