/*
 * Feeds window events into Input and checks the state each frame shows. Events queue up through
 * Feed and take effect at the next BeginFrame, which also gets the window size. Mouse and touch
 * mirror each other, so a test may feed one and read the other.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

WindowEvent Mouse(WindowEvent::Type type, float x, float y) {
  return {.type = type, .position = {x, y}, .button = 0};
}

TEST(InputTest, ThePrimaryButtonIsAlsoTouchZero) {
  Input input;
  input.Feed(Mouse(WindowEvent::Type::MouseDown, 100, 50));
  input.BeginFrame({800, 600});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButtonDown(0));

  input.Feed(Mouse(WindowEvent::Type::MouseMove, 130, 50));
  input.BeginFrame({800, 600});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaPosition.x, 30);
  // The pointer moved 130 - 100 = 30 pixels, and 30 × 0.1 = 3.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3);  // 0.1 a pixel
}

TEST(InputTest, AFingerIsAlsoTheMouse) {
  Input input;
  input.Feed({.type = WindowEvent::Type::FingerDown, .position = {10, 20}, .finger = 77});
  input.BeginFrame({800, 600});
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), Vec2(10, 20));
  // The system's finger number 77 is replaced by a small id starting at 0.
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
}

TEST(InputTest, APressAndReleaseInOneFrameAreSeenInTwo) {
  Input input;
  input.Feed(Mouse(WindowEvent::Type::MouseDown, 5, 5));
  input.Feed(Mouse(WindowEvent::Type::MouseUp, 5, 5));
  input.BeginFrame({800, 600});
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // The release is held back a frame; otherwise code polling once per frame could miss the click.
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  input.BeginFrame({800, 600});
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  input.BeginFrame({800, 600});
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTest, CtrlDragAddsAMirroredFinger) {
  Input input;
  input.Feed({.type = WindowEvent::Type::KeyDown, .key = Key::LeftCtrl});
  input.Feed(Mouse(WindowEvent::Type::MouseDown, 300, 200));
  input.BeginFrame({800, 600});
  ASSERT_EQ(input.touchCount(), 2);
  // The second finger is the pointer mirrored through the window's centre: (800 - 300, 600 - 200)
  // = (500, 400).
  EXPECT_EQ(input.GetTouch(1).position, Vec2(500, 400));
  input.Feed(Mouse(WindowEvent::Type::MouseMove, 250, 200));
  input.BeginFrame({800, 600});
  EXPECT_EQ(input.GetTouch(1).position, Vec2(550, 400));
  input.Feed(Mouse(WindowEvent::Type::MouseUp, 250, 200));
  input.BeginFrame({800, 600});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
}

TEST(InputTest, EscapeIsTheBackKey) {
  Input input;
  input.Feed({.type = WindowEvent::Type::KeyDown, .key = Key::Escape});
  input.BeginFrame({800, 600});
  EXPECT_TRUE(input.backKeyDown());
  input.BeginFrame({800, 600});
  // The back key reports the press for one frame, while GetKey stays true because no KeyUp was
  // fed.
  EXPECT_FALSE(input.backKeyDown());
  EXPECT_TRUE(input.GetKey(Key::Escape));
}

}  // namespace
}  // namespace geo
