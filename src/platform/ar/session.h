#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ar/camera_source.h"
#include "platform/ar/tracking_types.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Camera;
class Session;
class TargetController;
class TrackingWorker;

// A tracker holds the targets attached to it; it sits on a child of the session's object.
// Its targets are looked for while it and its session are shown.
class Tracker : public Component {
 public:
  Session* session() const;  // the session on the parent object, if any
  // Its attached targets, in the order they were attached.
  std::vector<TargetController*> targets() const;

 private:
  friend class TargetController;
  void Attach(TargetController& target);
  void Detach(TargetController& target);

  std::vector<Handle<TargetController>> targets_;
};

// Tracks printed pictures.
class ImageTracker : public Tracker {};
// Tracks paper cubes with a picture on each face.
class ObjectTracker : public Tracker {};

// The tracking root of an AR scene. It reads the camera source, hands each new picture to the
// tracking worker (detection and tracking run there; the main thread never waits for them),
// and at each frame applies the newest result: it moves every tracked target's object so that
// the picture and its content stand where the camera sees them, relative to `arCamera`, and
// raises the targets' found and lost signals. `arCamera`'s field of view follows the pinhole
// camera of the frames, cropped to the screen as the camera image is.
class Session : public Component {
 public:
  // What to open: empty takes the app's --camera choice (CameraChoice()).
  std::string cameraSpec;
  Handle<Camera> arCamera;

  // The camera gives no pictures: why. Raised once per failure, at the frame it shows.
  Signal<const CameraFailure&> cameraFailed;

  // The trackers among the children, or none.
  ImageTracker* imageTracker() const;
  ObjectTracker* objectTracker() const;

  // The camera's state; None while it works.
  const CameraFailure& cameraFailure() const { return failure_; }
  // The pinhole camera of the current frames; zero size before the first picture.
  const PinholeCamera& pinhole() const { return pinhole_; }
  // The newest camera picture, none before the first.
  std::shared_ptr<const Picture> cameraPicture() const;
  std::uint64_t cameraPictureNumber() const;
  // The number of the camera picture that the applied result was made from (0: none yet).
  std::uint64_t trackedPictureNumber() const { return applied_frame_; }
  // The worker has every picture handed to it done, and every target read.
  bool settled() const;

  // Uses this source instead of opening one, as tests and the benchmark do.
  void UseSource(std::unique_ptr<CameraSource> source);
  // Pauses the camera and the tracking (the picture stays), as while a dialog shows.
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  Session();
  ~Session() override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  // A target attached to one of this session's trackers, as the worker knows it.
  struct Entry {
    Handle<TargetController> target;
    int id = -1;                    // the worker's
    bool active = false;            // as last told to the worker
    int attachments = 0;            // the target's count when last told
    std::uint64_t ignoreUntil = 0;  // results of frames up to this one predate its attachment
  };

  void OpenSource();
  void Fail(CameraFailure failure);
  void SyncTargets();
  void ApplyResult(const TrackingResult& result);
  void PlaceCamera();
  bool Attached(const TargetController& target) const;

  std::unique_ptr<CameraSource> source_;
  std::unique_ptr<TrackingWorker> worker_;
  std::vector<Entry> entries_;
  CameraFailure failure_;
  PinholeCamera pinhole_;
  std::uint64_t fed_frame_ = 0, applied_frame_ = 0;
  bool paused_ = false;
  bool opened_ = false;
};

}  // namespace geo
