#include "platform/motion/routine.h"

#include <exception>

#include "platform/base/log.h"

namespace geo {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error("a routine failed: {}", error.what());
  } catch (...) {
    Log::Error("a routine failed");
  }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  child.handle().resume();  // a child runs at once up to its first wait, like any routine
  if (child.done()) return false;
  parent.promise().wait = {.kind = RoutineWait::Kind::Child, .child = child.handle()};
  return true;
}

}  // namespace geo
