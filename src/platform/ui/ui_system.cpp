/*
 * Lays out the UI, collects what to draw and routes touches and scrolling to handlers. Layout
 * visits each root canvas in sorting order and fills the node, hit and draw lists in painting
 * order, which Raycast then searches backwards. The Events stage rebuilds these lists before it
 * dispatches, and the Layout stage builds them again and marks the world as changed when the draws
 * differ. Between touch events, a Pointer record for each finger remembers what was pressed and
 * whether it is dragging.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <limits>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace geo {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.min(), b.min());
  // Keeping the high corner at or above the low one turns a miss into an empty rectangle: 0 to 10
  // against 20 to 30 gives position 20, width 0.
  const Vec2 high = glm::max(low, glm::min(a.max(), b.max()));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The first shown component on the object or its parents that takes this kind of event.
template <class Handler>
std::pair<Object*, Handler*> FindHandler(Object* object) {
  for (Object* at = object; at; at = at->parent()) {
    for (auto& component : at->components()) {
      if (!component->isShown()) continue;
      if (auto* handler = dynamic_cast<Handler*>(component.get())) return {at, handler};
    }
  }
  return {nullptr, nullptr};
}

// To every shown component of the first object that takes the event, so that a sound or a
// tracker beside a button hears its presses too.
template <class Handler, class Call>
void Send(Object* object, const Call& call) {
  Object* target = FindHandler<Handler>(object).first;
  if (!target) return;
  // The receivers are gathered before any call, so a handler that changes the object's components
  // does not disturb the loop. Each one is tested again just before its turn, as an earlier
  // handler may have hidden or removed it.
  std::vector<Handle<Component>> receivers;
  for (auto& component : target->components()) {
    if (component->isShown() && dynamic_cast<Handler*>(component.get())) {
      receivers.emplace_back(component.get());
    }
  }
  for (auto& receiver : receivers) {
    auto* handler =
        receiver && receiver->isShown() ? dynamic_cast<Handler*>(receiver.get()) : nullptr;
    if (!handler) continue;
    // A handler that throws is logged, and the remaining receivers still get the event.
    try {
      call(*handler);
    } catch (const std::exception& error) {
      Log::Error("a pointer handler of \"{}\" failed: {}", target->name, error.what());
    } catch (...) {
      Log::Error("a pointer handler of \"{}\" failed", target->name);
    }
  }
}

// A canvas nested in another is reached by Visit through its root, so starting from it as well
// would draw it twice.
bool IsRootCanvas(const Canvas& canvas) {
  const Object* parent = canvas.object().parent();
  return !parent || !parent->GetInParent<Canvas>();
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  events_ = world.Join(Stage::Events, [this] {
    Layout();  // what was drawn last frame, less what has gone since
    DispatchEvents();
  });
  // The overlay signal goes first because Layout copies the overlay's draws. Comparing with the
  // last list from this stage avoids marking a change when the picture is the same.
  layout_ = world.Join(Stage::Layout, [this] {
    overlayPass.Emit();
    Layout();
    if (draws_ != last_draws_) {
      world_.MarkChanged();
      last_draws_ = draws_;
    }
  });
}

// Null for an object that the last layout did not visit, such as an inactive one. The pointer is
// good until the next Layout, which clears the nodes.
const UiNode* UiSystem::NodeOf(const Object& object) const {
  auto found = index_.find(&object);
  return found == index_.end() ? nullptr : &nodes_[found->second];
}

// Ten pixels on a screen 1080 high, in proportion elsewhere, but at least 5: a height of 2160
// gives 20, and 400 gives 5.
float UiSystem::dragThreshold() const { return std::max(5.f, 10 * world_.screenSize().y / 1080); }

void UiSystem::Layout() {
  nodes_.clear();
  index_.clear();
  hits_.clear();
  draws_.clear();
  canvas_draws_.clear();
  const Vec2 screen = world_.screenSize();
  std::vector<Canvas*> canvases = world_.FindAll<Canvas>();
  std::erase_if(canvases, [](Canvas* canvas) { return !IsRootCanvas(*canvas); });
  // By sorting order, then order of creation (which FindAll keeps).
  std::vector<std::pair<int, size_t>> order;
  // The index in each pair settles equal sorting orders, so a sort that is not stable still keeps
  // the order of creation.
  for (size_t i = 0; i < canvases.size(); ++i) order.push_back({canvases[i]->sortingOrder, i});
  std::sort(order.begin(), order.end());
  std::vector<Canvas*> sorted;
  for (auto& [sorting, i] : order) sorted.push_back(canvases[i]);
  canvases = std::move(sorted);
  for (Canvas* canvas : canvases) {
    const float scale = canvas->ScaleFor(screen);
    // Marks where this canvas's draws start, so that it can be recorded as a slice of the common
    // list.
    const size_t first = draws_.size();
    Visit(canvas->object(), canvas->RectFor(screen), {}, *canvas, scale, true);
    canvas_draws_.push_back({canvas->sortingOrder, first, draws_.size() - first});
  }
  // The overlay goes last, as a canvas above every other.
  canvas_draws_.push_back({std::numeric_limits<int>::max(), draws_.size(), overlay.size()});
  // Comes after the overlay's slice is recorded, since that takes its start from the size before
  // this insert.
  draws_.insert(draws_.end(), overlay.begin(), overlay.end());
}

void UiSystem::Visit(Object& object, const Rect& parent, const Context& outer, const Canvas& canvas,
                     float canvas_scale, bool is_root) {
  // Leaves out the whole subtree: no nodes, no draws and no hits.
  if (!object.activeSelf() || object.isDestroying()) return;
  RectTransform* layout = object.rect();
  // The fitter runs before the rectangle is read, as it may change the size. A root is skipped
  // because the canvas decides its rectangle.
  if (!is_root && layout) {
    if (auto* fitter = object.Get<ContentSizeFitter>(); fitter && fitter->enabled()) {
      fitter->Fit(parent);
    }
  }
  // An object without a rect transform passes its parent's rectangle on.
  const Rect rect = is_root || !layout ? parent : layout->LocalRect(parent);
  Context context = outer;
  const Vec2 pivot = layout ? layout->pivot : Vec2(0.5f);
  if (!is_root) {
    // The object's own scale, about its pivot, applies to it and everything below it.
    const Vec3 scale = object.transform().localScale();
    const Vec2 pivot_point = rect.min() + pivot * rect.size();
    // Moves the origin so that the pivot stays put. With the pivot point at 100 and scale 0.5, the
    // origin becomes 50, and 50 + 0.5 * 100 is 100 again.
    context.origin = outer.origin + outer.scale * pivot_point * (Vec2(1) - Vec2(scale));
    context.scale = outer.scale * Vec2(scale);
    // Angles add up for the drawing; the rectangles themselves are not turned.
    context.rotation = outer.rotation + object.transform().localEulerAngles().z;
  }
  // Alpha multiplies down the tree, so 0.5 inside 0.5 is 0.25. The two flags can be switched off
  // below a parent but not on again.
  if (auto* group = object.Get<CanvasGroup>(); group && group->enabled()) {
    context.alpha = (group->ignoreParentGroups ? 1 : context.alpha) * group->alpha;
    context.interactable = context.interactable && group->interactable;
    context.blocks = context.blocks && group->blocksRaycasts;
  }

  UiNode node;
  node.object = &object;
  node.canvas = &canvas;
  node.rect = {context.origin.x + rect.x * context.scale.x,
               context.origin.y + rect.y * context.scale.y, rect.width * context.scale.x,
               rect.height * context.scale.y};
  node.pixels = {node.rect.x * canvas_scale, node.rect.y * canvas_scale,
                 node.rect.width * canvas_scale, node.rect.height * canvas_scale};
  node.units_to_pixels = canvas_scale * context.scale.x;
  node.rotation = context.rotation;
  node.pivot = pivot;
  node.alpha = context.alpha;
  node.interactable = context.interactable;
  node.blocks_raycasts = context.blocks;
  // This is the clip from the masks above; the object's own mask is applied further down and
  // affects its children.
  node.clipped = context.clipped;
  node.clip = context.clip;
  node.order = static_cast<int>(nodes_.size());
  // Hits and the lookup keep an index and not a pointer, because the vector moves its nodes as it
  // grows.
  const size_t index = nodes_.size();
  nodes_.push_back(node);
  index_[&object] = index;

  const auto* mask = object.Get<Mask>();
  const bool masking = mask && mask->enabled();
  for (auto& component : object.components()) {
    auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->isShown()) continue;
    // A hidden mask graphic is neither painted nor hit, but it still clips.
    if (masking && !mask->showMaskGraphic) continue;
    // A fully transparent graphic is not painted, yet it can still be hit.
    if (node.alpha > 0) graphic->Paint(node, draws_);
    if (graphic->raycastTarget && context.blocks) hits_.push_back({index, graphic});
  }
  // The clip is pushed after the object's own graphics, so it applies to the children alone.
  if (masking) {
    UiDraw clip{.kind = UiDraw::Kind::PushClip, .rect = node.pixels};
    if (const auto* image = object.Get<Image>()) {
      for (int i = 0; i < 4; ++i) clip.radii[i] = image->radii[i] * node.units_to_pixels;
    }
    draws_.push_back(clip);
    // Nested masks narrow the area. Hit tests use this plain rectangle, without the rounded
    // corners.
    context.clip = context.clipped ? Intersect(context.clip, node.pixels) : node.pixels;
    context.clipped = true;
  }
  // Arranging happens once this object's rectangle is known and before the children are visited,
  // so they read their new places in the same pass.
  if (!is_root || layout) {
    for (auto& component : object.components()) {
      auto* arranger = dynamic_cast<LayoutArranger*>(component.get());
      if (arranger && component->enabled()) arranger->ArrangeChildren(object, rect);
    }
  }
  for (int i = 0; i < object.childCount(); ++i) {
    // The children get the unscaled rectangle; the scale travels in the context and is applied
    // when each node is made.
    Visit(object.child(i), rect, context, canvas, canvas_scale, false);
  }
  // Each pushed clip is popped after the subtree, which keeps the draw list balanced.
  if (masking) draws_.push_back({.kind = UiDraw::Kind::PopClip});
}

bool UiSystem::OverOverlay(Vec2 pixel) const {
  return std::any_of(overlayBlocks.begin(), overlayBlocks.end(),
                     [&](const Rect& block) { return block.Contains(pixel); });
}

Object* UiSystem::Raycast(Vec2 pixel) const {
  if (OverOverlay(pixel)) return nullptr;
  // The last graphic painted is on top, so the search runs from the end.
  for (auto hit = hits_.rbegin(); hit != hits_.rend(); ++hit) {
    const UiNode& node = nodes_[hit->node];
    if (!node.pixels.Contains(pixel)) continue;
    if (node.clipped && !node.clip.Contains(pixel)) continue;
    return node.object;
  }
  return nullptr;
}

// The record goes when the finger lifts, so the answer is false from then on.
bool UiSystem::PressStartedOverUi(int finger) const {
  auto found = pointers_.find(finger);
  return found != pointers_.end() && found->second.over_ui;
}

void UiSystem::DispatchEvents() {
  const Input& input = world_.input();
  for (const Touch& touch : input.touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        PointerBegan(touch.fingerId, touch.position);
        break;
      case TouchPhase::Moved:
        // A move of a finger with no recorded press is ignored.
        if (auto found = pointers_.find(touch.fingerId); found != pointers_.end()) {
          PointerMoved(found->second, touch.position, touch.deltaPosition);
        }
        break;
      case TouchPhase::Ended:
        PointerEnded(touch.fingerId, touch.position);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
  // Scrolling needs no press: it goes to whatever is under the mouse, and a miss sends nothing.
  if (input.scrollDelta() != 0) {
    PointerEventData event{.position = input.mousePosition(),
                           .scrollDelta = input.scrollDelta() * 10};
    Object* hit = Raycast(event.position);
    event.hit = hit;
    Send<ScrollHandler>(hit, [&](ScrollHandler& handler) { handler.OnScroll(event); });
  }
}

void UiSystem::PointerBegan(int finger, Vec2 position) {
  Pointer& pointer = pointers_[finger];
  // Clears what an earlier press with the same finger id may have left.
  pointer = {};
  PointerEventData& event = pointer.data;
  event.pointerId = finger;
  event.position = event.pressPosition = position;
  Object* hit = Raycast(position);
  event.hit = hit;
  pointer.over_ui = hit != nullptr || OverOverlay(position);
  // The focused field keeps the keyboard when the press lands on it or on a child whose clicks it
  // takes.
  if (focused && (!hit || !FindHandler<PointerClickHandler>(hit).first ||
                  FindHandler<PointerClickHandler>(hit).first != focused.get())) {
    focused.reset();  // a press elsewhere takes the keyboard away from a field
  }
  auto [down_target, down] = FindHandler<PointerDownHandler>(hit);
  pointer.down_handler = down_target;
  // Runs before pointerPress and pointerDrag are filled in, so down handlers see them unset.
  Send<PointerDownHandler>(hit, [&](PointerDownHandler& handler) { handler.OnPointerDown(event); });
  Object* click_target = FindHandler<PointerClickHandler>(hit).first;
  // With nothing to click, the object that took the press stands in.
  event.pointerPress = click_target ? click_target : down_target;
  Object* drag_target = FindHandler<DragHandler>(hit).first;
  // An object that handles just the start of a drag is used when none takes the drag itself.
  if (!drag_target) drag_target = FindHandler<BeginDragHandler>(hit).first;
  event.pointerDrag = drag_target;
}

void UiSystem::PointerMoved(Pointer& pointer, Vec2 position, Vec2 delta) {
  PointerEventData& event = pointer.data;
  event.position = position;
  event.delta = delta;
  event.hit = Raycast(position);
  Object* drag = event.pointerDrag.get();
  if (!drag) return;
  // Measured from the press and not from the last move, so slow movement adds up. The flag then
  // stays set for this press, which also rules out a click.
  if (!event.dragging && glm::distance(position, event.pressPosition) >= dragThreshold()) {
    event.dragging = true;
    Send<BeginDragHandler>(drag, [&](BeginDragHandler& handler) { handler.OnBeginDrag(event); });
  }
  // The move that starts the drag is delivered here too, right after OnBeginDrag.
  if (event.dragging) Send<DragHandler>(drag, [&](DragHandler& handler) { handler.OnDrag(event); });
}

void UiSystem::PointerEnded(int finger, Vec2 position) {
  auto found = pointers_.find(finger);
  if (found == pointers_.end()) return;
  // The record is taken out before any handler runs, so handlers already find this finger
  // released.
  Pointer pointer = std::move(found->second);
  pointers_.erase(found);
  PointerEventData& event = pointer.data;
  // Must come before the position is overwritten, as it is the step from the last known place.
  event.delta = position - event.position;
  event.position = position;
  Object* hit = Raycast(position);
  event.hit = hit;
  // The release goes to the object that took the press, wherever the finger is now.
  if (Object* down = pointer.down_handler.get()) {
    Send<PointerUpHandler>(down, [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
  }
  Object* press = event.pointerPress.get();
  // A click needs a release over the same click target. Pressing a button's icon and releasing on
  // its label counts, since both lead up to the button.
  if (!event.dragging && press && FindHandler<PointerClickHandler>(hit).first == press) {
    Send<PointerClickHandler>(press,
                              [&](PointerClickHandler& handler) { handler.OnPointerClick(event); });
  }
  if (event.dragging) {
    if (Object* drag = event.pointerDrag.get()) {
      Send<EndDragHandler>(drag, [&](EndDragHandler& handler) { handler.OnEndDrag(event); });
    }
  }
}

}  // namespace geo
