#pragma once

#include "platform/math/vector.h"

namespace geo {

// A rectangle in pixels of its canvas, x right and y up.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  Vec2 size() const { return {width, height}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

// Where a UI object sits in its parent's rectangle: anchors are fractions of the parent's size,
// the pivot a fraction of its own; the anchored position is the pivot's offset from the anchor
// point, and the size delta what the rectangle has beyond the anchors' span.
class RectTransform {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Its rectangle, relative to the parent's pivot, as the layout of a canvas reads it.
  Rect LocalRect(const Rect& parent_local) const;
  Vec2 size(const Rect& parent_local) const;

  // Stretch to fill the parent, inset by the given margins (left, bottom, right, top).
  void Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Anchor and pivot at the same point of the parent, with the given size.
  void Place(Vec2 anchor, Vec2 size, Vec2 position = {0, 0});
};

}  // namespace geo
