/*
 * Links a target to its tracker and turns the session's sightings into transform moves and found
 * or lost signals. AttachTo makes the link and counts it; Seen and Unseen then signal only when
 * the tracked flag changes. AddTo passes the pictures on to the worker.
 */
#include "platform/ar/target_controllers.h"

#include "platform/ar/session.h"
#include "platform/ar/tracking_worker.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace geo {

void TargetController::AttachTo(Tracker* tracker) {
  // Runs even when the tracker stays the same, so setting it again starts the target afresh.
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
    // The sighting is relative to the camera: an unturned camera at (1, 0, 0) and a sighting at
    // (0, 0, 2) give (1, 0, 2).
    own.SetPosition(camera->position() + camera->rotation() * sighting.pose.position);
    own.SetRotation(camera->rotation() * sighting.pose.rotation);
  } else {
    own.SetPosition(sighting.pose.position);
    own.SetRotation(sighting.pose.rotation);
  }
  // Comes after the move, so a listener finds the object already in place.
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
}

int ImageTargetController::AddTo(TrackingWorker& worker) {
  if (!target.picture && resource.empty()) return -1;
  return worker.AddPicture(target, resource);
}

void ObjectTargetController::SetTracker(ObjectTracker* tracker) { AttachTo(tracker); }
ObjectTracker* ObjectTargetController::objectTracker() const {
  return dynamic_cast<ObjectTracker*>(tracker());
}

void ObjectTargetController::OnCreate() {
  if (target.name.empty()) target.name = object().name;
}

int ObjectTargetController::AddTo(TrackingWorker& worker) {
  // One face with a picture or a resource is enough.
  for (int side = 0; side < 6; ++side)
    if (target.faces[side] || !resources[side].empty()) return worker.AddCube(target, resources);
  return -1;
}

}  // namespace geo
