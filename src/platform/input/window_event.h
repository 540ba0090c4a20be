#pragma once

#include <cstdint>
#include <string>

#include "platform/math/vector.h"

namespace geo {

// The keys that the app reads. Letters and digits are their ASCII upper-case codes.
enum class Key : std::uint16_t {
  Unknown = 0,
  Escape = 27,  // the back key
  Enter = 13,
  Backspace = 8,
  Tab = 9,
  Space = 32,
  Delete = 127,
  Left = 256,
  Right,
  Up,
  Down,
  Home,
  End,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  LeftAlt,
  RightAlt,
  F1,
  F12 = F1 + 11,
};

inline constexpr Key KeyOf(char upper_case_letter_or_digit) {
  return static_cast<Key>(upper_case_letter_or_digit);
}

// One event from the window, already in the app's terms. Positions are pixels of the drawable
// area from its bottom left corner.
struct WindowEvent {
  enum class Type {
    MouseDown,
    MouseUp,
    MouseMove,
    Wheel,
    FingerDown,
    FingerUp,
    FingerMove,
    KeyDown,
    KeyUp,
    Text,     // committed input-method text or a paste, UTF-8
    Resized,  // size is the new drawable size in pixels
    Exposed,  // the window was shown, restored or uncovered: its picture must be drawn again
    Quit,
  };
  Type type = Type::MouseMove;
  Vec2 position{0, 0};
  int button = 0;           // 0 primary, 1 secondary, 2 middle
  std::int64_t finger = 0;  // a touch's id, for the finger events
  float wheel = 0;          // notches, positive away from the user
  Key key = Key::Unknown;
  bool repeat = false;  // a key held down
  std::string text;
  int width = 0, height = 0;
};

}  // namespace geo
