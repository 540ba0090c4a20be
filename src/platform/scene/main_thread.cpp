#include "platform/scene/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace geo {

struct MainThread::Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;  // guarded by mutex
  bool open = true;                         // guarded by mutex
  const std::thread::id main = std::this_thread::get_id();
};

namespace {

// The world's end of the queue: it runs the work each frame and closes the queue with the world.
class MainThreadQueue {
 public:
  explicit MainThreadQueue(World& world)
      : queue(std::make_shared<MainThread::Queue>()),
        joined_(world.Join(Stage::Events, [this] { Run(); })) {}
  ~MainThreadQueue() {
    // Dropped outside the lock, since the work's captures may post again as they go.
    std::vector<std::function<void()>> dropped;
    {
      std::lock_guard lock(queue->mutex);
      queue->open = false;
      dropped.swap(queue->work);
    }
  }

  const std::shared_ptr<MainThread::Queue> queue;

 private:
  void Run() {
    std::vector<std::function<void()>> due;
    {
      std::lock_guard lock(queue->mutex);
      due.swap(queue->work);
    }
    // What this work posts waits for the next frame.
    for (auto& work : due) {
      try {
        work();
      } catch (const std::exception& error) {
        Log::Error("work posted to the main thread failed: {}", error.what());
      } catch (...) {
        Log::Error("work posted to the main thread failed");
      }
    }
  }

  Connection joined_;
};

}  // namespace

MainThread::MainThread(World& world) : queue_(world.Service<MainThreadQueue>().queue) {}

void MainThread::Post(std::function<void()> work) const {
  std::lock_guard lock(queue_->mutex);
  if (queue_->open) queue_->work.push_back(std::move(work));
}

bool MainThread::IsCurrent() const { return std::this_thread::get_id() == queue_->main; }

}  // namespace geo
