#pragma once

#include <chrono>
#include <functional>

namespace geo {

// Real time, nanoseconds since 1970-01-01 00:00:00 UTC.
using WallTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;
using WallClockSource = std::function<WallTime()>;

// Replaces where the wall clock is read, so that a test can set the time; an empty source puts
// the system clock back. Main thread.
void SetWallClock(WallClockSource source);
WallTime WallNow();

}  // namespace geo
