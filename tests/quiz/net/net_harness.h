#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/net/sockets.h"
#include "platform/scene/world.h"

namespace geo::QA::testing {

// A world stepped by the test, and the events of the test's own sockets, run between its frames.
class NetHarness {
 public:
  NetHarness() {
    world = std::make_unique<World>();
    world->SetScreenSize({1280, 720});
  }
  NetPost Poster() {
    return [weak = std::weak_ptr<Events>(events_)](std::function<void()> work) {
      auto events = weak.lock();
      if (!events) return;  // the test is over
      std::lock_guard lock(events->mutex);
      events->work.push_back(std::move(work));
    };
  }
  void RunEvents() {
    for (;;) {
      std::function<void()> work;
      {
        std::lock_guard lock(events_->mutex);
        if (events_->work.empty()) return;
        work = std::move(events_->work.front());
        events_->work.pop_front();
      }
      work();
    }
  }
  // Frames of `step` seconds, the test's events between them, until `done` holds; false after
  // 10 s of real time. By default the frames take no time, so that however slow the machine,
  // no heart-beat or timed call slips in while the test waits for the network.
  template <class Done>
  bool StepUntil(Done done, float step = 0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      RunEvents();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      world->Step(step);
      std::this_thread::yield();
    }
  }
  // Simulated seconds, in frames of 0.1 s.
  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5f); ++frame) {
      world->Step(0.1f);
      RunEvents();
    }
  }

  std::unique_ptr<World> world;

 private:
  struct Events {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
  };
  std::shared_ptr<Events> events_ = std::make_shared<Events>();
};

// Every log line written while it lives.
struct LogLines {
  std::vector<std::string> lines;
  std::mutex mutex;
  Log::Subscription subscription{[this](Log::Level, std::string_view line) {
    std::lock_guard lock(mutex);
    lines.emplace_back(line);
  }};
  bool Has(std::string_view part) {
    std::lock_guard lock(mutex);
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace geo::QA::testing
