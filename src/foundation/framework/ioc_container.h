#pragma once

#include <any>
#include <map>
#include <memory>
#include <typeindex>

namespace geo::Framework {

// Objects keyed by the type they were registered under, which may be an interface of theirs.
class IOCContainer {
 public:
  template <class T>
  void Register(std::shared_ptr<T> instance) {
    mInstances[std::type_index(typeid(T))] = std::move(instance);
  }
  // None when nothing is stored under T.
  template <class T>
  T* Get() const {
    auto found = mInstances.find(std::type_index(typeid(T)));
    if (found == mInstances.end()) return nullptr;
    auto* held = std::any_cast<std::shared_ptr<T>>(&found->second);
    return held ? held->get() : nullptr;
  }

 private:
  std::map<std::type_index, std::any> mInstances;
};

}  // namespace geo::Framework
