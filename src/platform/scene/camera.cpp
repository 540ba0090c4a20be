/*
 * Builds view and projection matrices from a camera's fields and its object's transform, and uses
 * them to go between drawable pixels and world space. PixelRect feeds aspect, which shapes the
 * projection. ScreenPointToRay inverts projection times view, WorldToScreenPoint applies them
 * forwards, and ScreenToWorldPoint builds on the ray.
 */
#include "platform/scene/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

// Null when there is no camera. A match by name wins at once, whatever its depth.
Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* camera : World::Current().FindAll<Camera>()) {
    if (camera->object().name == "Main Camera") return camera;
    if (!best || camera->depth < best->depth) best = camera;
  }
  return best;
}

Mat4 Camera::view() const {
  // Scale is fixed at 1, so that a scaled object does not distort the view and view-space z stays
  // in world units.
  return Inverse(Compose(transform().position(), transform().rotation(), Vec3(1)));
}

Mat4 Camera::projection(float aspect) const {
  if (orthographic) {
    const float half_height = orthographicSize, half_width = half_height * aspect;
    return glm::orthoLH_NO(-half_width, half_width, -half_height, half_height, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec4 Camera::PixelRect() const {
  const Vec2 screen = world().screenSize();
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x,
          viewport.height * screen.y};
}

float Camera::aspect() const {
  const Vec4 pixels = PixelRect();
  // A viewport without height gives 1 instead of a division by zero.
  return pixels.w > 0 ? pixels.z / pixels.w : 1;
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec4 area = PixelRect();
  // On a full 1280 by 720 viewport, pixel (960, 180) becomes (0.5, -0.5).
  const Vec2 ndc{2 * (pixel.x - area.x) / area.z - 1, 2 * (pixel.y - area.y) / area.w - 1};
  const Mat4 unproject = Inverse(projection(aspect()) * view());
  // Clip depth runs from -1 at the near plane to 1 at the far plane, so the ray starts on the near
  // plane, not at the camera.
  Vec4 near_point = unproject * Vec4(ndc, -1, 1);
  Vec4 far_point = unproject * Vec4(ndc, 1, 1);
  const Vec3 from = Vec3(near_point) / near_point.w, to = Vec3(far_point) / far_point.w;
  return {from, Normalized(to - from)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world_point) const {
  const Vec4 area = PixelRect();
  const Vec4 seen = view() * Vec4(world_point, 1);
  const Vec4 clip = projection(aspect()) * seen;
  // For points level with a perspective camera, w is about 0 and can't be divided by.
  const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
  const Vec2 ndc = Vec2(clip) / w;
  return {area.x + (ndc.x + 1) / 2 * area.z, area.y + (ndc.y + 1) / 2 * area.w, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 pixel_and_distance) const {
  const Ray ray = ScreenPointToRay(Vec2(pixel_and_distance));
  // The distance is measured along the camera's forward axis, not along the ray.
  const float along = glm::dot(ray.direction, transform().forward());
  const Vec3 start = transform().position();
  // With along at 0.5, a distance of 10 takes 20 units on the ray.
  return start + ray.direction * (pixel_and_distance.z / (along > 1e-6f ? along : 1e-6f));
}

void Camera::SetFieldOfView(float degrees) {
  if (degrees == fieldOfView) return;
  fieldOfView = degrees;
  world().MarkChanged();
}

}  // namespace geo
