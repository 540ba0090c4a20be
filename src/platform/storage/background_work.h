#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/base/result.h"
#include "platform/motion/routine.h"

namespace geo {

// Hands a job to the one worker thread, which runs jobs in the order posted. Jobs must not
// touch scene objects: they work on data and leave the result for the main thread.
void PostToWorker(std::function<void()> job);

// The result of work on the worker thread, which the main thread collects without waiting:
// poll done() each frame, or in a routine `co_await pending.Wait();`.
template <class T>
class Pending {
 public:
  Pending() = default;

  bool valid() const { return static_cast<bool>(state_); }
  bool done() const { return state_ && state_->done.load(std::memory_order_acquire); }
  // After done(), the result; it may be moved out once.
  Result<T>& result() const { return *state_->result; }
  WaitAwaiter Wait() const {
    return WaitUntil([state = state_] { return !state || state->done.load(); });
  }

 private:
  struct State {
    std::atomic<bool> done{false};
    std::optional<Result<T>> result;
  };
  template <class U>
  friend Pending<U> RunInBackground(std::function<Result<U>()> work);

  std::shared_ptr<State> state_;
};

// Runs the work on the worker thread. An exception it throws becomes the failure.
template <class T>
Pending<T> RunInBackground(std::function<Result<T>()> work) {
  Pending<T> pending;
  pending.state_ = std::make_shared<typename Pending<T>::State>();
  PostToWorker([state = pending.state_, work = std::move(work)] {
    try {
      state->result.emplace(work());
    } catch (const std::exception& error) {
      state->result.emplace(Failure{error.what()});
    } catch (...) {
      state->result.emplace(Failure{"the background work failed"});
    }
    state->done.store(true, std::memory_order_release);
  });
  return pending;
}

}  // namespace geo
