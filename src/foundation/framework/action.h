#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace geo::Framework {

// A callback with an identity: copies of one Action compare equal, so the same callback can be
// registered, found and removed again (plain std::function cannot be compared).
template <class T>
class Action {
 public:
  Action() = default;
  template <class F>
    requires std::is_invocable_v<F&, const T&>
  Action(F call)  // NOLINT(google-explicit-constructor): lambdas convert as callbacks
      : call_(std::make_shared<std::function<void(const T&)>>(std::move(call))) {}

  void operator()(const T& value) const {
    if (call_) (*call_)(value);
  }
  explicit operator bool() const { return call_ != nullptr; }
  bool operator==(const Action& other) const { return call_ == other.call_; }

 private:
  std::shared_ptr<std::function<void(const T&)>> call_;
};

// Removes one registration; a second call does nothing.
class IUnRegister {
 public:
  virtual ~IUnRegister() = default;
  virtual void UnRegister() = 0;
};

using UnRegisterHandle = std::shared_ptr<IUnRegister>;

// Removes the last occurrence of the callback, as a registration list does.
template <class T>
bool RemoveLast(std::vector<Action<T>>& list, const Action<T>& callback) {
  for (auto at = list.rbegin(); at != list.rend(); ++at) {
    if (*at == callback) {
      list.erase(std::next(at).base());
      return true;
    }
  }
  return false;
}

}  // namespace geo::Framework
