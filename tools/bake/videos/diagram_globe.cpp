// The earth itself: its shape and size, its meridians and parallels, and the grid that gives
// a place its longitude and latitude.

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

constexpr double kPi = std::numbers::pi;
// Cairo and the standard maths functions take radians while the callers here give degrees, so
// every angle passes through this factor.
constexpr double kDegree = kPi / 180;

}  // namespace

// A line of constant longitude or latitude on the globe: its front part solid, its back faint.
void GlobeLine(cairo_t* cr, const Globe& globe, bool meridian, double value, Rgb colour,
               double width, double alpha, bool back) {
  if (alpha <= 0) return;
  // The first pass draws the stretch facing the viewer and the second the stretch behind; without
  // `back` the second is left out and the far side shows nothing.
  for (int pass = 0; pass < (back ? 2 : 1); ++pass) {
    bool front = pass == 0;
    cairo_new_path(cr);
    bool drawing = false;
    for (int i = 0; i <= 360; ++i) {
      // Both cases take 361 samples. A meridian runs from -90 to 90 in half degrees, a parallel
      // from -180 to 180 in whole degrees, and because both ends are included a parallel meets
      // itself again at 180°.
      double t = meridian ? -90 + i * 0.5 : -180 + i;
      auto [p, visible] = meridian ? globe.Project(value, t) : globe.Project(t, value);
      if (visible == front) {
        if (drawing) {
          cairo_line_to(cr, p.first, p.second);
        } else {
          cairo_move_to(cr, p.first, p.second);
        }
        drawing = true;
      } else {
        // Leaving this pass's side of the globe ends the stretch, and the next point on it starts
        // with a move. Otherwise a straight line would be drawn across the disc from where the
        // curve vanished to where it returns.
        drawing = false;
      }
    }
    SetColour(cr, colour, alpha * (front ? 1 : 0.3));
    // The hidden part has a fixed thin stroke however wide the front is, so a highlighted line
    // stays light behind the globe.
    cairo_set_line_width(cr, front ? width : 1.2);
    if (!front) {
      const double dash[] = {5, 5};
      cairo_set_dash(cr, dash, 2, 0);
    }
    cairo_stroke(cr);
    // The dash pattern belongs to the context and outlives the stroke, so it is cleared for
    // whatever is drawn next.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// An orthographic view, as from infinitely far away. The point is placed on a unit sphere turned
// so that (lon0, lat0) faces the viewer: x runs right, y up and z towards the eye. At lon0, lat0
// itself x and y come to 0 and z to 1, which is the centre of the disc.
std::pair<std::pair<double, double>, bool> Globe::Project(double lon, double lat) const {
  double l = (lon - lon0) * kDegree, p = lat * kDegree, p0 = lat0 * kDegree;
  double x = std::cos(p) * std::sin(l);
  double y = std::cos(p0) * std::sin(p) - std::sin(p0) * std::cos(p) * std::cos(l);
  double z = std::sin(p0) * std::sin(p) + std::cos(p0) * std::cos(p) * std::cos(l);
  // Cairo's y grows downwards, hence the minus. The squash acts on the height alone, and a point
  // exactly on the limb, with z = 0, counts as visible.
  return {{cx + radius * x, cy - radius * squash * y}, z >= 0};
}

// Adds one closed outline to the current path and leaves the painting to the caller. Fill each
// ring before adding the next, because a ring wholly behind the globe clears the entire path, not
// just its own part.
void AddGlobeRing(cairo_t* cr, const Globe& globe, const Ring& ring) {
  // Points behind the limb are pulled onto it, which keeps the land's outline closed.
  bool any = false;
  for (size_t i = 0; i < ring.size(); ++i) {
    auto [p, visible] = globe.Project(ring[i].lon, ring[i].lat);
    if (visible) any = true;
    double x = p.first, y = p.second;
    if (!visible) {
      // The offset is unsquashed first so that the limb is a true circle while the direction is
      // scaled to the radius, then squashed again. With centre (380, 345), radius 215 and squash
      // 0.93, an unsquashed offset of (60, 80) has length 100 and lands at (509, 505).
      double dx = x - globe.cx, dy = (y - globe.cy) / globe.squash;
      // The point exactly opposite the centre of view has no direction, and the floor keeps its
      // zero length out of the division.
      double d = std::max(std::hypot(dx, dy), 1e-6);
      x = globe.cx + dx / d * globe.radius;
      y = globe.cy + dy / d * globe.radius * globe.squash;
    }
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  // With every point hidden, the pulled outline would only trace the limb and could fill a false
  // piece of land, so it is dropped. An empty ring ends the same way.
  if (!any) cairo_new_path(cr);
}

// Paints the sea disc and then the land clipped to it. It is run through PaintLayer, so it draws
// in whole-frame coordinates on a layer that starts transparent.
void PaintGlobeLand(cairo_t* own, const FrameContent& frame, const Globe& globe) {
  cairo_save(own);
  cairo_new_path(own);
  cairo_translate(own, globe.cx, globe.cy);
  cairo_scale(own, 1, globe.squash);
  cairo_arc(own, 0, 0, globe.radius, 0, 2 * kPi);
  // Restoring here undoes the scaling but not the path, which already holds the ellipse's points.
  // The shading below is then set out in plain frame pixels.
  cairo_restore(own);
  // The inner circle sits up and to the left of the centre, so the lightest blue looks like light
  // falling from there. The outer circle reaches 1.1 radii, past the edge of the disc, so the
  // darkest blue is not quite reached at the rim.
  cairo_pattern_t* shade =
      cairo_pattern_create_radial(globe.cx - globe.radius * 0.4, globe.cy - globe.radius * 0.4,
                                  globe.radius * 0.1, globe.cx, globe.cy, globe.radius * 1.1);
  cairo_pattern_add_color_stop_rgb(shade, 0, 0.25, 0.55, 0.95);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.06, 0.2, 0.45);
  cairo_set_source(own, shade);
  // The ellipse is kept after the fill because the clip below uses the same path.
  cairo_fill_preserve(own);
  cairo_pattern_destroy(shade);
  cairo_save(own);
  // Clipping also uses up the path, so the first ring starts from an empty one. Chords between
  // limb points and the edges of the land stay within the disc.
  cairo_clip(own);
  if (frame.data) {
    // Country by country, and ring by ring: a ring as large as Afro-Eurasia, pulled onto the
    // limb where it runs behind, would wrap round the whole disc.
    for (const auto& country : frame.data->countries) {
      for (const Polygon& polygon : country.shape.polygons) {
        for (const Ring& ring : polygon.rings) {
          AddGlobeRing(own, globe, ring);
          SetColour(own, kLand, 0.9);
          cairo_fill(own);
        }
      }
    }
    // Antarctica belongs to no country: the land's polygons wholly south of 60° S.
    for (const Shape& shape : frame.data->land) {
      for (const Polygon& polygon : shape.polygons) {
        // The test for an empty polygon has to come first, since the bounds are taken from its
        // first ring. A polygon whose northernmost point is at 60° S or beyond is skipped; the
        // countries above have painted those.
        if (polygon.rings.empty() || BoundsOf(polygon.rings[0]).max_lat >= -60) continue;
        AddGlobeRing(own, globe, polygon.rings[0]);
        SetColour(own, kLand, 0.9);
        cairo_fill(own);
      }
    }
  }
  cairo_restore(own);
}

// The key alone decides which cached picture is used. A globe with another centre, size or tilt
// needs a key of its own, and land missing from the first frame's data stays missing until the
// layer is forgotten.
void PaintGlobeBody(cairo_t* cr, const FrameContent& frame, const Globe& globe,
                    const std::string& key) {
  PaintLayer(cr, key, [&](cairo_t* own) { PaintGlobeLand(own, frame, globe); });
}

// The earth slightly flattened at the poles (drawn twenty times flatter than it is, and said
// so), its sizes one by one, then Magellan's voyage round it.
void PaintEarthShape(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  // A squash of 0.93 is a flattening of 0.07, about twenty times the earth's real 1/298.
  Globe globe{380, 345, 215, 110, 15, 0.93};
  PaintGlobeBody(cr, frame, globe, "shape:globe");
  // Equatorial and polar radii.
  double radii = Shown(beat, 0.3);
  Arrow(cr, globe.cx, globe.cy, globe.cx + globe.radius, globe.cy, kAccent, 3, radii);
  Label(cr, "赤道半径 6378千米", globe.cx + globe.radius / 2, globe.cy + 22,
        {.size = 20, .colour = kAccent, .bold = true, .alpha = radii, .backed = true});
  // The polar arrow is shortened by the squash so that it ends on the drawn outline: 215 × 0.93 is
  // about 200 pixels, against 215 for the equatorial one.
  Arrow(cr, globe.cx, globe.cy, globe.cx, globe.cy - globe.radius * globe.squash, kAccent, 3,
        radii);
  Label(cr, "极半径 6357千米", globe.cx - 90, globe.cy - 110,
        {.size = 20, .colour = kAccent, .bold = true, .alpha = radii, .backed = true});
  Label(cr, "两极稍扁、赤道略鼓", 380, 118,
        {.size = 26, .colour = Lit(beat, 0.3), .bold = true, .alpha = Shown(beat, 0.15)});
  Label(cr, "（图中扁率已放大）", 380, 582, {.size = 18, .colour = kSoftText, .alpha = radii});
  const struct {
    const char* name;
    const char* value;
    double at;
  } sizes[] = {{"平均半径", "约6371千米", 1.0},
               {"赤道周长", "约4万千米", 1.35},
               {"表面积", "约5.1亿平方千米", 1.7}};
  // The card fades in with its first row at beat 1.0; the other two rows then appear on it at
  // their own beats.
  Card(cr, 720, 130, 500, 250, Shown(beat, 1.0));
  for (int i = 0; i < 3; ++i) {
    double alpha = Shown(beat, sizes[i].at);
    Label(cr, sizes[i].name, 750, 180 + i * 72,
          {.size = 26, .colour = kSoftText, .centred = false, .alpha = alpha});
    Label(cr, sizes[i].value, 900, 180 + i * 72,
          {.size = 30,
           .colour = Lit(beat, sizes[i].at),
           .bold = true,
           .centred = false,
           .alpha = alpha});
  }
  // Magellan's fleet round the world, westward: a dotted track about the globe.
  double voyage = std::clamp((beat - 2.0) / 0.5, 0.0, 1.0);
  // The track grows from beat 2.0 to 2.5 and then stays whole.
  if (voyage > 0) {
    cairo_new_path(cr);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, kAccent);
    cairo_set_line_width(cr, 4);
    // The ellipse is built under a scale that is undone before the stroke, so the line keeps an
    // even 4 pixels and the dashes keep their length. Its half axes are 255 and 70 pixels.
    cairo_save(cr);
    cairo_translate(cr, globe.cx, globe.cy + 20);
    cairo_scale(cr, globe.radius + 40, 70);
    // Cairo's angles run clockwise on the screen, so the track sets out at the right, passes in
    // front along the bottom and goes on to the left, which is westward with north up. Halfway, at
    // beat 2.25, it ends at angle π, the leftmost point; the full sweep leaves a gap of 0.2π on
    // the right.
    cairo_arc(cr, 0, 0, 1, 0.1 * kPi, 0.1 * kPi + voyage * 1.8 * kPi);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  double ship = Shown(beat, 2.0);
  Card(cr, 720, 410, 500, 160, ship);
  Label(cr, "麦哲伦船队环球航行", 750, 450,
        {.size = 26, .colour = Lit(beat, 2.0), .bold = true, .centred = false, .alpha = ship});
  Label(cr, "1519—1522年，证明地球是球体", 750, 490,
        {.size = 22, .colour = kSoftText, .centred = false, .alpha = ship});
  Label(cr, "今天：太空照片", 750, 532,
        {.size = 22, .colour = kSoftText, .centred = false, .alpha = Shown(beat, 2.5)});
}

// Meridians, each a half circle from pole to pole, then the parallels, each a full circle;
// then the equator, the longest, and the parallels shrinking towards the poles.
void PaintGlobeLines(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  Globe globe{430, 345, 225, 20, 22};
  PaintGlobeBody(cr, frame, globe, "lines:globe");
  double meridians = Shown(beat, 0.15);
  // Stopping short of 180 gives twelve meridians, since 180° is the same line as -180°.
  for (int lon = -180; lon < 180; lon += 30) {
    GlobeLine(cr, globe, true, lon, kText, 1.5, 0.8 * meridians, false);
  }
  // 20° E is the longitude this globe is turned to, so the highlighted meridian appears as a
  // straight vertical line.
  GlobeLine(cr, globe, true, 20, Lit(beat, 0.15, kAccent), 5, meridians, false);
  double parallels = Shown(beat, 1.0);
  for (int lat = -60; lat <= 60; lat += 30) {
    // The equator is left out here because it has its own colour and its own beat below.
    if (lat != 0) GlobeLine(cr, globe, false, lat, kText, 1.5, 0.8 * parallels);
  }
  GlobeLine(cr, globe, false, 30, Lit(beat, 1.0, kRight), 5, parallels);
  double equator = Shown(beat, 2.0);
  GlobeLine(cr, globe, false, 0, kWrong, 6, equator);
  double shrink = Shown(beat, 2.35);
  // The 60° line lies over the thin one already drawn there, while 45° and 75° appear for the
  // first time, filling in the steps of the shrinking.
  for (int lat : {45, 60, 75}) GlobeLine(cr, globe, false, lat, kRight, 3.5, shrink);
  auto [pole, up] = globe.Project(0, 90);
  Dot(cr, pole.first, pole.second, 9, kAccent, Shown(beat, 2.7));
  Label(cr, "北极点", pole.first, pole.second - 26,
        {.size = 22,
         .colour = kAccent,
         .bold = true,
         .alpha = std::max(meridians, Shown(beat, 2.7)),
         .backed = true});
  // With the globe tilted 22° north, the south pole lies just behind the limb. Its visibility is
  // not consulted: the name is put under the point where it would show through.
  auto [south, down] = globe.Project(0, -90);
  Label(cr, "南极点", south.first, south.second + 30,
        {.size = 22, .colour = kAccent, .bold = true, .alpha = meridians, .backed = true});
  // What each line is, as it is said.
  const struct {
    const char* text;
    Rgb colour;
    double at;
  } facts[] = {
      {"经线：连接南北两极的半圆", kAccent, 0.15},
      {"所有经线长度相等", kText, 0.45},
      {"经线指示南北方向", kText, 0.75},
      {"纬线：与经线垂直的圆圈", kRight, 1.0},
      {"纬线指示东西方向", kText, 1.5},
      {"赤道：最长的纬线", kWrong, 2.0},
      {"向两极纬线越来越短", kRight, 2.35},
      {"到极点缩成一点", kAccent, 2.7},
  };
  for (int i = 0; i < 8; ++i) {
    double alpha = Shown(beat, facts[i].at);
    // A fact is highlighted until its sentence ends or the next fact starts, whichever is first:
    // the one at 0.45 gives way at 0.75. This relies on the beats rising down the table, and the
    // test for the last index keeps the lookup of the next entry inside the array.
    bool now = Now(beat, facts[i].at) && (i == 7 || beat < facts[i + 1].at);
    Dot(cr, 760, 140 + i * 56, 7, facts[i].colour, alpha);
    Label(cr, facts[i].text, 780, 140 + i * 56,
          {.size = 25,
           .colour = now ? kAccent : kText,
           .bold = now,
           .centred = false,
           .alpha = alpha});
  }
}

// The world's grid every 30°: the prime meridian and the longitudes east and west, the
// equator and the latitudes north and south, then Beijing found by its two numbers.
void PaintGlobeGrid(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  // The area keeps the window's proportions: 980 / 360 and 449 / 165 both come to about 2.72
  // pixels a degree. Change one side and the other has to follow.
  const MapProjection map({.window = {-180, -80, 180, 85},
                           .area_x = 150,
                           .area_y = 118,
                           .area_width = 980,
                           .area_height = 449});
  PaintWorldBase(cr, frame, map, "grid");
  const auto& o = map.options();
  char text[32];
  for (int lon = -180; lon <= 180; lon += 30) {
    bool east = lon > 0, west = lon < 0;
    // The prime meridian comes first, then the whole eastern half, then the western. The line at
    // +180 therefore fades in with the east and the one at -180 with the west.
    double alpha = lon == 0 ? Shown(beat, 0.1) : Shown(beat, east ? 0.45 : 0.75);
    auto [x, y0] = At(map, {static_cast<float>(lon), 85});
    auto [x1, y1] = At(map, {static_cast<float>(lon), -80});
    Line(cr, x, y0, x1, y1, lon == 0 ? kAccent : kText, lon == 0 ? 4 : 1,
         lon == 0 ? alpha : 0.45 * alpha);
    std::snprintf(text, sizeof text, "%d°%s", std::abs(lon), east ? "E" : west ? "W" : "");
    // The 180° line is neither east nor west, so the letter written just before is replaced at
    // both edges of the map.
    if (std::abs(lon) == 180) std::snprintf(text, sizeof text, "180°");
    Label(cr, text, x, o.area_y + o.area_height + 14,
          {.size = 17, .colour = lon == 0 ? kAccent : kSoftText, .bold = lon == 0, .alpha = alpha});
  }
  Label(cr, "本初子午线 0°", At(map, {0, 70}).first, At(map, {0, 70}).second,
        {.size = 22,
         .colour = Lit(beat, 0.1, kAccent),
         .bold = true,
         .alpha = Shown(beat, 0.1),
         .backed = true});
  Label(cr, "东经 →  0°—180°E", At(map, {95, 77}).first, At(map, {95, 77}).second,
        {.size = 22,
         .colour = Lit(beat, 0.45),
         .bold = true,
         .alpha = Shown(beat, 0.45),
         .backed = true});
  Label(cr, "← 西经  0°—180°W", At(map, {-95, 77}).first, At(map, {-95, 77}).second,
        {.size = 22,
         .colour = Lit(beat, 0.75),
         .bold = true,
         .alpha = Shown(beat, 0.75),
         .backed = true});
  for (int lat = -60; lat <= 60; lat += 30) {
    bool north = lat > 0;
    // The same order as for the longitudes: the equator at 1.0, the north at 1.4, the south at
    // 1.7.
    double alpha = lat == 0 ? Shown(beat, 1.0) : Shown(beat, north ? 1.4 : 1.7);
    auto [x0, y] = At(map, {-180, static_cast<float>(lat)});
    auto [x1, y1] = At(map, {180, static_cast<float>(lat)});
    Line(cr, x0, y, x1, y1, lat == 0 ? kWrong : kText, lat == 0 ? 4 : 1,
         lat == 0 ? alpha : 0.45 * alpha);
    std::snprintf(text, sizeof text, "%d°%s", std::abs(lat), north ? "N" : lat < 0 ? "S" : "");
    Label(cr, text, o.area_x - 34, y,
          {.size = 18, .colour = lat == 0 ? kWrong : kSoftText, .bold = lat == 0, .alpha = alpha});
  }
  Label(cr, "赤道 0°", At(map, {-150, 0}).first, At(map, {-150, 0}).second - 18,
        {.size = 22,
         .colour = Lit(beat, 1.0, kWrong),
         .bold = true,
         .alpha = Shown(beat, 1.0),
         .backed = true});
  // The map ends at x = 1130. Wrapped at 100 pixels and centred on 1190, the text takes 1140 to
  // 1240 and stays in the margin.
  Label(cr, "北纬 0°—90°N", 1190, 230,
        {.size = 20,
         .colour = Lit(beat, 1.4),
         .bold = true,
         .width = 100,
         .alpha = Shown(beat, 1.4)});
  Label(cr, "南纬 0°—90°S", 1190, 450,
        {.size = 20,
         .colour = Lit(beat, 1.7),
         .bold = true,
         .width = 100,
         .alpha = Shown(beat, 1.7)});
  // Beijing, 116.4° E, 39.9° N.
  double found = Shown(beat, 2.3);
  if (found > 0) {
    auto [bx, by] = At(map, {116.4f, 39.9f});
    const double dash[] = {6, 4};
    // Line leaves the dash alone, so setting it here makes both guide lines dashed; it has to be
    // reset afterwards or later strokes would be dashed too.
    cairo_set_dash(cr, dash, 2, 0);
    // The two guides run down to the longitude figures and left to the latitude figures, the way a
    // reader would look the numbers up.
    Line(cr, bx, by, bx, o.area_y + o.area_height, kAccent, 2.5, found);
    Line(cr, o.area_x, by, bx, by, kAccent, 2.5, found);
    cairo_set_dash(cr, nullptr, 0, 0);
    Dot(cr, bx, by, 9, kWrong, found);
    Label(cr, "北京（116°E，40°N）", bx + 10, by - 36,
          {.size = 24, .colour = kAccent, .bold = true, .alpha = found, .backed = true});
  }
}

}  // namespace geo::bake::diagram
