// Reading a map: its scale, its directions and legend, and the contour lines of a hill.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_kit.h"
#include "bake/videos/diagram_painters.h"

namespace geo::bake::diagram {
namespace {

constexpr double kKmPerDegree = 111.2;  // along a meridian

// Fills the map's area with sea as the ground for the land. It adds its rectangle to whatever path
// exists, so it is called on a fresh layer with none.
void FramedMap(cairo_t* cr, const MapProjection& map) {
  const auto& o = map.options();
  SetColour(cr, kSea);
  cairo_rectangle(cr, o.area_x, o.area_y, o.area_width, o.area_height);
  cairo_fill(cr);
}

// The stroke is centred on the border, so half its 3 pixels fall outside the map's area; drawn
// under a clip to that area, the outer half would be lost.
void EdgeMap(cairo_t* cr, const MapProjection& map, Rgb colour, double alpha) {
  const auto& o = map.options();
  cairo_new_path(cr);
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, o.area_x, o.area_y, o.area_width, o.area_height);
  cairo_stroke(cr);
}

// The name stands 20 pixels above the mark unless `dx` and `dy` move it, which callers do where
// neighbouring names would collide or run off the map.
void City(cairo_t* cr, const MapProjection& map, const char* name, LonLat place, double alpha,
          bool capital = false, double dx = 0, double dy = -20) {
  auto [x, y] = At(map, place);
  if (capital) {
    // A five-pointed star for the capital.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
      // Ten points 36° apart, starting straight up, alternate between radius 12 and 5 and so make
      // five tips. With no current point the first line acts as a move.
      double r = i % 2 ? 5 : 12, a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
    SetColour(cr, kWrong, alpha);
    cairo_fill(cr);
  } else {
    Dot(cr, x, y, 6, kText, alpha);
    // The smaller red dot over the pale one leaves a ring 3 pixels wide; the legend in
    // PaintDirection repeats these sizes.
    Dot(cr, x, y, 3, kWrong, alpha);
  }
  Label(cr, name, x + dx, y + dy, {.size = 18, .alpha = alpha, .backed = true});
}

}  // namespace

// A line scale under a map: the roundest length near 130 pixels, from the projection's true
// pixels per kilometre at the map's middle.
void ScaleBar(cairo_t* cr, const MapProjection& map, double x, double y, double alpha) {
  double km_per_pixel = kKmPerDegree / map.PixelsPerDegree();
  double want = 130 * km_per_pixel, nice = 1;
  // The steps must rise, because the last one that fits wins. At 80 pixels a degree a pixel is
  // 1.39 km and 130 pixels are 181 km, so the bar stands for 100 km and is 72 pixels long. Below 1
  // km it stays at 1, and above 1000 it stays at 1000.
  for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
    if (step <= want) nice = step;
  }
  double length = nice / km_per_pixel;
  cairo_new_path(cr);
  SetColour(cr, kText, alpha);
  // The left half is filled and the whole bar then outlined, which marks the halfway point without
  // a third figure.
  cairo_rectangle(cr, x, y, length / 2, 8);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, x, y, length, 8);
  cairo_stroke(cr);
  char text[32];
  std::snprintf(text, sizeof text, "%.0f千米", nice);
  Label(cr, "0", x, y + 24, {.size = 18, .alpha = alpha});
  Label(cr, text, x + length, y + 24, {.size = 18, .alpha = alpha});
}

