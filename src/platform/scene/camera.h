#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"

namespace geo {

class Texture;

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 At(float distance) const { return origin + direction * distance; }
};

enum class ClearFlags { Color, Depth, Nothing };

// A view of the scene: it looks along its object's +z with a vertical field of view in degrees.
// Screen positions are pixels from the bottom left of the drawable area; the viewport is a
// fraction of it. Cameras draw in order of depth, lowest first.
class Camera : public Component {
 public:
  float fieldOfView = 60;
  float nearClip = 0.1f, farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height, in world units
  ClearFlags clearFlags = ClearFlags::Color;
  Color backgroundColor = Color::Hex(0x0A1630);
  float depth = 0;
  std::uint32_t cullingMask = ~0u;  // layers it draws: bit n for layer n
  Rect viewport{0, 0, 1, 1};
  std::shared_ptr<Texture> targetTexture;  // none: the screen

  // The camera tagged as the main one in the active scene: the first camera named "Main Camera"
  // or else the first with the lowest depth.
  static Camera* main();

  Mat4 view() const;
  Mat4 projection(float aspect) const;
  float aspect() const;
  // Drawable pixels of this camera's viewport.
  Vec4 PixelRect() const;

  Ray ScreenPointToRay(Vec2 pixel) const;
  // x, y in pixels; z the distance in front of the camera (negative behind it).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 pixel_and_distance) const;

  void SetFieldOfView(float degrees);
};

}  // namespace geo
