#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace geo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

// t is clamped to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * Clamp01(t);
}

// Where value lies between from and to, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// value wrapped into 0..length.
inline float Repeat(float value, float length) {
  return value - glm::floor(value / length) * length;
}

// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float AngleBetween(Vec3 a, Vec3 b);

// Applied about z, then x, then y. A positive x pitches forward down, a positive y turns it right.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);  // each 0..360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);  // t is clamped to 0..1
Quat Inverse(Quat rotation);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);

// Longitude east and latitude north, in degrees.
struct LonLat {
  float lon = 0, lat = 0;
};

// On the unit sphere north is +y, and 0° E faces -z, towards a camera that has not been turned.
Vec3 OnSphere(LonLat place);
LonLat ToLonLat(Vec3 direction);

}  // namespace geo
