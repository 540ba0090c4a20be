#pragma once

#include <functional>
#include <memory>

namespace geo {

// A few threads of their own for long jobs, such as unpacking an archive of several hundred
// megabytes, that would hold up the one background worker (background_work.h) for seconds and
// with it every bundle and picture load. Jobs start in the order posted, up to `threads` at once,
// and must not touch scene objects. Any thread may post.
//
// The destructor drops the jobs that have not started, calls `on_stop`, which should make the
// running ones end early (they poll a flag), and waits for them.
class WorkPool {
 public:
  explicit WorkPool(int threads, std::function<void()> on_stop = {});
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  void Post(std::function<void()> job);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace geo
