/*
 * Checks that a path has one writer at a time, using threads that wait for a held claim, and that
 * a progress fraction doesn't round up to 1 early.
 */
#include "account/content/file_claim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "account/content/resumable_transfer.h"

namespace geo {
namespace {

using namespace std::chrono_literals;

TEST(FileClaim, OneWriterAtATimeForEverySpellingOfAPath) {
  auto first = FileClaim::Take("/tmp/geo-claim/a.zip", {});
  ASSERT_TRUE(first);
  // Asked to stop while it waits, a second writer gives up.
  std::atomic<bool> stop{false};
  std::thread stopper([&] {
    std::this_thread::sleep_for(100ms);
    stop = true;
  });
  // The "./" names the held file again, so this blocks until the stopper sets the flag and then
  // returns without a claim.
  EXPECT_FALSE(FileClaim::Take("/tmp/geo-claim/./a.zip", [&] { return stop.load(); }));
  stopper.join();

  std::atomic<bool> second_has_it{false};
  std::thread second([&] {
    auto claim = FileClaim::Take("/tmp//geo-claim/a.zip", {});
    second_has_it = true;
  });
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(second_has_it);
  EXPECT_TRUE(FileClaim::Take("/tmp/geo-claim/b.zip", {}));  // another file is free
  // The claim must go before the join, or the second thread would wait forever.
  first.reset();
  second.join();
  EXPECT_TRUE(second_has_it);
}

TEST(FractionOf, ReachesOneOnlyWithTheLastByte) {
  EXPECT_EQ(FractionOf(0, 100), 0.0f);
  EXPECT_EQ(FractionOf(50, 100), 0.5f);
  EXPECT_LT(FractionOf(199'999'999, 200'000'000), 1.0f);  // a float division rounds this to 1
  EXPECT_EQ(FractionOf(200'000'000, 200'000'000), 1.0f);
  // An empty file is complete from the start, and nothing is divided by zero.
  EXPECT_EQ(FractionOf(0, 0), 1.0f);
}

}  // namespace
}  // namespace geo
