/*
 * Keeps the started routines in order and resumes each when the wait stored in its promise is
 * over. Start runs a routine up to its first wait; after that Step and StepEndOfFrame go through
 * the entries. Resumed code may itself start or stop routines, so entries are looked up by id, and
 * a routine on the running_ stack is stopped only once it has suspended. Resume also arms the new
 * wait, which fixes the moment it counts from.
 */
#include "platform/motion/routine_runner.h"

#include <algorithm>

#include "platform/motion/clock.h"

namespace geo {

RoutineId RoutineRunner::Start(Routine routine, LifeHandle owner, const void* owner_key) {
  // Ids begin at 1, so 0 says that nothing was started.
  if (routine.done()) return 0;
  const RoutineId id = next_id_++;
  // The handle is kept by value because the resumed code may start other routines and reallocate
  // entries_.
  Routine::Handle handle = routine.handle();
  entries_.push_back({id, std::move(routine), std::move(owner), owner_key});
  running_.push_back(id);
  Resume(handle);
  running_.pop_back();
  if (handle.done() || std::erase(stop_later_, id)) {
    Stop(id);
    return id;
  }
  return id;
}

bool RoutineRunner::IsOnStack(RoutineId id) const {
  // Searches the whole stack, not just its top: when routine 4 starts 5 and 5 stops 4, both are in
  // the middle of running.
  return std::find(running_.begin(), running_.end(), id) != running_.end();
}

void RoutineRunner::Stop(RoutineId id) {
  if (IsOnStack(id)) {
    stop_later_.push_back(id);
    return;
  }
  auto at = std::find_if(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id; });
  if (at == entries_.end()) return;
  // Destroying the frame may run destructors that stop other routines: take it out first.
  Routine ended = std::move(at->routine);
  entries_.erase(at);
}

void RoutineRunner::StopAllOf(const void* owner_key) {
  // Collects the ids first, since Stop erases from entries_.
  std::vector<RoutineId> ids;
  for (auto& entry : entries_) {
    if (entry.owner_key == owner_key) ids.push_back(entry.id);
  }
  for (RoutineId id : ids) Stop(id);
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id; });
}

void RoutineRunner::Step() { StepAll(false); }
void RoutineRunner::StepEndOfFrame() { StepAll(true); }

void RoutineRunner::StepAll(bool end_of_frame) {
  // A snapshot: routines started during this pass wait for a later one, and those stopped during
  // it are skipped below.
  std::vector<RoutineId> ids;
  for (auto& entry : entries_) ids.push_back(entry.id);
  for (RoutineId id : ids) {
    auto at = std::find_if(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id; });
    if (at == entries_.end()) continue;
    bool ended = !IsAlive(at->owner);
    if (!ended) {
      running_.push_back(id);
      ended = Advance(at->routine.handle(), end_of_frame);
      running_.pop_back();
    }
    if (ended || std::erase(stop_later_, id)) Stop(id);
  }
}

bool RoutineRunner::Advance(Routine::Handle routine, bool end_of_frame) {
  if (routine.done()) return true;
  RoutineWait& wait = routine.promise().wait;
  // Goes down to the innermost child, whose wait alone decides whether the chain moves on.
  if (wait.kind == RoutineWait::Kind::Child) {
    auto child = Routine::Handle::from_address(wait.child.address());
    if (!Advance(child, end_of_frame)) return false;
    wait = {};  // the child ended: the parent goes on in this same step
  } else if (!Ready(wait, end_of_frame)) {
    return false;
  }
  Resume(routine);
  return routine.done();
}

bool RoutineRunner::Ready(RoutineWait& wait, bool end_of_frame) {
  using Kind = RoutineWait::Kind;
  // Waits for the end of the frame pass only in that step, and the other kinds only in the
  // ordinary one.
  if ((wait.kind == Kind::EndOfFrame) != end_of_frame) return false;
  switch (wait.kind) {
    case Kind::NextFrame:
      return clock_.frame() > wait.armed_frame;  // never in the frame that began the wait
    case Kind::EndOfFrame:
      return true;
    case Kind::Frames:
      // A wait of 3 frames begun in frame 10 ends in frame 13.
      return clock_.frame() - wait.armed_frame >= wait.frames;
    case Kind::Seconds:
      return clock_.time() >= wait.seconds;
    case Kind::RealSeconds:
      return clock_.unscaledTime() >= wait.seconds;
    case Kind::Until:
      return !wait.ready || wait.ready();
    case Kind::Child:
      return false;
  }
  return true;
}

void RoutineRunner::Arm(RoutineWait& wait) {
  if (wait.armed) return;
  wait.armed = true;
  wait.armed_frame = clock_.frame();
  // Turns the span into an end time: 2 seconds begun at time 10 become 12. The armed flag keeps
  // the clock from being added twice.
  if (wait.kind == RoutineWait::Kind::Seconds) wait.seconds += clock_.time();
  if (wait.kind == RoutineWait::Kind::RealSeconds) wait.seconds += clock_.unscaledTime();
}

void RoutineRunner::Resume(Routine::Handle routine) {
  routine.resume();
  // Arm the new wait, and those of any children it started, against the present moment.
  for (Routine::Handle at = routine; at && !at.done();) {
    RoutineWait& wait = at.promise().wait;
    Arm(wait);
    if (wait.kind != RoutineWait::Kind::Child) break;
    at = Routine::Handle::from_address(wait.child.address());
  }
}

}  // namespace geo
