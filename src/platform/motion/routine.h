#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace geo {

using RoutineId = std::uint64_t;

// What a suspended routine waits for before it goes on.
struct RoutineWait {
  enum class Kind { NextFrame, Frames, Seconds, RealSeconds, Until, EndOfFrame, Child };
  Kind kind = Kind::NextFrame;
  int frames = 0;
  double seconds = 0;  // a span until the runner arms it, then the moment it ends
  bool armed = false;
  std::int64_t armed_frame = 0;  // the frame in which it began waiting
  std::function<bool()> ready;
  std::coroutine_handle<> child;
};

// A resumable routine: a C++20 coroutine that waits with co_await and is run by the frame loop.
// It starts when handed to Component::StartRoutine, and runs at once up to its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // co_await on another routine runs it as a child: the caller goes on when it ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return child.done(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

// The waits. Seconds are scaled time unless said otherwise.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) { routine.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {{.kind = RoutineWait::Kind::NextFrame}}; }
inline WaitAwaiter WaitFrames(int frames) {
  return {{.kind = RoutineWait::Kind::Frames, .frames = frames}};
}
inline WaitAwaiter WaitSeconds(double seconds) {
  return {{.kind = RoutineWait::Kind::Seconds, .seconds = seconds}};
}
inline WaitAwaiter WaitRealSeconds(double seconds) {
  return {{.kind = RoutineWait::Kind::RealSeconds, .seconds = seconds}};
}
inline WaitAwaiter WaitUntil(std::function<bool()> ready) {
  return {{.kind = RoutineWait::Kind::Until, .ready = std::move(ready)}};
}
inline WaitAwaiter WaitWhile(std::function<bool()> busy) {
  return WaitUntil([busy = std::move(busy)] { return !busy(); });
}
inline WaitAwaiter WaitEndOfFrame() { return {{.kind = RoutineWait::Kind::EndOfFrame}}; }

}  // namespace geo
