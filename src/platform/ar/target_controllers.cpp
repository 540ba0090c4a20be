#include "platform/ar/target_controllers.h"

#include "platform/ar/session.h"
#include "platform/ar/tracking_worker.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace geo {

void TargetController::AttachTo(Tracker* tracker) {
  if (Tracker* old = tracker_.get()) old->Detach(*this);
  Forget();
  tracker_ = tracker;
  if (tracker) {
    tracker->Attach(*this);
    ++attachments_;
  }
}

void TargetController::OnDestroyed() {
  if (Tracker* old = tracker_.get()) old->Detach(*this);
  tracker_.reset();
}

void TargetController::Seen(const Sighting& sighting, const Transform* camera) {
  sighting_ = sighting;
  Transform& own = transform();
  if (camera) {
    own.SetPosition(camera->position() + camera->rotation() * sighting.pose.position);
    own.SetRotation(camera->rotation() * sighting.pose.rotation);
  } else {
    own.SetPosition(sighting.pose.position);
    own.SetRotation(sighting.pose.rotation);
  }
  if (!std::exchange(tracked_, true)) targetFound.Emit(*this);
}

void TargetController::Unseen() {
  if (std::exchange(tracked_, false)) targetLost.Emit(*this);
}

void TargetController::Forget() { tracked_ = false; }

void ImageTargetController::SetTracker(ImageTracker* tracker) { AttachTo(tracker); }
ImageTracker* ImageTargetController::imageTracker() const {
  return dynamic_cast<ImageTracker*>(tracker());
}

void ImageTargetController::OnCreate() {
  if (target.name.empty()) target.name = object().name;
  if (!target.picture && !resource.empty()) {
    reading_ = RunInBackground<TargetPicture>(
        [name = target.name, resource = resource, width = target.width] {
          return LoadTargetPicture(name, resource, width);
        });
  }
}

int ImageTargetController::AddTo(TrackingWorker& worker) {
  if (reading_.valid()) {
    if (!reading_.done()) return -1;
    Result<TargetPicture> read = std::move(reading_.result());
    reading_ = {};
    if (!read) {
      Log::Warning("AR target {}: {}", target.name, read.error());
      return -1;
    }
    target = std::move(*read);
  }
  if (!target.picture) return -1;
  return worker.AddPicture(target);
}

void ObjectTargetController::SetTracker(ObjectTracker* tracker) { AttachTo(tracker); }
ObjectTracker* ObjectTargetController::objectTracker() const {
  return dynamic_cast<ObjectTracker*>(tracker());
}

void ObjectTargetController::OnCreate() {
  if (target.name.empty()) target.name = object().name;
  bool any = false;
  for (const auto& resource : resources) any = any || !resource.empty();
  if (!any) return;
  reading_ = RunInBackground<CubeTarget>(
      [cube = target, resources = resources]() mutable -> Result<CubeTarget> {
        for (int side = 0; side < 6; ++side) {
          if (resources[side].empty()) continue;
          auto face = LoadTargetPicture(cube.name, resources[side]);
          if (!face) return Failure{face.error()};
          cube.faces[side] = face->picture;
        }
        return cube;
      });
}

int ObjectTargetController::AddTo(TrackingWorker& worker) {
  if (reading_.valid()) {
    if (!reading_.done()) return -1;
    Result<CubeTarget> read = std::move(reading_.result());
    reading_ = {};
    if (!read) {
      Log::Warning("AR target {}: {}", target.name, read.error());
      return -1;
    }
    target = std::move(*read);
  }
  for (const auto& face : target.faces)
    if (face) return worker.AddCube(target);
  return -1;
}

}  // namespace geo
