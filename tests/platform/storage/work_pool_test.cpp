/*
 * Checks that a WorkPool runs jobs on several threads at once, and that destroying it stops the
 * running job and drops the queued one.
 */
#include "platform/storage/work_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace geo {
namespace {

TEST(WorkPoolTest, RunsJobsSideBySide) {
  // Declared outside the block so that both outlive the pool and its jobs.
  std::atomic<int> waiting = 0;
  std::atomic<bool> both = false;
  {
    WorkPool pool(2);
    // Each job waits for the other: only two threads at once can finish them.
    for (int i = 0; i < 2; ++i)
      pool.Post([&] {
        ++waiting;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (waiting < 2 && std::chrono::steady_clock::now() < give_up) std::this_thread::yield();
        if (waiting == 2) both = true;
      });
    // Leaving the block closes the pool, which could drop a job not yet started. The time limit
    // makes a pool with one thread fail instead of hang.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!both && std::chrono::steady_clock::now() < give_up) std::this_thread::yield();
  }
  EXPECT_TRUE(both);
}

TEST(WorkPoolTest, ClosingStopsTheRunningJobAndDropsTheQueued) {
  std::atomic<bool> stop = false, started = false, ran_queued = false;
  {
    // Called when the pool closes; nothing else ends the first job's loop.
    WorkPool pool(1, [&] { stop = true; });
    pool.Post([&] {
      started = true;
      while (!stop) std::this_thread::yield();
    });
    // The single thread is held by the first job, so this one is still queued when the pool
    // closes.
    pool.Post([&] { ran_queued = true; });
    while (!started) std::this_thread::yield();
  }
  EXPECT_TRUE(stop);
  EXPECT_FALSE(ran_queued);
}

}  // namespace
}  // namespace geo
