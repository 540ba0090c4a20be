/*
 * Animates values over time through a State shared by the Tween handle and the world's
 * TweenRunner. The factories build closures that apply progress to a target, and Run registers
 * them; the setters then change the shared state. The runner's Step moves each tween through its
 * delay, its start closure, its eased laps and its completion. Killing only sets a flag, and Step
 * removes the entry afterwards, so callbacks may kill tweens while the list is being walked.
 */
#include "platform/motion/tween.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// Logs what the action throws instead of passing it on, so one failing callback does not end the
// step for the other tweens.
void Call(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("a tween's action failed: {}", error.what());
  } catch (...) {
    Log::Error("a tween's action failed");
  }
}

LifeHandle LifeOf(Transform& transform) { return transform.object().life(); }

}  // namespace

Tween Tween::Run(LifeHandle target, float duration, std::function<void(float)> apply,
                 std::function<void()> start) {
  auto state = std::make_shared<State>();
  state->target = std::move(target);
  state->duration = duration;
  state->apply = std::move(apply);
  state->start = std::move(start);
  // Registered before the caller chains any setter. That works because the handle and the runner
  // share the state, and nothing is applied until the runner steps.
  World::Current().tweens().Add(state);
  return Tween(state);
}

Tween Tween::Float(LifeHandle target, float from, float to, float duration,
                   std::function<void(float)> set) {
  return Run(std::move(target), duration,
             [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); });
}

Tween Tween::Delay(float seconds, std::function<void()> action) {
  // The wait is the tween's duration and the action its completion, so a plain Kill drops the
  // action, Kill(true) runs it at once, and a further OnComplete replaces it.
  return Run(nullptr, seconds, {}).SetEase(Ease::Linear).OnComplete(std::move(action));
}

Tween Tween::MoveTo(Transform& transform, Vec3 position, float duration) {
  // Shared by the two closures below: the start closure fills it when any delay is over, so the
  // move begins from where the transform is then. The transform is captured by reference, which is
  // why its object's life is the tween's target.
  auto from = std::make_shared<Vec3>();
  return Run(
      LifeOf(transform), duration,
      [&transform, from, position](float t) {
        transform.SetPosition(glm::mix(*from, position, t));
      },
      [&transform, from] { *from = transform.position(); });
}

Tween Tween::LocalMoveTo(Transform& transform, Vec3 position, float duration) {
  auto from = std::make_shared<Vec3>();
  return Run(
      LifeOf(transform), duration,
      [&transform, from, position](float t) {
        transform.SetLocalPosition(glm::mix(*from, position, t));
      },
      [&transform, from] { *from = transform.localPosition(); });
}

Tween Tween::ScaleTo(Transform& transform, Vec3 scale, float duration) {
  auto from = std::make_shared<Vec3>();
  return Run(
      LifeOf(transform), duration,
      [&transform, from, scale](float t) { transform.SetLocalScale(glm::mix(*from, scale, t)); },
      [&transform, from] { *from = transform.localScale(); });
}

Tween Tween::LocalRotateTo(Transform& transform, Vec3 euler_degrees, float duration) {
  auto from = std::make_shared<Vec3>();
  return Run(
      LifeOf(transform), duration,
      [&transform, from, euler_degrees](float t) {
        transform.SetLocalEulerAngles(glm::mix(*from, euler_degrees, t));
      },
      [&transform, from, euler_degrees] {
        // Turn the short way round on each axis.
        Vec3 start = transform.localEulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
          // The start is shifted by whole turns and the target left alone, so the last value is
          // the angle asked for. From 350 to 10 with a signed difference of 20, the start becomes
          // -10 and the turn covers 20 degrees, not 340.
          start[axis] = euler_degrees[axis] - DeltaAngle(start[axis], euler_degrees[axis]);
        }
        *from = start;
      });
}

Tween Tween::RotateTo(Transform& transform, Quat rotation, float duration) {
  auto from = std::make_shared<Quat>();
  return Run(
      LifeOf(transform), duration,
      [&transform, from, rotation](float t) { transform.SetRotation(Slerp(*from, rotation, t)); },
      [&transform, from] { *from = transform.rotation(); });
}

