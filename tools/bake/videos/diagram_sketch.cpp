// Paints a sketch: its base drawn once, then what the narration brings in, each element fading in
// at its beat and lit while its sentence lasts.

#include "bake/videos/diagram_sketch.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_painters.h"

namespace geo::bake::diagram {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kPaper{0.93, 0.91, 0.84};    // a town plan's ground
constexpr Rgb kPaperInk{0.18, 0.2, 0.24};  // its lettering
constexpr Rgb kPaperLit{0.78, 0.36, 0.0};  // what is being spoken of, on it
// Bounds run west, south, east, north. The main map stops at 17° N, and the inset below takes over
// from 24° N down to 3° N, so the two overlap by seven degrees.
constexpr LonLatBox kChinaWindow{72, 17, 136, 54};
constexpr LonLatBox kSouthSeaWindow{106, 3, 123, 24};  // the South China Sea islands' inset

// The answer decides four things at once: the conic projection, provinces in place of countries as
// the land clip, the South China Sea inset, and whether a place's inset flag counts.
bool IsChina(const Sketch& sketch) {
  return sketch.base == "china" || sketch.base == "china_relief";
}

// Where the picture goes: the whole area, or its left part when facts stand beside it.
struct Box {
  double x, y, w, h;
};
// With facts the picture ends at x = 840, which leaves 30 pixels before the column that PaintFacts
// writes at 870. A change to either number has to keep that gap.
Box PictureBox(const Sketch& sketch) {
  if (!sketch.facts.empty()) return {40, 104, 800, 482};
  return {60, 104, 1160, 482};
}

MapProjection ProjectionFor(const Sketch& sketch, Box box) {
  if (IsChina(sketch)) {
    // A west edge at -180 or beyond is read as "no window chosen", so on a map of China it gives
    // way to kChinaWindow. A window from 100° E is kept as it stands.
    LonLatBox window = sketch.window.min_lon <= -180 ? kChinaWindow : sketch.window;
    return MapProjection({.kind = ProjectionOptions::Kind::Conic,
                          .window = window,
                          .area_x = static_cast<float>(box.x),
                          .area_y = static_cast<float>(box.y),
                          .area_width = static_cast<float>(box.w),
                          .area_height = static_cast<float>(box.h),
                          .keep_aspect = true});
  }
  return MapProjection({.window = sketch.window,
                        .area_x = static_cast<float>(box.x),
                        .area_y = static_cast<float>(box.y),
                        .area_width = static_cast<float>(box.w),
                        .area_height = static_cast<float>(box.h),
                        .keep_aspect = true});
}

// The relief map fills the box as its own projection fits it; the others as the window does.
MapProjection PaintBase(cairo_t* cr, const FrameContent& frame, const Sketch& sketch, Box box) {
  // The relief painter makes its own projection, so whatever is drawn later must use the map
  // returned from here and not one rebuilt with ProjectionFor; otherwise marks would drift off the
  // relief.
  if (sketch.base == "china_relief") return PaintChinaRelief(cr, frame, box.x, box.y, box.w, box.h);
  MapProjection map = ProjectionFor(sketch, box);
  if (sketch.base == "china") {
    PaintChinaBase(cr, frame, map, sketch.key + ":base");
  } else if (sketch.base == "plan") {
    // The painter reads nothing that changes with the beat. The frame comes from map.options()
    // rather than from box, as it does for the legend, the arrow and the scale bar.
    PaintLayer(cr, sketch.key + ":base", [&](cairo_t* own) {
      const auto& o = map.options();
      SetColour(own, kPaper);
      cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
      cairo_fill(own);
      SetColour(own, kEdge);
      cairo_set_line_width(own, 2);
      cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
      cairo_stroke(own);
    });
  } else {
    PaintWorldBase(cr, frame, map, sketch.key);
  }
  return map;
}

// The land of the map, as a clip: the countries, or China's provinces on a map of China.
void ClipToLand(cairo_t* cr, const FrameContent& frame, const Sketch& sketch,
                const MapProjection& map) {
  // Without data the clip is left as it was, so the caller's drawing would not be held to land;
  // FillArea has already returned in that case.
  if (!frame.data) return;
  cairo_new_path(cr);
  if (IsChina(sketch)) {
    for (const Shape& province : frame.data->provinces) AddShapePath(cr, province, map);
  } else {
    for (const auto& country : frame.data->countries) AddShapePath(cr, country.shape, map);
    // Antarctica belongs to no country: its polygons of the land, wholly south of 60° S.
    for (const Shape& shape : frame.data->land) {
      for (const Polygon& polygon : shape.polygons) {
        // The outer ring alone is measured. One that reaches -55 is skipped, since land that far
        // north comes in through the countries above. The empty test must come first, because
        // rings[0] is read right after it.
        if (polygon.rings.empty() || BoundsOf(polygon.rings[0]).max_lat >= -60) continue;
        Shape one;
        one.polygons.push_back(polygon);
        AddShapePath(cr, one, map);
      }
    }
  }
  // Under the winding rule a spot covered twice in the same direction still counts as inside,
  // while even-odd would punch a hole there. cairo_clip narrows the clip already in force, so a
  // caller that wants it back must save and restore around this call.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
}

// A region's outline: a ring of four points as it is (a band of latitude, a block of a plan),
// one of more points as a smooth closed curve through them (Catmull-Rom), as a hand-drawn
// region of climate or land use looks on a wall map.
void AddRegionRing(cairo_t* cr, const Ring& ring, const MapProjection& map) {
  std::vector<std::pair<double, double>> p;
  for (const LonLat& place : ring) p.push_back(At(map, place));
  const size_t n = p.size();
  // Leaving early also covers an empty ring, so p[0] below is sure to exist.
  if (n < 5) {
    AddLinePath(cr, ring, map);
    cairo_close_path(cr);
    return;
  }
  cairo_move_to(cr, p[0].first, p[0].second);
  for (size_t i = 0; i < n; ++i) {
    // The four neighbours wrap round the ring. Adding n before taking 1 keeps the unsigned index
    // from running below zero: with six points, i = 0 reads 5, 0, 1, 2 and i = 5 reads 4, 5, 0, 1.
    auto [x0, y0] = p[(i + n - 1) % n];
    auto [x1, y1] = p[i];
    auto [x2, y2] = p[(i + 1) % n];
    auto [x3, y3] = p[(i + 2) % n];
    // Each control point lies a sixth of the chord between its point's two neighbours away from
    // that point, so adjoining pieces share a tangent and no corner shows. For x values 0, 6, 12,
    // 18 the controls fall at 8 and 10, evenly along the piece from 6 to 12.
    cairo_curve_to(cr, x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6,
                   y2 - (y3 - y1) / 6, x2, y2);
  }
  cairo_close_path(cr);
}

// Paints one area at its full strength on its own layer; the fade belongs to the caller, which
// hands it to PaintLayer. Whole countries and provinces are filled first, then the free-hand
// rings, cut to the land.
void FillArea(cairo_t* own, const FrameContent& frame, const Sketch& sketch, const SketchArea& area,
              const MapProjection& map) {
  if (!frame.data) return;
  const auto& o = map.options();
  cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
  cairo_clip(own);
  cairo_new_path(own);
  // A code or a name that finds no shape is passed over without a sign, here and in the loop
  // below.
  for (const std::string& code : area.countries) {
    if (const WorldCountry* country = FindWorldCountry(*frame.data, code)) {
      AddShapePath(own, country->shape, map);
    }
  }
  for (const std::string& name : area.provinces) {
    if (const Shape* province = FindShape(frame.data->provinces, name)) {
      AddShapePath(own, *province, map);
    }
  }
  // Even-odd leaves enclaves open whichever way their rings run. It also means that a shape listed
  // twice, or a province listed along with its own country, cancels itself out, so the lists must
  // not overlap.
  cairo_set_fill_rule(own, CAIRO_FILL_RULE_EVEN_ODD);
  SetColour(own, area.colour, 0.78);
  cairo_fill_preserve(own);
  cairo_set_source_rgba(own, 1, 1, 1, 0.5);
  cairo_set_line_width(own, 1);
  cairo_stroke(own);
  if (area.rings.empty()) return;
  // The land clip and the winding rule set by ClipToLand last until the restore below.
  cairo_save(own);
  ClipToLand(own, frame, sketch, map);
  cairo_new_path(own);
  // The rings go into one path and are filled once, so where two of them overlap the half-clear
  // colour is not laid on twice.
  for (const Ring& ring : area.rings) AddRegionRing(own, ring, map);
  SetColour(own, area.colour, 0.8);
  cairo_fill(own);
  cairo_restore(own);
}

// The points of a line up to `part` of its length (0..1), in pixels.
std::vector<std::pair<double, double>> Partial(const std::vector<std::pair<double, double>>& points,
                                               double part) {
  // A finished line is handed back untouched, so its end is exact and not the sum of rounded
  // steps.
  if (part >= 1 || points.size() < 2) return points;
  double total = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    total +=
        std::hypot(points[i].first - points[i - 1].first, points[i].second - points[i - 1].second);
  }
  // At zero or below just the first point comes back, which PaintLine then drops as too short to
  // stroke.
  double left = total * std::max(part, 0.0);
  std::vector<std::pair<double, double>> out{points[0]};
  for (size_t i = 1; i < points.size() && left > 0; ++i) {
    auto [x0, y0] = points[i - 1];
    auto [x1, y1] = points[i];
    double step = std::hypot(x1 - x0, y1 - y0);
    // Whole segments are used up while they fit, then the next one is cut. Through (0,0), (30,0),
    // (30,10) with part 0.875 there are 35 pixels to spend: 30 go on the first segment, and the 5
    // left end the line at (30,5). A segment of no length takes this branch too, so the division
    // below is never by zero.
    if (step <= left) {
      out.push_back(points[i]);
      left -= step;
    } else {
      double f = left / step;
      out.emplace_back(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
      left = 0;
    }
  }
  return out;
}

// Gives one pixel line for the sketch's own points and one for each river course. They stay apart
// so that no stroke joins the end of one to the start of the next.
std::vector<std::vector<std::pair<double, double>>> LinePixels(const FrameContent& frame,
                                                               const SketchLine& line,
                                                               const MapProjection& map) {
  std::vector<std::vector<std::pair<double, double>>> out;
  if (line.points.size() >= 2) {
    auto& pixels = out.emplace_back();
    for (const LonLat& p : line.points) pixels.push_back(At(map, p));
  }
  if (!line.rivers.empty() && frame.data) {
    std::vector<std::string_view> words(line.rivers.begin(), line.rivers.end());
    for (const River* river : FindRivers(frame.data->rivers, words)) {
      // The course is taken by value because it may be reversed below, and the map data shared by
      // other drawings must keep its order.
      for (Polyline course : river->lines) {
        // This has to stand before the test of the two ends, as front and back need at least one
        // point.
        if (course.size() < 2) continue;
        // Both great rivers run west to east: so the drawing starts at the source.
        if (course.front().lon > course.back().lon) std::ranges::reverse(course);
        auto& pixels = out.emplace_back();
        for (const LonLat& p : course) pixels.push_back(At(map, p));
      }
    }
  }
  return out;
}

// A line either fades in whole or, when it grows, appears at full strength and lengthens from its
// first point. The arrow head and the name wait until the full length is reached.
void PaintLine(cairo_t* cr, const FrameContent& frame, const SketchLine& line,
               const MapProjection& map) {
  double alpha = line.grows ? (frame.beat >= line.at ? 1.0 : 0.0) : Shown(frame.beat, line.at);
  if (alpha <= 0) return;
  // Growth takes 0.8 of a beat: a line due at beat 3 is half drawn at 3.4 and complete at 3.8.
  double part = line.grows ? std::clamp((frame.beat - line.at) / 0.8, 0.0, 1.0) : 1.0;
  Rgb colour = line.colour;
  for (const auto& whole : LinePixels(frame, line, map)) {
    // The share applies to each course by itself, so a long river and a short one finish together.
    auto pixels = Partial(whole, part);
    if (pixels.size() < 2) continue;
    cairo_new_path(cr);
    // With no current point, cairo_line_to acts as a move, so the first point needs no special
    // case after cairo_new_path.
    for (auto [x, y] : pixels) cairo_line_to(cr, x, y);
    // A dark casing goes down first, 3 pixels wider than the line, so 1.5 show on either side and
    // the colour stands out from the map. The path is preserved and stroked again in the line's
    // own colour.
    SetColour(cr, kBackTop, 0.5 * alpha);
    cairo_set_line_width(cr, line.width + 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (line.dashed) {
      const double dash[] = {12, 8};
      cairo_set_dash(cr, dash, 2, 0);
    }
    cairo_stroke_preserve(cr);
    SetColour(cr, colour, alpha);
    cairo_set_line_width(cr, line.width);
    cairo_stroke(cr);
    // The dash is part of the context's state and would otherwise carry over to the next line
    // drawn.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (line.arrow && part >= 1) {
      auto [x1, y1] = pixels.back();
      auto [x0, y0] = pixels[pixels.size() - 2];
      // The floor keeps the division sound when the last two points fall on the same pixel
      // position.
      double d = std::max(std::hypot(x1 - x0, y1 - y0), 1e-6);
      // The line itself is already drawn, so the arrow gets a stub of just 2 pixels ending at the
      // tip, enough to give it a direction.
      Arrow(cr, x1 - (x1 - x0) / d * 2, y1 - (y1 - y0) / d * 2, x1, y1, colour, line.width, alpha);
    }
  }
  // The name hangs on the middle point by count, not by length: of five points, the third. A line
  // made of rivers alone has no points here and so gets no name.
  if (!line.name.empty() && part >= 1 && !line.points.empty()) {
    const LonLat middle = line.points[line.points.size() / 2];
    auto [x, y] = At(map, middle);
    Label(cr, line.name, x, y - 20,
          {.size = 21,
           .colour = Lit(frame.beat, line.at, colour),
           .bold = true,
           .alpha = Shown(frame.beat, line.at),
           .backed = true});
  }
}

// Draws a dot with its name and an optional note, moved off by dx and dy where the map is crowded.
// The vertical shift is scaled by 0.6 throughout, so the leader line and the lettering must keep
// the same factor to meet.
void PaintPlace(cairo_t* cr, const FrameContent& frame, const SketchPlace& mark,
                const MapProjection& map, bool paper) {
  double alpha = Shown(frame.beat, mark.at);
  if (alpha <= 0) return;
  auto [x, y] = At(map, mark.place);
  // On paper the accent would not read: a deep orange stands for it there.
  Rgb colour =
      paper ? (Now(frame.beat, mark.at) ? kPaperLit : kPaperInk) : Lit(frame.beat, mark.at);
  // The leader goes down before the dots, which then cover its start.
  if (mark.dx != 0 || mark.dy != 0) {
    Line(cr, x, y, x + mark.dx, y + mark.dy * 0.6, paper ? kPaperInk : kText, 1.5, alpha * 0.8);
  }
  Dot(cr, x, y, Now(frame.beat, mark.at) ? 9 : 7, mark.colour, alpha);
  Dot(cr, x, y, 3, kBackTop, alpha);
  // Lettering moves away from the dot on the side it was shifted to. With dy = -50 the name sits
  // 42 pixels above the place and the note 68 above; with dy = 20 they sit 26 and 52 below.
  double ly = y + mark.dy * 0.6 + (mark.dy < 0 ? -12 : 14);
  Label(cr, mark.name, x + mark.dx, ly,
        {.size = 21,
         .colour = paper ? colour : colour,
         .bold = true,
         .alpha = alpha,
         .backed = !paper});
  if (!mark.note.empty()) {
    Label(cr, mark.note, x + mark.dx, ly + (mark.dy < 0 ? -26 : 26),
          {.size = 17, .colour = paper ? kPaperInk : kText, .alpha = alpha, .backed = !paper});
  }
}

// The margin of 0.2° lets a sketch write 23.4 or 23.43 for a tropic and still get its name. Null
// means there is no special name, and the caller then writes the degrees.
const char* ParallelName(double lat) {
  if (std::abs(lat) < 0.01) return "赤道";
  if (std::abs(lat - 23.5) < 0.2) return "北回归线";
  if (std::abs(lat + 23.5) < 0.2) return "南回归线";
  if (std::abs(lat - 66.5) < 0.2) return "北极圈";
  if (std::abs(lat + 66.5) < 0.2) return "南极圈";
  return nullptr;
}

void PaintParallels(cairo_t* cr, const Sketch& sketch, const MapProjection& map) {
  const auto& o = map.options();
  // The clip holds for the lines alone. It is undone before the labels, which are tested against
  // the frame one by one instead.
  cairo_save(cr);
  cairo_rectangle(cr, o.area_x, o.area_y, o.area_width, o.area_height);
  cairo_clip(cr);
  if (sketch.grid) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_set_line_width(cr, 1);
    for (int lon = -180; lon <= 180; lon += 30) {
      cairo_new_path(cr);
      // Lines are drawn in short steps because parallels are curves under the conic projection;
      // two end points would give a straight chord.
      for (int lat = -90; lat <= 90; lat += 5) {
        auto [x, y] = At(map, {static_cast<float>(lon), static_cast<float>(lat)});
        cairo_line_to(cr, x, y);
      }
      cairo_stroke(cr);
    }
    for (int lat = -60; lat <= 60; lat += 30) {
      cairo_new_path(cr);
      for (int lon = -180; lon <= 180; lon += 5) {
        auto [x, y] = At(map, {static_cast<float>(lon), static_cast<float>(lat)});
        cairo_line_to(cr, x, y);
      }
      cairo_stroke(cr);
    }
  }
  for (double lat : sketch.parallels) {
    cairo_new_path(cr);
    for (int lon = -180; lon <= 180; lon += 2) {
      auto [x, y] = At(map, {static_cast<float>(lon), static_cast<float>(lat)});
      cairo_line_to(cr, x, y);
    }
    const double dash[] = {10, 7};
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, lat == 0 ? kWrong : kAccent, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_restore(cr);
  for (double lat : sketch.parallels) {
    const char* name = ParallelName(lat);
    // The buffer is declared outside the test because name may point into it until the label is
    // drawn. 30 becomes 北纬30° and -45 becomes 南纬45°.
    char text[32];
    if (!name) {
      std::snprintf(text, sizeof text, "%s%.0f°", lat >= 0 ? "北纬" : "南纬", std::abs(lat));
      name = text;
    }
    Vec2 p = map.Project(
        {sketch.window.min_lon <= -180 ? -180.0f : sketch.window.min_lon, static_cast<float>(lat)});
    // When the line's west end falls left of the frame, the label is held 50 pixels inside the
    // frame's edge.
    double x = std::max<double>(p.x, o.area_x) + 50;
    // The clip is gone by now, so a parallel above or below the frame would still leave its name
    // out there without this test.
    if (p.y < o.area_y || p.y > o.area_y + o.area_height) continue;
    Label(cr, name, x, p.y - 13,
          {.size = 17, .colour = lat == 0 ? kWrong : kAccent, .bold = true, .backed = true});
  }
}

void PaintLegend(cairo_t* cr, const Sketch& sketch, const MapProjection& map, bool paper) {
  if (sketch.legend.empty()) return;
  const auto& o = map.options();
  // The box grows upward from the bottom left corner with the number of keys: four of them make it
  // 140 high, with its foot 12 pixels above the frame's edge.
  const double row = 30, w = 190, h = 20 + row * sketch.legend.size();
  const double x = o.area_x + 12, y = o.area_y + o.area_height - h - 12;
  cairo_new_path(cr);
  if (paper) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  } else {
    SetColour(cr, kBackTop, 0.82);
  }
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  for (size_t i = 0; i < sketch.legend.size(); ++i) {
    const SketchKey& key = sketch.legend[i];
    // Each key is centred in its row of 30 after a margin of 10, so the first sits at y + 25 and
    // the second at y + 55.
    double ky = y + 10 + row * i + row / 2;
    if (key.line) {
      Line(cr, x + 12, ky, x + 44, ky, key.colour, 4);
    } else {
      cairo_new_path(cr);
      SetColour(cr, key.colour);
      cairo_rectangle(cr, x + 14, ky - 9, 28, 18);
      cairo_fill(cr);
    }
    Label(cr, key.text, x + 54, ky,
          {.size = 17, .colour = paper ? kPaperInk : kText, .centred = false});
  }
}

