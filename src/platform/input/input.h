#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/window_event.h"
#include "platform/math/vector.h"

namespace geo {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};       // pixels from the bottom left
  Vec2 deltaPosition{0, 0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// The input of one frame, built from the window's events. The primary mouse button is also
// touch 0 and the reverse; a drag with Ctrl held adds a second finger mirrored through the middle
// of the screen, for pinching with a mouse. A press and a release of the same button never land
// in one frame: the release waits for the next, so every press is seen.
class Input {
 public:
  void Feed(const WindowEvent& event) { queue_.push_back(event); }
  // Takes the queued events for the frame that begins; screen size in pixels.
  void BeginFrame(Vec2 screen_size);

  bool GetMouseButton(int button) const { return Valid(button) && held_[button]; }
  bool GetMouseButtonDown(int button) const { return Valid(button) && pressed_[button]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && released_[button]; }
  Vec2 mousePosition() const { return mouse_; }
  Vec2 mouseDelta() const { return mouse_delta_; }
  // "Mouse X" and "Mouse Y": 0.1 a pixel of pointer motion this frame; "Mouse ScrollWheel":
  // 0.1 a notch.
  float GetAxis(std::string_view axis) const;
  float scrollDelta() const { return wheel_ * 0.1f; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(index); }
  const std::vector<Touch>& touches() const { return touches_; }

  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  bool backKeyDown() const { return GetKeyDown(Key::Escape); }
  // Text typed or pasted this frame, UTF-8.
  const std::string& inputString() const { return text_; }

  bool quitRequested() const { return quit_; }
  // The window asked for its picture again this frame (shown, restored, uncovered).
  bool redrawAsked() const { return redraw_; }
  // The size the window reported last, or zero when it did not change this frame.
  Vec2 resizedTo() const { return resized_; }

 private:
  static bool Valid(int button) { return button >= 0 && button < 3; }
  bool Apply(const WindowEvent& event);  // false: it must wait for the next frame
  void PointerDown(std::int64_t source, Vec2 position);
  void PointerMove(std::int64_t source, Vec2 position);
  void PointerUp(std::int64_t source, Vec2 position);
  void UpdateMirror();
  Touch* FindTouch(int finger);
  int FingerFor(std::int64_t source);

  std::deque<WindowEvent> queue_;
  Vec2 screen_{0, 0};
  std::array<bool, 3> held_{}, pressed_{}, released_{};
  Vec2 mouse_{0, 0}, mouse_delta_{0, 0}, resized_{0, 0};
  float wheel_ = 0;
  std::vector<Touch> touches_;
  std::vector<std::pair<std::int64_t, int>> sources_;  // event source to finger id
  std::vector<Key> keys_held_, keys_down_, keys_up_;
  std::string text_;
  bool quit_ = false;
  bool redraw_ = false;
  bool mirroring_ = false;
};

}  // namespace geo
