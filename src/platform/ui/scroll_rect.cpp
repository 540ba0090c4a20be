/*
 * Scrolls a content object by changing its anchoredPosition, moved by drags, the wheel, the
 * scrollbars, callers setting a normalized position, and the glide or spring back in OnLateFrame.
 * Measure puts the view and the content in one set of units, and OffsetFor uses that to say how
 * far a move would leave the content out of bounds. During a drag OnLateFrame only samples the
 * speed; after the release it spends it. The same step then updates the bars and emits
 * onValueChanged, so listeners hear of a move there and not in the pointer handlers.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

// The stretch left of a pull past the end: it grows ever more slowly, up to the view's size.
float Stretched(float over, float view) {
  // With a view of 100, a pull of 100 leaves about 35 and a pull of 1000 about 85; the sign of the
  // pull is kept.
  if (view <= 0) return 0;
  return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring from current to target taking about smooth_time seconds.
float SpringTo(float current, float target, float& speed, float smooth_time, float dt) {
  // The floor keeps omega finite when the time given is zero.
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  // This approximates exp(-x) and stays between 0 and 1 however long the frame, so a slow frame
  // can't make the spring blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    // The speed goes too, or what is left of it would push the content on at the next call.
    result = target;
    speed = 0;
  }
  return result;
}

}  // namespace

void ScrollRect::OnCreate() {
  // Dragging the bars moves the content; the content's moves set the bars without a loop.
  if (horizontalScrollbar) {
    // The callback holds a handle and tests it, because the bar may still signal once this
    // component is gone.
    Handle<ScrollRect> self = this;
    horizontal_bar_ = horizontalScrollbar->onValueChanged.Connect([self](float x) {
      if (self) self->SetAxisNormalized(0, x);
    });
  }
  if (verticalScrollbar) {
    Handle<ScrollRect> self = this;
    vertical_bar_ = verticalScrollbar->onValueChanged.Connect([self](float y) {
      if (self) self->SetAxisNormalized(1, y);
    });
  }
  // Without this, a drag in the first frame would measure its speed from the origin.
  last_position_ = contentPosition();
}

void ScrollRect::OnHidden() {
  // A drag left on would keep OnLateFrame from gliding or springing back when the view is shown
  // again.
  dragging_ = false;
  StopMovement();
}

float ScrollRect::UnitsToPixels() const {
  const UiSystem* ui = world().FindService<UiSystem>();
  const Object& view = viewport ? *viewport : object();
  const UiNode* node = ui ? ui->NodeOf(view) : nullptr;
  // The fallback of 1 also keeps OnDrag from dividing by zero.
  return node && node->units_to_pixels > 0 ? node->units_to_pixels : 1;
}

bool ScrollRect::Measure(Bounds& view, Bounds& body) const {
  const UiSystem* ui = world().FindService<UiSystem>();
  const Object& port = viewport ? *viewport : object();
  const UiNode* node = ui ? ui->NodeOf(port) : nullptr;
  if (!node || !content || !content->rect() || !node->canvas) return false;
  // The node's size has the canvas's and the objects' scales in it; take them out again.
  const float canvas_scale = node->canvas->ScaleFor(world().screenSize());
  // For example, 3 pixels a unit on a canvas scaled by 2 leaves an own scale of 1.5, so a node 300
  // wide counts as 200 units.
  const float own_scale = canvas_scale > 0 ? node->units_to_pixels / canvas_scale : 1;
  const Vec2 size = own_scale > 0 ? node->rect.size() / own_scale : node->rect.size();
  view = {{0, 0}, size};
  const Rect local = content->rect()->LocalRect({0, 0, size.x, size.y});
  body = {local.min(), local.max()};
  // A content smaller than the view moves as if it were the view's size, about its pivot.
  const Vec2 pivot = content->rect()->pivot;
  for (int axis = 0; axis < 2; ++axis) {
    const float room = size[axis] - body.size()[axis];
    // In a view 100 high, a content spanning 40..100 with its pivot at the top has 40 to spare,
    // all of it added below: it becomes 0..100 and rests without an offset.
    if (room > 0) {
      body.min[axis] -= room * pivot[axis];
      body.max[axis] += room * (1 - pivot[axis]);
    }
  }
  return true;
}

Vec2 ScrollRect::OffsetFor(Vec2 delta) const {
  Vec2 offset{0, 0};
  Bounds view, body;
  // A zero offset means "nothing to correct", which is also the answer when there are no limits or
  // no layout yet.
  if (movementType == MovementType::Unrestricted || !Measure(view, body)) return offset;
  const bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    const float low = body.min[axis] + delta[axis], high = body.max[axis] + delta[axis];
    // With a view of 0..100 and a content of -50..100, a delta of 60 puts the low end at 10 and
    // gives -10; a delta of -10 puts the high end at 90 and gives 10. Measure makes the content at
    // least as large as the view, so one end at a time can be inside it.
    if (low > view.min[axis]) {
      offset[axis] = view.min[axis] - low;
    } else if (high < view.max[axis]) {
      offset[axis] = view.max[axis] - high;
    }
  }
  return offset;
}

Vec2 ScrollRect::contentPosition() const {
  const RectTransform* rect = content ? content->rect() : nullptr;
  return rect ? rect->anchoredPosition : Vec2(0, 0);
}

void ScrollRect::MoveContent(Vec2 position) {
  RectTransform* rect = content ? content->rect() : nullptr;
  if (!rect) return;
  if (!horizontal) position.x = rect->anchoredPosition.x;
  if (!vertical) position.y = rect->anchoredPosition.y;
  // OnLateFrame comes here even when nothing moves, so an unchanged position must not mark the
  // world changed.
  if (position == rect->anchoredPosition) return;
  rect->anchoredPosition = position;
  world().MarkChanged();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {0, 0};
  // The drag takes the press from a control inside, so it no longer shows pressed.
  if (Object* pressed = event.pointerPress.get(); pressed && pressed != &object()) {
    if (auto* control = pressed->Get<Selectable>()) control->OnPointerUp(event);
  }
  // From where the finger went down, so the content stays under it once the drag is seen.
  pointer_start_ = event.pressPosition;
  content_start_ = contentPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!dragging_) return;
  // Worked out from the start of the drag rather than added up event by event, so the stretch
  // applied below never feeds into the next position.
  Vec2 position = content_start_ + (event.position - pointer_start_) / UnitsToPixels();
  const Vec2 offset = OffsetFor(position - contentPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Bounds view, body;
    // The result needs no check: a nonzero offset below means that OffsetFor has already measured
    // successfully.
    Measure(view, body);
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has brought the content back to its limit, and this lets part of the pull
      // through. In a view of 100, a finger 100 past the end gives an offset of -100, and the
      // content stops about 35 past.
      if (offset[axis] != 0) position[axis] -= Stretched(offset[axis], view.size()[axis]);
    }
  }
  MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& event) {
  if (!content) return;
  // Turning the wheel away from the pupil shows what lies above (or to the left).
  Vec2 delta{0, 0};
  if (vertical) {
    // When both axes are on, the wheel moves this one alone. A delta of 1 at the default
    // sensitivity moves the content 60 units down.
    delta.y = -event.scrollDelta;
  } else if (horizontal) {
    delta.x = event.scrollDelta;
  }
  Vec2 position = contentPosition() + delta * scrollSensitivity;
  // The wheel never pulls past the ends.
  if (movementType != MovementType::Unrestricted)
    position += OffsetFor(position - contentPosition());
  MoveContent(position);
}

void ScrollRect::OnLateFrame() {
  if (!content) return;
  const float dt = world().clock().unscaledDelta();
  Vec2 position = contentPosition();
  if (!dragging_ && dt > 0) {
    const Vec2 offset = OffsetFor({0, 0});
    for (int axis = 0; axis < 2; ++axis) {
      // The spring comes before the glide: an axis out of bounds is pulled back even without
      // inertia, starting from the speed the drag left it.
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] =
            SpringTo(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowing independent of the frame rate: at 0.135 a speed
        // of 1000 is 135 after a second, in however many steps. Below one unit a second it counts
        // as rest.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += OffsetFor(position - contentPosition());
    MoveContent(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vec2 now = (contentPosition() - last_position_) / dt;
    // The new sample weighs ten times dt, so 0.2 in a frame of 0.02 seconds, capped at 1 for long
    // frames. Jitter is smoothed out, and a finger held still before the release lets the speed
    // die away.
    velocity_ = glm::mix(velocity_, now, std::min(1.f, dt * 10));
  }
  // Taken after the speed sample, which needs the position of the frame before.
  last_position_ = contentPosition();
  ShowScrollbars();
  const Vec2 normalized = normalizedPosition();
  if (normalized != last_normalized_) {
    const bool first = last_normalized_.x < 0;
    last_normalized_ = normalized;
    if (!first) onValueChanged.Emit(normalized);
  }
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds view, body;
  if (!Measure(view, body)) return {0, 0};
  Vec2 result{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float room = body.size()[axis] - view.size()[axis];
    if (room <= 0) {
      result[axis] = body.min[axis] < view.min[axis] ? 1.f : 0.f;
      continue;
    }
    // A content of -50..100 in a view of 100 has 50 to spare and reads 1, its top or right end. A
    // stretched pull reads outside 0..1.
    result[axis] = (view.min[axis] - body.min[axis]) / room;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetAxisNormalized(0, position.x);
  SetAxisNormalized(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxisNormalized(0, x); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxisNormalized(1, y); }

void ScrollRect::SetAxisNormalized(int axis, float value) {
  Bounds view, body;
  RectTransform* rect = content ? content->rect() : nullptr;
  if (!rect || !Measure(view, body)) return;
  const float room = body.size()[axis] - view.size()[axis];
  if (room <= 0) return;
  // The inverse of normalizedPosition: with 50 to spare, 0.5 asks for a low end at -25. Only the
  // difference from the present low end is added, so the content's anchors and pivot don't matter.
  // Unlike MoveContent, this also moves an axis closed to dragging.
  const float target = view.min[axis] - value * room;
  Vec2 position = rect->anchoredPosition;
  position[axis] += target - body.min[axis];
  if (position == rect->anchoredPosition) return;
  rect->anchoredPosition = position;
  // Otherwise a glide under way would carry the content off the place just set.
  velocity_[axis] = 0;
  world().MarkChanged();
}

void ScrollRect::ShowScrollbars() {
  Bounds view, body;
  if (!Measure(view, body)) return;
  const Vec2 at = normalizedPosition();
  Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
  for (int axis = 0; axis < 2; ++axis) {
    if (!bars[axis]) continue;
    const float length = body.size()[axis];
    bars[axis]->SetSize(length > 0 ? std::clamp(view.size()[axis] / length, 0.f, 1.f) : 1.f);
    // A notifying call would come back through SetAxisNormalized with a clamped value, stopping
    // the glide and undoing a stretched pull.
    bars[axis]->SetValueWithoutNotify(at[axis]);
  }
}

}  // namespace geo