// The formula, the three ways to write a scale, then two maps of one size: a large scale over
// Beijing and Tianjin with its towns, a small one over all China.
void PaintScale(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  Label(cr, "比例尺 = 图上距离 ÷ 实地距离", 640, 126,
        {.size = 30, .colour = Lit(beat, 0.5), .bold = true, .alpha = Shown(beat, 0.5)});
  const struct {
    const char* kind;
    const char* text;
    double at;
  } forms[] = {{"数字式", "1 : 50 000 000", 1.25},
               {"文字式", "图上1厘米代表实地500千米", 1.5},
               {"线段式", "", 1.75}};
  // Three cards 370 pixels wide start at 60, 460 and 860, leaving 30 pixels between them.
  for (int i = 0; i < 3; ++i) {
    double alpha = Shown(beat, forms[i].at);
    double x = 60 + i * 400;
    Card(cr, x, 160, 370, 100, alpha);
    Label(cr, forms[i].kind, x + 185, 186,
          {.size = 22, .colour = Lit(beat, forms[i].at, kSoftText), .bold = true, .alpha = alpha});
    if (i < 2) {
      Label(cr, forms[i].text, x + 185, 226,
            {.size = i == 0 ? 26 : 21, .bold = true, .alpha = alpha});
    } else if (alpha > 0) {
      // Four blocks of 60 pixels, alternately filled and outlined, run from 65 to 305 within the
      // card, with 65 pixels free on each side. The figures below put 500 km at 120 pixels, so
      // each block stands for 250 km.
      for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        SetColour(cr, kText, alpha);
        cairo_rectangle(cr, x + 65 + k * 60, 214, 60, 8);
        if (k % 2 == 0) {
          cairo_fill(cr);
        } else {
          cairo_set_line_width(cr, 2);
          cairo_stroke(cr);
        }
      }
      Label(cr, "0", x + 65, 238, {.size = 16, .alpha = alpha});
      Label(cr, "500", x + 185, 238, {.size = 16, .alpha = alpha});
      Label(cr, "1000千米", x + 305, 238, {.size = 16, .alpha = alpha});
    }
  }
  // The formula and the three forms above need no map data; the two maps and the note between them
  // do, and are left out without it.
  if (!frame.data) return;
  const auto& provinces = frame.data->provinces;
  // Both maps get the same 420 × 240 area, so the difference seen is one of scale alone. This
  // window is only 3° wide, and its central longitude and both parallels are set inside it, which
  // keeps the shapes true there.
  const MapProjection large({.kind = ProjectionOptions::Kind::Conic,
                             .window = {115.2f, 38.4f, 118.2f, 41.1f},
                             .area_x = 80,
                             .area_y = 290,
                             .area_width = 420,
                             .area_height = 240,
                             .keep_aspect = true,
                             .central_lon = 116.7f,
                             .parallel1 = 39,
                             .parallel2 = 40.5f});
  const MapProjection small({.kind = ProjectionOptions::Kind::Conic,
                             .window = {73, 17, 136, 54},
                             .area_x = 780,
                             .area_y = 290,
                             .area_width = 420,
                             .area_height = 240,
                             .keep_aspect = true});
  for (int i = 0; i < 2; ++i) {
    const MapProjection& map = i == 0 ? large : small;
    const double at = i == 0 ? 2.0 : 2.5;
    double alpha = Shown(beat, at);
    // A map not yet due is skipped before its layer is touched, so the work of drawing it falls on
    // the first frame that shows it.
    if (alpha <= 0) continue;
    PaintLayer(
        cr, i == 0 ? "scale:large" : "scale:small",
        [&](cairo_t* own) {
          FramedMap(own, map);
          const auto& o = map.options();
          // Provinces reach far beyond the window, above all on the large-scale map, and would
          // spill over the frame without this clip. The clip ends with the layer's own context.
          cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
          cairo_clip(own);
          for (const Shape& province : provinces) {
            cairo_new_path(own);
            AddShapePath(own, province, map);
            bool near = province.name == "北京" || province.name == "天津";
            SetColour(own, near ? Rgb{0.62, 0.72, 0.45} : kLand);
            // Keeping the path lets the same outline be stroked as a border after it is filled.
            cairo_fill_preserve(own);
            cairo_set_source_rgba(own, 1, 1, 1, 0.6);
            // Borders are thicker on the close-up, while on the map of all China they must stay
            // fine to keep small provinces readable.
            cairo_set_line_width(own, i == 0 ? 2.5 : 0.8);
            cairo_stroke(own);
          }
        },
        alpha);
    // The frame is drawn outside the cached layer because its colour changes with the beat;
    // inside, the colour of the first frame would stay for good.
    EdgeMap(cr, map, Lit(beat, at, kEdge), alpha);
    const auto& o = map.options();
    // The bar sits 34 pixels above the lower edge, which leaves room inside the map for its
    // figures 24 pixels below it.
    ScaleBar(cr, map, o.area_x + 16, o.area_y + o.area_height - 34, alpha);
    if (i == 0) {
      City(cr, map, "北京", {116.4f, 39.9f}, alpha, true);
      City(cr, map, "天津", {117.2f, 39.1f}, alpha, false, 0, 20);
      City(cr, map, "廊坊", {116.7f, 39.5f}, alpha, false, -38, 0);
      City(cr, map, "保定", {115.5f, 38.9f}, alpha);
      City(cr, map, "承德", {117.9f, 40.95f}, alpha, false, -10, 20);
      // The place lies on the window's eastern limit, 118.2° E, so its name is moved left, back
      // over the map.
      City(cr, map, "唐山", {118.2f, 39.6f}, alpha, false, -30, -18);
    } else {
      City(cr, map, "北京", {116.4f, 39.9f}, alpha, true);
    }
    Label(cr, i == 0 ? "比例尺较大：范围小，内容详细" : "比例尺较小：范围大，内容简略",
          o.area_x + o.area_width / 2, o.area_y + o.area_height + 26,
          {.size = 22, .colour = Lit(beat, at), .bold = true, .alpha = alpha});
  }
  double same = Shown(beat, 2.0);
  Label(cr, "同样大小的图幅", 640, 410, {.size = 22, .colour = kSoftText, .alpha = same});
  // The arrows lie in the gap between the maps, from 500 to 780, and point outwards from its
  // middle at 640 to one map each.
  Arrow(cr, 560, 440, 520, 440, kSoftText, 3, same);
  Arrow(cr, 720, 440, 760, 440, kSoftText, 3, same);
}

