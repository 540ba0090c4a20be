#pragma once

#include <functional>
#include <string>

#include "bake/maps/geo_shapes.h"
#include "bake/maps/map_projection.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// The drawing kit that every course-video diagram shares: the look's colours, labels, arrows,
// the timing of what appears with the narration, and layers drawn once and then reused.
namespace geo::bake::diagram {

struct Rgb {
  double r, g, b;
};
inline constexpr Rgb kBackTop{0x0A / 255.0, 0x16 / 255.0, 0x30 / 255.0};
inline constexpr Rgb kBackBottom{0x14 / 255.0, 0x30 / 255.0, 0x5C / 255.0};
inline constexpr Rgb kCard{0x1A / 255.0, 0x33 / 255.0, 0x5E / 255.0};
inline constexpr Rgb kEdge{0x2F / 255.0, 0x55 / 255.0, 0x90 / 255.0};
inline constexpr Rgb kText{0xF4 / 255.0, 0xF8 / 255.0, 1.0};
inline constexpr Rgb kSoftText{0xA9 / 255.0, 0xC0 / 255.0, 0xE4 / 255.0};
inline constexpr Rgb kAccent{1.0, 0xC4 / 255.0, 0x3D / 255.0};
inline constexpr Rgb kRight{0x3D / 255.0, 0xCB / 255.0, 0x7F / 255.0};
inline constexpr Rgb kWrong{0xF2 / 255.0, 0x64 / 255.0, 0x5A / 255.0};
inline constexpr Rgb kOcean{0.16, 0.45, 0.85};
inline constexpr Rgb kSea{0.09, 0.22, 0.42};
inline constexpr Rgb kLand{0.42, 0.55, 0.40};
inline constexpr Rgb kNight{0.05, 0.09, 0.2};
inline constexpr Rgb kWater{0.35, 0.7, 1.0};

// The picture area between the title and the subtitles, in video pixels.
inline constexpr double kAreaTop = 100, kAreaBottom = 590;

void SetColour(cairo_t* cr, Rgb colour, double alpha = 1);

// The look's night-blue ground over the whole picture, `height` pixels high, lighter below.
void Backdrop(cairo_t* cr, double height);

struct LabelStyle {
  int size = 24;
  Rgb colour = kText;
  bool bold = false;
  bool centred = true;
  int width = 0;        // wraps at this many pixels; 0 for one line
  double alpha = 1;     // for fading in
  bool backed = false;  // on a dark plate, for labels over a map
};
// Text centred on (x, y), or starting at x when not centred. Returns its height in pixels.
int Label(cairo_t* cr, const std::string& text, double x, double y, const LabelStyle& style = {});
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, double width,
           double alpha = 1);
void Dot(cairo_t* cr, double x, double y, double radius, Rgb colour, double alpha = 1);
void Card(cairo_t* cr, double x, double y, double w, double h, double alpha = 1);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, double width,
          double alpha = 1);

// The narration's beat: sentence i runs from i to i + 1. An element named at beat `at` fades in
// over a fifth of a sentence; it is "now" (drawn highlighted) until the next sentence starts.
double Shown(double beat, double at);
bool Now(double beat, double at);
// The accent while an element is being spoken of, the plain colour after.
Rgb Lit(double beat, double at, Rgb plain = kText);

// A transparent layer of the video's size, drawn by `draw` the first time `key` is asked for
// and kept for every later frame and video; painting it is a blit.
void PaintLayer(cairo_t* cr, const std::string& key, const std::function<void(cairo_t*)>& draw,
                double alpha = 1);
// Frees the layers whose keys start with `prefix`, once nothing will paint them again.
void ForgetLayers(const std::string& prefix);

// Paths of outlines through a projection into video pixels.
void AddShapePath(cairo_t* cr, const Shape& shape, const MapProjection& projection);
void AddLinePath(cairo_t* cr, const Polyline& line, const MapProjection& projection);
// The point of `place` in video pixels.
std::pair<double, double> At(const MapProjection& projection, LonLat place);

}  // namespace geo::bake::diagram
