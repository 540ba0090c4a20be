/*
 * Posts work to a world's main thread and steps the world to see when it runs, in what order, and
 * what becomes of it once the world is gone. The handle is copied into the closures, and one copy
 * is used after its world is destroyed.
 */
#include "platform/scene/main_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "platform/scene/world.h"

namespace geo {
namespace {

TEST(MainThreadTest, WorkFromAnotherThreadRunsInOrderAtTheNextFrame) {
  World world;
  MainThread main(world);
  std::vector<int> ran;
  std::vector<bool> on_main;
  std::thread worker([&, main] {
    for (int i = 0; i < 100; ++i) {
      // i goes by value, since the loop has ended by the time the work runs.
      main.Post([&, i, main] {
        ran.push_back(i);
        on_main.push_back(main.IsCurrent());
      });
    }
  });
  // With the worker finished, all 100 posts are queued and one step must run them.
  worker.join();
  EXPECT_TRUE(ran.empty());  // nothing runs between frames
  world.Step(1 / 60.f);
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
  EXPECT_EQ(std::count(on_main.begin(), on_main.end(), false), 0);

  // Work that posts more leaves it for the frame after.
  main.Post([&, main] { main.Post([&] { ran.push_back(-1); }); });
  world.Step(1 / 60.f);
  EXPECT_EQ(ran.size(), 100u);
  world.Step(1 / 60.f);
  EXPECT_EQ(ran.back(), -1);
}

TEST(MainThreadTest, WorkPostedAfterTheWorldIsGoneIsDropped) {
  auto world = std::make_unique<World>();
  MainThread main(*world);
  auto captured = std::make_shared<int>(0);
  main.Post([captured] { ++*captured; });
  world.reset();
  EXPECT_EQ(captured.use_count(), 1);  // the queued work was let go
  std::thread([main, captured] { main.Post([captured] { ++*captured; }); }).join();
  EXPECT_EQ(*captured, 0);
  // Only the test's own pointer is left, so the late closure was destroyed too.
  EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace geo
