/*
 * Drives a World with fed mouse events and frame steps, then reads back pixel rectangles, handler
 * counters and the world's changed flag. The fixture puts one canvas on a half-scale screen, and
 * its helpers add boxes and buttons under it. Each test builds its objects first, calls
 * WakePending, and lets a layout or a frame run before it taps or measures. Positions given to
 * objects are in canvas units, while the positions fed to the input are screen pixels with y
 * counted upwards.
 */
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    world.SetScreenSize({960, 540});  // half the design size: a scale of 0.5
    Object& root = world.activeScene().Create("Canvas");
    root.Add<Canvas>();
    canvas = &root;
  }
  // The anchor is a single point of the parent, as fractions from its lower left corner: {0.5,
  // 0.5} is the centre and {1, 1} the upper right corner.
  Object& Box(std::string name, Object& parent, Vec2 anchor, Vec2 size, Vec2 position = {0, 0}) {
    Object& box = world.activeScene().Create(std::move(name), &parent);
    box.MakeRect().Place(anchor, size, position);
    box.Add<Image>();
    return box;
  }
  // The handler keeps the pointer, so the counter must live until the last frame in which the
  // button can be clicked.
  Button& MakeButton(std::string name, Vec2 position, int* clicks) {
    Object& object = Box(std::move(name), *canvas, {0.5f, 0.5f}, {200, 100}, position);
    Button& button = object.Add<Button>();
    button.onClick.Add([clicks] { ++*clicks; });
    return button;
  }
  void Frame() { world.Step(1 / 60.f); }
  // Press and release are fed in separate frames, so the press has been handled before the release
  // arrives.
  void Tap(Vec2 at) {
    world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    world.input().Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    Frame();
    world.input().Feed({.type = WindowEvent::Type::MouseUp, .position = at});
    Frame();
  }
  World world;
  Object* canvas = nullptr;
};

TEST_F(UiTest, AnchorsPlaceRectanglesOnTheScaledScreen) {
  Object& corner = Box("corner", *canvas, {1, 1}, {100, 50});
  corner.rect()->pivot = {1, 1};
  corner.rect()->anchoredPosition = {-48, -48};
  Object& stretched = Box("stretched", *canvas, {0, 0}, {0, 0});
  stretched.rect()->Fill(48, 48, 48, 48);
  world.WakePending();
  UiSystem& ui = world.Service<UiSystem>();
  ui.Layout();
  // In canvas units the box's upper right corner is at (1920 - 48, 1080 - 48) = (1872, 1032) and
  // its lower left at (1772, 982). Half of that is (886, 491), and the size 100 × 50 becomes 50 ×
  // 25.
  EXPECT_EQ(ui.NodeOf(corner)->pixels, (Rect{886, 491, 50, 25}));
  EXPECT_EQ(ui.NodeOf(stretched)->pixels, (Rect{24, 24, 912, 492}));
}

TEST_F(UiTest, ATapClicksTheTopmostButtonOnly) {
  int below = 0, above = 0;
  MakeButton("below", {0, 0}, &below);
  MakeButton("above", {50, 0}, &above);
  world.WakePending();
  Frame();
  // On screen each button is 100 pixels wide. The lower one spans x 430..530, the upper one, moved
  // by 50 units or 25 pixels, 455..555. So 520 hits both and 440 only the lower.
  Tap({480 + 40, 270});  // over both: the later sibling is on top
  Tap({480 - 40, 270});  // over the lower one alone
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(UiTest, DisabledOrGroupedOffButtonsDoNotClick) {
  int clicks = 0;
  Button& button = MakeButton("button", {0, 0}, &clicks);
  world.WakePending();
  button.SetInteractable(false);
  Frame();
  Tap({480, 270});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.object().Get<Image>()->stateTint(), button.disabledTint);

  button.SetInteractable(true);
  // The button itself is interactable again here; the group on its parent, the canvas, is what now
  // holds back the click.
  canvas->Add<CanvasGroup>().interactable = false;
  Frame();
  Tap({480, 270});
  EXPECT_EQ(clicks, 0);
}

