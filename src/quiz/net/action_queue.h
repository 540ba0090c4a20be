#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/net/sockets.h"

namespace geo::QA {

// The hand-over from the network threads: they add actions, the main thread runs them in its
// frame, oldest first.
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
  // Holds the queue weakly: the actions may hold the very connection that posts them, and once
  // the queue's owner is gone they are dropped rather than kept in a cycle.
  static NetPost Poster(const std::shared_ptr<ActionQueue>& queue) {
    return [weak = std::weak_ptr<ActionQueue>(queue)](std::function<void()> action) {
      if (auto queue = weak.lock()) queue->Enqueue(std::move(action));
    };
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

// The text for a log line: the value of every "token" field replaced, since the quiz logs what
// it sends and receives.
std::string WithoutTokens(std::string_view text);

}  // namespace geo::QA
