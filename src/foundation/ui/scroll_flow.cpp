#include "foundation/ui/scroll_flow.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

// Track values are sums of many small float steps: closer than this counts as the same place.
constexpr float kSlack = 1e-4f;

}  // namespace

void ScrollFlowCard::Init(ScrollFlow& carousel) {
  parent = carousel;
  rect = &object().MakeRect();
  TakeLook();
}

void ScrollFlowCard::Drag(float value) {
  v += value;
  ScrollFlow* carousel = parent.get();
  if (!carousel || !rect) return;
  rect->anchoredPosition.x = carousel->GetPosition(v);
  p = rect->anchoredPosition;
  alpha = carousel->GetApa(v);
  Fade(alpha);
  sv = carousel->GetScale(v);
  s = {sv, sv, 1};
  transform().SetLocalScale(s);
  world().MarkChanged();
}

void ScrollFlow::Refresh() {
  Items.clear();
  Object* root = Rect.get();
  if (!root || root->childCount() == 0) return;
  Object& holder = root->child(0);
  for (Object* child : holder.children()) {
    ScrollFlowCard* card = CardOn(*child);
    if (!card) continue;
    const float slot = StartValue + AddValue * static_cast<float>(Items.size());
    Items.push_back(card);
    card->Init(*this);
    card->v = 0;
    card->Drag(slot);
    if (card->v - 0.5f < 0.05f) Current = card;
  }
  // The right wrap limit counts the root's children (the holder, a highlight, arrows), not the
  // cards: below five it is the fifth slot.
  const int n = root->childCount();
  VMax = StartValue + AddValue * static_cast<float>(n >= 5 ? n - 1 : 4);
  RaiseMoveEnd();
}

void ScrollFlow::AnimToEnd(float k) {
  AddV = k;
  if (k == 0) return;
  Vk = k > 0 ? 1.f : -1.f;
  Vtotal = 0;
  _anim = true;
}

void ScrollFlow::ToLaster(ScrollFlowCard& card) {
  auto at = std::find(Items.begin(), Items.end(), Handle<ScrollFlowCard>(card));
  if (at == Items.end()) return;
  const float last = Items.back()->v;
  Items.erase(at);
  card.v = last + AddValue;
  Items.push_back(card);
}

void ScrollFlow::OnBeginDrag(PointerEventData& event) {
  // From the press, not from where the drag was recognised: the motion up to the drag threshold
  // moves the row too, so it must count towards the drag's direction.
  start_point = event.pressPosition;
  add_vect = {0, 0};
  _anim = false;
  if (!dragging_) {
    dragging_ = true;
    DragBegan();
  }
}

void ScrollFlow::OnDrag(PointerEventData& event) {
  add_vect = event.position - start_point;
  v = ToUnits(event.delta.x) * 0.5f / Width;
  DragAll(v);
  Wrap(v);
}

void ScrollFlow::OnEndDrag(PointerEventData&) {
  Prune();
  float distance = 0;
  for (auto& card : Items) {
    if (card->v < VMin - kSlack) continue;
    float k = std::fmod(card->v - VMin, AddValue);
    if (k < kSlack || k > AddValue - kSlack) k = 0;  // on a slot
    distance = add_vect.x >= 0 ? AddValue - k : -k;
    break;
  }
  add_vect = {0, 0};
  AnimToEnd(distance);
  if (distance == 0) {
    // Let go right on the slots: the row has settled, and its user must hear of the new centre
    // as after a snap (the topic menu shows its title and highlight only then).
    FindCurrent();
    RaiseMoveEnd();
  }
  StopDragging();
}

void ScrollFlow::OnFrame() {
  if (!_anim) return;
  float step = world().clock().delta() * _anim_speed * Vk;
  VT = Vtotal + step;
  const bool done = Vk > 0 ? VT >= AddV : VT <= AddV;
  if (done) {
    step = AddV - Vtotal;
    _anim = false;
  }
  CurrentV = step;
  DragAll(step);
  FindCurrent();
  Wrap(step);
  Vtotal += step;
  if (done) RaiseMoveEnd();
}

void ScrollFlow::OnLateFrame() { SortDepth(); }

void ScrollFlow::Prune() {
  std::erase_if(Items, [](const Handle<ScrollFlowCard>& card) { return !card; });
}

void ScrollFlow::DragAll(float step) {
  Prune();
  for (auto& card : Items) card->Drag(step);
}

void ScrollFlow::Wrap(float step) {
  Prune();
  if (Items.empty()) return;
  if (step < 0) {
    for (auto& card : Items) {
      if (card->v < VMin - 0.5f * AddValue) GotoLaserItems.push_back(card);
    }
    for (auto& card : GotoLaserItems) {
      ToLaster(*card);
      card->Drag(0);  // shown at its new place at once, not a frame late
    }
    GotoLaserItems.clear();
  } else if (step > 0) {
    for (size_t i = Items.size() - 1; i >= 1; --i) {
      // A right snap ends with the last card on the limit; only a card past it leaves, or
      // rounding would decide whether the outer slot stays filled.
      if (Items[i]->v >= VMax + kSlack) GotoFirstItems.push_back(Items[i]);
    }
    for (auto& card : GotoFirstItems) {
      std::erase(Items, card);
      card->v = Items.front()->v - AddValue;
      Items.insert(Items.begin(), card);
      card->Drag(0);
    }
    GotoFirstItems.clear();
  }
}

void ScrollFlow::FindCurrent() {
  for (auto& card : Items) {
    if (card->v - 0.5f < 0.05f) Current = card;
  }
}

void ScrollFlow::SortDepth() {
  Prune();
  // Smaller first; a card goes after every card already placed whose scale is at most its own.
  SortValues.clear();
  for (auto& card : Items) {
    if (card->v < 0.1f - kSlack || card->v > 0.9f + kSlack) continue;
    auto at = std::find_if(SortValues.begin(), SortValues.end(),
                           [&](const ScrollFlowCard* placed) { return placed->sv > card->sv; });
    SortValues.insert(at, card.get());
  }
  for (size_t i = 0; i < SortValues.size(); ++i) {
    Object& card = SortValues[i]->object();
    if (card.siblingIndex() != static_cast<int>(i)) card.SetSiblingIndex(static_cast<int>(i));
  }
  SortValues.clear();
}

void ScrollFlow::StopDragging() {
  if (!dragging_) return;
  dragging_ = false;
  DragEnded();
}

float ScrollFlow::ToUnits(float pixels) const {
  if (auto* ui = world().FindService<UiSystem>()) {
    if (const UiNode* node = ui->NodeOf(object()); node && node->units_to_pixels > 0) {
      return pixels / node->units_to_pixels;
    }
  }
  return pixels;
}

}  // namespace geo
