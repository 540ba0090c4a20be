#pragma once

#include <exception>
#include <string_view>

#include "platform/base/log.h"

namespace geo {

// Runs the work and logs what it throws, of any type: an exception in a hook or a callback
// ends that call only. False when it threw.
template <class Work>
bool Guarded(std::string_view what, const Work& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{} failed: {}", what, error.what());
  } catch (...) {
    Log::Error("{} failed", what);
  }
  return false;
}

}  // namespace geo
