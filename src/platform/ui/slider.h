#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"
#include "platform/ui/selectable.h"

namespace geo {

class Object;

// The way a bar's value grows across its rectangle.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Where a pixel falls along a rectangle in that direction: 0 at the start, 1 at the end, clamped.
float FractionAlong(const Rect& pixels, Vec2 pixel, SlideDirection direction);

// A value between min and max that the pupil sets by pressing or dragging anywhere on the bar.
// It sets the anchors of the fill (from the start to the value) and of the handle (at the value)
// within their parents; the handle's parent is the track that pointer positions are read across.
class Slider : public Selectable, public BeginDragHandler, public DragHandler {
 public:
  // Pressed, the bar keeps its size: pointer positions are read across it.
  Slider() { pressedScale = 1; }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SlideDirection direction = SlideDirection::LeftToRight;
  Handle<Object> fillRect;
  Handle<Object> handleRect;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  // 0..1 between min and max.
  float normalizedValue() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  void SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

  void OnPointerDown(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

 protected:
  void OnCreate() override;

 private:
  void Set(float value, bool notify);
  void FollowPointer(Vec2 pixel);
  void PlaceParts();

  float value_ = 0;
};

}  // namespace geo
