#pragma once

#include <memory>
#include <vector>

#include "platform/ar/target_picture.h"
#include "platform/ar/tracking_types.h"
#include "platform/picture/picture.h"

namespace geo {

// Finds and follows targets in camera frames, one frame at a time, on the calling thread.
// Detection matches ORB features of the frame against an LSH index of each target picture and
// fits a homography; tracking follows points by optical flow from the target picture warped to
// where it was last seen, so it stays anchored on the picture and does not drift. The pose
// comes from the corners through the frame's pinhole camera. A target counts as found after
// two frames in a row and as lost after a few frames without it (hysteresis).
class TargetFinder {
 public:
  struct Options {
    int frameFeatures = 1500;  // ORB features looked for in a frame
    int targetFeatures = 800;  // ... in each target picture
    int targetSide = 480;      // target pictures are worked on at this longest side, in pixels
    int confirmFrames = 2;     // frames in a row before a target counts as found
    int loseFrames = 3;        // frames without it before a found target is lost
    int detectEvery = 10;      // while something is tracked, look for the others this often
    int detectFaces = 3;       // target pictures (a cube's faces count one each) tried a frame
  };

  TargetFinder();
  explicit TargetFinder(Options options);
  ~TargetFinder();
  TargetFinder(const TargetFinder&) = delete;
  TargetFinder& operator=(const TargetFinder&) = delete;

  // Adds a target and returns its index, or a failure for a picture too small or too plain to
  // be tracked (it then has no index).
  Result<int> AddPicture(const TargetPicture& target);
  Result<int> AddCube(const CubeTarget& target);
  LoadedTarget loaded(int target) const;
  int targetCount() const;

  // A target that is not active is not looked for, and stops being tracked.
  void SetActive(int target, bool active);
  // Forgets what it tracks, as after a jump in the pictures.
  void Reset();

  // Works on one frame (RGBA); the result lists the targets found in it, with their poses.
  TrackingResult Track(const Picture& frame, std::uint64_t number);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace geo
