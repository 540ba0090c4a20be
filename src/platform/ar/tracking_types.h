#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace geo {

// The plain pinhole camera that the tracker assumes for a frame of the given size: focal
// length equal to the frame's width (a horizontal view of about 53°), centre in the middle,
// no distortion. Lengths in pixels; image y runs down from the top row.
struct PinholeCamera {
  int width = 0, height = 0;
  float focal = 0;
  float cx = 0, cy = 0;

  static PinholeCamera ForFrame(int width, int height);
  // The vertical field of view, in degrees, of a screen of `screen_aspect` (width / height)
  // that the frame covers, cropped to fill it: what the scene camera must use.
  float CoveringFieldOfView(float screen_aspect) const;
  // Pixel of a point in camera space (x right, y up, z forward, as the scene's space).
  Vec2 Project(Vec3 point) const;
};

// Where a target stands relative to the camera, in the scene's camera space: x right, y up,
// z forward. A picture target lies in its local x–y plane, centred, x along its width and y
// up its height, its printed side facing local −z; its width is the target's width in world
// units. A cube target's centre is its origin, its faces at ±size/2 on each axis.
struct TargetPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

// One target in one frame, as the tracker sees it.
struct Sighting {
  int target = -1;  // index in the tracker's target list
  TargetPose pose;
  // Image pixels (top left origin) of the picture's corners: top left, top right, bottom
  // right, bottom left. For a cube, those of the face seen best.
  std::array<Vec2, 4> corners{};
  int face = 0;  // for a cube: the face seen best (0..5: +x, −x, +y, −y, +z, −z)
};

// What the tracker made of one frame: the targets it tracks in it, found ones included.
struct TrackingResult {
  std::uint64_t frame = 0;  // the frame's number, as it was handed in
  std::vector<Sighting> sightings;
  double seconds = 0;  // the tracker's work on this frame, in seconds
};

}  // namespace geo
