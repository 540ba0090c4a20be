/*
 * Builds two carousels in code, one of five titled cards with a ring and arrows, one of twelve
 * month cards. Both go through DemoRow, which puts the carousel component and the shared curves on
 * the root. The cards then become children of a holder under that root, each with the item type
 * that belongs to its carousel. All three curves run from 0 to 1 and have the centre card at 0.5.
 */
#include "foundation/ui/demo_carousel.h"

#include <array>

#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"

namespace geo::ui {

// Neighbours stand a little apart from the centre card, the outer ones closer in behind them.
Curve DemoPositionCurve() {
  // The values are multiplied by Width: 0.5 x 600 = 300 and 0.84 x 600 = 504. Cards stand 0.2
  // apart along the curve, so five of them rest at 0.1, 0.3, 0.5, 0.7 and 0.9; a change of these
  // keys has to be made in the scale and fade curves too.
  return Curve::Linear({{0, -1.05f},
                        {0.1f, -0.84f},
                        {0.3f, -0.5f},
                        {0.5f, 0},
                        {0.7f, 0.5f},
                        {0.9f, 0.84f},
                        {1, 1.05f}});
}
Curve DemoScaleCurve() {
  return Curve::Smooth({{0, 0.5f},
                        {0.1f, 0.62f},
                        {0.3f, 0.78f},
                        {0.5f, 1},
                        {0.7f, 0.78f},
                        {0.9f, 0.62f},
                        {1, 0.5f}});
}
Curve DemoApaCurve() {
  // Zero at both ends, so a card comes into the row and leaves it unseen.
  return Curve::Linear(
      {{0, 0}, {0.1f, 0.55f}, {0.3f, 0.9f}, {0.5f, 1}, {0.7f, 0.9f}, {0.9f, 0.55f}, {1, 0}});
}

namespace {

// A carousel of either kind on the root, with the demo's curves, taking drags over its area.
template <class Flow>
Flow& DemoRow(Object& root, Vec2 size) {
  Place(root, Anchor::Center, size);
  Image& area = root.Add<Image>();
  area.color = Color::Clear();  // takes the drags over the whole row
  auto& carousel = root.Add<Flow>();
  carousel.Rect = root;
  carousel.Width = 600;
  carousel.PositionCurve = DemoPositionCurve();
  carousel.ScaleCurve = DemoScaleCurve();
  carousel.ApaCurve = DemoApaCurve();
  return carousel;
}

}  // namespace

UI_Control_ScrollFlow_new& BuildDemoCarousel(Object& parent) {
  Object& root = Child(parent, "carousel");
  auto& carousel = DemoRow<UI_Control_ScrollFlow_new>(root, {1400, 520});

  Object& holder = Child(root, "cards");
  Fill(holder);
  constexpr std::array<const char*, 5> kTitles = {"地球", "月球", "太阳系", "地形", "气候"};
  for (int i = 0; i < static_cast<int>(kTitles.size()); ++i) {
    Object& card = Child(holder, "card" + std::to_string(i + 1));
    Place(card, Anchor::Center, {340, 440});
    MakePanel(card, "panel");
    // The face takes the card's full 340 x 440; it is made before the title, which lies over it.
    Fill(*card.Find("panel"));
    Text& title = MakeLabel(card, "title", kTitles[i],
                            {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre});
    Fill(title.object(), 24, 24, 24, 24);
    card.Add<UI_Control_ScrollFlow_Item_new>();
  }

  // A ring of the accent around the centre card, over it.
  Object& highlight = Child(root, "middle_bg");
  // 16 more than the card each way, so the ring stands 8 units outside it on every side; the
  // corner radius below grows by the same 8 to run parallel to the card's.
  Place(highlight, Anchor::Center, {356, 456});
  Image& ring = highlight.Add<Image>();
  ring.color = Color::Clear();
  ring.borderWidth = 6;
  ring.borderColor = theme::kAccent;
  ring.SetRadius(theme::kCorner + 8);
  // The ring covers the centre card and would otherwise catch the presses meant for it.
  ring.raycastTarget = false;
  carousel.middle_bg = highlight;
  // The callback runs long after this function has returned, so it holds a handle it can test, not
  // a reference to an object that may be gone.
  Handle<Object> ring_handle = highlight;
  carousel.MoveEnd.Add([ring_handle](UI_Control_ScrollFlow_Item_new*) {
    if (ring_handle) ring_handle->SetActive(true);
  });

  // The left arrow brings the card on the left to the centre: the row moves right.
  Handle<UI_Control_ScrollFlow_new> self = carousel;
  // The outer lambda may capture by reference because it is called only below; the click handler
  // inside copies the handle and the step, as it runs later.
  auto arrow = [&](const char* name, Anchor anchor, const char* mark, float step) {
    Button& button = MakeButton(
        root, name, {.label = mark, .kind = ButtonKind::Round, .textSize = theme::kTitleSize});
    Place(button.object(), anchor, {theme::kTouch, theme::kTouch});
    button.onClick.Add([self, step] {
      if (self) self->LeftOrRight(step);
    });
  };
  arrow("left", Anchor::Left, "‹", carousel.AddValue);
  arrow("right", Anchor::Right, "›", -carousel.AddValue);
  return carousel;
}

UI_Control_ScrollFlow& BuildDemoMonthCarousel(Object& parent) {
  Object& root = Child(parent, "months");
  auto& carousel = DemoRow<UI_Control_ScrollFlow>(root, {1400, 360});
  Object& holder = Child(root, "cards");
  Fill(holder);
  constexpr std::array<const char*, 12> kMonths = {"一月", "二月", "三月",   "四月",
                                                   "五月", "六月", "七月",   "八月",
                                                   "九月", "十月", "十一月", "十二月"};
  for (int i = 0; i < static_cast<int>(kMonths.size()); ++i) {
    Object& card = Child(holder, "month" + std::to_string(i + 1));
    Place(card, Anchor::Center, {300, 300});
    Image& face = card.Add<Image>();
    face.color = theme::kControl;
    face.SetRadius(theme::kCorner);  // no border: this carousel fades colours, not borders
    Text& label =
        MakeLabel(card, "label", kMonths[i],
                  {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre});
    Fill(label.object());
    card.Add<UI_Control_ScrollFlow_Item>();
  }
  return carousel;
}

}  // namespace geo::ui