// A map of China framed north up, with the four directions; a north arrow turned off the
// vertical; the grid's meridians and parallels; then the legend with its symbols on the map.
void PaintDirection(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const MapProjection map({.kind = ProjectionOptions::Kind::Conic,
                           .window = {73, 17, 136, 54},
                           .area_x = 110,
                           .area_y = 140,
                           .area_width = 560,
                           .area_height = 400,
                           .keep_aspect = true});
  // Without map data the land is missing, but the directions, the arrow, the grid and the legend
  // are still drawn.
  if (frame.data) {
    PaintLayer(cr, "direction:map", [&](cairo_t* own) {
      FramedMap(own, map);
      for (const Shape& province : frame.data->provinces) {
        cairo_new_path(own);
        AddShapePath(own, province, map);
        SetColour(own, kLand);
        cairo_fill_preserve(own);
        cairo_set_source_rgba(own, 1, 1, 1, 0.35);
        cairo_set_line_width(own, 0.8);
        cairo_stroke(own);
      }
      EdgeMap(own, map, kEdge, 1);
    });
  }
  const auto& o = map.options();
  double four = Shown(beat, 0.2);
  // The middles of the sides, so that each direction's name stands centred just outside its own
  // edge.
  const double mx = o.area_x + o.area_width / 2, my = o.area_y + o.area_height / 2;
  Label(cr, "北", mx, o.area_y - 18,
        {.size = 26, .colour = Lit(beat, 0.2), .bold = true, .alpha = four});
  Label(cr, "南", mx, o.area_y + o.area_height + 20,
        {.size = 26, .colour = Lit(beat, 0.2), .bold = true, .alpha = four});
  Label(cr, "西", o.area_x - 26, my,
        {.size = 26, .colour = Lit(beat, 0.2), .bold = true, .alpha = four});
  Label(cr, "东", o.area_x + o.area_width + 26, my,
        {.size = 26, .colour = Lit(beat, 0.2), .bold = true, .alpha = four});
  Label(cr, "上北下南，左西右东", 960, 140,
        {.size = 26, .colour = Lit(beat, 0.2), .bold = true, .alpha = four});
  // The north arrow: the map's own north, 30° off the vertical in this example.
  double arrow = Shown(beat, 1.0);
  if (arrow > 0) {
    // The arrow is built from two directions at right angles: (sin a, -cos a) towards the tip and
    // (cos a, sin a) across. At 30° the tip lies at (856, 225), up and to the right of (830, 270),
    // and changing `a` turns the tail and the letter N with it.
    const double ax = 830, ay = 270, a = 30 * std::numbers::pi / 180;
    cairo_new_path(cr);
    cairo_move_to(cr, ax + 52 * std::sin(a), ay - 52 * std::cos(a));
    cairo_line_to(cr, ax + 14 * std::cos(a), ay + 14 * std::sin(a));
    cairo_line_to(cr, ax - 14 * std::cos(a), ay - 14 * std::sin(a));
    cairo_close_path(cr);
    SetColour(cr, kAccent, arrow);
    cairo_fill(cr);
    Line(cr, ax, ay, ax - 40 * std::sin(a), ay + 40 * std::cos(a), kText, 3, arrow);
    Label(cr, "N", ax + 68 * std::sin(a), ay - 68 * std::cos(a),
          {.size = 22, .colour = kAccent, .bold = true, .alpha = arrow});
    Label(cr, "指向标：箭头指向北方", 1040, 270,
          {.size = 22, .colour = Lit(beat, 1.0), .width = 300, .alpha = arrow});
  }
  // Meridians point north–south, parallels east–west.
  double grid = Shown(beat, 1.55);
  if (grid > 0) {
    // The grid lines run well past the window on all sides, so they are clipped to the map; the
    // restore below lifts the clip before the texts outside it are written.
    cairo_save(cr);
    cairo_rectangle(cr, o.area_x, o.area_y, o.area_width, o.area_height);
    cairo_clip(cr);
    for (float lon = 80; lon <= 130; lon += 10) {
      cairo_new_path(cr);
      // A conic projection draws meridians as straight lines, so a few points are enough.
      AddLinePath(cr, {{lon, 10}, {lon, 30}, {lon, 60}}, map);
      SetColour(cr, kAccent, 0.7 * grid);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    for (float lat = 20; lat <= 50; lat += 10) {
      Polyline line;
      // Parallels become arcs in this projection, so they are sampled every 2°; joining just the
      // two ends would give a chord.
      for (float lon = 60; lon <= 150; lon += 2) line.push_back({lon, lat});
      cairo_new_path(cr);
      AddLinePath(cr, line, map);
      SetColour(cr, kRight, 0.7 * grid);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    Label(cr, "经线指示南北", 960, 340,
          {.size = 22, .colour = Lit(beat, 1.55, kAccent), .bold = true, .alpha = grid});
    Label(cr, "纬线指示东西", 960, 376,
          {.size = 22, .colour = Lit(beat, 1.55, kRight), .bold = true, .alpha = grid});
  }
  // The legend, and its symbols on the map.
  double legend = Shown(beat, 2.0);
  // Everything from here on belongs to the legend and appears together, cities, rivers and summit
  // included.
  if (legend <= 0) return;
  Card(cr, 760, 405, 440, 170, legend);
  Label(cr, "图例", 790, 428,
        {.size = 22,
         .colour = Lit(beat, 2.0, kAccent),
         .bold = true,
         .centred = false,
         .alpha = legend});
  City(cr, map, "北京", {116.4f, 39.9f}, legend, true);
  City(cr, map, "上海", {121.5f, 31.2f}, legend, false, 30, 0);
  City(cr, map, "武汉", {114.3f, 30.6f}, legend, false, 0, 20);
  City(cr, map, "成都", {104.1f, 30.7f}, legend);
  if (frame.data) {
    for (const char* name : {"Yangtze", "Huang"}) {
      for (const River* river : FindRivers(frame.data->rivers, {name})) {
        for (const Polyline& line : river->lines) {
          // Each stretch of river gets its own path and stroke, so separate stretches are not
          // joined to one another.
          cairo_new_path(cr);
          AddLinePath(cr, line, map);
          SetColour(cr, kWater, legend);
          cairo_set_line_width(cr, 2.5);
          cairo_stroke(cr);
        }
      }
    }
  }
  // The triangle reaches 10 pixels above and 6 below the place, which puts its centre of mass
  // almost exactly on the summit.
  auto [px, py] = At(map, {86.9f, 28});
  cairo_new_path(cr);
  cairo_move_to(cr, px, py - 10);
  cairo_line_to(cr, px + 9, py + 6);
  cairo_line_to(cr, px - 9, py + 6);
  cairo_close_path(cr);
  SetColour(cr, kAccent, legend);
  cairo_fill(cr);
  Label(cr, "珠穆朗玛峰", px, py + 22, {.size = 16, .alpha = legend, .backed = true});
  // The legend's own samples.
  const double lx = 790, ly = 470;
  Label(cr, "★ 首都", lx, ly, {.size = 21, .colour = kWrong, .centred = false, .alpha = legend});
  Dot(cr, lx + 210, ly, 6, kText, legend);
  Dot(cr, lx + 210, ly, 3, kWrong, legend);
  Label(cr, "城市", lx + 226, ly, {.size = 21, .centred = false, .alpha = legend});
  Line(cr, lx, ly + 50, lx + 34, ly + 50, kWater, 3, legend);
  Label(cr, "河流", lx + 44, ly + 50, {.size = 21, .centred = false, .alpha = legend});
  cairo_new_path(cr);
  cairo_move_to(cr, lx + 210, ly + 42);
  cairo_line_to(cr, lx + 218, ly + 56);
  cairo_line_to(cr, lx + 202, ly + 56);
  cairo_close_path(cr);
  SetColour(cr, kAccent, legend);
  cairo_fill(cr);
  Label(cr, "山峰", lx + 226, ly + 50, {.size = 21, .centred = false, .alpha = legend});
}

namespace {

// A hill of two summits joined by a saddle, with a spur and a valley on its south side; its
// west face steep, its east face gentle. Heights in metres over the unit square (v down).
double Height(double u, double v) {
  // A bell that is 1 at its centre and about 0.61 one spread away along either axis, so the factor
  // in front of each is the height it adds at its own centre.
  auto bump = [](double du, double dv, double su, double sv) {
    return std::exp(-(du * du) / (2 * su * su) - (dv * dv) / (2 * sv * sv));
  };
  // The spread changes exactly at the summit's u, where the offset is 0 and the bell is the same
  // for both values, so the two faces meet without a step.
  double west = u < 0.34 ? 0.065 : 0.15;  // the steep west face, the gentle east one
  // With the broad mound added at the end, this summit reaches about 960 m and the second about
  // 750 m. The 900 m line is therefore the highest that PaintContours can show.
  double h = 820 * bump(u - 0.34, v - 0.38, west, 0.12);
  h += 600 * bump(u - 0.74, v - 0.38, 0.085, 0.1);
  // The spur: a ridge running south-south-west from the summit.
  double su = u - 0.30, sv = v - 0.64;
  // The two factors form nearly a unit vector, so this turns the offset into a distance along the
  // ridge and one across it. Spreads of 0.16 and 0.04 then make the bump four times as long as it
  // is wide.
  double along = su * 0.26 + sv * 0.97, across = su * 0.97 - sv * 0.26;
  h += 330 * bump(along, across, 0.16, 0.04);
  // A second spur east of the valley, so that the valley lies between them.
  su = u - 0.50, sv = v - 0.64;
  along = su * -0.3 + sv * 0.95, across = su * 0.95 + sv * 0.3;
  h += 300 * bump(along, across, 0.15, 0.04);
  // A low, wide mound under everything, which carries the ground between the separate bumps.
  return h + 160 * bump(u - 0.5, v - 0.45, 0.35, 0.3);
}

}  // namespace

// Contour lines at every 100 m, laid down from the lowest up; the steep and the gentle slope;
// then the summit, the ridge, the valley and the saddle named where they are.
void PaintContours(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const double x0 = 80, y0 = 110, w = 720, h = 470;
  Card(cr, x0 - 10, y0 - 6, w + 20, h + 12);
  // On 720 × 470 pixels this makes cells of 5 × 5, small enough for the straight pieces to look
  // like curves.
  constexpr int kCols = 144, kRows = 94;
  auto px = [&](double u) { return x0 + u * w; };
  auto py = [&](double v) { return y0 + v * h; };
  for (int level = 1; level <= 9; ++level) {
    double metres = level * 100;
    // The 100 m line starts to fade in at 0.23 and the 900 m line at 0.87, complete at 1.07.
    // Higher levels come later, so the first invisible one ends the loop.
    double alpha = Shown(beat, 0.15 + level * 0.08);
    if (alpha <= 0) break;
    // Each level has its own layer, so that each can fade by itself and the search through all the
    // cells runs once a level instead of once a frame.
    PaintLayer(
        cr, "contour:" + std::to_string(level),
        [&](cairo_t* own) {
          SetColour(own, level % 5 == 0 ? kAccent : Rgb{0.75, 0.62, 0.42});
          cairo_set_line_width(own, level % 5 == 0 ? 3 : 2);
          // Round ends cover the small notches where the separate pieces meet.
          cairo_set_line_cap(own, CAIRO_LINE_CAP_ROUND);
          // Marching squares: each cell's crossings joined in pairs.
          for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
              double u0 = static_cast<double>(c) / kCols, u1 = static_cast<double>(c + 1) / kCols;
              double v0 = static_cast<double>(r) / kRows, v1 = static_cast<double>(r + 1) / kRows;
              // Heights are taken relative to the level, so the sign tells which side of the line
              // a corner is on: a and b are the upper corners, d and e the lower.
              double a = Height(u0, v0) - metres, b = Height(u1, v0) - metres;
              double d = Height(u0, v1) - metres, e = Height(u1, v1) - metres;
              std::vector<std::pair<double, double>> cuts;
              auto cut = [&](double p, double q, double ua, double va, double ub, double vb) {
                // Equal signs mean that the line does not cross this edge. Zero counts as above,
                // and opposite signs also make p and q differ, so the division below never meets
                // zero.
                if ((p < 0) == (q < 0)) return;
                // The crossing is placed in proportion to the heights: with p = -20 and q = 30 it
                // lies at 0.4 of the way. The neighbouring cell finds the same point on the shared
                // edge, so the pieces join up.
                double t = p / (p - q);
                cuts.emplace_back(px(ua + (ub - ua) * t), py(va + (vb - va) * t));
              };
              // The edges are taken in turn round the cell, top, right, bottom, left. That yields
              // no cut, two, or four where high and low corners alternate; four are joined top to
              // right and bottom to left.
              cut(a, b, u0, v0, u1, v0);
              cut(b, e, u1, v0, u1, v1);
              cut(e, d, u1, v1, u0, v1);
              cut(d, a, u0, v1, u0, v0);
              for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
                cairo_move_to(own, cuts[k].first, cuts[k].second);
                cairo_line_to(own, cuts[k + 1].first, cuts[k + 1].second);
              }
            }
          }
          // All pieces of a level are stroked as one path, so overlapping ends do not build up.
          cairo_stroke(own);
        },
        alpha);
  }
  Label(cr, "等高距 100米", x0 + w - 90, y0 + h - 22,
        {.size = 18, .colour = kSoftText, .alpha = Shown(beat, 0.3)});
  // Where the lines crowd and where they spread, along the summit's parallel.
  double steep = Shown(beat, 1.1);
  // This arrow points at the west face, where Height uses the narrow spread and the lines crowd
  // together; the next one points east of the summit, where they lie further apart.
  Arrow(cr, px(0.06), py(0.2), px(0.2), py(0.3), kWrong, 3, steep);
  Label(
      cr, "密集：坡陡", px(0.1), py(0.15),
      {.size = 22, .colour = Lit(beat, 1.1, kWrong), .bold = true, .alpha = steep, .backed = true});
  double gentle = Shown(beat, 1.5);
  Arrow(cr, px(0.56), py(0.12), px(0.5), py(0.28), kRight, 3, gentle);
  Label(cr, "稀疏：坡缓", px(0.58), py(0.08),
        {.size = 22,
         .colour = Lit(beat, 1.5, kRight),
         .bold = true,
         .alpha = gentle,
         .backed = true});
  struct Feature {
    const char* name;
    double u, v, at;
  };
  // The saddle: the lowest point on the crest between the two summits.
  double saddle_u = 0.5, lowest = 1e9;
  // The search stays between the summits at 0.34 and 0.74, along the v they share; taken further,
  // it would find the outer slopes lower than the saddle.
  for (double u = 0.36; u < 0.72; u += 0.005) {
    if (Height(u, 0.38) < lowest) lowest = Height(u, 0.38), saddle_u = u;
  }
  // The saddle is computed, but the other places are fixed. The summit repeats the centre of the
  // first bump in Height and the valley lies between the two spurs at 0.30 and 0.50, so they must
  // be moved by hand when the hill changes.
  const Feature features[] = {
      {"▲ 山顶", 0.34, 0.38, 2.0},
      {"山脊", 0.27, 0.74, 2.3},
      {"山谷", 0.40, 0.70, 2.55},
      {"鞍部", saddle_u, 0.38, 2.8},
  };
  for (const Feature& f : features) {
    double alpha = Shown(beat, f.at);
    Dot(cr, px(f.u), py(f.v), 6, kAccent, alpha);
    Label(cr, f.name, px(f.u), py(f.v) - 24,
          {.size = 24, .colour = Lit(beat, f.at), .bold = true, .alpha = alpha, .backed = true});
  }
  // What each feature looks like in the lines.
  const struct {
    const char* text;
    double at;
  } rules[] = {{"同一条等高线上海拔相同", 0.15},  {"密集坡陡，稀疏坡缓", 1.1},
               {"山顶：闭合，中间高四周低", 2.0}, {"山脊：向低处凸出", 2.3},
               {"山谷：向高处凸出", 2.55},        {"鞍部：两山顶之间的低处", 2.8}};
  for (int i = 0; i < 6; ++i) {
    double alpha = Shown(beat, rules[i].at);
    // Here a rule stays highlighted until the next one starts, even across sentences: the first
    // holds from 0.15 to 1.1, and the last to the end. The beats must rise down the table, and the
    // index test keeps the last row from looking past it.
    bool now = beat >= rules[i].at && (i == 5 || beat < rules[i + 1].at);
    Label(cr, rules[i].text, 830, 140 + i * 70,
          {.size = 23,
           .colour = now ? kAccent : kText,
           .bold = now,
           .centred = false,
           .width = 400,
           .alpha = alpha});
  }
}

}  // namespace geo::bake::diagram
