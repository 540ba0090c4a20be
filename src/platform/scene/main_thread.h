#pragma once

#include <functional>
#include <memory>

namespace geo {

class World;

// Hands work from other threads to the main thread: the world runs it at the start of its next
// frame, in its events stage, in the order it was posted. Make the first one on the main thread
// before any work is posted; copies are cheap, share the world's one queue, and may be kept by
// any thread. Work posted after the world is gone is dropped.
class MainThread {
 public:
  explicit MainThread(World& world);

  // From any thread.
  void Post(std::function<void()> work) const;
  // True on the thread that made the world's queue.
  bool IsCurrent() const;

  struct Queue;

 private:
  std::shared_ptr<Queue> queue_;
};

}  // namespace geo
