/*
 * Keeps a value between two limits and shows it through the anchors of a fill and a handle. A
 * press, the start of a drag and each drag event go through FollowPointer, which turns the pixel
 * into a fraction of the track and then into a value. All of these, like the public setters, end
 * in Set, where the value is limited, the parts are placed and a change is announced.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {

float FractionAlong(const Rect& pixels, Vec2 pixel, SlideDirection direction) {
  const bool across =
      direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft;
  const float length = across ? pixels.width : pixels.height;
  // An empty rectangle would divide by zero. Otherwise, 50 pixels into a length of 200 gives 0.25,
  // or 0.75 when reversed.
  if (length <= 0) return 0;
  float fraction = across ? (pixel.x - pixels.x) / length : (pixel.y - pixels.y) / length;
  fraction = std::clamp(fraction, 0.f, 1.f);
  const bool reversed =
      direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
  return reversed ? 1 - fraction : fraction;
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Limits in falling order work: from 10 to 0, a value of 7.5
  // gives 0.25.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

// Brings the starting value within the limits and places the parts without a signal.
void Slider::OnCreate() { Set(value_, false); }

void Slider::Set(float value, bool notify) {
  // std::clamp needs its bounds in rising order, and minValue may be the larger.
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  if (wholeNumbers) value = std::round(value);
  const bool changed = value != value_;
  value_ = value;
  // Done even for an unchanged value, since OnCreate relies on it and the limits or the direction
  // may have changed meanwhile.
  PlaceParts();
  if (changed) world().MarkChanged();
  if (changed && notify) onValueChanged.Emit(value_);
}

void Slider::PlaceParts() {
  const float at = normalizedValue();
  const bool across =
      direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft;
  const bool reversed =
      direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
  const int axis = across ? 0 : 1;
  if (RectTransform* fill = fillRect ? fillRect->rect() : nullptr) {
    // Both anchors are reset first, so nothing stays behind from another direction. At 0.25 the
    // fill covers 0..0.25, or 0.75..1 when reversed.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    if (reversed) {
      fill->anchorMin[axis] = 1 - at;
    } else {
      fill->anchorMax[axis] = at;
    }
  }
  if (RectTransform* handle = handleRect ? handleRect->rect() : nullptr) {
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 1};
    // Both anchors meet at one point, so the handle travels with the value but doesn't stretch as
    // the fill does.
    handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1 - at : at;
  }
}

void Slider::FollowPointer(Vec2 pixel) {
  const UiSystem* ui = world().FindService<UiSystem>();
  if (!ui) return;
  // Positions are read across the handle's track when there is one, else across the bar.
  const Object* track = handleRect && handleRect->parent() ? handleRect->parent() : &object();
  const UiNode* node = ui->NodeOf(*track);
  if (!node) return;
  // With whole numbers from 0 to 10, a fraction of 0.33 becomes 3.3 and then 3, so the handle
  // snaps to 0.3 rather than staying under the pointer.
  SetNormalizedValue(FractionAlong(node->pixels, pixel, direction));
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnBeginDrag(PointerEventData& event) {
  if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
  if (IsInteractable()) FollowPointer(event.position);
}

}  // namespace geo
