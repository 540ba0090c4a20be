#include "foundation/core/date_time_stamp.h"

#include <charconv>
#include <ctime>

#include "foundation/core/wall_clock.h"

namespace geo {
namespace {

// The local zone's offset from UTC at that moment, from the C library's zone rules (TZ).
std::chrono::seconds LocalOffset(std::int64_t unix_seconds) {
  const auto moment = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

std::string DateTime_TimeStamp::GetTimeStamp(DateTime dt) {
  using namespace std::chrono;
  const Ticks since = dt.time_since_epoch() - hours(8);
  return std::to_string(round<seconds>(since).count());  // round: halves to even
}

DateTime DateTime_TimeStamp::GetDateTime(std::int64_t timeStamp) {
  const std::chrono::seconds seconds(timeStamp);
  return DateTime(std::chrono::duration_cast<Ticks>(seconds + LocalOffset(timeStamp)));
}

Result<DateTime> DateTime_TimeStamp::GetDateTime(std::string_view timeStamp) {
  std::int64_t seconds = 0;
  const char* end = timeStamp.data() + timeStamp.size();
  const auto [stop, error] = std::from_chars(timeStamp.data(), end, seconds);
  // Ticks must still fit in 64 bits: about 29,000 years either way.
  constexpr std::int64_t kLimit = INT64_MAX / 10'000'000 - 86'400;
  if (timeStamp.empty() || error != std::errc() || stop != end || seconds > kLimit ||
      seconds < -kLimit) {
    return Failure{"not a time stamp: \"" + std::string(timeStamp) + "\""};
  }
  return GetDateTime(seconds);
}

DateTime DateTime_TimeStamp::Now() {
  using namespace std::chrono;
  const nanoseconds unix = WallNow().time_since_epoch();
  const std::int64_t unix_seconds = floor<seconds>(unix).count();
  return DateTime(duration_cast<Ticks>(unix + LocalOffset(unix_seconds)));
}

}  // namespace geo
