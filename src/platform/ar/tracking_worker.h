#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ar/target_finder.h"

namespace geo {

// Runs a TargetFinder on a thread of its own: frames in, results out. The main thread hands
// in the newest frame (an unclaimed older one is dropped, so the worker never falls behind)
// and takes the newest result when one is there; it never waits for the worker.
class TrackingWorker {
 public:
  TrackingWorker();
  ~TrackingWorker();  // stops the thread and waits for it
  TrackingWorker(const TrackingWorker&) = delete;
  TrackingWorker& operator=(const TrackingWorker&) = delete;

  // Targets are read on the worker; the id is this worker's, given at once. Its load outcome
  // arrives with a later result (TakeLoaded). Pictures missing from the target are read from
  // the resources given (paths as "Textures/AR/Globe").
  int AddPicture(TargetPicture target, std::string resource = {});
  int AddCube(CubeTarget target, std::array<std::string, 6> resources = {});
  void SetActive(int id, bool active);

  void Feed(std::shared_ptr<const Picture> frame, std::uint64_t number);
  std::optional<TrackingResult> TakeResult();

  // Targets read since the last call: the id and what was loaded, or why not.
  struct Loaded {
    int id = -1;
    Result<LoadedTarget> target = Failure{};
  };
  std::vector<Loaded> TakeLoaded();

  // No frame waiting and none in hand, and every target read.
  bool idle() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  int next_id_ = 0;
};

}  // namespace geo
