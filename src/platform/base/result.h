/*
 * Carries either a value or the message of a failure out of a call, and callers test it as a bool
 * before they read the value. Both constructors convert implicitly, so a function can return a
 * plain value or a Failure.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace geo {

struct Failure {
  std::string message;
};

// A value, or the reason why there is none. Bad outside data comes back this way.
template <class T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : error_(std::move(failure.message)) {}

  explicit operator bool() const { return value_.has_value(); }
  // Reading the value of a failed result throws std::bad_optional_access, since value() checks.
  T& operator*() & { return value_.value(); }
  T&& operator*() && { return std::move(value_).value(); }
  const T& operator*() const& { return value_.value(); }
  T* operator->() { return &value_.value(); }
  const T* operator->() const { return &value_.value(); }
  const std::string& error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  // Success is the default, so return {} reports it.
  Result() = default;
  Result(Failure failure) : ok_(false), error_(std::move(failure.message)) {}

  explicit operator bool() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = true;
  std::string error_;
};

}  // namespace geo
