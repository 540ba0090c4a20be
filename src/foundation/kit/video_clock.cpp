/*
 * Formats a millisecond position for a clock: 3725000 gives "62" and "05", as the minutes do not
 * wrap.
 */
#include "foundation/kit/video_clock.h"

#include <fmt/core.h>

#include <algorithm>

namespace geo {

std::string MinutesText(std::int64_t milliseconds) {
  return fmt::format("{:02}", std::max<std::int64_t>(0, milliseconds) / 60000);
}

std::string SecondsText(std::int64_t milliseconds) {
  return fmt::format("{:02}", std::max<std::int64_t>(0, milliseconds) / 1000 % 60);
}

}  // namespace geo
