/*
 * Writes each message to standard error and then hands it to the subscribed listeners, all under
 * one mutex, so lines and calls from different threads do not mix. As the mutex is not recursive,
 * a listener that logs would block itself.
 */
#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace geo::Log {
namespace {

struct Sinks {
  std::mutex mutex;
  std::vector<const Listener*> listeners;
};

// Never destroyed: worker threads and static destructors may log while the process ends.
Sinks& TheSinks() {
  static auto* sinks = new Sinks;
  return *sinks;
}

std::atomic<bool> is_enabled = true;

}  // namespace

void Write(Level level, std::string_view message) {
  if (!is_enabled) return;
  // Indexed by Level's value, so the order must match the enum.
  static constexpr const char* kLabels[] = {"info", "warning", "error"};
  std::lock_guard lock(TheSinks().mutex);
  std::fprintf(stderr, "[%s] %.*s\n", kLabels[static_cast<int>(level)],
               static_cast<int>(message.size()), message.data());
  for (const Listener* listener : TheSinks().listeners) (*listener)(level, message);
}

void SetEnabled(bool enabled) { is_enabled = enabled; }

Subscription::Subscription(Listener listener) : listener_(std::move(listener)) {
  std::lock_guard lock(TheSinks().mutex);
  TheSinks().listeners.push_back(&listener_);
}

// Waits for a Write in progress, so listener_ is not destroyed while being called.
Subscription::~Subscription() {
  std::lock_guard lock(TheSinks().mutex);
  std::erase(TheSinks().listeners, &listener_);
}

}  // namespace geo::Log
