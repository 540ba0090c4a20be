/*
 * Passes work between the calling thread and one worker thread through a block of state guarded by
 * a single mutex. Calls queue target jobs or replace the waiting frame, then wake the worker,
 * which takes all that waits in one go, works on it with no lock held, and stores the outcome
 * under the lock for the caller to poll. Targets carry two numberings, the caller's ids and the
 * finder's indexes, and the worker's loop translates between them so that only ids come out.
 */
#include "platform/ar/tracking_worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <variant>

#include "platform/base/log.h"

namespace geo {
namespace {

struct AddPictureJob {
  int id;
  TargetPicture target;
  std::string resource;
};
struct AddCubeJob {
  int id;
  CubeTarget target;
  std::array<std::string, 6> resources;
};
struct ActiveJob {
  int id;
  bool active;
};
using Job = std::variant<AddPictureJob, AddCubeJob, ActiveJob>;

}  // namespace

// What the two threads share, under one lock. The finder itself is the worker's alone.
struct TrackingWorker::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  // True from the moment work is taken until its outcome is stored, so idle() sees no gap between
  // the two.
  bool busy = false;
  std::deque<Job> jobs;
  std::shared_ptr<const Picture> frame;
  std::uint64_t frameNumber = 0;
  // A newer result replaces one not yet taken, whereas load outcomes pile up in the list below
  // until taken, so none is lost.
  std::optional<TrackingResult> result;
  std::vector<Loaded> loaded;
};

namespace {

// The worker's side: ids are the main thread's, indexes the finder's.
class WorkerLoop {
 public:
  explicit WorkerLoop(std::shared_ptr<TrackingWorker::Shared> shared)
      : shared_(std::move(shared)) {}

  void Run() {
    for (;;) {
      std::deque<Job> jobs;
      std::shared_ptr<const Picture> frame;
      std::uint64_t number = 0;
      {
        std::unique_lock lock(shared_->mutex);
        shared_->wake.wait(
            lock, [&] { return shared_->stop || !shared_->jobs.empty() || shared_->frame; });
        // Stop is tested before any work is taken, so jobs and a frame still waiting at shutdown
        // are dropped.
        if (shared_->stop) return;
        jobs.swap(shared_->jobs);
        // The move leaves the shared pointer null; if it stayed set, the same frame would wake the
        // loop again and again.
        frame = std::move(shared_->frame);
        number = shared_->frameNumber;
        shared_->busy = true;
      }
      std::vector<TrackingWorker::Loaded> loaded;
      // Jobs run in the order queued and before the frame, so the frame is tracked with targets
      // and active flags up to date.
      for (Job& job : jobs) Do(job, loaded);
      std::optional<TrackingResult> result;
      if (frame) result = Track(*frame, number);
      std::lock_guard lock(shared_->mutex);
      for (auto& item : loaded) shared_->loaded.push_back(std::move(item));
      // A round that had only jobs leaves an earlier, untaken result in place.
      if (result) shared_->result = std::move(result);
      shared_->busy = false;
    }
  }

 private:
  void Do(Job& job, std::vector<TrackingWorker::Loaded>& loaded) {
    if (auto* add = std::get_if<AddPictureJob>(&job)) {
      // A picture handed in with the target wins over its resource.
      if (!add->target.picture && !add->resource.empty()) {
        auto read = LoadTargetPicture(add->target.name, add->resource, add->target.width);
        if (!read) return Added(add->id, Failure{read.error()}, loaded);
        add->target.picture = read->picture;
      }
      Added(add->id, finder_.AddPicture(add->target), loaded);
    } else if (auto* cube = std::get_if<AddCubeJob>(&job)) {
      for (int side = 0; side < 6; ++side) {
        // A face with neither picture nor resource stays empty, while a single face that cannot be
        // read fails the whole cube.
        if (cube->target.faces[side] || cube->resources[side].empty()) continue;
        auto read = LoadTargetPicture(cube->target.name, cube->resources[side]);
        if (!read) return Added(cube->id, Failure{read.error()}, loaded);
        cube->target.faces[side] = read->picture;
      }
      Added(cube->id, finder_.AddCube(cube->target), loaded);
    } else {
      auto& active = std::get<ActiveJob>(job);
      wanted_active_[active.id] = active.active;
      // A target that failed to load has no index, so for it the wish is only noted.
      if (auto found = index_.find(active.id); found != index_.end())
        finder_.SetActive(found->second, active.active);
    }
  }

