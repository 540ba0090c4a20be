#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

// Bases that give a plain class exactly one instance, made on first use and kept for the life of
// the process. T is the deriving class itself. The component bases, which live on scene objects,
// belong to the scene engine.
namespace geo {

// Made with T's public parameterless constructor. Safe from any thread: the slot is tested again
// under the lock, and a constructor that throws leaves the slot empty and the lock released.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    T* made = instance.load(std::memory_order_acquire);
    if (made == nullptr) {
      std::lock_guard lock(mutex);
      made = instance.load(std::memory_order_relaxed);
      if (made == nullptr) {
        static_assert(std::is_default_constructible_v<T>,
                      "Singleton<T> needs a public parameterless constructor");
        made = new T();  // kept for the life of the process
        instance.store(made, std::memory_order_release);
      }
    }
    return *made;
  }

 protected:
  Singleton() = default;

 private:
  static inline std::atomic<T*> instance = nullptr;
  static inline std::mutex mutex;
};

namespace Framework {

// Made with T's private parameterless constructor, which T opens to this base alone:
//   class Catalogue : public Framework::Singleton<Catalogue> {
//     friend class Framework::Singleton<Catalogue>;
//     Catalogue() = default;
//   };
// Both halves are checked when Instance is compiled: a class that others could also make, or that
// this base cannot make, does not compile, and the message begins "Non-Public Constructor() not
// found in". No case is left for run time. Main thread only: it takes no lock.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static_assert(!std::is_default_constructible_v<T>,
                  "Non-Public Constructor() not found in T: its parameterless constructor is "
                  "public");
    static_assert(
        requires { new T(); },
        "Non-Public Constructor() not found in T: declare a private T() and befriend "
        "Framework::Singleton<T>");
    if (mInstance == nullptr) mInstance.reset(new T());
    return *mInstance;
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> mInstance;
};

}  // namespace Framework
}  // namespace geo
