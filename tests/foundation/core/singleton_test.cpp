/*
 * Checks two singletons that are made on first use. Counted throws on its first construction and
 * is then asked for by eight threads at once, which must all get the same object. Catalogue hides
 * its constructor and can be made through its base alone.
 */
#include "foundation/core/singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace geo {
namespace {

struct Counted : Singleton<Counted> {
  static inline std::atomic<int> made = 0;
  static inline std::atomic<bool> fail_next = false;
  Counted() {
    // The exchange clears the flag, so one try fails and the next succeeds; the throw comes before
    // the count, so made stays 0.
    if (fail_next.exchange(false)) throw std::runtime_error("first try fails");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // widens the race
    ++made;
  }
};

TEST(Singleton, OneInstanceAcrossThreadsAfterAFailedTry) {
  Counted::fail_next = true;
  EXPECT_THROW(Counted::Instance(), std::runtime_error);  // the lock is released, the slot empty

  // The vector has its full size before the threads start, so the references they hold stay valid
  // and each thread writes its own slot.
  std::vector<Counted*> seen(8);
  std::vector<std::thread> threads;
  for (auto& slot : seen) threads.emplace_back([&slot] { slot = &Counted::Instance(); });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(Counted::made, 1);
  for (Counted* each : seen) EXPECT_EQ(each, seen.front());
}

class Catalogue : public Framework::Singleton<Catalogue> {
 public:
  int lookups = 0;

 private:
  // The base creates the object, so it needs access to the private constructor.
  friend class Framework::Singleton<Catalogue>;
  Catalogue() = default;
};

TEST(FrameworkSingleton, MadeThroughItsHiddenConstructorOnce) {
  static_assert(!std::is_default_constructible_v<Catalogue>);
  Catalogue::Instance().lookups = 3;
  EXPECT_EQ(Catalogue::Instance().lookups, 3);
  EXPECT_EQ(&Catalogue::Instance(), &Catalogue::Instance());
}

}  // namespace
}  // namespace geo
