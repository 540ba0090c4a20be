#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace geo {

// Ends a subscription when reset or destroyed.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, {});
    }
    return *this;
  }
  ~Connection() { Disconnect(); }
  void Disconnect() {
    if (auto disconnect = std::exchange(disconnect_, {})) disconnect();
  }
  // Keeps the subscription for as long as the signal lives.
  void Release() { disconnect_ = {}; }

 private:
  std::function<void()> disconnect_;
};

// A multicast event. Listeners run in the order they were added, over the list as it was when
// the emit began; an exception in one is logged and the others still run.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // The returned connection removes the listener; drop it with Release() to keep it for good.
  [[nodiscard]] Connection Connect(Listener listener) {
    auto entry = std::make_shared<Listener>(std::move(listener));
    entries_->push_back(entry);
    std::weak_ptr<std::vector<std::shared_ptr<Entry>>> list = entries_;
    return Connection([list, entry] {
      if (auto entries = list.lock()) std::erase(*entries, entry);
    });
  }
  void Add(Listener listener) { Connect(std::move(listener)).Release(); }
  void Clear() { entries_->clear(); }
  bool empty() const { return entries_->empty(); }
  int size() const { return static_cast<int>(entries_->size()); }

  void Emit(Args... args) const {
    auto snapshot = *entries_;
    for (auto& entry : snapshot) {
      try {
        (*entry)(args...);
      } catch (const std::exception& error) {
        Log::Error("a listener failed: {}", error.what());
      } catch (...) {
        Log::Error("a listener failed");
      }
    }
  }
  void operator()(Args... args) const { Emit(args...); }

 private:
  using Entry = Listener;
  std::shared_ptr<std::vector<std::shared_ptr<Entry>>> entries_ =
      std::make_shared<std::vector<std::shared_ptr<Entry>>>();
};

}  // namespace geo
