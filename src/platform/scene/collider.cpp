/*
 * Casts rays against shapes by moving the ray into the object's local space, letting the shape's
 * CastLocal find the hit there, and carrying that hit back to world space. The local direction
 * keeps the length that the object's scale gives it, so t is the same number in both spaces.
 */
#include "platform/scene/collider.h"

#include <cmath>

#include <glm/mat3x3.hpp>

#include "platform/scene/transform.h"

namespace geo {

std::optional<RaycastHit> Collider::Cast(const Ray& ray, float max_distance) const {
  const Vec3 direction = Normalized(ray.direction);
  if (direction == Vec3(0)) return std::nullopt;
  const Mat4 to_local = transform().worldToLocal();
  const Vec3 origin = Vec3(to_local * Vec4(ray.origin, 1));
  // Not normalised again, so that t counts world units along the ray.
  const Vec3 local_direction = Vec3(to_local * Vec4(direction, 0));
  if (!std::isfinite(glm::dot(origin, origin) + glm::dot(local_direction, local_direction))) {
    return std::nullopt;  // a scale of 0 flattens the shape away
  }
  // At a uniform scale of 2 the local direction is 0.5 long, so a face 1 local unit away is met at
  // t = 2, its distance in the world.
  const std::optional<LocalHit> local = CastLocal(origin, local_direction, max_distance);
  if (!local || local->t < 0 || local->t > max_distance) return std::nullopt;

  RaycastHit hit;
  hit.distance = local->t;
  hit.point = ray.origin + direction * local->t;
  // Normals carry through the inverse transpose, so unequal scale keeps them square to the face.
  Vec3 normal = Normalized(glm::transpose(glm::mat3(to_local)) * local->normal);
  // A triangle's normal follows its winding and may point along the ray.
  if (glm::dot(normal, direction) > 0) normal = -normal;
  hit.normal = normal;
  hit.collider = const_cast<Collider*>(this);
  hit.uv = local->uv;
  hit.triangle = local->triangle;
  return hit;
}

std::optional<Collider::LocalHit> SphereCollider::CastLocal(Vec3 origin, Vec3 direction,
                                                            float max_t) const {
  const Vec3 offset = origin - centre;
  const float a = glm::dot(direction, direction);
  // Half the usual linear term, which is why no 4 or 2 appears below. With radius 0.5, origin z =
  // -2 and direction z = 0.5: a = 0.25, b = -1, c = 3.75, and t = (1 - 0.25) / 0.25 = 3.
  const float b = glm::dot(offset, direction);
  const float c = glm::dot(offset, offset) - radius * radius;
  if (c < 0) return std::nullopt;  // a ray that starts inside does not hit
  const float discriminant = b * b - a * c;
  // A positive b means that the ray leads away from the centre.
  if (discriminant < 0 || b > 0) return std::nullopt;
  const float t = (-b - std::sqrt(discriminant)) / a;
  if (t > max_t) return std::nullopt;
  return LocalHit{.t = t, .normal = Normalized(offset + direction * t)};
}

std::optional<Collider::LocalHit> BoxCollider::CastLocal(Vec3 origin, Vec3 direction,
                                                         float max_t) const {
  const Vec3 low = centre - size * 0.5f, high = centre + size * 0.5f;
  float near = -kNoHit, far = kNoHit;
  int axis_in = -1;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces can't be divided by its direction: it runs between them
    // or misses the box.
    if (direction[axis] == 0) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
      continue;
    }
    float t0 = (low[axis] - origin[axis]) / direction[axis];
    float t1 = (high[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    // The ray is inside the box once it has entered all slabs, so the latest entry gives both the
    // distance and the face.
    if (t0 > near) {
      near = t0;
      axis_in = axis;
    }
    far = std::min(far, t1);
    if (near > far) return std::nullopt;
  }
  // For a unit box, a ray from z = -2 along +z has near = 1.5 and far = 2.5; from the centre, near
  // is -0.5 and there is no hit.
  if (near < 0 || near > max_t || axis_in < 0) return std::nullopt;  // inside, or beyond
  Vec3 normal(0);
  normal[axis_in] = direction[axis_in] > 0 ? -1.f : 1.f;
  return LocalHit{.t = near, .normal = normal};
}

}  // namespace geo
