/*
 * Passes a component's requests on to its object and to the world, which runs the routines and
 * timed calls. These calls reach the world through the object, so they need a component that is
 * already attached to one.
 */
#include "platform/scene/component.h"

#include <typeinfo>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

Component::~Component() {
  // A component that was not attached has nothing to unregister. Its life token still reads alive
  // here, since the Tracked destructor runs afterwards.
  if (object_) object_->world().Unregister(*this);
}

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const std::string& Component::name() const { return object_->name; }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  world().MarkChanged();
  // Before the object is awake only the flag is stored, and no refresh is made.
  if (!object_->awake_) return;
  World::Busy busy(world());
  object_->Refresh(*this, object_->activeInHierarchy() && !object_->destroying_);
}

RoutineId Component::StartRoutine(Routine routine) {
  // A refused routine gets the id 0.
  if (destroying_ || !object_->activeInHierarchy()) {
    Log::Warning("\"{}\" is inactive and can't start a routine", name());
    return 0;
  }
  return world().routines().Start(std::move(routine), life(), this);
}

void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }
void Component::StopAllRoutines() { world().routines().StopAllOf(this); }

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  world().AddTimedCall(*this, std::move(name), delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float interval,
                                std::function<void()> call) {
  // Invoke passes an interval of 0, so a repeating call with 0 or less gets a tiny positive one
  // instead.
  world().AddTimedCall(*this, std::move(name), delay, interval > 0 ? interval : 1e-6f,
                       std::move(call));
}

void Component::CancelInvoke(std::string_view name) { world().CancelTimedCalls(*this, name); }

bool Component::IsInvoking(std::string_view name) const {
  return object_->world().HasTimedCall(*this, name);
}

}  // namespace geo
