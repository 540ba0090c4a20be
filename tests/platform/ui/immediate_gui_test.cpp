/*
 * Plays pointer events into a World frame by frame and checks what the immediate GUI makes of
 * them: buttons, windows, scroll views and their place over the canvases. Each test gives Pass a
 * body that declares its controls anew in each pass and writes to the test's own variables, which
 * are read once the frame is over. FindShown tells where a control was drawn, so a test can aim at
 * it without knowing the layout.
 */
#include "platform/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

// Runs whatever the test gives it as its GUI pass.
struct Pass : GuiComponent {
  std::function<void(Gui&)> body;
  void OnGui(Gui& gui) override {
    // No body is set while the fixture wakes the world, and calling an empty std::function throws.
    if (body) body(gui);
  }
};

class GuiTest : public ::testing::Test {
 protected:
  static constexpr float kHeight = 540;

  GuiTest() {
    world.SetScreenSize({960, kHeight});
    pass = &world.activeScene().Create("gui").Add<Pass>();
    world.WakePending();
  }
  Gui& gui() { return world.Service<Gui>(); }
  void Frame() { world.Step(1 / 60.f); }
  // Pointer events at pixels from the top left, as the GUI counts them.
  void Feed(WindowEvent::Type type, Vec2 top_left) {
    // Input counts y from the bottom: 50 from the top becomes 540 - 50 = 490.
    world.input().Feed({.type = type, .position = {top_left.x, kHeight - top_left.y}});
  }
  // Each of these helpers runs a frame of its own, so press, move and release reach the GUI in
  // separate frames.
  void Press(Vec2 at) {
    Feed(WindowEvent::Type::MouseDown, at);
    Frame();
  }
  void MoveTo(Vec2 at) {
    Feed(WindowEvent::Type::MouseMove, at);
    Frame();
  }
  void Release(Vec2 at) {
    Feed(WindowEvent::Type::MouseUp, at);
    Frame();
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  // Goes by way of the midpoint, so the GUI sees a movement over several frames and not one jump.
  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo((from + to) / 2.f);
    MoveTo(to);
    Release(to);
  }

  World world;
  Pass* pass = nullptr;
};

TEST_F(GuiTest, AButtonFiresOnceWhenBothPressAndReleaseLieOnIt) {
  int fired = 0;
  // Button gives true in the pass in which it fires, so adding up the results counts the firings.
  pass->body = [&](Gui& gui) { fired += gui.Button({100, 100, 200, 100}, "OK"); };
  Frame();
  struct Case {
    Vec2 press, release;
    int fires;
  };
  const Case cases[] = {
      {{150, 150}, {150, 150}, 1},  // a tap
      {{150, 150}, {290, 190}, 1},  // moved, still on it
      {{150, 150}, {400, 150}, 0},  // released off it
      {{50, 50}, {150, 150}, 0},    // pressed off it
  };
  for (const Case& c : cases) {
    fired = 0;
    Press(c.press);
    EXPECT_EQ(fired, 0) << "fired on the press";
    MoveTo(c.release);
    Release(c.release);
    // One frame more, so that firing again after the release would be counted too.
    Frame();
    EXPECT_EQ(fired, c.fires) << c.press.x << "," << c.press.y << " to " << c.release.x;
  }
}

TEST_F(GuiTest, AWindowTakesPressesFromWhatLiesBelowAndDragsByItsTitle) {
  int below = 0, inside = 0;
  GuiRect window{0, 0, 400, 300};
  pass->body = [&](Gui& gui) {
    below += gui.Button({0, 0, 200, 100}, "below");
    // Window returns its place after a drag; unless it is stored for the next pass, the window
    // would not move.
    window = gui.Window(1, window, "Window", [&](Gui& gui) { inside += gui.Button("inside"); });
  };
  Frame();
  Tap({20, 10});  // on the title bar, over the button below
  EXPECT_EQ(below, 0);
  const Gui::Shown* button = gui().FindShown("inside");
  ASSERT_NE(button, nullptr);
  Tap({button->rect.x + 5, button->rect.y + 5});
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(below, 0);

  // Held by its title, the window moves by (500 - 200, 220 - 20) = (300, 200) and keeps its size.
  Drag({200, 20}, {500, 220});
  EXPECT_EQ(window, (GuiRect{300, 200, 400, 300}));
  Drag({400, 400}, {100, 400});  // from the body: the window stays
  EXPECT_EQ(window, (GuiRect{300, 200, 400, 300}));
  Tap({20, 10});  // uncovered now
  EXPECT_EQ(below, 1);
}

