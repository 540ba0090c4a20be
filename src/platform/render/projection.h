#pragma once

#include "platform/math/vector.h"

// Matrices for the left-handed space: x right, y up, z forward; a camera looks along its +z.
// Depth runs -1 (near) to 1 (far) after projection, as OpenGL ES expects.
namespace geo {

Mat4 Perspective(float fov_y_degrees, float aspect, float near, float far);
Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);
Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up = kUp);
// The view of a camera placed at position and turned by rotation.
Mat4 ViewFromPose(Vec3 position, Quat rotation);

// What a draw needs of a camera: its view and projection matrices.
struct CameraMatrices {
  Mat4 view{1};
  Mat4 projection{1};

  Vec3 Position() const;  // in the world, read back from the view
};

}  // namespace geo
