/*
 * Draws maps into a cairo image surface by two routes that share the projection and the clip.
 * Outlines are projected point by point into a cairo path, then filled or stroked, which also
 * empties the path for the next call. Relief goes the other way: pixels are unprojected to places,
 * looked up in a height field, coloured, shaded and written straight into the surface's memory.
 * Calls paint in order, later ones over earlier ones.
 */
#include "bake/maps/map_painter.h"
#include "bake/pictures/cairo_picture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/maps/relief_colors.h"

namespace geo {

// Defined here so that the header needs no cairo types.
struct MapPainter::Canvas {
  cairo_surface_t* surface;
  cairo_t* cairo;
};

namespace {

constexpr float kMetresPerDegree = 111320;

void SetColor(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

// Packs a pixel as cairo's ARGB32 wants it: a native 32-bit word, alpha in the top byte, with the
// colours already multiplied by alpha. White at alpha 0.5 therefore stores 0.5 in all four
// channels.
std::uint32_t Premultiplied(Color color) {
  const float a = Clamp01(color.a);
  return std::uint32_t{ToByte(a)} << 24 | std::uint32_t{ToByte(color.r * a)} << 16 |
         std::uint32_t{ToByte(color.g * a)} << 8 | ToByte(color.b * a);
}

// The heights under each pixel of a block, with one pixel of border for the slopes.
struct PixelHeights {
  int x0, y0, width, height;  // the block, border excluded
  std::vector<float> metres;
  // Valid from one pixel before the block to one pixel after it on both axes. For a block 10 wide
  // the rows are 12 long, so (x0, y0) is at index 1 * 12 + 1 = 13.
  float At(int x, int y) const {
    return metres[static_cast<size_t>(y - y0 + 1) * (width + 2) + (x - x0 + 1)];
  }
};

PixelHeights SampleHeights(const HeightField& field, const MapProjection& projection, int x0,
                           int y0, int width, int height) {
  PixelHeights out{x0, y0, width, height, {}};
  out.metres.resize(static_cast<size_t>(width + 2) * (height + 2));
  size_t i = 0;
  // Must walk rows, then columns, border included, because At computes its index from that same
  // order.
  for (int y = y0 - 1; y <= y0 + height; ++y) {
    for (int x = x0 - 1; x <= x0 + width; ++x) {
      // The half pixel aims at the pixel's centre. Places outside the field still get a height
      // from its edge cells; PaintRelief leaves those pixels out later.
      out.metres[i++] = field.Sample(projection.Unproject({x + 0.5f, y + 0.5f}));
    }
  }
  return out;
}

Color ReliefColor(const ReliefOptions& options, float metres) {
  using Mode = ReliefOptions::Mode;
  switch (options.mode) {
    case Mode::Colour:
      return HypsometricColor(metres);
    case Mode::Grey: {
      const float grey = InverseLerp(options.low_metres, options.high_metres, metres);
      return {grey, grey, grey, 1};
    }
    case Mode::LandMask:
      // A height of exactly 0 counts as sea.
      return metres > 0 ? options.land : options.sea;
  }
  return {};
}

}  // namespace

MapPainter::MapPainter(int width, int height, const MapProjection& projection)
    : width_(width),
      height_(height),
      projection_(projection),
      clip_width_(static_cast<float>(width)),
      clip_height_(static_cast<float>(height)) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  canvas_ = new Canvas{surface, cairo_create(surface)};
  // Holes depend on this rule, as the rings come with no fixed winding.
  cairo_set_fill_rule(canvas_->cairo, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_join(canvas_->cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(canvas_->cairo, CAIRO_LINE_CAP_ROUND);
}

MapPainter::~MapPainter() {
  // The context holds its own reference to the surface, so the surface goes away once both are
  // released.
  cairo_destroy(canvas_->cairo);
  cairo_surface_destroy(canvas_->surface);
  delete canvas_;
}

void MapPainter::ClipTo(float x, float y, float width, float height) {
  // Cairo intersects a new clip with the current one; without the reset, successive calls could
  // only shrink the area.
  cairo_reset_clip(canvas_->cairo);
  cairo_rectangle(canvas_->cairo, x, y, width, height);
  cairo_clip(canvas_->cairo);
  // Kept as numbers too, because PaintRelief writes pixels without going through cairo's clip.
  clip_x_ = x, clip_y_ = y, clip_width_ = width, clip_height_ = height;
}

void MapPainter::ClearClip() {
  cairo_reset_clip(canvas_->cairo);
  clip_x_ = clip_y_ = 0;
  clip_width_ = static_cast<float>(width_), clip_height_ = static_cast<float>(height_);
}

void MapPainter::Fill(Color color) {
  cairo_t* cairo = canvas_->cairo;
  cairo_save(cairo);
  // Replaces the pixels where the default operator would blend, so a transparent colour clears the
  // picture. The clip still applies, and the restore brings blending back for later calls.
  cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
  SetColor(cairo, color);
  cairo_paint(cairo);
  cairo_restore(cairo);
}

// Takes pixels, not degrees, so the projection plays no part.
void MapPainter::FillRect(float x, float y, float width, float height, Color color) {
  cairo_rectangle(canvas_->cairo, x, y, width, height);
  SetColor(canvas_->cairo, color);
  cairo_fill(canvas_->cairo);
}

// The line is centred on the rectangle's edge: a width of 2 reaches one pixel to either side.
void MapPainter::StrokeRect(float x, float y, float width, float height, const LineStyle& style) {
  cairo_rectangle(canvas_->cairo, x, y, width, height);
  ApplyStyle(style);
  cairo_stroke(canvas_->cairo);
}

// Appends to the current path and draws nothing; the caller must fill or stroke afterwards. Points
// are joined by straight lines in the picture, so long edges don't bend with a curved projection.
void MapPainter::AddLinePath(const Polyline& line, bool close) {
  cairo_t* cairo = canvas_->cairo;
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec2 p = projection_.Project(line[i]);
    if (i == 0) {
      // Starting a new subpath keeps this ring from being joined to the one before.
      cairo_move_to(cairo, p.x, p.y);
    } else {
      cairo_line_to(cairo, p.x, p.y);
    }
  }
  if (close && !line.empty()) cairo_close_path(cairo);
}

void MapPainter::AddPolygonPath(const Polygon& polygon) {
  for (const Ring& ring : polygon.rings) AddLinePath(ring, true);
}

void MapPainter::ApplyStyle(const LineStyle& style) {
  cairo_t* cairo = canvas_->cairo;
  SetColor(cairo, style.color);
  cairo_set_line_width(cairo, style.width);
  const std::vector<double> dash(style.dash.begin(), style.dash.end());
  // The dash pattern stays in the context between strokes, so it is set even when empty: a count
  // of 0 turns dashing off again.
  cairo_set_dash(cairo, dash.data(), static_cast<int>(dash.size()), 0);
}

void MapPainter::FillPolygon(const Polygon& polygon, Color color) {
  // All rings go into one path before the fill; filled one by one, the holes would be painted
  // over.
  AddPolygonPath(polygon);
  SetColor(canvas_->cairo, color);
  cairo_fill(canvas_->cairo);
}

void MapPainter::FillShape(const Shape& shape, Color color) {
  // One path for all the polygons, so that shared edges do not show a seam.
  for (const Polygon& polygon : shape.polygons) AddPolygonPath(polygon);
  SetColor(canvas_->cairo, color);
  cairo_fill(canvas_->cairo);
}

void MapPainter::FillShapes(const std::vector<Shape>& shapes, Color color) {
  // Shapes are filled one after another, so where two overlap a translucent colour is laid on
  // twice.
  for (const Shape& shape : shapes) FillShape(shape, color);
}

void MapPainter::StrokeShape(const Shape& shape, const LineStyle& style) {
  for (const Polygon& polygon : shape.polygons) AddPolygonPath(polygon);
  ApplyStyle(style);
  cairo_stroke(canvas_->cairo);
}

void MapPainter::StrokeLine(const Polyline& line, const LineStyle& style) {
  AddLinePath(line, false);
  ApplyStyle(style);
  cairo_stroke(canvas_->cairo);
}

void MapPainter::PaintRelief(const HeightField& heights, const ReliefOptions& options) {
  // A fractional clip is widened to whole pixels: x = 10.5 with width 4 covers columns 10 to 14.
  // The clamps keep the range inside the picture, and x1 can't fall below x0.
  const int x0 = std::clamp(static_cast<int>(std::floor(clip_x_)), 0, width_);
  const int y0 = std::clamp(static_cast<int>(std::floor(clip_y_)), 0, height_);
  const int x1 = std::clamp(static_cast<int>(std::ceil(clip_x_ + clip_width_)), x0, width_);
  const int y1 = std::clamp(static_cast<int>(std::ceil(clip_y_ + clip_height_)), y0, height_);
  if (x0 == x1 || y0 == y1 || heights.empty()) return;

  // Cairo must finish pending drawing before its pixels are touched directly, and be told
  // afterwards through mark_dirty that they changed.
  cairo_surface_flush(canvas_->surface);
  unsigned char* data = cairo_image_surface_get_data(canvas_->surface);
  const int stride = cairo_image_surface_get_stride(canvas_->surface);
  const bool shaded = options.mode != ReliefOptions::Mode::LandMask;

  // Blocks of rows keep the sampled heights small.
  constexpr int kBlockRows = 64;
  for (int by = y0; by < y1; by += kBlockRows) {
    // The last block may be shorter: 100 rows are done as 64 and 36.
    const int rows = std::min(kBlockRows, y1 - by);
    const PixelHeights block = SampleHeights(heights, projection_, x0, by, x1 - x0, rows);
    for (int y = by; y < by + rows; ++y) {
      // The stride is in bytes and may exceed four times the width, so the row is found on the
      // byte pointer before the cast.
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = x0; x < x1; ++x) {
        // Sample returns edge heights beyond the field, so without this test the border cells
        // would smear across the rest of the picture.
        if (!heights.Covers(projection_.Unproject({x + 0.5f, y + 0.5f}))) continue;
        const float metres = block.At(x, y);
        Color color = ReliefColor(options, metres);
        if (shaded) {
          // Ground distance of one pixel, from the projection at this place.
          const LonLat here = projection_.Unproject({x + 0.5f, y + 0.5f});
          const LonLat right = projection_.Unproject({x + 1.5f, y + 0.5f});
          const LonLat below = projection_.Unproject({x + 0.5f, y + 1.5f});
          // The floor keeps the ground width of a pixel from shrinking to nothing near the poles,
          // where slopes would explode.
          const float cos_lat = std::max(std::cos(here.lat * kPi / 180), 0.05f);
          const float dx =
              std::max(std::hypot((right.lon - here.lon) * cos_lat, right.lat - here.lat), 1e-6f) *
              kMetresPerDegree;
          const float dy =
              std::max(std::hypot((below.lon - here.lon) * cos_lat, below.lat - here.lat), 1e-6f) *
              kMetresPerDegree;
          // In the automatic case, pixels 4000 m tall give 10. Up to 400 m the heights stay true,
          // and from 16000 m on the factor rests at 40.
          const float exaggeration =
              options.exaggeration > 0 ? options.exaggeration : std::clamp(dy / 400, 1.f, 40.f);
          // Central differences span two pixels, hence 2 * dx; the block's border supplies the
          // neighbours at its edges.
          const float east = (block.At(x + 1, y) - block.At(x - 1, y)) / (2 * dx) * exaggeration;
          // Rows count downwards, so y - 1 is the northern neighbour and the sign comes out as a
          // rise to the north.
          const float north = (block.At(x, y - 1) - block.At(x, y + 1)) / (2 * dy) * exaggeration;
          const float strength = metres > 0 ? options.shading : options.sea_shading;
          // Pulls the shade towards 1 by the strength: a shade of 0.5 at strength 0.3 gives 0.85,
          // and strength 0 leaves the colour flat.
          const float light =
              1 + (HillShade(east, north, options.light_azimuth, options.light_altitude) - 1) *
                      strength;
          color = {Clamp01(color.r * light), Clamp01(color.g * light), Clamp01(color.b * light), 1};
        }
        // Overwrites the pixel without blending, so a translucent land or sea colour also replaces
        // what was painted before.
        row[x] = Premultiplied(color);
      }
    }
  }
  cairo_surface_mark_dirty(canvas_->surface);
}

Picture MapPainter::ToPicture() const { return bake::PictureFromCairo(canvas_->surface); }

// On failure the message joins the path with cairo's own text for the status.
Result<void> MapPainter::SavePng(const std::string& path) const {
  cairo_surface_flush(canvas_->surface);
  const cairo_status_t status = cairo_surface_write_to_png(canvas_->surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    return Failure{path + ": " + cairo_status_to_string(status)};
  }
  return {};
}

}  // namespace geo
