#pragma once

#include <vector>

#include "platform/math/curve.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"

// The body shared by both carousels: an endless row of cards on a track. Each card has a track
// value v (0.5 is the centre; the resting slots are StartValue + AddValue * i); three curves turn
// v into the card's x, scale and opacity. Dragging moves every card, a release snaps the row on to
// the next slot in the direction it was pulled, and a card leaving one end comes back at the
// other. The named carousels in scroll_flow_faces.h are thin faces over this.
namespace geo {

class ScrollFlow;

// One card of a carousel, on the card's own object.
class ScrollFlowCard : public Component {
 public:
  Handle<ScrollFlow> parent;
  RectTransform* rect = nullptr;  // the card's own rectangle: it lives as long as the card
  float v = 0;                    // the track value
  Vec2 p{0, 0};                   // last anchored position, canvas units
  Vec3 s{1, 1, 1};                // last scale
  float sv = 0;                   // last scale value, ScaleCurve(v) * MaxScale
  float alpha = 1;                // last opacity

  void Init(ScrollFlow& carousel);
  // Moves the card along the track by value and shows it where it now stands.
  void Drag(float value);

 protected:
  // What differs between the families: how the card remembers its look and how it fades.
  virtual void TakeLook() = 0;
  virtual void Fade(float opacity) = 0;
};

class ScrollFlow : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public PointerClickHandler {
 public:
  Handle<Object> Rect;  // the carousel's root; its first child holds the cards
  std::vector<Handle<ScrollFlowCard>> Items;  // kept in increasing v
  float Width = 500;                          // canvas units for a position-curve value of 1
  float MaxScale = 1;                         // scale for a scale-curve value of 1
  float StartValue = 0.1f;                    // v of the first card at start
  float AddValue = 0.2f;                      // v between neighbouring slots
  float VMin = 0.1f;                          // the lowest slot
  float VMax = 0.9f;                          // wrap limit on the right; recomputed at start
  Curve PositionCurve, ScaleCurve, ApaCurve;  // v to x / Width, scale / MaxScale, opacity 0..1

  Vec2 start_point{0, 0};  // where the drag began, pixels
  Vec2 add_vect{0, 0};     // the drag's displacement so far, pixels
  bool _anim = false;      // a snap is running
  float _anim_speed = 1;   // snap speed, v per second
  float v = 0;             // the last drag step
  // The snap: target distance, direction (+1 or -1), this frame's step, distance done, and
  // distance done including this step.
  float AddV = 0, Vk = 0, CurrentV = 0, Vtotal = 0, VT = 0;
  Handle<ScrollFlowCard> Current;  // the card at the centre
  // Scratch lists, emptied after each use: cards wrapping to the front, cards wrapping to the
  // end, and the cards in drawing order.
  std::vector<Handle<ScrollFlowCard>> GotoFirstItems, GotoLaserItems;
  std::vector<ScrollFlowCard*> SortValues;

  float GetPosition(float at) const { return PositionCurve.Evaluate(at) * Width; }
  float GetScale(float at) const { return ScaleCurve.Evaluate(at) * MaxScale; }
  float GetApa(float at) const { return ApaCurve.Evaluate(at); }

  // Takes the cards under the first child of Rect and stands them in their slots; runs at the
  // carousel's first frame.
  void Refresh();
  // Starts a snap by k in v (no snap for 0).
  void AnimToEnd(float k);
  // Moves the card to the end of the row, one slot after the last.
  void ToLaster(ScrollFlowCard& card);
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnPointerClick(PointerEventData&) override {}  // a click on the area does nothing

 protected:
  virtual ScrollFlowCard* CardOn(Object& object) const = 0;
  virtual void RaiseMoveEnd() = 0;
  virtual void DragBegan() {}
  virtual void DragEnded() {}

  void OnBegin() override { Refresh(); }
  void OnFrame() override;
  void OnLateFrame() override;
  void OnHidden() override { StopDragging(); }
  void OnDestroyed() override { StopDragging(); }

 private:
  void Prune();
  void DragAll(float step);
  void Wrap(float step);
  void FindCurrent();
  void SortDepth();
  void StopDragging();
  // A pointer's horizontal motion in canvas units.
  float ToUnits(float pixels) const;

  bool dragging_ = false;
};

// A carousel whose MoveEnd hands out its own kind of card.
template <class Card>
class ScrollFlowOf : public ScrollFlow {
 public:
  // Raised with the centre card at start and whenever a snap ends.
  Signal<Card*> MoveEnd;
  Card* current() const { return static_cast<Card*>(Current.get()); }

 protected:
  ScrollFlowCard* CardOn(Object& object) const override { return object.Get<Card>(); }
  void RaiseMoveEnd() override { MoveEnd.Emit(current()); }
};

}  // namespace geo
