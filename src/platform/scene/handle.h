#pragma once

#include <memory>
#include <type_traits>

namespace geo {

// Shared by an object and every handle to it; it reads dead once the object is gone.
struct LifeToken {
  bool alive = true;
};

// Base of everything that handles may point at: scene objects and components.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->alive = false; }

  const std::shared_ptr<LifeToken>& life() const { return life_; }

 private:
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

// A reference that reads empty once its target is gone. Fields, static instances and the
// captures of callbacks that run later hold these, never plain pointers.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Handle(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

// The handle of a thing whose type is only known to be tracked: for tween targets and the like.
using LifeHandle = std::shared_ptr<LifeToken>;
inline bool IsAlive(const LifeHandle& life) { return !life || life->alive; }

}  // namespace geo
