/*
 * Checks what opening a window reports when there is no display, and what SDL events become after
 * a poll. The event tests put hand-made events on SDL's own queue and poll an offscreen window, so
 * the translation runs without a screen. The environment belongs to the whole process, so each
 * test sets the variables it depends on before opening.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace geo {
namespace {

using Type = WindowEvent::Type;

TEST(WindowTest, WithNoDisplayOpeningSaysWhatToDo) {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const auto opened = Window::Open({});
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error(), "no display: set DISPLAY or SDL_VIDEODRIVER=offscreen");
}

class WindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto opened = Window::Open({.width = 200, .height = 100, .vsync = false});
    ASSERT_TRUE(opened) << opened.error();
    window_ = std::move(*opened);
    // Opening may queue events of its own; this poll takes them out so that a test can count
    // exactly what it pushed.
    std::vector<WindowEvent> startup;
    window_->PollEvents(startup);
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  std::vector<WindowEvent> Poll() {
    std::vector<WindowEvent> events;
    window_->PollEvents(events);
    return events;
  }

  std::unique_ptr<Window> window_;
};

TEST_F(WindowEventsTest, PositionsRunUpFromTheBottomAndEachInputArrivesOnce) {
  ASSERT_EQ(window_->DrawableSize(), (PixelSize{200, 100}));
  SDL_Event down{};
  down.button = {
      .type = SDL_MOUSEBUTTONDOWN, .which = 0, .button = SDL_BUTTON_RIGHT, .x = 30, .y = 10};
  Push(down);
  // SDL can report one touch as a mouse event too, and one click as a finger event. Such copies
  // carry a marker id and must be dropped, which leaves two events of the four.
  SDL_Event from_touch = down;
  from_touch.button.which = SDL_TOUCH_MOUSEID;
  Push(from_touch);
  SDL_Event finger{};
  // Finger positions are fractions from the top left: 0.25 * 200 = 50 across and (1 - 0.75) * 100
  // = 25 up.
  finger.tfinger = {.type = SDL_FINGERDOWN, .touchId = 5, .fingerId = 2, .x = 0.25f, .y = 0.75f};
  Push(finger);
  SDL_Event from_mouse = finger;
  from_mouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
  Push(from_mouse);

  const auto events = Poll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::MouseDown);
  EXPECT_EQ(events[0].button, 1);
  EXPECT_EQ(events[0].position, Vec2(30, 90));
  EXPECT_EQ(events[1].type, Type::FingerDown);
  EXPECT_EQ(events[1].finger, 2);
  EXPECT_EQ(events[1].position, Vec2(50, 25));
}

TEST_F(WindowEventsTest, KeysTextAndPaste) {
  SDL_Event key{};
  key.key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  SDL_Event text{};
  text.text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "北京");
  Push(text);
  const bool has_clipboard = SDL_SetClipboardText("上海") == 0;
  SDL_Event paste{};
  paste.key.type = SDL_KEYDOWN;
  paste.key.keysym.sym = SDLK_v;
  paste.key.keysym.mod = KMOD_LCTRL;
  Push(paste);

  const auto events = Poll();
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0].key, Key::Escape);
  EXPECT_EQ(events[1].type, Type::Text);
  EXPECT_EQ(events[1].text, "北京");
  EXPECT_EQ(events[2].key, KeyOf('V'));
  // Ctrl+V gives the key press first and then the clipboard as text.
  if (has_clipboard) {
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3].type, Type::Text);
    EXPECT_EQ(events[3].text, "上海");
  }
}

}  // namespace
}  // namespace geo
