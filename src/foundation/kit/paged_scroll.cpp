/*
 * Snaps a scroll view to pages and marks the current page in a row of dots. The scroll positions
 * at the start and end of a drag decide whether index moves by one, and SlideTo then tweens the
 * content to that page. The dots are made once, one for each child of grid, and OnFrame colours
 * them from the pager's index, so the pager does not have to notify them.
 */
#include "foundation/kit/paged_scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

constexpr float kDimmed = 0.4f;      // opacity of the pages beside the current one
constexpr float kFollowFade = 0.5f;  // seconds the dimming takes after a page turn

// A rectangle's width in its canvas units, from the last layout when there was one.
float WidthOf(const Object& object) {
  if (const UiNode* node = object.world().Service<UiSystem>().NodeOf(object)) {
    return node->rect.width;
  }
  return object.rect() ? object.rect()->sizeDelta.x : 0;
}

}  // namespace

void PagedScroll::OnCreate() {
  m_SC = object();
  if (object().childCount() > 0) child = object().child(0);
}

void PagedScroll::OnBegin() {
  scrollRect = Get<ScrollRect>();
  // Inertia would carry the content on after release, against the tween that SlideTo starts.
  if (scrollRect) scrollRect->inertia = false;
  width = static_cast<int>(WidthOf(object()));
  Log::Info("PagedScroll width {}", width);
  if (scaleFade) SetProperty(0);
}

Object* PagedScroll::content() const { return scrollRect ? scrollRect->content.get() : nullptr; }

int PagedScroll::pageCount() const {
  Object* body = content();
  return body ? body->childCount() : 0;
}

void PagedScroll::SetProperty(float seconds) {
  Object* body = content();
  if (!body) return;
  for (int i = 0; i < body->childCount(); ++i) {
    Graphic* page = body->child(i).Get<Graphic>();
    if (!page) continue;
    const float alpha = i == index ? 1.f : kDimmed;
    if (seconds <= 0) {
      page->SetAlpha(alpha);
    } else {
      FadeTo(*page, alpha, seconds);
    }
  }
}

void PagedScroll::OnBeginDrag(PointerEventData&) {
  // A slide still running would pull the content away from the finger.
  if (tweener) tweener.Kill();
  beginposition = ScrollValue();
}

void PagedScroll::OnEndDrag(PointerEventData&) {
  endposition = ScrollValue();
  const int pages = pageCount();
  const float moved = endposition - beginposition;
  // One drag turns at most one page, however far it goes. On the last page index steps past the
  // end and the clamp below brings it back: with 3 pages, 2 becomes 3 and then 2 again.
  if (moved > kTurn && index < pages) {
    ++index;
  } else if (moved < -kTurn && index > 0) {
    --index;
  }
  index = std::clamp(index, 0, std::max(0, pages - 1));
  // Runs without a page turn too, to bring a half-dragged page back into place.
  SlideTo(index);
  if (scaleFade) SetProperty(kFollowFade);
  if (imgText && index < static_cast<int>(sprite.size())) imgText->SetSource(sprite[index]);
}

void PagedScroll::SlideTo(int page) {
  Object* body = content();
  const int pages = pageCount();
  if (!body || pages == 0) return;
  if (scrollRect) scrollRect->StopMovement();
  // Pages are taken to be equally wide: content of 3000 with 3 pages gives a step of 1000, so page
  // 2 rests at -2000.
  const float step = WidthOf(*body) / static_cast<float>(pages);
  tweener = AnchorPosTo(*body, {-step * static_cast<float>(page), 0}, time).SetEase(ease);
}

void PagedScroll::Reset() {
  index = 0;
  SlideTo(0);
}

float PagedScroll::ScrollValue() const {
  if (!scrollRect) return 0;
  const Vec2 at = scrollRect->normalizedPosition();
  return scrollRect->horizontal ? at.x : at.y;
}

void PagedScroll::SetScrollValue(float value) {
  if (!scrollRect) return;
  if (scrollRect->horizontal) {
    scrollRect->SetHorizontalNormalizedPosition(value);
  } else {
    scrollRect->SetVerticalNormalizedPosition(value);
  }
}

void PagedScroll::Set(int i) { Log::Info("PagedScroll Set {}", i); }

void ScrollViewPointManager::OnCreate() {
  if (grid && grid->parent()) uiPanel = *grid->parent();
}

void ScrollViewPointManager::OnBegin() {
  count = grid ? grid->childCount() : 0;
  // Centres the row on 0: 4 dots spaced 25 apart start at floor(-37.5) = -38 and go on at -13, 12
  // and 37.
  start = static_cast<int>(std::floor((1 - count) * width / 2.0));
  for (int i = 0; i < count; ++i) {
    Object* dot = world().Instantiate(kDotTemplate, &object());
    if (!dot) return;
    // dots() finds the dots by this prefix, so another child whose name starts with it would count
    // as a dot.
    dot->name = "point" + std::to_string(i);
    dot->transform().SetLocalPosition({static_cast<float>(start + width * i), y, 0});
    dot->transform().SetLocalScale(1);
    if (dot->rect()) dot->rect()->anchoredPosition = {static_cast<float>(start + width * i), y};
  }
}

std::vector<Object*> ScrollViewPointManager::dots() const {
  std::vector<Object*> found;
  for (Object* each : object().children()) {
    if (each->name.starts_with("point")) found.push_back(each);
  }
  return found;
}

void ScrollViewPointManager::OnFrame() {
  const auto all = dots();
  if (all.size() == 1) {
    if (auto* image = all[0]->Get<Image>()) image->SetAlpha(0);
    return;
  }
  if (all.size() < 2) return;
  // All are reset before one is highlighted, so the former current dot needs no remembering. If
  // the return below is taken, none is highlighted.
  for (Object* dot : all) {
    auto* image = dot->Get<Image>();
    if (!image) continue;
    if (!pointBack.empty()) image->SetSource(pointBack);
    image->SetColor(color_back);
  }
  // The pager's place, in whole pages of the viewport, must name a dot.
  const int view = uiPanel ? static_cast<int>(WidthOf(*uiPanel)) - 1 : 0;
  // view is one unit short of the width, which absorbs a truncated offset: with a width of 1000,
  // 1999 / 999 is 2, not 1.
  const int offset = uiPanel && uiPanel->rect()
                         ? static_cast<int>(std::abs(uiPanel->rect()->anchoredPosition.x))
                         : 0;
  if (view <= 0 || offset / view >= count || !center) return;
  const int current = std::clamp(center->index, 0, static_cast<int>(all.size()) - 1);
  if (auto* image = all[current]->Get<Image>()) {
    if (!point.empty()) image->SetSource(point);
    image->SetColor(color_up);
  }
}

// Recolours at once from index alone, without the dot pictures or the position test of OnFrame.
void ScrollViewPointManager::SetColor() {
  const auto all = dots();
  for (size_t i = 0; i < all.size(); ++i) {
    auto* image = all[i]->Get<Image>();
    if (!image) continue;
    const bool current = center && static_cast<int>(i) == center->index;
    image->SetColor(current ? color_up : color_back);
  }
}

void BuildPagerDot(Object& root) {
  root.MakeRect().Place({0.5f, 0.5f}, {14, 14});
  Image& dot = root.Add<Image>();
  // Half of the 14-unit side, which makes the square a circle.
  dot.SetRadius(7);
  dot.raycastTarget = false;
}

}  // namespace geo
