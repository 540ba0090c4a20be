#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/handle.h"

namespace geo {

class Object;
class Transform;
class World;

// Logic on a scene object. The hooks run on the main thread:
// OnCreate when the object is first active (after its builder wired the fields), then OnShown;
// OnBegin before the first OnFrame; OnHidden when the component or its object is switched off;
// OnDestroyed when it goes. An exception in a hook is logged and ends that call only.
class Component : public Tracked {
 public:
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, created and on an object that is active in its hierarchy.
  bool isShown() const { return shown_; }

  template <class T>
  T* Get() const;

  // Routines belong to the component: they end when it is hidden or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Timed calls run on scaled time while the component lives; a name lets them be cancelled.
  void Invoke(std::string name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
  void CancelInvoke(std::string_view name = {});  // empty: all of them
  bool IsInvoking(std::string_view name = {}) const;

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnBegin() {}
  virtual void OnFixedFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDestroyed() {}

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool shown_ = false;
  bool begun_ = false;
  bool destroying_ = false;
  bool torn_down_ = false;  // its last hooks have run
  int slot_ = -1;           // place in the world's list
};

}  // namespace geo
