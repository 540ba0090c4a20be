/*
 * Turns queued window events into the mouse, touch and key state of one frame. BeginFrame clears
 * what lasts a single frame, then applies events in order until Apply refuses one, which stays in
 * the queue with those behind it. The mouse, the fingers and the mirrored finger share
 * PointerDown, PointerMove and PointerUp, and sources_ ties each to its touch id. Held buttons,
 * held keys and live touches carry over between frames.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace geo {
namespace {

constexpr std::int64_t kMouse = -1;   // the mouse as a touch source
constexpr std::int64_t kMirror = -2;  // the mirrored finger of a Ctrl-drag

bool Has(const std::vector<Key>& keys, Key key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void Input::BeginFrame(Vec2 screen_size) {
  screen_ = screen_size;
  pressed_ = {};
  released_ = {};
  mouse_delta_ = {0, 0};
  resized_ = {0, 0};
  wheel_ = 0;
  redraw_ = false;
  keys_down_.clear();
  keys_up_.clear();
  text_.clear();
  // Ended touches stay readable for the frame they ended in. They must go before the loop below,
  // which would turn them back into Stationary ones.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {0, 0};
  }
  while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
}

float Input::GetAxis(std::string_view axis) const {
  if (axis == "Mouse X") return mouse_delta_.x * 0.1f;
  if (axis == "Mouse Y") return mouse_delta_.y * 0.1f;
  if (axis == "Mouse ScrollWheel") return scrollDelta();
  return 0;
}

bool Input::GetKey(Key key) const { return Has(keys_held_, key); }
bool Input::GetKeyDown(Key key) const { return Has(keys_down_, key); }
bool Input::GetKeyUp(Key key) const { return Has(keys_up_, key); }

bool Input::Apply(const WindowEvent& event) {
  using Type = WindowEvent::Type;
  switch (event.type) {
    case Type::MouseDown:
      if (!Valid(event.button) || released_[event.button]) return false;
      // A finger may already hold the primary button; a second press must not add another touch.
      if (event.button == 0 && (pressed_[0] || held_[0])) return true;
      // Set before PointerDown, whose UpdateMirror reads held_ to decide on the second finger.
      held_[event.button] = pressed_[event.button] = true;
      mouse_ = event.position;
      if (event.button == 0) PointerDown(kMouse, event.position);
      return true;
    case Type::MouseUp:
      if (!Valid(event.button) || pressed_[event.button]) return false;
      if (!held_[event.button]) return true;
      held_[event.button] = false;
      released_[event.button] = true;
      mouse_ = event.position;
      if (event.button == 0) PointerUp(kMouse, event.position);
      return true;
    case Type::MouseMove:
      // Moves within a frame add up: from x 10 to 14 and then to 20 gives 10.
      mouse_delta_ += event.position - mouse_;
      mouse_ = event.position;
      if (held_[0]) PointerMove(kMouse, event.position);
      return true;
    case Type::Wheel:
      wheel_ += event.wheel;
      return true;
    case Type::FingerDown:
      if (FindTouch(FingerFor(event.finger))) return false;
      PointerDown(event.finger, event.position);
      return true;
    case Type::FingerMove:
      PointerMove(event.finger, event.position);
      return true;
    case Type::FingerUp:
      if (Touch* touch = FindTouch(FingerFor(event.finger));
          touch && touch->phase == TouchPhase::Began) {
        // Ending the touch now would overwrite Began before the app saw it, so the lift waits one
        // frame.
        return false;
      }
      PointerUp(event.finger, event.position);
      return true;
    case Type::KeyDown:
      // A press after a release in the same frame waits, so that both are seen.
      if (Has(keys_up_, event.key)) return false;
      // A repeated KeyDown for a held key does not count as a new press.
      if (!Has(keys_held_, event.key)) {
        keys_held_.push_back(event.key);
        keys_down_.push_back(event.key);
      }
      UpdateMirror();
      return true;
    case Type::KeyUp:
      if (Has(keys_down_, event.key)) return false;
      if (Has(keys_held_, event.key)) {
        std::erase(keys_held_, event.key);
        keys_up_.push_back(event.key);
      }
      UpdateMirror();
      return true;
    case Type::Text:
      text_ += event.text;
      return true;
    case Type::Resized:
      // Later events of this frame already mirror through the middle of the new size.
      screen_ = resized_ = {static_cast<float>(event.width), static_cast<float>(event.height)};
      return true;
    case Type::Exposed:
      redraw_ = true;
      return true;
    case Type::Quit:
      quit_ = true;
      return true;
  }
  return true;
}

int Input::FingerFor(std::int64_t source) {
  for (auto& [known, finger] : sources_) {
    if (known == source) return finger;
  }
  // Ids start at 0, so FindTouch finds nothing for -1.
  return -1;
}

Touch* Input::FindTouch(int finger) {
  for (Touch& touch : touches_) {
    // An ended touch is passed over because its id may already belong to a new finger in the same
    // frame.
    if (touch.fingerId == finger && touch.phase != TouchPhase::Ended) return &touch;
  }
  return nullptr;
}

void Input::PointerDown(std::int64_t source, Vec2 position) {
  // The lowest free finger id, as a phone numbers its touches.
  int finger = 0;
  // With ids 0 and 2 taken, the new finger gets 1.
  while (std::any_of(sources_.begin(), sources_.end(), [&](auto& s) { return s.second == finger; }))
    ++finger;
  sources_.push_back({source, finger});
  touches_.push_back({finger, position, {0, 0}, TouchPhase::Began});
  // Finger 0 also acts as the primary button. The mouse is left out because Apply has already set
  // its button and position.
  if (finger == 0 && source != kMouse) {
    held_[0] = pressed_[0] = true;
    mouse_delta_ += position - mouse_;
    mouse_ = position;
  }
  if (source == kMouse) UpdateMirror();
}

void Input::PointerMove(std::int64_t source, Vec2 position) {
  const int finger = FingerFor(source);
  Touch* touch = FindTouch(finger);
  if (!touch) return;
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  // A touch that began this frame stays Began even if it has moved, so its start is not lost.
  if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
  if (finger == 0 && source != kMouse) {
    mouse_delta_ += position - mouse_;
    mouse_ = position;
  }
  // On an 800 by 600 screen, a mouse at (300, 200) puts the mirror at (500, 400). The call goes
  // only one level deep, since its source is no longer kMouse.
  if (source == kMouse && mirroring_) PointerMove(kMirror, screen_ - position);
}

void Input::PointerUp(std::int64_t source, Vec2 position) {
  const int finger = FingerFor(source);
  if (Touch* touch = FindTouch(finger)) {
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Ended;
  }
  // Frees the id at once, while the ended touch stays in touches_ until the next BeginFrame.
  std::erase_if(sources_, [source](auto& s) { return s.first == source; });
  if (finger == 0 && source != kMouse) {
    held_[0] = false;
    released_[0] = true;
    mouse_ = position;
  }
  if (source == kMouse) UpdateMirror();
}

// The mirrored finger lives while the primary button is held with Ctrl down.
void Input::UpdateMirror() {
  const bool ctrl = Has(keys_held_, Key::LeftCtrl) || Has(keys_held_, Key::RightCtrl);
  // Finger 0 sets held_[0] too, so the source is checked as well: only a mouse drag is mirrored.
  const bool want = ctrl && held_[0] && FingerFor(kMouse) >= 0;
  // Acts only when the state flips, so repeated calls neither add a second mirror nor lift one
  // twice.
  if (want == mirroring_) return;
  mirroring_ = want;
  if (want) {
    PointerDown(kMirror, screen_ - mouse_);
  } else {
    PointerUp(kMirror, screen_ - mouse_);
  }
}

}  // namespace geo
