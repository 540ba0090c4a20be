/*
 * Keeps a polyline's points and colours, marks the world changed when they are set, and joins them
 * into the list to draw.
 */
#include "platform/render/line_renderer.h"

#include "platform/scene/world.h"

namespace geo {

void LineRenderer::SetPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  world().MarkChanged();
}

void LineRenderer::SetColor(Color color) { SetColors({color}); }

void LineRenderer::SetColors(std::vector<Color> colors) {
  // colors_ must never be empty, because LinePoints falls back to its front().
  if (colors.empty()) colors.push_back(Color::White());
  colors_ = std::move(colors);
  world().MarkChanged();
}

std::vector<LinePoint> LineRenderer::LinePoints() const {
  std::vector<LinePoint> line;
  line.reserve(points_.size() + 1);
  for (size_t i = 0; i < points_.size(); ++i) {
    // With 3 points and 2 colours, the third point takes the first colour.
    line.push_back({points_[i], colors_.size() > i ? colors_[i] : colors_.front()});
  }
  if (loop && line.size() > 2) line.push_back(line.front());
  return line;
}

}  // namespace geo
