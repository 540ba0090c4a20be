#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"

namespace geo {

class Object;
class Scrollbar;

enum class MovementType {
  Unrestricted,
  Elastic,  // pulls past the ends stretch, and spring back on release
  Clamped,  // stops at the ends
};

// A view onto a content larger than it: the pupil drags the content (also when the drag starts
// on a button inside it) or turns the wheel. The content is a child of the viewport, which a
// Mask clips; lengths are the viewport's canvas units and times are unscaled seconds.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  Handle<Object> content;
  Handle<Object> viewport;  // its own object when unset
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring back takes, about
  bool inertia = true;
  float decelerationRate = 0.135f;        // the part of the speed left after a second of gliding
  float scrollSensitivity = 60;           // units a notch of the wheel moves
  Handle<Scrollbar> horizontalScrollbar;  // running left to right
  Handle<Scrollbar> verticalScrollbar;    // running bottom to top
  Signal<Vec2> onValueChanged;            // the normalized position, when the content moved

  // 0..1 on each axis: x 0 shows the left end, y 0 the bottom end.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  Vec2 velocity() const { return velocity_; }  // units a second
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

 protected:
  void OnCreate() override;
  void OnHidden() override;
  void OnLateFrame() override;

 private:
  struct Bounds {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 size() const { return max - min; }
  };
  // The viewport's rectangle and the content's, in the viewport's own units with its bottom
  // left at the origin; false before the first layout.
  bool Measure(Bounds& view, Bounds& body) const;
  float UnitsToPixels() const;
  // How far the content must move, after moving by delta, to be back inside its limits.
  Vec2 OffsetFor(Vec2 delta) const;
  Vec2 contentPosition() const;
  void MoveContent(Vec2 position);
  void SetAxisNormalized(int axis, float value);
  void ShowScrollbars();

  bool dragging_ = false;
  Vec2 pointer_start_{0, 0};  // pixels
  Vec2 content_start_{0, 0};
  Vec2 velocity_{0, 0};
  Vec2 last_position_{0, 0};
  Vec2 last_normalized_{-1, -1};
  Connection horizontal_bar_, vertical_bar_;
};

}  // namespace geo
