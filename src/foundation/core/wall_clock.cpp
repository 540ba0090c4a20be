/*
 * Reads the wall clock through one replaceable source, a function-local static that is built at
 * its first use, even during static initialisation.
 */
#include "foundation/core/wall_clock.h"

namespace geo {
namespace {

WallClockSource& Source() {
  static WallClockSource source;
  return source;
}

}  // namespace

void SetWallClock(WallClockSource source) { Source() = std::move(source); }

WallTime WallNow() {
  if (Source()) return Source()();
  return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
}

}  // namespace geo
