/*
 * Relates camera-space points to frame pixels, and a frame to the scene view that matches it, from
 * one camera built for the frame's size.
 */
#include "platform/ar/tracking_types.h"

#include <cmath>

namespace geo {

PinholeCamera PinholeCamera::ForFrame(int width, int height) {
  PinholeCamera camera;
  camera.width = width;
  camera.height = height;
  camera.focal = static_cast<float>(width);
  camera.cx = static_cast<float>(width) / 2;
  camera.cy = static_cast<float>(height) / 2;
  return camera;
}

// A 640 x 480 frame on a 16:9 screen shows 640 / 1.778 = 360 rows, so the answer is 2 * atan(180 /
// 640), about 31.4 degrees. An unset camera gives 60.
float PinholeCamera::CoveringFieldOfView(float screen_aspect) const {
  if (width <= 0 || height <= 0 || focal <= 0 || screen_aspect <= 0) return 60;
  float frame_aspect = static_cast<float>(width) / static_cast<float>(height);
  // Wider screens show the frame's full width and crop its top and bottom.
  float visible_height =
      screen_aspect > frame_aspect ? width / screen_aspect : static_cast<float>(height);
  return 2 * std::atan(visible_height / 2 / focal) * 180 / kPi;
}

// A point at or behind the camera has no image; it gets the centre pixel, which also avoids
// dividing by zero.
Vec2 PinholeCamera::Project(Vec3 point) const {
  if (point.z <= 1e-6f) return {cx, cy};
  return {cx + focal * point.x / point.z, cy - focal * point.y / point.z};
}

}  // namespace geo
