#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/scene/signal.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_node.h"

namespace geo {

class Canvas;
class Graphic;
class World;

// The UI of one world: each frame it lays out every canvas, builds the drawing list (marking
// the picture changed when the list differs from the last one) and hands pointer events to the
// handlers under each finger.
class UiSystem {
 public:
  explicit UiSystem(World& world);

  // Lays out now; the frame does this itself before events and before drawing.
  void Layout();
  const UiDrawList& drawList() const { return draws_; }
  // Where each root canvas's steps lie in the drawing list, in drawing order.
  struct CanvasDraws {
    int sortingOrder;
    size_t first, count;
  };
  const std::vector<CanvasDraws>& canvasDraws() const { return canvas_draws_; }
  const std::vector<UiNode>& nodes() const { return nodes_; }
  const UiNode* NodeOf(const Object& object) const;

  // The topmost object whose graphic takes the pointer at that pixel; none over no UI.
  Object* Raycast(Vec2 pixel) const;
  bool IsPointerOverUi(Vec2 pixel) const { return OverOverlay(pixel) || Raycast(pixel) != nullptr; }
  // Whether the pointer with that finger id went down over the UI.
  bool PressStartedOverUi(int finger) const;

  // Drawing above every canvas, for the immediate-mode GUI (immediate_gui.h). Once a frame,
  // at the start of the layout stage, overlayPass runs and refills both lists; the overlay then
  // draws after the last canvas. Canvas hit testing finds nothing under an overlay block
  // (drawable pixels), though the pointer there still counts as over the UI.
  Signal<> overlayPass;
  UiDrawList overlay;
  std::vector<Rect> overlayBlocks;
  bool OverOverlay(Vec2 pixel) const;

  // The object that has the keyboard (an input field), if any.
  Handle<Object> focused;

  // Pixels a pointer must move before a press becomes a drag.
  float dragThreshold() const;

 private:
  struct Context {
    Vec2 origin{0, 0};  // layout space to canvas space: origin + point * scale
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
  };
  struct Hit {
    size_t node;
    const Graphic* graphic;
  };
  struct Pointer {
    PointerEventData data;
    Handle<Object> down_handler;
    bool over_ui = false;
  };

  void Visit(Object& object, const Rect& parent, const Context& context, const Canvas& canvas,
             float canvas_scale, bool is_root);
  void DispatchEvents();
  void PointerBegan(int finger, Vec2 position);
  void PointerMoved(Pointer& pointer, Vec2 position, Vec2 delta);
  void PointerEnded(int finger, Vec2 position);

  World& world_;
  Connection events_, layout_;
  UiDrawList draws_, last_draws_;
  std::vector<CanvasDraws> canvas_draws_;
  std::vector<UiNode> nodes_;
  std::unordered_map<const Object*, size_t> index_;
  std::vector<Hit> hits_;
  std::map<int, Pointer> pointers_;
};

}  // namespace geo
