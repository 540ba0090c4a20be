#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace geo {

// A reading of a clock on the wall, with no time zone attached: its epoch is 1970-01-01 00:00:00
// as that clock shows it. Ticks of 100 ns, as the stored texts count them.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<Ticks>;

struct DateTime_TimeStamp {
  // Seconds from 1970-01-01 08:00:00 to the clock value of dt, rounded to the nearest second
  // with halves to even, in decimal. Of the local time in a zone of UTC+8 it is the Unix time.
  // 64-bit, so that stamps after 2038 do not wrap.
  static std::string GetTimeStamp(DateTime dt);
  // The local time of 1970-01-01 00:00 UTC plus timeStamp seconds.
  static DateTime GetDateTime(std::int64_t timeStamp);
  // The same, with the text read as whole seconds; anything but an optional "-" and digits that
  // fit is refused.
  static Result<DateTime> GetDateTime(std::string_view timeStamp);
  // The local time now, from the wall clock.
  static DateTime Now();
};

}  // namespace geo