// Takes just its place from the map, the top right corner, and points straight up the picture.
void PaintNorthArrow(cairo_t* cr, const MapProjection& map, bool paper) {
  const auto& o = map.options();
  const double x = o.area_x + o.area_width - 44, y = o.area_y + 70;
  Rgb ink = paper ? kPaperInk : kText;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - 40);
  cairo_line_to(cr, x + 14, y + 10);
  cairo_line_to(cr, x, y);
  cairo_line_to(cr, x - 14, y + 10);
  cairo_close_path(cr);
  SetColour(cr, ink);
  cairo_fill(cr);
  Label(cr, "北", x, y - 56, {.size = 22, .colour = ink, .bold = true});
}

// The corner box of the South China Sea islands on a map of China.
MapProjection InsetOf(const MapProjection& map) {
  const auto& o = map.options();
  const double w = o.area_width * 0.16, h = w * 1.3;
  return MapProjection({.window = kSouthSeaWindow,
                        .area_x = static_cast<float>(o.area_x + o.area_width - w - 6),
                        .area_y = static_cast<float>(o.area_y + o.area_height - h - 6),
                        .area_width = static_cast<float>(w),
                        .area_height = static_cast<float>(h),
                        .keep_aspect = true});
}

// The South China Sea islands in a corner box, as the pupils' atlases show them.
void PaintSouthSeaInset(cairo_t* cr, const FrameContent& frame, const Sketch& sketch,
                        const MapProjection& map) {
  if (!frame.data) return;
  const MapProjection inset = InsetOf(map);
  const auto& io = inset.options();
  const double x = io.area_x, y = io.area_y, w = io.area_width, h = io.area_height;
  PaintLayer(cr, sketch.key + ":inset", [&](cairo_t* own) {
    SetColour(own, kSea);
    cairo_rectangle(own, x, y, w, h);
    // The same rectangle serves as the sea and, kept as a path, as the clip for the land drawn
    // over it.
    cairo_fill_preserve(own);
    cairo_clip(own);
    SetColour(own, Rgb{0.3, 0.4, 0.34});
    // Countries come first in a duller green, then the provinces over them, so that China stands
    // out from its neighbours.
    for (const auto& country : frame.data->countries) {
      cairo_new_path(own);
      AddShapePath(own, country.shape, inset);
      cairo_fill(own);
    }
    for (const Shape& province : frame.data->provinces) {
      cairo_new_path(own);
      AddShapePath(own, province, inset);
      // The colour is set anew for each province because the white outline below replaces it.
      SetColour(own, kLand);
      cairo_fill_preserve(own);
      cairo_set_source_rgba(own, 1, 1, 1, 0.6);
      cairo_set_line_width(own, 0.8);
      cairo_stroke(own);
    }
    // The frame is stroked along the clip's own edge, so with the clip still on, the outer half of
    // its line would be lost.
    cairo_reset_clip(own);
    SetColour(own, kText, 0.8);
    cairo_set_line_width(own, 1.5);
    cairo_rectangle(own, x, y, w, h);
    cairo_stroke(own);
    Label(own, "南海诸岛", x + w / 2, y + h - 14, {.size = 14, .colour = kText});
  });
}

