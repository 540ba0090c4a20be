#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "support/http_test_server.h"
#include "support/scratch_folders.h"

namespace geo::testing {

// A world with one empty scene, the frame-driven HTTP, scratch folders and a loopback server
// whose routes count their requests.
class LoaderWorld : public ::testing::Test {
 protected:
  LoaderWorld() {
    world.SetScreenSize({1920, 1080});
    world.Service<HttpPump>();
    world.RegisterScene("Empty", [](Scene&) {});
    world.LoadScene("Empty");
    Frame();
  }

  void Frame() { world.Step(1 / 60.f); }
  // Steps frames until `done`, for at most 10 real seconds; false when it never came.
  bool StepUntil(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Frames enough for any fetch under way to end.
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // The requests a path has had.
  int Requests(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return requests_[path];
  }
  void Count(const std::string& path) {
    const std::lock_guard lock(mutex_);
    ++requests_[path];
  }

  ScratchFolders scratch;
  HttpTestServer server;
  World world;

 private:
  std::mutex mutex_;
  std::map<std::string, int> requests_;
};

}  // namespace geo::testing