TEST_F(GuiTest, AScrollViewScrollsWithinItsContentAndADragThroughItPressesNothing) {
  Vec2 scroll{0, 0};
  int pressed = 0;
  pass->body = [&](Gui& gui) {
    gui.Window(1, {0, 0, 400, 400}, "List", [&](Gui& gui) {
      // The caller holds the scroll position: it goes in with each pass and comes back changed.
      scroll = gui.BeginScrollView(scroll);
      pressed += gui.Button("top");
      for (int i = 0; i < 40; ++i) gui.Label(fmt::format("line {}", i));
      gui.EndScrollView();
    });
  };
  Frame();
  Frame();
  const Gui::Shown* top = gui().FindShown("top");
  ASSERT_NE(top, nullptr);
  const Vec2 on_top{top->rect.x + 10, top->rect.y + 10};
  // Begins on the button, but the movement turns the press into scrolling: 100 pixels up scroll
  // the list by about 100, and the button does not fire.
  Drag(on_top, on_top - Vec2(0, 100));
  EXPECT_EQ(pressed, 0);
  EXPECT_NEAR(scroll.y, 100, 1);  // the content follows the finger

  // Brings the pointer over the list before the wheel turns.
  world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = {200, kHeight - 200}});
  // Far more than the list is long, so the scroll stops at its limit, which must lie between 40 *
  // 20 - 400 = 400 and 40 * 40 = 1600.
  world.input().Feed({.type = WindowEvent::Type::Wheel, .wheel = -1000});
  Frame();
  const float most = scroll.y;
  EXPECT_GT(most, 40 * 20 - 400);  // the whole list can come into view, and no further
  EXPECT_LT(most, 40 * 40);
  EXPECT_EQ(gui().FindShown("line 0"), nullptr);  // scrolled out of the view: not drawn
  EXPECT_NE(gui().FindShown("line 39"), nullptr);
  world.input().Feed({.type = WindowEvent::Type::Wheel, .wheel = 1000});
  Frame();
  EXPECT_EQ(scroll.y, 0);
}

TEST_F(GuiTest, ButtonsAndWindowsCoverTheCanvasesButLabelsDoNot) {
  Object& root = world.activeScene().Create("Canvas");
  root.Add<Canvas>().scaleWithScreen = false;
  Object& under = world.activeScene().Create("under", &root);
  under.MakeRect().Fill();
  under.Add<Image>();
  int clicks = 0;
  under.Add<Button>().onClick.Add([&] { ++clicks; });
  pass->body = [&](Gui& gui) {
    gui.Label({0, 300, 400, 100}, "just text");
    gui.Button({0, 0, 200, 100}, "on top");
  };
  world.WakePending();
  Frame();
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  // Takes y from the bottom, unlike Tap, so the point is converted here.
  EXPECT_TRUE(world.Service<UiSystem>().IsPointerOverUi({50, kHeight - 50}));
  // Lands on the label, which must let the tap through to the button that fills the canvas.
  Tap({50, 350});
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, TheOverlayDrawsLastWithItsClipsBalancedEvenWhenAPassThrows) {
  Object& root = world.activeScene().Create("Canvas");
  root.Add<Canvas>();
  Object& box = world.activeScene().Create("box", &root);
  box.MakeRect().Fill();
  box.Add<Image>();
  pass->body = [&](Gui& gui) {
    gui.Window(1, {0, 0, 300, 300}, "Broken", [&](Gui& gui) {
      gui.BeginScrollView({0, 0});
      gui.Label("then it throws");
      // The scroll view and the window are both still open here, and whatever clips they pushed
      // must be popped all the same.
      throw std::runtime_error("a fault in a pass");
    });
  };
  world.WakePending();
  Frame();
  const UiDrawList& draws = world.Service<UiSystem>().drawList();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.front().kind, UiDraw::Kind::Shape);  // the canvas's box comes first
  // Follows the list as a renderer would: a pop without its push takes the depth below zero, and a
  // missing pop leaves it above zero at the end.
  int depth = 0;
  for (const UiDraw& draw : draws) {
    if (draw.kind == UiDraw::Kind::PushClip) ++depth;
    if (draw.kind == UiDraw::Kind::PopClip) --depth;
    EXPECT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(draws.back().kind, UiDraw::Kind::PopClip);
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

// Rows are laid out one below another, so the place of "three" reveals the height given to the row
// above it; a height remembered from the old text would leave it where it was.
TEST_F(GuiTest, ALabelInAScrollViewTakesItsNewSizeWhenItsTextChanges) {
  std::vector<std::string> lines = {"one", "two", "three"};
  pass->body = [&](Gui& gui) {
    gui.Window(1, {0, 0, 400, 400}, "List", [&](Gui& gui) {
      gui.BeginScrollView({0, 0});
      for (const std::string& line : lines) gui.Label(line);
      gui.EndScrollView();
    });
  };
  Frame();
  const float before = gui().FindShown("three")->rect.y;
  // The number of labels stays the same and only the text differs, so a size kept by position
  // alone would be out of date.
  lines[1] = "two\nlines";
  Frame();
  const float after = gui().FindShown("three")->rect.y;
  EXPECT_GT(after - before, 15);  // a line's height further down
  // Takes out the two-line row, which leaves one row fewer than at the start, so "three" must end
  // above its first place.
  lines.erase(lines.begin() + 1);
  Frame();
  EXPECT_LT(gui().FindShown("three")->rect.y, before);
}

}  // namespace
}  // namespace geo
