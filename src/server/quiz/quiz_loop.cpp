/*
 * Runs posted tasks and timers one at a time on a single thread, so code that stays on it needs no
 * locks. Start launches the thread, Post and After queue work for it, and Stop ends and joins it.
 * A timer's state is shared by its QuizTimer handle and the waiting handler, and Cancel silences
 * the call through it.
 */
#include "server/quiz/quiz_loop.h"

#include <asio.hpp>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/base/log.h"

namespace geo {

struct QuizTimer::State {
  explicit State(asio::io_context& io) : timer(io) {}
  asio::steady_timer timer;
  bool cancelled = false;  // set on the loop's thread, so a call already queued stays silent
};

void QuizTimer::Cancel() {
  if (!state_) return;
  state_->cancelled = true;
  state_->timer.cancel();
  state_.reset();
}

struct QuizLoop::Impl {
  asio::io_context io{1};
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::thread thread;
};

QuizLoop::QuizLoop() : impl_(std::make_unique<Impl>()) {}
QuizLoop::~QuizLoop() { Stop(); }

void QuizLoop::Start() {
  // Without this guard run would return, and the thread end, as soon as there was nothing to do.
  impl_->work.emplace(impl_->io.get_executor());
  impl_->thread = std::thread([io = &impl_->io] {
    for (;;) {
      try {
        // Returns normally only on a stop or when no work is left; after an exception the loop
        // calls it again.
        io->run();
        return;
      } catch (const std::exception& error) {  // one handler's fault ends that handler only
        Log::Error("quiz: {}", error.what());
      }
    }
  });
}

void QuizLoop::Stop() {
  if (!impl_->thread.joinable()) return;
  impl_->work.reset();
  // Makes run return without waiting for pending timers, whose tasks then don't run.
  impl_->io.stop();
  impl_->thread.join();
}

void QuizLoop::Post(std::function<void()> task) { asio::post(impl_->io, std::move(task)); }

QuizTimer QuizLoop::After(double seconds, std::function<void()> task) {
  auto state = std::make_shared<QuizTimer::State>(impl_->io);
  // A negative delay counts as 0; 1.5 seconds becomes 1,500,000 microseconds.
  state->timer.expires_after(
      std::chrono::microseconds(static_cast<std::int64_t>(std::max(0.0, seconds) * 1e6)));
  // The handler holds the state too, which keeps the timer alive until it has fired or been
  // cancelled.
  state->timer.async_wait([state, task = std::move(task)](const asio::error_code& error) {
    if (!error && !state->cancelled) task();
  });
  return QuizTimer(state);
}

void* QuizLoop::engine() { return &impl_->io; }

}  // namespace geo
