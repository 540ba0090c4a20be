#pragma once

#include <array>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/draw_list.h"

namespace geo {

struct UiNode;

// Something the UI draws on its object's rectangle. Its colour is multiplied by the state tint
// that a control sets (pressed, disabled) and by the opacity of its groups.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // takes pointer events, and so hides what lies below

  void SetColor(Color value);
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
  Color stateTint() const { return state_tint_; }
  void SetStateTint(Color tint);

  // Adds its drawing for the node's rectangle and opacity.
  virtual void Paint(const UiNode& node, UiDrawList& out) const = 0;

 protected:
  Color PaintColor(const UiNode& node) const;

 private:
  Color state_tint_ = Color::White();
};

enum class ImageType { Simple, Sliced, Filled };

// A picture, or when it has none, a shape: a rounded rectangle with an optional gradient,
// border and shadow. Radii are in canvas units.
class Image : public Graphic {
 public:
  ImageSource source;
  ImageType type = ImageType::Simple;
  Rect uvRect{0, 0, 1, 1};
  std::array<float, 4> slices{0, 0, 0,
                              0};  // for Sliced, in source pixels: left, bottom, right, top
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float sourceAspect = 0;  // width / height of the picture, for preserveAspect; 0: unknown

  std::array<float, 4> radii{0, 0, 0, 0};  // bottom left, bottom right, top right, top left
  bool gradient = false;
  Color bottomColor = Color::White();
  float borderWidth = 0;
  Color borderColor = Color::Clear();
  float shadowBlur = 0;
  Vec2 shadowOffset{0, 0};
  Color shadowColor = Color::Clear();

  void SetRadius(float radius) { radii = {radius, radius, radius, radius}; }
  void SetFillAmount(float amount);
  void SetSource(ImageSource value);

  void Paint(const UiNode& node, UiDrawList& out) const override;

 private:
  Rect AspectFitted(const Rect& rect) const;
};

// A texture drawn as it is, such as a camera's or a video's picture.
class RawImage : public Image {};

}  // namespace geo
