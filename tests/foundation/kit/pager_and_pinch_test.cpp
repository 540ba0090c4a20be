/*
 * Drives a paged scroll view with its dots, and a picture that is zoomed and dragged, in a World
 * stepped at 60 frames a second. The pager tests call the drag handlers directly and set the
 * scroll value between them, while the pinch tests feed window events to the input. Each fixture
 * builds its UI, wakes it and steps it before a test reads it, and tests share no fixture.
 */
#include <gtest/gtest.h>

#include "foundation/kit/kit_templates.h"
#include "foundation/kit/paged_scroll.h"
#include "foundation/kit/pinch_zoom.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"

namespace geo {
namespace {

// Three pages of 600 units in a view of 600, with their dots, at a canvas scale of 1.
struct Pager {
  Pager() {
    world.SetScreenSize({1920, 1080});
    RegisterKitTemplates(world);
    Object& canvas = ui::MakeCanvas(world.activeScene(), "Canvas");
    Object& view = ui::Child(canvas, "view");
    view.rect()->sizeDelta = {600, 400};
    view.Add<Image>().color = Color::Clear();
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollRect>();
    scroll.vertical = false;
    Object& content = ui::Child(view, "content");
    // Anchors and pivot sit on the left edge, so a page's x is its distance from the start of the
    // row.
    content.rect()->anchorMin = content.rect()->anchorMax = content.rect()->pivot = {0, 0.5f};
    // 1800 units in a view of 600 leave 1200 to scroll, so one page is 0.5 of the normalised
    // position.
    content.rect()->sizeDelta = {1800, 400};
    for (int i = 0; i < 3; ++i) {
      Object& page = ui::Child(content, "page" + std::to_string(i));
      page.rect()->anchorMin = page.rect()->anchorMax = page.rect()->pivot = {0, 0.5f};
      page.rect()->sizeDelta = {600, 400};
      page.rect()->anchoredPosition = {600.f * i, 0};
      page.Add<Image>();
    }
    scroll.content = content;
    pager = &view.Add<PagedScroll>();
    Object& dots = ui::Child(canvas, "dots");
    points = &dots.Add<ScrollViewPointManager>();
    // Both links are set before the first step, which already needs the pages and the pager.
    points->grid = content;
    points->center = *pager;
    world.WakePending();
    Step(2);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1 / 60.f);
  }
  // A drag that moves the normalised position by `by` and lets go.
  void Drag(float by) {
    // The event stays empty: the movement comes from SetScrollValue, not from pointer positions.
    PointerEventData event;
    pager->OnBeginDrag(event);
    pager->SetScrollValue(pager->ScrollValue() + by);
    pager->OnEndDrag(event);
    // One second of frames lets the turn settle before a test reads the position.
    Step(60);
  }

  World world;
  PagedScroll* pager = nullptr;
  ScrollViewPointManager* points = nullptr;
};

TEST(Pager, TurnsAWholePageOnlyPastTheThreshold) {
  Pager p;
  // 0.03 of the 1200 units is 36 and springs back; 0.05 is 60 and turns the page. The threshold
  // lies between them.
  p.Drag(0.03f);
  EXPECT_EQ(p.pager->index, 0);
  EXPECT_NEAR(p.pager->ScrollValue(), 0, 1e-3f);
  p.Drag(0.05f);
  EXPECT_EQ(p.pager->index, 1);
  EXPECT_NEAR(p.pager->ScrollValue(), 0.5f, 1e-3f);
  // From 0.5 this reaches 0.8 and settles on the last page, at 1. The next drag starts there and
  // must not push the index past 2.
  p.Drag(0.3f);
  p.Drag(0.3f);  // already at the last page
  EXPECT_EQ(p.pager->index, 2);
  p.Drag(-0.05f);
  EXPECT_EQ(p.pager->index, 1);
  p.pager->Reset();
  p.Step(60);
  EXPECT_EQ(p.pager->index, 0);
  EXPECT_NEAR(p.pager->ScrollValue(), 0, 1e-3f);
}

TEST(Pager, DotsAreCentredAndFollowThePage) {
  Pager p;
  const auto dots = p.points->dots();
  ASSERT_EQ(dots.size(), 3u);
  // Dots stand 20 apart around the middle one, so dot i is at (i - 1) * 20.
  const float expected[] = {-20, 0, 20};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dots[i]->name, "point" + std::to_string(i));
    EXPECT_EQ(dots[i]->transform().localPosition().x, expected[i]);
  }
  p.points->SetColor();
  EXPECT_EQ(dots[0]->Get<Image>()->color, p.points->color_up);
  EXPECT_EQ(dots[1]->Get<Image>()->color, p.points->color_back);
}

// A picture of 400 x 300 in the middle of the screen, under a mouse and a Ctrl-drag's second
// finger mirrored through the middle.
struct Pinch {
  Pinch() {
    world.SetScreenSize({1920, 1080});
    Object& canvas = ui::MakeCanvas(world.activeScene(), "Canvas");
    Object& picture = ui::Child(canvas, "picture");
    picture.rect()->sizeDelta = {400, 300};
    picture.Add<Image>();
    zoom = &picture.Add<PinchZoom>();
    world.WakePending();
    Step();
  }
  void Step() { world.Step(1 / 60.f); }
  void Send(WindowEvent event) {
    // Each event gets a frame of its own, so a press is handled before the move that follows it.
    world.input().Feed(event);
    Step();
  }
  RectTransform& rect() { return *zoom->object().rect(); }
  float scale() { return zoom->object().transform().localScale().x; }

  World world;
  PinchZoom* zoom = nullptr;
};

TEST(PinchZoom, StaysWithinItsLimits) {
  // Two fingers 100 pixels apart spread to 20 and to 900: 0.2 and 9 times, held at the limits.
  for (float spread : {20.f, 900.f}) {
    // A new picture for each spread, so the second case does not start from the limit the first
    // one reached.
    Pinch p;
    using T = WindowEvent::Type;
    const Vec2 middle{960, 540};
    p.Send({.type = T::FingerDown, .position = middle - Vec2(50, 0), .finger = 1});
    p.Send({.type = T::FingerDown, .position = middle + Vec2(50, 0), .finger = 2});
    // The first finger rests at x = 910 and the second goes to 910 + spread, 930 or 1810, so the
    // distance between them equals the spread.
    p.Send({.type = T::FingerMove, .position = middle + Vec2(spread - 50, 0), .finger = 2});
    EXPECT_FLOAT_EQ(p.scale(), spread < 100 ? p.zoom->MinScale : p.zoom->MaxScale) << spread;
  }
}

TEST(PinchZoom, OneFingerMovesThePictureWithoutAJump) {
  Pinch p;
  using T = WindowEvent::Type;
  // The picture's centre is at (960, 540), so this point is on it but 40 right and 60 up. Centring
  // the picture on the finger would show as an offset of (40, 60).
  p.Send({.type = T::MouseMove, .position = {1000, 600}});
  p.Send({.type = T::MouseDown, .position = {1000, 600}});
  EXPECT_EQ(p.rect().anchoredPosition, Vec2(0, 0));  // held, not jumped to the finger
  p.Send({.type = T::MouseMove, .position = {1100, 550}});
  EXPECT_NEAR(p.rect().anchoredPosition.x, 100, 1e-3f);
  EXPECT_NEAR(p.rect().anchoredPosition.y, -50, 1e-3f);
}

}  // namespace
}  // namespace geo
