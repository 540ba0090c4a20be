#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// The process's log, written to standard error. Any thread may use it.
namespace geo::Log {

enum class Level { Info, Warning, Error };
using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
void SetEnabled(bool enabled);

// Hears every message for as long as it lives, on the thread that wrote the message.
// A listener must not write to the log.
class Subscription {
 public:
  explicit Subscription(Listener listener);
  ~Subscription();
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

 private:
  Listener listener_;
};

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace geo::Log
