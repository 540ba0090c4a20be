#pragma once

#include <string>
#include <string_view>

#include "platform/base/json_fwd.h"
#include "platform/base/result.h"
#include "platform/math/vector.h"

namespace geo {

class App;
class Object;

// Plays the real app as a pupil would, through the same input and hit-testing: a tap on a
// covered or disabled control fails. Time is simulated in steps of 1/60 s unless real_time.
// Targets are "X,Y" (pixels from the bottom left), an object's name or the end of its path, or
// "visible text" in double quotes.
class Driver {
 public:
  static constexpr float kFrame = 1 / 60.f;

  explicit Driver(App& app, bool real_time = false) : app_(app), real_time_(real_time) {}

  // One command line, answered with one line of JSON: {"ok":true,...} or {"ok":false,"error":…}.
  std::string Execute(std::string_view line);

  Result<void> Tap(std::string_view target);
  Result<void> Drag(std::string_view from, std::string_view to);
  Result<void> Pinch(float factor);
  Result<void> Wheel(float notches);
  Result<void> Type(std::string_view text);
  Result<void> Back();
  void Wait(float seconds);
  // Steps until the target is visible (a quoted text may be a part), at most 30 real seconds.
  Result<void> Until(std::string_view target);
  Result<void> UntilScene(std::string_view name);
  Result<void> Load(std::string_view scene, std::string_view model = {});
  Json Dump();
  Result<void> Shot(const std::string& path);

  // Where a target is on screen, and the object it names (none for "X,Y").
  struct Found {
    Vec2 point;
    Object* object = nullptr;
  };
  Result<Found> Find(std::string_view target, bool part_of_text = false);

 private:
  void Frame();
  void Frames(int count);
  Result<void> CheckTappable(const Found& found);

  App& app_;
  bool real_time_;
};

}  // namespace geo
