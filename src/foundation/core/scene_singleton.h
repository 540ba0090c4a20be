#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

// The class's name without its namespaces, "GuideManager" for geo::GuideManager.
template <class T>
std::string ShortTypeName() {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && full ? full.get() : typeid(T).name();
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Fills the slot with the component unless another live one holds it; then the component's
// object is destroyed and the answer is false.
template <class T>
bool ClaimSlot(Handle<T>& slot, T& component) {
  if (slot && slot.get() != &component) {
    component.world().Destroy(component.object());
    return false;
  }
  slot = &component;
  return true;
}

// A component of which one scene holds one: the first live one keeps the slot, a later one
// destroys its own object. The slot reads empty once its object is gone, so the next scene's
// component takes over. T is the deriving class.
template <class T>
class SingletonMono : public Component {
 public:
  // The component in the slot, or else the first active one in the loaded scenes; none when the
  // scene has none. It never makes one.
  static T* Instance() {
    if (!instance) instance = World::Current().FindFirst<T>();
    return instance.get();
  }

 protected:
  // Subclasses that override OnCreate begin with `if (!ClaimInstance()) return;`.
  void OnCreate() override { ClaimInstance(); }

  // False when another live component holds the slot: this one's object is then destroyed.
  bool ClaimInstance() { return ClaimSlot(instance, static_cast<T&>(*this)); }

  static inline Handle<T> instance;
};

// A component that is made on first use and then survives every scene change. A copy placed in
// a scene that loads a second time removes itself; the first keeps its state.
template <class T>
class PersistentSingleton : public Component {
 public:
  static T& Instance() {
    if (!instance) instance = World::Current().FindFirst<T>();
    if (!instance) {
      Object& made = World::Current().activeScene().Create(ShortTypeName<T>());
      made.Add<T>();
      made.Awaken();  // its creation hook fills the slot
    }
    return *instance;
  }
  static bool Exists() { return static_cast<bool>(instance); }

 protected:
  void OnCreate() override { ClaimInstance(); }

  bool ClaimInstance() {
    world().KeepAcrossScenes(object());
    return ClaimSlot(instance, static_cast<T&>(*this));
  }

  static inline Handle<T> instance;
};

}  // namespace geo
