/*
 * Holds a value with a list of change listeners and hands out handles that end a registration. A
 * handle keeps a plain pointer to its property, so the property must still exist when UnRegister
 * first runs.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/framework/action.h"

namespace geo::Framework {

template <class T>
class BindableProperty;

template <class T>
class BindablePropertyUnRegister : public IUnRegister {
 public:
  BindablePropertyUnRegister(BindableProperty<T>* property, Action<T> on_value_changed)
      : BindableProperty(property), OnValueChanged(std::move(on_value_changed)) {}
  void UnRegister() override {
    if (BindableProperty) BindableProperty->UnRegisterOnValueChanged(OnValueChanged);
    BindableProperty = nullptr;
    OnValueChanged = {};
  }

  // The member hides the class of the same name, hence the qualified type.
  geo::Framework::BindableProperty<T>* BindableProperty;
  Action<T> OnValueChanged;
};

// A value that calls its listeners when it changes. Writing the value it already has calls
// nobody; listeners added or removed by a listener count from the next change.
template <class T>
class BindableProperty {
 public:
  BindableProperty() = default;
  explicit BindableProperty(T value) : mValue(std::move(value)) {}
  // Handles store the property's address, so they would not reach a copy.
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;

  const T& Value() const { return mValue; }
  void SetValue(const T& value) {
    if (value == mValue) return;
    mValue = value;
    // The copy keeps the loop valid when a listener changes the list. Callbacks get mValue itself:
    // if the first of two listeners writes 2 during a change to 1, the second is called with 2
    // twice.
    const auto snapshot = mOnValueChanged;
    for (const auto& callback : snapshot) callback(mValue);
  }

  UnRegisterHandle RegisterOnValueChanged(Action<T> on_value_changed) {
    mOnValueChanged.push_back(on_value_changed);
    return std::make_shared<BindablePropertyUnRegister<T>>(this, std::move(on_value_changed));
  }
  void UnRegisterOnValueChanged(const Action<T>& on_value_changed) {
    RemoveLast(mOnValueChanged, on_value_changed);
  }

 private:
  T mValue{};
  std::vector<Action<T>> mOnValueChanged;
};

}  // namespace geo::Framework
