/*
 * Runs image tracking for the trackers placed directly under the session's object. Each frame
 * opens the camera source if that has not been tried, tells the worker which targets to look for,
 * feeds it a new picture, and then collects loaded targets and any finished result. An entry ties
 * each target to its worker id. Results come back later than their pictures, so frame numbers
 * decide which of them still count for a target.
 */
#include "platform/ar/session.h"

#include <algorithm>

#include "platform/ar/target_controllers.h"
#include "platform/ar/tracking_worker.h"
#include "platform/base/log.h"
#include "platform/motion/clock.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

Session* Tracker::session() const {
  Object* parent = object().parent();
  // Only the direct parent is asked, so a tracker deeper down has no session.
  return parent ? parent->Get<Session>() : nullptr;
}

std::vector<TargetController*> Tracker::targets() const {
  std::vector<TargetController*> out;
  for (const auto& target : targets_)
    if (TargetController* alive = target.get()) out.push_back(alive);
  return out;
}

void Tracker::Attach(TargetController& target) {
  // Dead handles are dropped on the way, and a target attached twice is still listed once.
  std::erase_if(targets_, [](const Handle<TargetController>& t) { return !t; });
  if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end())
    targets_.emplace_back(&target);
}

void Tracker::Detach(TargetController& target) {
  std::erase_if(targets_,
                [&](const Handle<TargetController>& t) { return !t || t.get() == &target; });
}

Session::Session() = default;
Session::~Session() = default;

ImageTracker* Session::imageTracker() const { return object().GetInChildren<ImageTracker>(true); }
ObjectTracker* Session::objectTracker() const {
  return object().GetInChildren<ObjectTracker>(true);
}

std::shared_ptr<const Picture> Session::cameraPicture() const {
  return source_ ? source_->picture() : nullptr;
}
std::uint64_t Session::cameraPictureNumber() const {
  return source_ ? source_->pictureNumber() : 0;
}

bool Session::settled() const {
  if (!worker_ || !worker_->idle()) return false;
  // With a source, an idle worker is not enough: the result of the last picture fed must also have
  // been applied.
  return !source_ || applied_frame_ == fed_frame_;
}

void Session::UseSource(std::unique_ptr<CameraSource> source) {
  source_ = std::move(source);
  // Counts as opened, so OnFrame does not replace it with the source named by cameraSpec; clearing
  // the failure lets feeding start again.
  opened_ = true;
  failure_ = {};
}

void Session::OnCreate() {
  if (!worker_) worker_ = std::make_unique<TrackingWorker>();
}

void Session::OnDestroyed() {
  worker_.reset();  // joins its thread
  source_.reset();
}

void Session::OpenSource() {
  // Set before the attempt, so a camera that fails to open is not tried again every frame.
  opened_ = true;
  CameraFailure why;
  auto opened = CameraSource::Open(cameraSpec.empty() ? CameraChoice() : cameraSpec, &why);
  if (!opened) {
    Fail(why);
    return;
  }
  source_ = std::move(*opened);
}

void Session::Fail(CameraFailure failure) {
  // Stored before the signal, so a listener that asks the session finds the failure already there.
  failure_ = std::move(failure);  // the source has logged it
  cameraFailed.Emit(failure_);
}