// The order is the stacking: base, areas, parallels, inset, lines, then lettering and places, and
// the legend, arrow and scale bar on top. Marks wait for their beat, while parallels, inset,
// legend, arrow and scale bar stand from the start.
void PaintMapSketch(cairo_t* cr, const FrameContent& frame, const Sketch& sketch) {
  const Box box = PictureBox(sketch);
  const MapProjection map = PaintBase(cr, frame, sketch, box);
  const bool paper = sketch.base == "plan";
  for (size_t i = 0; i < sketch.areas.size(); ++i) {
    const SketchArea& area = sketch.areas[i];
    double alpha = Shown(frame.beat, area.at);
    if (alpha <= 0) continue;
    PaintLayer(
        cr, sketch.key + ":area" + std::to_string(i),
        [&](cairo_t* own) { FillArea(own, frame, sketch, area, map); }, alpha);
  }
  PaintParallels(cr, sketch, map);
  if (IsChina(sketch)) PaintSouthSeaInset(cr, frame, sketch, map);
  for (const SketchLine& line : sketch.lines) PaintLine(cr, frame, line, map);
  // Names get a second pass, after all areas, parallels and lines are down, so that a later area
  // cannot cover an earlier one's name.
  for (const SketchArea& area : sketch.areas) {
    if (!area.has_label || area.name.empty()) continue;
    double alpha = Shown(frame.beat, area.at);
    if (alpha <= 0) continue;
    auto [x, y] = At(map, area.label);
    Label(cr, area.name, x, y,
          {.size = 20,
           .colour = Lit(frame.beat, area.at),
           .bold = true,
           .alpha = alpha,
           .backed = true});
  }
  for (const SketchText& text : sketch.texts) {
    double alpha = Shown(frame.beat, text.at);
    if (alpha <= 0) continue;
    auto [x, y] = At(map, text.place);
    Label(cr, text.text, x, y,
          {.size = text.size,
           .colour = Now(frame.beat, text.at) ? kAccent : text.colour,
           .bold = true,
           .alpha = alpha,
           .backed = !paper});
  }
  for (const SketchPlace& place : sketch.places) {
    // On a base other than China there is no corner box, so the inset flag is ignored and the
    // place goes on the main map.
    PaintPlace(cr, frame, place, place.inset && IsChina(sketch) ? InsetOf(map) : map, paper);
  }
  PaintLegend(cr, sketch, map, paper);
  if (sketch.north_arrow) PaintNorthArrow(cr, map, paper);
  if (sketch.scale_bar) {
    const auto& o = map.options();
    // On a dark plate, which also carries it over a light plan.
    const double x = o.area_x + o.area_width - 250, y = o.area_y + o.area_height - 62;
    cairo_new_path(cr);
    SetColour(cr, kBackTop, 0.85);
    // The plate starts 30 pixels left of the bar's origin and ends 10 short of the frame's right
    // edge, so a longer bar needs a wider plate and an origin further left.
    cairo_rectangle(cr, x - 30, y - 14, 270, 62);
    cairo_fill(cr);
    ScaleBar(cr, map, x, y, 1);
  }
}