Tween Tween::ShakePosition(Transform& transform, float duration, float strength, float vibrato) {
  auto origin = std::make_shared<Vec3>();
  auto tween = Run(
      LifeOf(transform), duration,
      [&transform, origin, duration, strength, vibrato](float t) {
        // Vibrato is in cycles per second: 0.5 seconds at 10 make 5 swings on x, and 6.5 on y
        // because of the 1.3 factor, so the path does not simply circle.
        const float phase = t * duration * vibrato * 2 * kPi;
        const float fade = 1 - t;
        Vec3 offset{std::sin(phase) * strength * fade, std::cos(phase * 1.3f) * strength * fade, 0};
        // Puts back the exact origin at the end, so no rounding error stays behind.
        transform.SetLocalPosition(t >= 1 ? *origin : *origin + offset);
      },
      [&transform, origin] { *origin = transform.localPosition(); });
  // The phase and the fade read t as elapsed time, so an eased t would make the shake speed up or
  // slow down.
  return tween.SetEase(Ease::Linear);
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (state_) {
    state_->loops = loops;
    state_->loop_type = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (state_) state_->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
  if (state_) state_->done = std::move(done);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!state_ || state_->killed || state_->finished) return;
  // Set before the completion runs, so a Kill from inside it returns at once.
  state_->killed = true;
  if (complete) {
    if (state_->apply && IsAlive(state_->target)) state_->apply(1);
    Call(state_->done);
  }
}

void Tween::Pause() {
  if (state_) state_->paused = true;
}

void Tween::Play() {
  if (state_) state_->paused = false;
}

bool Tween::active() const { return state_ && !state_->killed && !state_->finished; }

// Time into the current lap, without the delay; each new lap starts it over.
float Tween::elapsed() const { return state_ ? state_->elapsed : 0; }

void TweenRunner::Step() {
  // Tweens added by an update or a completion start at the next step.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
    // The copy also keeps the state alive while its callbacks run.
    auto tween = tweens_[i];  // a completion may add tweens and move the vector
    if (tween->killed || tween->finished || Advance(*tween)) tween->finished = true;
  }
  // Removal waits until the loop is over, so the indices above stay valid.
  std::erase_if(tweens_, [](auto& tween) { return tween->finished || tween->killed; });
}

// Returns true when the tween should leave the list, whether it completed, failed or lost its
// target.
bool TweenRunner::Advance(Tween::State& tween) {
  if (!IsAlive(tween.target)) return true;  // its object is gone: no completion
  // Comes before the delay is counted, so a pause holds the delay as well.
  if (tween.paused) return false;
  float step = tween.unscaled ? clock_.unscaledDelta() : clock_.delta();
  if (tween.waited < tween.delay) {
    tween.waited += step;
    if (tween.waited < tween.delay) return false;
    // Only the time past the delay goes into the animation: with a delay of 0.5, 0.49 waited and a
    // step of 0.02, 0.01 is left.
    step = tween.waited - tween.delay;
  }
  // Runs once, not once per lap, so later laps reuse the start value read here.
  if (!tween.started) {
    tween.started = true;
    Call(tween.start);
  }
  tween.elapsed += step;
  const bool lap_over = tween.elapsed >= tween.duration;
  // A duration of zero jumps straight to the end, which also avoids dividing by it.
  float t = tween.duration > 0 ? std::min(tween.elapsed / tween.duration, 1.f) : 1.f;
  // tween.loop counts the finished laps, so the second, fourth and so on run backwards. Flipping t
  // before the easing makes the way back retrace the same curve.
  if (tween.loop_type == LoopType::Yoyo && tween.loop % 2 == 1) t = 1 - t;
  if (tween.apply) {
    try {
      tween.apply(Evaluate(tween.ease, t));
    } catch (const std::exception& error) {
      Log::Error("a tween failed: {}", error.what());
      // A tween whose update throws is dropped without its completion.
      return true;
    } catch (...) {
      Log::Error("a tween failed");
      return true;
    }
  }
  if (!lap_over) return false;
  ++tween.loop;
  // A negative count repeats without end. With 3, laps one and two come back here and the third
  // falls through to the completion.
  if (tween.loops < 0 || tween.loop < tween.loops) {
    // Carries the overshoot into the next lap to keep the rhythm: 0.52 of a 0.5 second lap leaves
    // 0.02.
    tween.elapsed = tween.duration > 0 ? std::fmod(tween.elapsed, tween.duration) : 0;
    return false;
  }
  // Set before the completion, so active() is already false inside it and Kill does nothing.
  tween.finished = true;
  Call(tween.done);
  return true;
}

}  // namespace geo
