#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace geo {

// A polyline through points in the world (or in its object's space when not useWorldSpace),
// a constant width in screen pixels whatever the distance. It blends, so it draws with the
// see-through things, back to front by its object's position.
class LineRenderer : public Component {
 public:
  bool useWorldSpace = true;
  float width = 2;  // pixels
  LineCap cap = LineCap::Round;
  bool loop = false;  // joins the last point back to the first
  bool depthTest = true;
  int sortingOrder = 0;

  const std::vector<Vec3>& points() const { return points_; }
  // One colour a point, or a single one for the whole line.
  const std::vector<Color>& colors() const { return colors_; }
  void SetPoints(std::vector<Vec3> points);
  void SetColor(Color color);
  void SetColors(std::vector<Color> colors);

  // The points and colours as drawn, with the loop closed.
  std::vector<LinePoint> LinePoints() const;

 private:
  std::vector<Vec3> points_;
  std::vector<Color> colors_{Color::White()};
};

}  // namespace geo
