/*
 * Converts between rotations, directions, angles and places on the unit sphere, with degrees
 * outside and radians inside the trigonometry. The rotation builders normalize their directions
 * first; a zero vector from that step means there is no direction, and they answer with no
 * rotation. Matrices are indexed by column, so m[2] is where a rotation takes forward.
 */
#include "platform/math/vector.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace geo {
namespace {

// Crossing with a nearly parallel axis would leave almost nothing to normalize, so a steep vector
// is crossed with forward instead of up.
Vec3 AnyPerpendicular(Vec3 unit) {
  return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

float WrapDegrees(float radians) {
  const float degrees = Repeat(glm::degrees(radians), 360);
  return degrees > 360 - 1e-3f ? 0 : degrees;  // a rounding error below zero is still zero
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-9f ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  // A target within reach is returned exactly, so a step does not overshoot it.
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float AngleBetween(Vec3 a, Vec3 b) {
  // atan2 stays accurate near 0 and 180 degrees, where acos loses precision, and the vectors need
  // not be unit length.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // The length of forward's horizontal part, which is the cosine of the pitch; near zero there is
  // no heading to read.
  const float level = std::hypot(m[2][0], m[2][2]);
  const float x = std::atan2(-m[2][1], level);
  // Looking straight up or down, y and z turn about the same axis: y takes all of it.
  if (level < 1e-4f) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])),
          WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  if (right == Vec3(0)) right = AnyPerpendicular(forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == Vec3(0) || to == Vec3(0)) return kNoRotation;
  const Vec3 axis = glm::cross(from, to);
  // Opposite vectors have a cross product near zero, yet need an axis for their half turn; any
  // perpendicular one will do.
  return AngleAxis(AngleBetween(from, to), glm::length(axis) > 1e-6f ? axis : AnyPerpendicular(from));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Inverse(Quat rotation) { return glm::inverse(rotation); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns makes the scale act before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

Vec3 OnSphere(LonLat place) {
  const float lon = glm::radians(place.lon), lat = glm::radians(place.lat);
  // On the equator, 90° E gives (1, 0, 0).
  return {std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)};
}

LonLat ToLonLat(Vec3 direction) {
  return {glm::degrees(std::atan2(direction.x, -direction.z)),
          glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)))};
}

}  // namespace geo
