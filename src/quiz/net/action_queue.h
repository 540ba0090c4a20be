#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/net/sockets.h"

namespace geo::QA {

// The hand-over from the network threads: they add actions, the main thread runs them in its
// frame, oldest first. Shared, so that a late completion finds it even after its owner is gone.
class ActionQueue {
 public:
  void Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
  }
  // Runs every action queued, including those that the actions queue meanwhile.
  void RunAll() {
    for (;;) {
      std::function<void()> action;
      {
        std::lock_guard lock(mutex_);
        if (actions_.empty()) return;
        action = std::move(actions_.front());
        actions_.pop_front();
      }
      action();
    }
  }
  static NetPost Poster(const std::shared_ptr<ActionQueue>& queue) {
    return [queue](std::function<void()> action) { queue->Enqueue(std::move(action)); };
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

// The text for a log line: the value of every "token" field replaced, since the quiz logs what
// it sends and receives.
std::string WithoutTokens(std::string_view text);

}  // namespace geo::QA
