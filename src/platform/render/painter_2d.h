#pragma once

#include <memory>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/picture/picture.h"
#include "platform/render/texture.h"
#include "platform/scene/rect_transform.h"

namespace geo {

struct Corners {
  float top_left = 0, top_right = 0, bottom_right = 0, bottom_left = 0;  // radii, pixels
  static constexpr Corners All(float radius) { return {radius, radius, radius, radius}; }
};

// A part of a texture; v runs from the picture's top row.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct Shadow {
  Vec2 offset{0, -6};
  float softness = 24;  // how far the edge fades, pixels
  float spread = 0;     // grows the shadow's shape, pixels
  Color color{0, 0, 0, 0.4f};
};

struct BoxStyle {
  Color fill = Color::White();         // the top of a gradient
  Color fill_bottom = Color::Clear();  // used when gradient is set
  bool gradient = false;
  Corners corners;
  float border_width = 0;  // pixels, drawn inside the box's edge
  Color border_color = Color::Clear();
  bool shadow = false;
  Shadow shadow_style;
};

enum class ImageFill { Whole, Horizontal, Vertical, Radial };

struct ImageStyle {
  UvRect uv;
  Color tint = Color::White();
  Corners corners;
  ImageFill fill = ImageFill::Whole;
  float amount = 1;       // 0..1: from the left, from the bottom, or clockwise from the top
  bool clockwise = true;  // for Radial: false turns anticlockwise from the top
};

// Edges of a nine-slice picture that keep their size, in the texture's pixels.
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Rectangles are pixels from the bottom left of the viewport.
// Draws the UI in batches: shapes have smooth edges by signed distance, so no multisampling
// is needed. Between Begin and End, shapes on the same texture and clip share one draw call.
// Small pictures such as text labels are kept in atlas pages under a key the caller chooses.
class Painter2D {
 public:
  Painter2D();
  ~Painter2D();
  Painter2D(const Painter2D&) = delete;
  Painter2D& operator=(const Painter2D&) = delete;

  // Coordinates run 0..width by 0..height of the viewport that is current.
  void Begin(int viewport_width, int viewport_height);
  void End();

  void Box(Rect rect, const BoxStyle& style);
  void Circle(Vec2 centre, float radius, Color fill, float border_width = 0,
              Color border_color = Color::Clear());
  void Image(Rect rect, const Texture& texture, const ImageStyle& style = {});
  void NineSlice(Rect rect, const Texture& texture, Insets insets, float scale = 1,
                 Color tint = Color::White());

  // Labels and other small pictures, drawn from atlas pages. Draw returns false if the key is
  // not cached (any more): cache it again then. Old pages are dropped when room runs out.
  bool IsCached(std::string_view key) const;
  void Cache(std::string_view key, const Picture& picture);
  // A label drawn at its picture's own size on whole pixels stays sharp.
  bool DrawCached(std::string_view key, Rect rect, Color tint = Color::White());
  void ForgetCached();

  // Clips to the rectangle, within the clip that is already in force. With a corner radius the
  // corners are cut round as well; inside it, only the innermost rounded clip is round.
  void PushClip(Rect rect, float corner_radius = 0);
  void PopClip();
  // Turns what follows anticlockwise about a point, within any turn already in force. Clips
  // stay upright.
  void PushRotation(float degrees, Vec2 about);
  void PopRotation();
  // Multiplies into the opacity already in force, 0..1.
  void PushOpacity(float opacity);
  void PopOpacity();

  int draw_calls() const;  // since Begin

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace geo
