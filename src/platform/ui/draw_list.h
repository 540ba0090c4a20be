#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/picture/picture.h"
#include "platform/scene/rect_transform.h"

namespace geo {

class Texture;  // a picture on the GPU

// What an image shows: a resource picture by path ("Icons/back"), a picture made at run time, or
// a texture drawn by the GPU (a camera's or a video's picture). Pictures made at run time carry
// a version that grows when their pixels change.
struct ImageSource {
  std::string path;
  std::shared_ptr<const Picture> picture;
  std::uint64_t version = 0;
  std::shared_ptr<Texture> texture;

  bool empty() const { return path.empty() && !picture && !texture; }
  bool operator==(const ImageSource&) const = default;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// One drawing step of the UI, in pixels of the drawable area from its bottom left.
struct UiDraw {
  enum class Kind { Shape, Image, Text, PushClip, PopClip };
  Kind kind = Kind::Shape;
  Rect rect;
  float rotation = 0;  // degrees, anticlockwise about the pivot
  Vec2 pivot{0.5f, 0.5f};

  // Shapes: a rounded rectangle filled with colour (or a gradient from top to bottom), with an
  // optional border and soft shadow. Clips may be rounded too.
  Color color = Color::White();
  Color bottom_color = Color::White();     // same as color for a flat fill
  std::array<float, 4> radii{0, 0, 0, 0};  // bottom left, bottom right, top right, top left
  float border_width = 0;
  Color border_color = Color::Clear();
  float shadow_blur = 0;
  Vec2 shadow_offset{0, 0};
  Color shadow_color = Color::Clear();

  // Images: the source, its part (0..1 from the top left), nine-slice borders in source pixels
  // (left, bottom, right, top; all zero for none) and an optional partial fill.
  ImageSource image;
  Rect uv{0, 0, 1, 1};
  std::array<float, 4> slices{0, 0, 0, 0};
  FillMethod fill = FillMethod::None;
  float fill_amount = 1;
  bool fill_clockwise = true;

  // Text: a picture rasterised at the drawing scale, tinted by color; key names the label's
  // content so the painter can keep its texture.
  std::shared_ptr<const Picture> text;
  std::uint64_t text_key = 0;

  bool operator==(const UiDraw&) const = default;
};

using UiDrawList = std::vector<UiDraw>;

}  // namespace geo
