#pragma once

#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/handle.h"

namespace geo {

class Clock;

// Drives the routines of one world. Each belongs to an owner and dies with it.
class RoutineRunner {
 public:
  explicit RoutineRunner(const Clock& clock) : clock_(clock) {}

  RoutineId Start(Routine routine, LifeHandle owner, const void* owner_key);
  void Stop(RoutineId id);
  void StopAllOf(const void* owner_key);
  bool IsRunning(RoutineId id) const;
  int count() const { return static_cast<int>(entries_.size()); }

  // The frame's routine step; the end-of-frame step resumes only those waiting for it.
  void Step();
  void StepEndOfFrame();

 private:
  struct Entry {
    RoutineId id;
    Routine routine;
    LifeHandle owner;
    const void* owner_key;
  };

  // Resumes the routine when its wait is over; true when it has ended.
  bool Advance(Routine::Handle routine, bool end_of_frame);
  bool Ready(RoutineWait& wait, bool end_of_frame);
  void Arm(RoutineWait& wait);
  void Resume(Routine::Handle routine);

  void StepAll(bool end_of_frame);
  bool IsOnStack(RoutineId id) const;

  const Clock& clock_;
  std::vector<Entry> entries_;
  // The routines whose code is running now, innermost last: they are stopped once they
  // suspend, since a coroutine frame can't be destroyed while it runs.
  std::vector<RoutineId> running_;
  std::vector<RoutineId> stop_later_;
  RoutineId next_id_ = 1;
};

}  // namespace geo
