#pragma once

#include <string>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "bake/maps/height_field.h"
#include "bake/maps/map_projection.h"
#include "platform/base/result.h"
#include "platform/math/color.h"
#include "platform/picture/picture.h"

namespace geo {

struct LineStyle {
  float width = 1;  // pixels
  Color color = Color::Black();
  std::vector<float> dash;  // on, off, … in pixels; empty for a solid line
};

struct ReliefOptions {
  enum class Mode {
    Colour,    // layer tints by height, shaded
    Grey,      // grey from low_metres (black) to high_metres (white), shaded
    LandMask,  // land (above sea level) and sea, flat
  };
  Mode mode = Mode::Colour;
  float shading = 0.7f;      // 0 flat … 1 full hill shading, on land
  float sea_shading = 0.3f;  // the same on the sea floor
  // Heights are stretched this much for the shading; 0 picks one from the pixel size, so
  // that a world map's mountains show as well as a province's.
  float exaggeration = 0;
  float light_azimuth = 315, light_altitude = 45;     // degrees: from the north-west
  float low_metres = 0, high_metres = 6000;           // for Grey
  Color land = Color::White(), sea = Color::Black();  // for LandMask
};

// Paints maps onto an RGBA picture through a projection, antialiased. Shapes are filled with
// the even-odd rule. Everything is clipped to the clip rectangle (all the picture at first).
class MapPainter {
 public:
  MapPainter(int width, int height, const MapProjection& projection);
  ~MapPainter();
  MapPainter(const MapPainter&) = delete;
  MapPainter& operator=(const MapPainter&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  void SetProjection(const MapProjection& projection) { projection_ = projection; }
  const MapProjection& projection() const { return projection_; }
  // Pixels; painting outside it has no effect until ClearClip.
  void ClipTo(float x, float y, float width, float height);
  void ClearClip();

  void Fill(Color color);
  void FillRect(float x, float y, float width, float height, Color color);
  void StrokeRect(float x, float y, float width, float height, const LineStyle& style);
  void FillPolygon(const Polygon& polygon, Color color);
  void FillShape(const Shape& shape, Color color);
  void FillShapes(const std::vector<Shape>& shapes, Color color);
  void StrokeShape(const Shape& shape, const LineStyle& style);  // every ring's outline
  void StrokeLine(const Polyline& line, const LineStyle& style);
  // One pixel at a time over the clip rectangle, replacing what was there; pixels whose place
  // the field does not cover are left as they were.
  void PaintRelief(const HeightField& heights, const ReliefOptions& options = {});

  Picture ToPicture() const;  // straight alpha, top row first
  Result<void> SavePng(const std::string& path) const;

 private:
  struct Canvas;
  void AddPolygonPath(const Polygon& polygon);
  void AddLinePath(const Polyline& line, bool close);
  void ApplyStyle(const LineStyle& style);

  int width_, height_;
  MapProjection projection_;
  Canvas* canvas_;
  float clip_x_ = 0, clip_y_ = 0, clip_width_, clip_height_;
};

}  // namespace geo
