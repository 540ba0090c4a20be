#include "platform/ui/scroll_rect.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "pointer_fixture.h"

namespace geo {
namespace {

// A view of 400 × 400 units in the middle (pixels 380..580 by 170..370) onto a column 1600 tall
// whose top starts at the view's top, with a button near that top (pixels y 295..345).
class ScrollTest : public PointerTest {
 protected:
  ScrollTest() {
    Object& view = Box("scroll", *canvas, {400, 400});
    view.Add<Mask>();
    scroll = &view.Add<ScrollRect>();
    scroll->horizontal = false;
    Object& column = world.activeScene().Create("content", &view);
    RectTransform& rect = column.MakeRect();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 1600};
    scroll->content = &column;
    Object& button = Box("button", column, {300, 100});
    button.rect()->anchorMin = button.rect()->anchorMax = {0.5f, 1};
    button.rect()->anchoredPosition = {0, -100};
    button.Add<Button>().onClick.Add([this] { ++clicks; });
    scroll->onValueChanged.Add([this](Vec2 at) { positions.push_back(at); });
  }
  float top() const { return scroll->content->rect()->anchoredPosition.y; }  // units scrolled

  ScrollRect* scroll = nullptr;
  int clicks = 0;
  std::vector<Vec2> positions;
};

TEST_F(ScrollTest, ADragUpMovesTheContentAndItGlidesOnAfterRelease) {
  Start();
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);  // at the top
  DragHeld({480, 200}, {480, 300});
  EXPECT_NEAR(top(), 200, 1);  // 100 pixels at 0.5 pixels a unit
  Release({480, 300});
  const float released = top();
  Frames(10);
  EXPECT_GT(top(), released + 20);  // still moving
  Frames(300);
  const float settled = top();
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
  Frames(10);
  EXPECT_FLOAT_EQ(top(), settled);
  EXPECT_LE(settled, 1200);  // never past the bottom end
  ASSERT_FALSE(positions.empty());
  EXPECT_LT(positions.back().y, 1);
}

TEST_F(ScrollTest, AHeldDragLeavesNoGlide) {
  Start();
  DragHeld({480, 200}, {480, 300});
  Frames(60);  // the finger rests before it lifts
  Release({480, 300});
  const float released = top();
  Frames(60);
  EXPECT_NEAR(top(), released, 1);
}

TEST_F(ScrollTest, PullsPastTheEndsStretchThenSpringBackOrStopWhenClamped) {
  for (MovementType type : {MovementType::Elastic, MovementType::Clamped}) {
    SCOPED_TRACE(type == MovementType::Elastic ? "elastic" : "clamped");
    scroll->movementType = type;
    scroll->content->rect()->anchoredPosition = {0, 0};
    Start();
    DragHeld({480, 300}, {480, 200});  // down, past the top end
    if (type == MovementType::Elastic) {
      EXPECT_LT(top(), -20);
      EXPECT_GT(top(), -200);  // less than the pointer moved
    } else {
      EXPECT_FLOAT_EQ(top(), 0);
    }
    Release({480, 200});
    Frames(60);
    EXPECT_NEAR(top(), 0, 0.5f);
    // And past the bottom end.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(top(), 1200);
    Frame();
    Drag({480, 200}, {480, 300});
    Frames(90);
    EXPECT_NEAR(top(), 1200, 0.5f);
  }
}

TEST_F(ScrollTest, AButtonInsideClicksOnATapButNotWhenADragStartsOnIt) {
  Start();
  Tap({480, 320});
  EXPECT_EQ(clicks, 1);
  Button& button = *scroll->content->Find("button")->Get<Button>();
  DragHeld({480, 320}, {480, 360});
  EXPECT_FALSE(button.pressed());  // the drag took the press
  Release({480, 360});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(top(), 50);
}

TEST_F(ScrollTest, TheWheelScrollsAndStopsAtTheEnds) {
  Start();
  auto wheel = [this](float notches) {
    world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = {480, 250}});
    world.input().Feed({.type = WindowEvent::Type::Wheel, .wheel = notches});
    Frame();
  };
  wheel(-1);  // towards the pupil: further down the column
  EXPECT_FLOAT_EQ(top(), scroll->scrollSensitivity);
  wheel(3);
  EXPECT_FLOAT_EQ(top(), 0);
  for (int i = 0; i < 40; ++i) wheel(-1);
  EXPECT_FLOAT_EQ(top(), 1200);
}

TEST_F(ScrollTest, AScrollbarFollowsTheContentAndMovesIt) {
  // A bar beside the view, 40 × 400 units (pixels 590..610 by 170..370).
  Object& bar = Box("scrollbar", *canvas, {40, 400}, {220, 0});
  Scrollbar& scrollbar = bar.Add<Scrollbar>();
  scrollbar.handleRect = &Box("handleRect", bar, {0, 0});
  scroll->verticalScrollbar = &scrollbar;
  Start();
  EXPECT_FLOAT_EQ(scrollbar.size(), 0.25f);
  EXPECT_FLOAT_EQ(scrollbar.value(), 1);
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frame();
  EXPECT_FLOAT_EQ(scrollbar.value(), 0.5f);
  // A press on the track below the handle pages down; dragging the handle follows it.
  Tap({600, 175});
  EXPECT_NEAR(scrollbar.value(), 0.5f - 0.25f / 0.75f, 1e-4f);
  EXPECT_NEAR(scroll->normalizedPosition().y, scrollbar.value(), 1e-4f);
  Frame();
  const float handle_y = (170 + 200 * scrollbar.value() * 0.75f) + 25;  // its centre, pixels
  Drag({600, handle_y}, {600, 370});
  EXPECT_FLOAT_EQ(scrollbar.value(), 1);
  EXPECT_NEAR(top(), 0, 1e-3f);
}

TEST_F(ScrollTest, AHorizontalViewScrollsFromTheLeftEvenWithTimeStopped) {
  scroll->horizontal = true;
  scroll->vertical = false;
  RectTransform& rect = *scroll->content->rect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {0, 1};
  rect.pivot = {0, 0.5f};
  rect.sizeDelta = {1600, 0};
  world.clock().SetScale(0);  // a paused lesson: drags and glides run on unscaled time
  Start();
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);  // the left end
  Drag({560, 200}, {460, 200});
  const float released = rect.anchoredPosition.x;
  EXPECT_LT(released, -150);
  Frames(10);
  EXPECT_LT(rect.anchoredPosition.x, released - 20);
  EXPECT_GT(scroll->normalizedPosition().x, 0);
  scroll->SetNormalizedPosition({1, 0});
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -1200);
  // A wheel turned towards the pupil moves on to the right, here already the end.
  world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = {480, 250}});
  world.input().Feed({.type = WindowEvent::Type::Wheel, .wheel = -1});
  Frame();
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -1200);
  world.input().Feed({.type = WindowEvent::Type::Wheel, .wheel = 1});
  Frame();
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -1200 + scroll->scrollSensitivity);
}

}  // namespace
}  // namespace geo