void Session::OnFrame() {
  // Covers a first frame that comes without OnCreate having made the worker.
  if (!worker_) worker_ = std::make_unique<TrackingWorker>();
  if (!opened_) OpenSource();
  SyncTargets();
  if (source_ && !paused_ && failure_.problem == CameraProblem::None) {
    // Unscaled time keeps the camera running while the scene's clock is slowed or stopped.
    bool fresh = source_->Update(world().clock().unscaledDelta());
    if (CameraFailure failure = source_->failure(); failure.problem != CameraProblem::None) {
      Fail(std::move(failure));
    } else if (fresh && source_->picture()) {
      const Picture& picture = *source_->picture();
      // The camera model depends only on the frame size, so it is rebuilt just when that changes.
      if (picture.width != pinhole_.width || picture.height != pinhole_.height)
        pinhole_ = PinholeCamera::ForFrame(picture.width, picture.height);
      fed_frame_ = source_->pictureNumber();
      worker_->Feed(source_->picture(), fed_frame_);
    }
  }
  for (auto& loaded : worker_->TakeLoaded()) {
    for (Entry& entry : entries_) {
      // Loading finishes some frames after AddTo, so the target may be gone by now; an empty load
      // leaves its loaded_ as it was.
      if (entry.id != loaded.id || !entry.target) continue;
      if (loaded.target) entry.target->loaded_ = *loaded.target;
    }
  }
  if (auto result = worker_->TakeResult()) ApplyResult(*result);
  PlaceCamera();
}

bool Session::Attached(const TargetController& target) const {
  Tracker* tracker = target.tracker();
  return tracker && tracker->session() == this && tracker->isShown();
}

// Hands new targets to the worker and tells it which ones to look for.
void Session::SyncTargets() {
  for (Tracker* tracker : object().GetAllInChildren<Tracker>(true)) {
    // The search can also find trackers that belong to another session; those are left to it.
    if (tracker->session() != this) continue;
    for (TargetController* target : tracker->targets()) {
      bool known = std::any_of(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.target.get() == target; });
      if (!known) entries_.push_back({.target = target});
    }
  }
  for (Entry& entry : entries_) {
    TargetController* target = entry.target.get();
    // A negative id means not yet added, so AddTo is called again next frame if it gives one.
    if (target && entry.id < 0) entry.id = target->AddTo(*worker_);
    if (entry.id < 0) continue;
    bool wanted = target && Attached(*target);
    // A target detached and attached again between two frames looks unchanged by `wanted` alone.
    // The differing count shows it, and the target is switched off and on again.
    bool reattached = target && target->attachments_ != entry.attachments;
    if (wanted == entry.active && !(wanted && reattached)) continue;
    if (entry.active) worker_->SetActive(entry.id, false);
    if (wanted) worker_->SetActive(entry.id, true);
    entry.active = wanted;
    // Pictures up to this one were fed before the switch. With 41 fed, results for 41 and earlier
    // are ignored and 42 is the first to count.
    entry.ignoreUntil = fed_frame_;
    if (target) entry.attachments = target->attachments_;
  }
  std::erase_if(entries_, [&](const Entry& entry) {
    if (entry.target) return false;
    if (entry.id >= 0 && entry.active) worker_->SetActive(entry.id, false);
    return true;
  });
}

void Session::ApplyResult(const TrackingResult& result) {
  // Recorded even if no entry uses the result, since settled() waits for it.
  applied_frame_ = result.frame;
  Camera* camera = arCamera.get();
  const Transform* eye = camera ? &camera->transform() : nullptr;
  for (Entry& entry : entries_) {
    TargetController* target = entry.target.get();
    if (!target || !entry.active || result.frame <= entry.ignoreUntil) continue;
    auto seen = std::find_if(result.sightings.begin(), result.sightings.end(),
                             [&](const Sighting& s) { return s.target == entry.id; });
    if (seen != result.sightings.end()) {
      target->Seen(*seen, eye);
    } else {
      // Being absent from a result is news as well: the picture was searched and the target was
      // not in it.
      target->Unseen();
    }
  }
}

void Session::PlaceCamera() {
  Camera* camera = arCamera.get();
  // The pinhole has no width until the first picture, and so no field of view to give.
  if (!camera || pinhole_.width <= 0) return;
  float fov = pinhole_.CoveringFieldOfView(camera->aspect());
  // Worked out every frame, so a change in the screen's shape is followed; the tolerance avoids
  // setting the same value again.
  if (std::abs(camera->fieldOfView - fov) > 1e-3f) camera->SetFieldOfView(fov);
}

}  // namespace geo
