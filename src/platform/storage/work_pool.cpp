/*
 * Runs posted jobs on a fixed set of threads that share one State: Post queues a job under the
 * mutex and wakes a thread, and Run takes the front job and calls it with the lock released, so
 * that a long job holds up neither posting nor the other threads.
 */
#include "platform/storage/work_pool.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/log.h"

namespace geo {

struct WorkPool::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;  // guarded by mutex
  bool stopping = false;                   // guarded by mutex
  std::function<void()> on_stop;
  std::vector<std::thread> threads;

  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      // An exception that left the thread's function would end the whole process.
      try {
        job();
      } catch (const std::exception& error) {
        Log::Error("a pooled job failed: {}", error.what());
      } catch (...) {
        Log::Error("a pooled job failed");
      }
    }
  }
};

// The threads hold a bare pointer to the State, which stays valid because the destructor joins
// them before state_ is freed.
WorkPool::WorkPool(int threads, std::function<void()> on_stop) : state_(std::make_unique<State>()) {
  state_->on_stop = std::move(on_stop);
  for (int i = 0; i < threads; ++i)
    state_->threads.emplace_back([state = state_.get()] { state->Run(); });
}

WorkPool::~WorkPool() {
  // Closed to new work first, so that a job ending at the stop cannot let a queued one start.
  std::deque<std::function<void()>> dropped;  // destroyed outside the lock
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    dropped.swap(state_->jobs);
  }
  // Called without the mutex and before the joins, which would otherwise wait out the running jobs
  // in full.
  if (state_->on_stop) state_->on_stop();
  state_->wake.notify_all();
  for (std::thread& thread : state_->threads) thread.join();
}

void WorkPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(state_->mutex);
    state_->jobs.push_back(std::move(job));
  }
  state_->wake.notify_one();
}

}  // namespace geo