  void Added(int id, Result<int> index, std::vector<TrackingWorker::Loaded>& loaded) {
    if (!index) {
      Log::Warning("AR target not loaded: {}", index.error());
      loaded.push_back({id, Failure{index.error()}});
      return;
    }
    // Ids and indexes part ways once a target fails: if id 1 fails and id 2 gets index 1,
    // index_[2] is 1 and id_of_[1] is 2. Track uses id_of_ to turn the finder's indexes back into
    // ids.
    index_[id] = *index;
    id_of_.resize(*index + 1, -1);
    id_of_[*index] = id;
    if (auto wanted = wanted_active_.find(id); wanted != wanted_active_.end())
      finder_.SetActive(*index, wanted->second);
    loaded.push_back({id, finder_.loaded(*index)});
  }

  TrackingResult Track(const Picture& frame, std::uint64_t number) {
    TrackingResult result = finder_.Track(frame, number);
    for (Sighting& sighting : result.sightings) sighting.target = id_of_.at(sighting.target);
    return result;
  }

  std::shared_ptr<TrackingWorker::Shared> shared_;
  TargetFinder finder_;
  std::unordered_map<int, int> index_;
  std::unordered_map<int, bool> wanted_active_;
  std::vector<int> id_of_;
};

}  // namespace

TrackingWorker::TrackingWorker() : shared_(std::make_shared<Shared>()) {
  thread_ = std::thread([shared = shared_] { WorkerLoop(shared).Run(); });
}

// Setting stop under the lock keeps the wake-up from slipping between the worker's test and its
// wait. The join lasts until the round in hand is done.
TrackingWorker::~TrackingWorker() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
  }
  shared_->wake.notify_all();
  thread_.join();
}

// The id is drawn outside the lock, so targets must be added from one thread. It stays used up
// even if loading fails later.
int TrackingWorker::AddPicture(TargetPicture target, std::string resource) {
  int id = next_id_++;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back(AddPictureJob{id, std::move(target), std::move(resource)});
  }
  shared_->wake.notify_one();
  return id;
}

int TrackingWorker::AddCube(CubeTarget target, std::array<std::string, 6> resources) {
  int id = next_id_++;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back(AddCubeJob{id, std::move(target), std::move(resources)});
  }
  shared_->wake.notify_one();
  return id;
}

void TrackingWorker::SetActive(int id, bool active) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back(ActiveJob{id, active});
  }
  shared_->wake.notify_one();
}

void TrackingWorker::Feed(std::shared_ptr<const Picture> frame, std::uint64_t number) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->frame = std::move(frame);
    shared_->frameNumber = number;
  }
  shared_->wake.notify_one();
}

std::optional<TrackingResult> TrackingWorker::TakeResult() {
  std::lock_guard lock(shared_->mutex);
  return std::exchange(shared_->result, std::nullopt);
}

std::vector<TrackingWorker::Loaded> TrackingWorker::TakeLoaded() {
  std::lock_guard lock(shared_->mutex);
  return std::exchange(shared_->loaded, {});
}

// True also means that the outcome of everything handed in is already stored, since busy is
// cleared under the same lock that stores it.
bool TrackingWorker::idle() const {
  std::lock_guard lock(shared_->mutex);
  return !shared_->busy && shared_->jobs.empty() && !shared_->frame;
}

}  // namespace geo
