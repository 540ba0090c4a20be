/*
 * Wraps GLM's left-handed builders with -1 to 1 depth, and turns a camera's pose into its view and
 * back by matrix inverse.
 */
#include "platform/render/projection.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace geo {

Mat4 Perspective(float fov_y_degrees, float aspect, float near, float far) {
  return glm::perspectiveLH_NO(glm::radians(fov_y_degrees), aspect, near, far);
}

Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
  return glm::orthoLH_NO(left, right, bottom, top, near, far);
}

Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up) { return glm::lookAtLH(eye, target, up); }

Mat4 ViewFromPose(Vec3 position, Quat rotation) {
  return Inverse(Compose(position, rotation, Vec3(1)));
}

// Column 3 of the inverted view is the camera's translation, at the cost of an inverse per call.
Vec3 CameraMatrices::Position() const { return Vec3(Inverse(view)[3]); }

}  // namespace geo