struct DragProbe : Component, BeginDragHandler, DragHandler, EndDragHandler {
  int begun = 0, moved = 0, ended = 0;
  void OnBeginDrag(PointerEventData&) override { ++begun; }
  void OnDrag(PointerEventData&) override { ++moved; }
  void OnEndDrag(PointerEventData&) override { ++ended; }
};

TEST_F(UiTest, ADragOverAButtonGoesToTheDragHandlerAboveItAndDoesNotClick) {
  int clicks = 0;
  MakeButton("button", {0, 0}, &clicks);
  auto& drag = canvas->Add<DragProbe>();
  world.WakePending();
  Frame();
  // The pointer goes from x 470 to 520 and stays inside the button's 430..530, so the missing
  // click comes from the drag and not from a release outside.
  world.input().Feed({.type = WindowEvent::Type::MouseDown, .position = {470, 270}});
  Frame();
  world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = {520, 270}});
  Frame();
  world.input().Feed({.type = WindowEvent::Type::MouseUp, .position = {520, 270}});
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(drag.begun, 1);
  // The one move of 50 pixels both begins the drag and counts as its first step.
  EXPECT_EQ(drag.moved, 1);
  EXPECT_EQ(drag.ended, 1);
}

// A second pointer-down handler beside a button, as a click sound or a tracker is.
struct PressProbe : Component, PointerDownHandler {
  int presses = 0;
  void OnPointerDown(PointerEventData&) override { ++presses; }
};

TEST_F(UiTest, EveryHandlerOnThePressedObjectHearsThePress) {
  int clicks = 0;
  Button& button = MakeButton("button", {0, 0}, &clicks);
  auto& beside = button.object().Add<PressProbe>();
  auto& hidden = button.object().Add<PressProbe>();
  hidden.SetEnabled(false);
  auto& parent = canvas->Add<PressProbe>();  // takes only what its children don't
  world.WakePending();
  Frame();
  Tap({480, 270});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(beside.presses, 1);
  EXPECT_EQ(hidden.presses, 0);
  EXPECT_EQ(parent.presses, 0);
}

TEST_F(UiTest, TheDrawingListChangesOnlyWhenTheLookDoes) {
  Object& box = Box("box", *canvas, {0.5f, 0.5f}, {100, 100});
  world.WakePending();
  Frame();
  Frame();
  EXPECT_FALSE(world.changed());
  box.Get<Image>()->SetColor(Color::Hex(0xFFC43D));
  world.Step(0);  // the change is seen at layout, and the frame draws
  box.rect()->anchoredPosition.x = 10;
  Frame();
  EXPECT_FALSE(world.changed());  // drawn in that same frame
}

TEST_F(UiTest, AVerticalGroupStacksItsChildrenFromTheTop) {
  Object& column = Box("column", *canvas, {0.5f, 0.5f}, {400, 400});
  auto& group = column.Add<VerticalLayoutGroup>();
  group.padding = {.left = 10, .top = 20};
  group.spacing = 5;
  Object& first = Box("first", column, {0, 0}, {100, 50});
  Object& second = Box("second", column, {0, 0}, {120, 30});
  world.WakePending();
  UiSystem& ui = world.Service<UiSystem>();
  ui.Layout();
  const Rect top = ui.NodeOf(column)->rect;  // canvas units
  // With the column's top edge at 400 above its base, the first child starts at 400 - 20 - 50 =
  // 330 and the second at 330 - 5 - 30 = 295.
  EXPECT_FLOAT_EQ(ui.NodeOf(first)->rect.y, top.y + top.height - 20 - 50);
  EXPECT_FLOAT_EQ(ui.NodeOf(second)->rect.y, top.y + top.height - 20 - 50 - 5 - 30);
  EXPECT_FLOAT_EQ(ui.NodeOf(second)->rect.x, top.x + 10);
  // Width is the widest child plus the left padding, 120 + 10; height is 20 + 50 + 5 + 30.
  EXPECT_EQ(PreferredSizeOf(column), Vec2(130, 105));
}

}  // namespace
}  // namespace geo
