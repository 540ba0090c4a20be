/*
 * Checks the conversions between local date-times, Unix stamps and the wall clock. GetTimeStamp
 * counts seconds from 08:00 on 1970-01-01 in the given reading, which equals Unix time when the
 * reading is in UTC+8. GetDateTime and Now depend on the zone of the process, so their tests run
 * under a fixture that fixes it. The clock itself is replaced through SetWallClock and must be put
 * back afterwards, because it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "foundation/core/date_time_stamp.h"
#include "foundation/core/tools.h"
#include "foundation/core/wall_clock.h"

namespace geo {
namespace {

using namespace std::chrono;

// A local clock reading of 1970-01-01 plus a time of day given in microseconds.
DateTime LocalAt(std::int64_t microseconds_of_day) {
  return DateTime(duration_cast<Ticks>(microseconds(microseconds_of_day)));
}

constexpr std::int64_t kEight = 8LL * 3600 * 1'000'000;  // 08:00:00 in microseconds

TEST(TimeStamp, RoundsToTheNearestSecondWithHalvesToEven) {
  struct Case {
    std::int64_t microseconds_of_day;
    const char* stamp;
  } cases[] = {
      {kEight, "0"},
      {kEight + 1'000'000, "1"},
      {kEight + 500'000, "0"},
      {kEight + 1'500'000, "2"},
      {kEight + 2'500'000, "2"},
      {kEight + 2'500'001, "3"},
      {kEight - 500'000, "0"},
      {kEight - 1'500'000, "-2"},
      {kEight - 8LL * 3600 * 1'000'000, "-28800"},
  };
  // A half goes to the even neighbour: 1.5 and 2.5 seconds both give 2, one microsecond more than
  // 2.5 gives 3, and -1.5 gives -2.
  for (const Case& c : cases) {
    EXPECT_EQ(DateTime_TimeStamp::GetTimeStamp(LocalAt(c.microseconds_of_day)), c.stamp)
        << c.microseconds_of_day;
  }
  // Past 2038 a stamp keeps counting instead of wrapping.
  const DateTime later = DateTime(duration_cast<Ticks>(seconds(3'000'000'000LL) + hours(8)));
  // The value is above 2,147,483,647, the largest signed 32-bit number.
  EXPECT_EQ(DateTime_TimeStamp::GetTimeStamp(later), "3000000000");
}

class LocalZone : public testing::Test {
 protected:
  void SetUp() override {
    // The text is copied, because the pointer from getenv may no longer be valid after setenv.
    if (const char* zone = std::getenv("TZ")) saved_ = zone;
    setenv("TZ", "CST-8", 1);  // UTC+8, written out so that no zone database is needed
    // The C library takes over a changed TZ when tzset is called, so both SetUp and TearDown call
    // it.
    tzset();
  }
  void TearDown() override {
    if (saved_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", saved_.c_str(), 1);
    tzset();
    SetWallClock(nullptr);
  }
  std::string saved_;
};

TEST_F(LocalZone, DateTimeIsLocalAndRoundTrips) {
  EXPECT_EQ(DateTime_TimeStamp::GetDateTime(0), LocalAt(kEight));
  // Zero, both of its neighbours and a present-day stamp must come back unchanged, so times before
  // 1970 are covered too.
  for (const std::int64_t stamp : {0LL, 1LL, -1LL, 1'700'000'000LL}) {
    EXPECT_EQ(DateTime_TimeStamp::GetTimeStamp(DateTime_TimeStamp::GetDateTime(stamp)),
              std::to_string(stamp));
  }
  EXPECT_EQ(*DateTime_TimeStamp::GetDateTime("1700000000"),
            DateTime_TimeStamp::GetDateTime(1'700'000'000));
  // The whole text has to be a number: empty text, blanks, letters and fractions are refused, and
  // so is a value too large for 64 bits.
  for (const char* bad : {"", "12a", " 12", "1.5", "99999999999999999999"}) {
    EXPECT_FALSE(DateTime_TimeStamp::GetDateTime(bad)) << bad;
  }

  // In UTC+8, the stamp of the local time now is the Unix time.
  SetWallClock([] { return WallTime(seconds(1'700'000'000)); });
  EXPECT_EQ(DateTime_TimeStamp::GetTimeStamp(DateTime_TimeStamp::Now()), "1700000000");
}

TEST(Timestamps, NowRoundsHalvesToEven) {
  struct Case {
    std::int64_t microseconds;
    std::int64_t seconds, milliseconds;
  } cases[] = {
      {500, 0, 0},           {1'500, 0, 2},         {2'500, 0, 2},   {500'000, 0, 500},
      {1'500'000, 2, 1'500}, {2'500'000, 2, 2'500}, {-1'500, 0, -2},
  };
  // Seconds and milliseconds are each rounded from the full reading: 2'500 microseconds are 2.5 ms
  // and give 2, while 2'500'000 give 2 seconds but 2'500 ms.
  for (const Case& c : cases) {
    SetWallClock([&] { return WallTime(microseconds(c.microseconds)); });
    EXPECT_EQ(Tools::TimestampNow(), c.seconds) << c.microseconds;
    EXPECT_EQ(Tools::TimestampNowMs(), c.milliseconds) << c.microseconds;
  }
  // The clock function refers to the cases of this test, so it must be removed before they go out
  // of scope.
  SetWallClock(nullptr);
  EXPECT_GT(Tools::TimestampNow(), 1'700'000'000);  // the system clock is back
}

}  // namespace
}  // namespace geo
