#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/ar/target_picture.h"
#include "platform/ar/tracking_types.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Tracker;
class ImageTracker;
class ObjectTracker;
class TrackingWorker;
class Transform;

// What a target object shares, whatever its kind. While tracked, its session moves the
// object's transform each frame so that its content stands on the picture; once lost, the
// object stays where it was last seen. Found and lost are raised during the session's frame.
class TargetController : public Component {
 public:
  Signal<TargetController&> targetFound;
  Signal<TargetController&> targetLost;

  bool isTracked() const { return tracked_; }
  // The attached tracker, or none.
  Tracker* tracker() const { return tracker_.get(); }
  // The target as loaded, none until its pictures are read (or when they are bad).
  const LoadedTarget* loadedTarget() const { return loaded_ ? &*loaded_ : nullptr; }
  // The last sighting: the pose and the corners in camera pixels.
  const Sighting& lastSighting() const { return sighting_; }

  virtual bool cube() const = 0;

 protected:
  void AttachTo(Tracker* tracker);
  void OnDestroyed() override;
  // Hands the target to the worker, which reads its pictures: its id there, or -1 when it has
  // no picture to look for.
  virtual int AddTo(TrackingWorker& worker) = 0;

 private:
  friend class Session;
  friend class Tracker;
  // The session's calls: the target was seen in a frame, or no longer is.
  void Seen(const Sighting& sighting, const Transform* camera);
  void Unseen();
  void Forget();  // detached: no longer tracked, silently

  Handle<Tracker> tracker_;
  bool tracked_ = false;
  Sighting sighting_;
  int attachments_ = 0;  // grows at each attachment, so that the session starts afresh

 protected:
  std::optional<LoadedTarget> loaded_;
};

// A printed picture target. Give it `target` (or `resource` to read from the resources) and a
// tracker before it is first active. Assigning no tracker detaches it: it is not looked for,
// and if it was tracked it stops without a lost event; assigning the tracker attaches it anew,
// so it is looked for from scratch.
class ImageTargetController : public TargetController {
 public:
  TargetPicture target;
  std::string resource;  // when there is no picture, it is read from here, on the worker

  void SetTracker(ImageTracker* tracker);
  ImageTracker* imageTracker() const;
  bool cube() const override { return false; }

 protected:
  void OnCreate() override;
  int AddTo(TrackingWorker& worker) override;
};

// A paper cube target; the same rules as the picture target.
class ObjectTargetController : public TargetController {
 public:
  CubeTarget target;
  std::array<std::string, 6> resources;  // faces without a picture are read from here

  void SetTracker(ObjectTracker* tracker);
  ObjectTracker* objectTracker() const;
  bool cube() const override { return true; }

 protected:
  void OnCreate() override;
  int AddTo(TrackingWorker& worker) override;
};

}  // namespace geo
