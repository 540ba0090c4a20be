/*
 * Places a handle along its track through its anchors alone: the size is the share it covers, and
 * the value says how far it has gone through the rest. Changes pass through Set and SetSize, which
 * clamp, ignore an equal value, place the handle again and mark the world changed. Pointer
 * positions go the other way, from a pixel through ValueAt to SetValue, and the press decides
 * whether the drag after it moves the handle.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

bool Reversed(SlideDirection direction) {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

int AxisOf(SlideDirection direction) {
  return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0
                                                                                              : 1;
}

}  // namespace

void Scrollbar::OnCreate() { PlaceHandle(); }

void Scrollbar::SetSize(float size) {
  size = std::clamp(size, 0.f, 1.f);
  if (size == size_) return;
  size_ = size;
  PlaceHandle();
  world().MarkChanged();
}

void Scrollbar::Set(float value, bool notify) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == value_) return;
  value_ = value;
  PlaceHandle();
  world().MarkChanged();
  if (notify) onValueChanged.Emit(value_);
}

void Scrollbar::PlaceHandle() {
  RectTransform* handle = handleRect ? handleRect->rect() : nullptr;
  if (!handle) return;
  const int axis = AxisOf(direction);
  // Value 0.5 and size 0.2 give 0.4..0.6. In a reversed direction, value 0 gives 0.8..1 instead.
  float start = value_ * (1 - size_);
  if (Reversed(direction)) start = 1 - size_ - start;
  handle->anchorMin = {0, 0};
  handle->anchorMax = {1, 1};
  handle->anchorMin[axis] = start;
  handle->anchorMax[axis] = start + size_;
}

bool Scrollbar::ValueAt(Vec2 pixel, float& value) const {
  const UiSystem* ui = world().FindService<UiSystem>();
  const Object* track = handleRect && handleRect->parent() ? handleRect->parent() : &object();
  const UiNode* node = ui ? ui->NodeOf(*track) : nullptr;
  if (!node) return false;
  // The result is left unclamped for the caller: at size 0.2 a fraction of 0.05 gives -0.0625. A
  // handle that fills the track has nowhere to go, so it reads 0.
  const float fraction = FractionAlong(node->pixels, pixel, direction);
  // The handle's centre runs from size/2 to 1 - size/2 of the track.
  value = size_ >= 1 ? 0 : (fraction - size_ / 2) / (1 - size_);
  return true;
}

bool Scrollbar::OverHandle(Vec2 pixel) const {
  const UiSystem* ui = world().FindService<UiSystem>();
  const UiNode* node = ui && handleRect ? ui->NodeOf(*handleRect) : nullptr;
  return node && node->pixels.Contains(pixel);
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  // Cleared before the early return, so a refused press can't leave an earlier grip in force.
  on_handle_ = false;
  float at = 0;
  if (!IsInteractable() || !ValueAt(event.position, at)) return;
  if (OverHandle(event.position)) {
    on_handle_ = true;
    // Keeps the handle from jumping to centre on the pointer: pressed at 0.55 with the value at
    // 0.5, a drag to 0.65 sets 0.6.
    grip_ = at - value_;
    return;
  }
  // One page towards the press, stopping where the handle would cover it.
  const float page = size_ >= 1 ? 1 : size_ / (1 - size_);
  // Size 0.2 makes a page of 0.25 in value, which shifts the handle by its own length. From 0, a
  // press at 0.9 goes to 0.25 and a press at 0.1 stops at 0.1.
  SetValue(at > value_ ? std::min(value_ + page, at) : std::max(value_ - page, at));
}

void Scrollbar::OnDrag(PointerEventData& event) {
  float at = 0;
  if (!on_handle_ || !IsInteractable() || !ValueAt(event.position, at)) return;
  SetValue(at - grip_);
}

}  // namespace geo
