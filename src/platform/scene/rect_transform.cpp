/*
 * Works out a rectangle from its parent's by way of anchors, pivot and offsets, with Fill and
 * Place setting those fields for two common layouts.
 */
#include "platform/scene/rect_transform.h"

namespace geo {

Rect RectTransform::LocalRect(const Rect& parent) const {
  const Vec2 low = parent.min() + anchorMin * parent.size();
  const Vec2 high = parent.min() + anchorMax * parent.size();
  const Vec2 size = high - low + sizeDelta;
  const Vec2 anchor_point = low + (high - low) * pivot;
  const Vec2 origin = anchor_point + anchoredPosition - size * pivot;
  return {origin.x, origin.y, size.x, size.y};
}

Vec2 RectTransform::size(const Rect& parent) const {
  return (anchorMax - anchorMin) * parent.size() + sizeDelta;
}

void RectTransform::Fill(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // In a parent 200 wide starting at 0, margins of 10 left and 30 right give a delta of -40, so
  // width 160. The offset of -10 puts the pivot at 90 and the left edge at 10.
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  anchoredPosition = position;
}

}  // namespace geo
