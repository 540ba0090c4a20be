#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/motion/easing.h"
#include "platform/scene/handle.h"

namespace geo {

class Clock;
class Transform;

enum class LoopType { Restart, Yoyo };

// A value animated over time. Tweens run on scaled time with out-quad easing unless told
// otherwise; one whose target is gone ends without its completion. Copies share one tween, so
// a caller may keep one to kill it later. "To" tweens read their start value when they start,
// after any delay.
class Tween {
 public:
  Tween() = default;

  // Calls apply with the eased progress 0..1 each update; start runs once, when the delay ends.
  static Tween Run(LifeHandle target, float duration, std::function<void(float)> apply,
                   std::function<void()> start = {});
  static Tween Float(LifeHandle target, float from, float to, float duration,
                     std::function<void(float)> set);
  // Runs the action after the delay; killing the tween first keeps it from running.
  static Tween Delay(float seconds, std::function<void()> action);

  static Tween MoveTo(Transform& transform, Vec3 position, float duration);
  static Tween LocalMoveTo(Transform& transform, Vec3 position, float duration);
  static Tween ScaleTo(Transform& transform, Vec3 scale, float duration);
  static Tween LocalRotateTo(Transform& transform, Vec3 euler_degrees, float duration);
  static Tween RotateTo(Transform& transform, Quat rotation, float duration);
  // Shakes the local position by up to strength in x and y, vibrato times a second, easing out.
  static Tween ShakePosition(Transform& transform, float duration, float strength,
                             float vibrato = 10);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> done);

  void Kill(bool complete = false);
  void Pause();
  void Play();
  bool active() const;  // started and neither ended nor killed
  float elapsed() const;
  explicit operator bool() const { return state_ != nullptr; }

  struct State;

 private:
  explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

struct Tween::State {
  LifeHandle target;
  float duration = 0, delay = 0, elapsed = 0, waited = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1, loop = 0;
  LoopType loop_type = LoopType::Restart;
  bool unscaled = false, paused = false, killed = false, started = false, finished = false;
  std::function<void()> start;
  std::function<void(float)> apply;
  std::function<void()> done;
};

// Drives the tweens of one world.
class TweenRunner {
 public:
  explicit TweenRunner(const Clock& clock) : clock_(clock) {}
  void Add(std::shared_ptr<Tween::State> tween) { tweens_.push_back(std::move(tween)); }
  void Step();
  int count() const { return static_cast<int>(tweens_.size()); }
  void Clear() { tweens_.clear(); }

 private:
  bool Advance(Tween::State& tween);  // true when it has ended

  const Clock& clock_;
  std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace geo
