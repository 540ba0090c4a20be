#include "foundation/kit/pinch_zoom.h"

#include <algorithm>

#include "foundation/kit/ui_geometry.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace geo {

void PinchZoom::OnBegin() { _t = object(); }

Vec2 PinchZoom::InParent(Vec2 pixel) const {
  const Object* parent = object().parent();
  if (!parent) return pixel;
  return ScreenToLocal(*parent, pixel).value_or(pixel);
}

// Where an anchored position of zero puts the picture's pivot, in the parent's units.
Vec2 PinchZoom::AnchorPoint() const {
  const Object* parent = object().parent();
  const RectTransform* rect = object().rect();
  if (!parent || !parent->rect() || !rect) return {0, 0};
  const Vec2 size = LocalSize(*parent).value_or(parent->rect()->sizeDelta);
  return (rect->anchorMin - parent->rect()->pivot) * size;
}

void PinchZoom::Drag(Vec2 pixel) {
  RectTransform& rect = *object().rect();
  const Vec2 p = InParent(pixel) - AnchorPoint();
  if (_priorInputCount != 1) {
    _x = p.x - rect.anchoredPosition.x;
    _y = p.y - rect.anchoredPosition.y;
  }
  _midPoint = p;
  rect.anchoredPosition = p - Vec2{_x, _y};
  world().MarkChanged();
}

void PinchZoom::Pinch(Vec2 a, Vec2 b) {
  RectTransform& rect = *object().rect();
  Transform& transform = object().transform();
  const Vec2 origin = AnchorPoint();
  const Vec2 pa = InParent(a) - origin, pb = InParent(b) - origin;
  const float old_scale = transform.localScale().x;
  // 1. The fingers in the picture's own units.
  _start1 = (pa - rect.anchoredPosition) / old_scale;
  _start2 = (pb - rect.anchoredPosition) / old_scale;
  const float spread = glm::length(a - b);
  // 2. A new pinch remembers where it began.
  if (_priorInputCount != 2) {
    _touchScale = Vec2(transform.localScale());
    _touchPos = rect.anchoredPosition;
    _touchLength = spread;
  }
  // 3. The scale follows the spread, within the limits.
  float scale = _touchLength > 0 ? spread * _touchScale.x / _touchLength : old_scale;
  scale = std::clamp(scale, MinScale, MaxScale);
  transform.SetLocalScale({scale, scale, 1});
  // 4. What lay under the fingers stays under them.
  const Vec2 now1 = (pa - rect.anchoredPosition) / scale;
  const Vec2 now2 = (pb - rect.anchoredPosition) / scale;
  rect.anchoredPosition += scale * ((now1 + now2) / 2.f - (_start1 + _start2) / 2.f);
  // 5. Both fingers moving together pan the picture.
  if (_priorInputCount == 2) rect.anchoredPosition += (pa + pb) / 2.f - (pp3 + pp4) / 2.f;
  // 6. Remembered for the next frame.
  pp3 = pa;
  pp4 = pb;
  world().MarkChanged();
}

void PinchZoom::OnFrame() {
  if (!object().rect()) return;
  const Input& input = world().input();
  const int touches = input.touchCount();
  if (touches == 1) {
    Drag(input.GetTouch(0).position);
  } else if (touches >= 2) {
    Pinch(input.GetTouch(0).position, input.GetTouch(1).position);
  }
  _priorInputCount = touches;
}

}  // namespace geo
