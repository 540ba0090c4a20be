/*
 * Delivers events to callbacks found by the event's type. Register adds to the list of that type
 * and returns a handle; Send looks the list up and calls through it; the handle's first UnRegister
 * leads back to the bus, which must still exist then.
 */
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "foundation/framework/action.h"

namespace geo::Framework {

// Named ahead because the handle stores a pointer to the bus; UnRegister, which needs the full
// class, is defined at the end.
class TypeEventSystem;

template <class T>
class TypeEventSystemUnRegister : public IUnRegister {
 public:
  TypeEventSystemUnRegister(geo::Framework::TypeEventSystem* bus, Action<T> on_event)
      : TypeEventSystem(bus), OnEvent(std::move(on_event)) {}
  void UnRegister() override;

  geo::Framework::TypeEventSystem* TypeEventSystem;
  Action<T> OnEvent;
};

// Events keyed by their type. A send runs the callbacks of its type in the order they were
// registered, over the list as it was when the send began.
class TypeEventSystem {
 public:
  // Common base that lets one map own lists for different event types; the virtual destructor
  // frees the right one.
  class IRegistrations {
   public:
    virtual ~IRegistrations() = default;
  };
  template <class T>
  class Registrations : public IRegistrations {
   public:
    std::vector<Action<T>> OnEvent;
  };

  template <class T>
  void Send() {
    Send<T>(T{});
  }
  template <class T>
  void Send(const T& e) {
    auto* registrations = Find<T>();
    if (!registrations) return;
    const auto snapshot = registrations->OnEvent;
    for (const auto& callback : snapshot) callback(e);
  }
  template <class T>
  UnRegisterHandle Register(Action<T> on_event) {
    // The key is T itself, so a listener for a base type does not get events sent as a derived
    // type.
    auto& slot = mEventRegistrations[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<Registrations<T>>();
    static_cast<Registrations<T>&>(*slot).OnEvent.push_back(on_event);
    return std::make_shared<TypeEventSystemUnRegister<T>>(this, std::move(on_event));
  }
  template <class T>
  void UnRegister(const Action<T>& on_event) {
    if (auto* registrations = Find<T>()) RemoveLast(registrations->OnEvent, on_event);
  }

 private:
  template <class T>
  Registrations<T>* Find() {
    auto found = mEventRegistrations.find(std::type_index(typeid(T)));
    if (found == mEventRegistrations.end()) return nullptr;
    // The cast holds because Register puts nothing but a list for T under the key of T.
    return static_cast<Registrations<T>*>(found->second.get());
  }

  std::map<std::type_index, std::unique_ptr<IRegistrations>> mEventRegistrations;
};

template <class T>
void TypeEventSystemUnRegister<T>::UnRegister() {
  if (TypeEventSystem) TypeEventSystem->UnRegister<T>(OnEvent);
  TypeEventSystem = nullptr;
  OnEvent = {};
}

}  // namespace geo::Framework