// One or two globes side by side, turning eastward when they spin; areas and lines on them.
void PaintGlobes(cairo_t* cr, const FrameContent& frame, const Sketch& sketch) {
  Box box = PictureBox(sketch);
  // The column is taken off before the radius and the centres are worked out, so the globes shrink
  // and shift to make room. The legend at the end steps back 200 from the moved edge into it.
  if (!sketch.legend.empty()) {  // the legend's column on the left
    box.x += 220;
    box.w -= 220;
  }
  const size_t count = sketch.globes.size();
  // Height or width decides, whichever is tighter. One globe in the full box gets 0.43 of 482,
  // about 207; two beside facts get 800 / 4.6, about 174.
  const double radius = std::min(box.h * 0.43, box.w / (2.3 * count));
  for (size_t g = 0; g < count; ++g) {
    const SketchGlobe& view = sketch.globes[g];
    // Each globe is centred in its equal share of the width, and a little above the middle of the
    // height, which leaves room for its name underneath.
    const double cx = box.x + box.w * (g + 0.5) / count, cy = box.y + box.h * 0.46;
    // The longitude is not brought back into ±180: a centre of 100 turning by 10 stands at 190
    // after nine units of scene time.
    Globe globe{cx, cy, radius, view.centre.lon + view.spin * frame.scene_time, view.centre.lat};
    // A turning globe looks different from frame to frame, so it is drawn without a layer key; a
    // still one gets a key of its own by index.
    if (view.spin != 0) {
      PaintGlobeLand(cr, frame, globe);
    } else {
      PaintGlobeBody(cr, frame, globe, sketch.key + ":globe" + std::to_string(g));
    }
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_clip(cr);
    for (const SketchArea& area : sketch.areas) {
      double alpha = Shown(frame.beat, area.at);
      if (alpha <= 0 || !frame.data) continue;
      SetColour(cr, area.colour, 0.8 * alpha);
      for (const std::string& code : area.countries) {
        const WorldCountry* country = FindWorldCountry(*frame.data, code);
        if (!country) continue;
        for (const Polygon& polygon : country->shape.polygons) {
          for (const Ring& ring : polygon.rings) {
            AddGlobeRing(cr, globe, ring);
            cairo_fill(cr);
          }
        }
      }
      if (area.rings.empty()) continue;
      // Regions drawn as outlines are clipped to the land as it shows on this globe.
      cairo_push_group(cr);
      for (const Ring& ring : area.rings) {
        AddGlobeRing(cr, globe, ring);
        cairo_fill(cr);
      }
      cairo_pattern_t* region = cairo_pop_group(cr);
      // The second group is a stencil: cairo_mask looks at its opacity and not its colour, so the
      // text colour here does not reach the picture.
      cairo_push_group(cr);
      SetColour(cr, kText);
      for (const auto& country : frame.data->countries) {
        for (const Polygon& polygon : country.shape.polygons) {
          for (const Ring& ring : polygon.rings) {
            AddGlobeRing(cr, globe, ring);
            cairo_fill(cr);
          }
        }
      }
      cairo_pattern_t* land = cairo_pop_group(cr);
      // The third group holds the region cut by the land as one picture, which can then be faded
      // as a whole.
      cairo_push_group(cr);
      cairo_set_source(cr, region);
      cairo_mask(cr, land);
      cairo_pattern_t* masked = cairo_pop_group(cr);
      cairo_set_source(cr, masked);
      cairo_paint_with_alpha(cr, 0.8 * alpha);
      // Each pattern popped from a group belongs to the caller, and without these calls it would
      // leak on every frame. The context keeps its own reference to the current source, so letting
      // go of it here is allowed.
      cairo_pattern_destroy(masked);
      cairo_pattern_destroy(land);
      cairo_pattern_destroy(region);
    }
    cairo_restore(cr);
    for (double lat : sketch.parallels) {
      // The flag picks the kind of line: false for a parallel at a latitude, true for a meridian
      // at a longitude, as the grid below uses both.
      GlobeLine(cr, globe, false, lat, lat == 0 ? kWrong : kAccent, 2.5, 0.9);
    }
    if (sketch.grid) {
      for (int lon = 0; lon < 360; lon += 30)
        GlobeLine(cr, globe, true, lon, kText, 1, 0.35, false);
      for (int lat = -60; lat <= 60; lat += 30)
        GlobeLine(cr, globe, false, lat, kText, 1, 0.35, false);
    }
    // The rim is drawn after the areas and the grid and outside the disc's clip, so its full width
    // shows over their edges.
    cairo_new_path(cr);
    SetColour(cr, kText, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_stroke(cr);
    // On a globe a line fades in whole, from its own points in its colour and width; the growth,
    // dashes, arrows and river courses of PaintLine play no part here.
    for (const SketchLine& line : sketch.lines) {
      double alpha = Shown(frame.beat, line.at);
      if (alpha <= 0) continue;
      cairo_new_path(cr);
      bool drawing = false;
      for (const LonLat& p : line.points) {
        auto [xy, visible] = globe.Project(p.lon, p.lat);
        // The pen lifts when a point is on the far side, so a line that passes behind comes out as
        // two strokes and not as a chord across the disc. A lone visible point leaves no mark.
        if (!visible) {
          drawing = false;
          continue;
        }
        if (drawing) {
          cairo_line_to(cr, xy.first, xy.second);
        } else {
          cairo_move_to(cr, xy.first, xy.second);
        }
        drawing = true;
      }
      SetColour(cr, line.colour, alpha);
      cairo_set_line_width(cr, line.width);
      cairo_stroke(cr);
    }
    for (const SketchText& text : sketch.texts) {
      double alpha = Shown(frame.beat, text.at);
      auto [xy, visible] = globe.Project(text.place.lon, text.place.lat);
      if (alpha <= 0 || !visible) continue;
      Label(cr, text.text, xy.first, xy.second,
            {.size = text.size,
             .colour = Now(frame.beat, text.at) ? kAccent : text.colour,
             .bold = true,
             .alpha = alpha,
             .backed = true});
    }
    // Marks are simpler than on a flat map: a dot of fixed size and a name, with no leader line or
    // note.
    for (const SketchPlace& mark : sketch.places) {
      double alpha = Shown(frame.beat, mark.at);
      auto [xy, visible] = globe.Project(mark.place.lon, mark.place.lat);
      if (alpha <= 0 || !visible) continue;
      Dot(cr, xy.first, xy.second, 7, mark.colour, alpha);
      Label(cr, mark.name, xy.first + mark.dx, xy.second + mark.dy * 0.6,
            {.size = 20,
             .colour = Lit(frame.beat, mark.at),
             .bold = true,
             .alpha = alpha,
             .backed = true});
    }
    if (!view.name.empty()) {
      Label(cr, view.name, cx, cy + radius + 26, {.size = 26, .colour = kAccent, .bold = true});
    }
  }
  if (!sketch.legend.empty()) {
    double x = box.x - 200, y = box.y + 14;
    for (const SketchKey& key : sketch.legend) {
      cairo_new_path(cr);
      SetColour(cr, key.colour);
      cairo_rectangle(cr, x, y - 9, 24, 18);
      cairo_fill(cr);
      Label(cr, key.text, x + 32, y, {.size = 17, .colour = kText, .centred = false});
      y += 28;
    }
  }
}

// Lays the climate charts out in one centred row. It needs at least one chart: the width is
// divided by their number, and the legend takes its beat from the first.
void PaintCharts(cairo_t* cr, const FrameContent& frame, const Sketch& sketch) {
  const Box box = PictureBox(sketch);
  const size_t count = sketch.charts.size();
  // Charts share the width but stop at 380. Three in the full box get about 377 each; two get 380,
  // which makes a row of 774 starting at x = 253.
  const double gap = 14, w = std::min(380.0, (box.w - gap * (count - 1)) / count);
  const double left = box.x + (box.w - (w * count + gap * (count - 1))) / 2;
  // The bake has checked that the book holds every chart's city.
  std::vector<const CityNormals*> normals;
  for (const SketchChart& chart : sketch.charts)
    normals.push_back(frame.data ? frame.data->climates.City(chart.place) : nullptr);
  double rain_top = 300;  // mm, one scale for the row so that the bars compare
  for (const CityNormals* city : normals) {
    // A missing city counts as twelve dry months and so leaves the scale alone. The loop's range
    // is a temporary copy, which the for statement keeps alive until it ends.
    for (double mm : city ? city->precipitation : std::array<float, 12>{}) {
      while (mm > rain_top) rain_top += 100;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    const SketchChart& chart = sketch.charts[i];
    double alpha = Shown(frame.beat, chart.at);
    // The bars reach full height 0.3 of a beat after the chart's cue.
    double grow = std::clamp((frame.beat - chart.at) / 0.3, 0.0, 1.0);
    Chart(cr, normals[i], left + i * (w + gap), box.y + 8, w, box.h - 60, alpha, grow,
          Now(frame.beat, chart.at), rain_top);
  }
  ChartLegend(cr, box.x + box.w / 2 - 150, box.y + box.h - 26,
              Shown(frame.beat, sketch.charts[0].at));
}

// Sets the cards out in a grid centred on the height of the box. There must be at least one, since
// the number of columns is a divisor.
void PaintCards(cairo_t* cr, const FrameContent& frame, const Sketch& sketch) {
  const Box box = PictureBox(sketch);
  const size_t count = sketch.cards.size();
  // Up to three cards stand in one row, four make two by two, five or six take three columns, and
  // more take four. The row count rounds up, so five cards in three columns need two rows.
  const size_t columns = count <= 3 ? count : (count <= 4 ? 2 : (count <= 6 ? 3 : 4));
  const size_t rows = (count + columns - 1) / columns;
  const double gap = 18;
  const double w = (box.w - gap * (columns - 1)) / columns;
  // A single row is held to 300 high and starts at y = 195; two rows fill the box at 232 each.
  const double h = std::min(300.0, (box.h - gap * (rows - 1)) / rows);
  const double top = box.y + (box.h - (h * rows + gap * (rows - 1))) / 2;
  for (size_t i = 0; i < count; ++i) {
    const SketchCard& card = sketch.cards[i];
    double alpha = Shown(frame.beat, card.at);
    const double x = box.x + (i % columns) * (w + gap), y = top + (i / columns) * (h + gap);
    // A card not yet spoken of waits as an empty one, so that the set shows from the start.
    Card(cr, x, y, w, h, std::max(alpha, 0.35));
    if (alpha <= 0) continue;
    const bool now = Now(frame.beat, card.at);
    if (now) {
      cairo_new_path(cr);
      SetColour(cr, card.colour, alpha);
      cairo_set_line_width(cr, 4);
      // The border is 4 wide and drawn 2 pixels in, so its outer side lies on the card's edge and
      // does not spill into the gap.
      cairo_rectangle(cr, x + 2, y + 2, w - 4, h - 4);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    SetColour(cr, card.colour, alpha);
    cairo_rectangle(cr, x + 18, y + 22, 8, 34);
    cairo_fill(cr);
    Label(cr, card.title, x + 38, y + 40,
          {.size = rows > 1 ? 28 : 32,
           .colour = now ? kAccent : kText,
           .bold = true,
           .centred = false,
           .alpha = alpha});
    // The text is centred in what is left between 70 below the top and 20 above the foot: at y +
    // 175 on a card 300 high.
    Label(cr, card.text, x + 20, y + 70 + (h - 90) / 2,
          {.size = rows > 2 ? 22 : 25,
           .colour = kText,
           .centred = false,
           .width = static_cast<int>(w - 40),
           .alpha = alpha});
  }
}

void PaintFacts(cairo_t* cr, const FrameContent& frame, const Sketch& sketch) {
  double y = 130;
  for (size_t i = 0; i < sketch.facts.size(); ++i) {
    const SketchFact& fact = sketch.facts[i];
    double alpha = Shown(frame.beat, fact.at);
    // A fact stays lit until the next one's beat, not just for its own sentence; the last has no
    // successor and goes by Now. With facts at 2 and 5 the first is lit from 2 up to 5, so the
    // list must be in order of beat.
    bool now = frame.beat >= fact.at &&
               (i + 1 == sketch.facts.size() ? Now(frame.beat, fact.at)
                                             : frame.beat < sketch.facts[i + 1].at);
    // Measured off the picture first, so that wrapped facts push the next ones down.
    int height = Label(cr, fact.text, 870, -1000, {.size = 23, .centred = false, .width = 370});
    Label(cr, fact.text, 870, y + height / 2.0,
          {.size = 23,
           .colour = now ? kAccent : kText,
           .bold = now,
           .centred = false,
           .width = 370,
           .alpha = alpha});
    // Space is kept for facts not yet shown too, so each one fades in at its final place.
    y += height + 18;
  }
}

}  // namespace

// The one entry from outside. An unknown base name falls through to the map, where PaintBase
// treats it as a world map. Facts are drawn last for every kind, in the column that PictureBox has
// kept free.
void PaintSketch(cairo_t* cr, const FrameContent& frame, const Sketch& sketch) {
  if (sketch.base == "globes") {
    PaintGlobes(cr, frame, sketch);
  } else if (sketch.base == "charts") {
    PaintCharts(cr, frame, sketch);
  } else if (sketch.base == "cards") {
    PaintCards(cr, frame, sketch);
  } else {
    PaintMapSketch(cr, frame, sketch);
  }
  PaintFacts(cr, frame, sketch);
}

}  // namespace geo::bake::diagram
