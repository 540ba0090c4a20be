// Weather's diagrams: the forecast's symbols and the wind vane, the air quality index with what
// dirties the air and what cleans it, and the world's pattern of precipitation.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/videos/diagram_kit.h"
#include "bake/videos/diagram_painters.h"

namespace geo::bake::diagram {
namespace {

// Paints three weather scenes, each computed afresh from the frame's beat, with no state of their
// own kept between calls. Tables pair a label with the beat at which it appears; Shown supplies
// the opacity for that beat and Lit the colour, so timing is changed in the tables. The small icon
// helpers take a position in pixels and are shared by the sky symbols, the forms of precipitation
// and the mountain. The rain scene alone uses a map: it lays the world base first, then puts
// bands, tags and tropic lines over it through the same projection.
constexpr double kPi = std::numbers::pi;
constexpr Rgb kCloud{0.82, 0.86, 0.92};

// Three discs joined by a flat body, with offsets and radii all multiples of `s`, so the shape
// keeps its proportions at any size. With s = 40 the discs have radii of 20, 28 and 18 pixels.
void Cloud(cairo_t* cr, double x, double y, double s, Rgb colour, double alpha) {
  for (auto [dx, dy, r] : {std::tuple{-0.7, 0.25, 0.5}, {0.0, -0.1, 0.7}, {0.75, 0.3, 0.45}}) {
    Dot(cr, x + dx * s, y + dy * s, r * s, colour, alpha);
  }
  cairo_new_path(cr);
  SetColour(cr, colour, alpha);
  // The rectangle runs from the left disc's centre to the right one's (-0.7 s to 0.75 s) and fills
  // the notches under the middle disc.
  cairo_rectangle(cr, x - 0.7 * s, y + 0.1 * s, 1.45 * s, 0.62 * s);
  cairo_fill(cr);
}

// Eight rays 45° apart, from 1.3 to 1.7 radii, leave a gap around the disc. The icon therefore
// reaches well past `r`: 28 pixels of radius need about 48 on each side.
void SunIcon(cairo_t* cr, double x, double y, double r, double alpha) {
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4;
    Line(cr, x + 1.3 * r * std::cos(a), y + 1.3 * r * std::sin(a), x + 1.7 * r * std::cos(a),
         y + 1.7 * r * std::sin(a), kAccent, 4, alpha);
  }
  Dot(cr, x, y, r, kAccent, alpha);
}

// Three full diameters 60° apart make the six arms, so the loop stops at 3 and not at 6.
void Snowflake(cairo_t* cr, double x, double y, double r, double alpha) {
  for (int i = 0; i < 3; ++i) {
    double a = i * kPi / 3;
    Line(cr, x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a),
         kText, 4, alpha);
  }
}

// `y` is the top of the drops and `x` the middle of the row. Three drops start at -18, 0 and 18
// pixels, two at -9 and 9; the division by 2.0 keeps that half step. Each falls 20 pixels and
// leans 6 to the left.
void Drops(cairo_t* cr, double x, double y, int count, double alpha) {
  for (int k = 0; k < count; ++k) {
    double dx = (k - (count - 1) / 2.0) * 18;
    Line(cr, x + dx, y, x + dx - 6, y + 20, kWater, 4, alpha);
  }
}

}  // namespace

// Five sky symbols as they are named; the wind vane: its shaft points to where the wind comes
// from, each long feather two grades of force; the satellite picture's three colours.
void PaintWeatherSymbols(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const struct {
    const char* name;
    int kind;
    double at;
  } symbols[] = {
      {"晴", 0, 0.4}, {"多云", 1, 0.55}, {"阴", 2, 0.62}, {"雨", 3, 0.75}, {"雪", 4, 0.88}};
  // Cards 216 wide at a step of 236 leave 20 pixels between them, and the fifth ends at 1220,
  // level with the satellite card below.
  for (int i = 0; i < 5; ++i) {
    double alpha = Shown(beat, symbols[i].at);
    double x = 60 + i * 236, cx = x + 108, cy = 200;
    Card(cr, x, 120, 216, 170, alpha);
    switch (symbols[i].kind) {
      case 0:
        SunIcon(cr, cx, cy, 28, alpha);
        break;
      case 1:
        SunIcon(cr, cx - 22, cy - 16, 20, alpha);
        Cloud(cr, cx + 12, cy + 6, 40, kCloud, alpha);
        break;
      case 2:
        Cloud(cr, cx, cy, 46, Rgb{0.6, 0.65, 0.72}, alpha);
        break;
      case 3:
        Cloud(cr, cx, cy - 14, 40, kCloud, alpha);
        Drops(cr, cx, cy + 24, 3, alpha);
        break;
      default:
        Snowflake(cr, cx, cy, 34, alpha);
    }
    // A name is lit from its own time until the next symbol's, so the table must stay in order of
    // time: 多云 is lit from 0.55 to 0.62. The test for i == 4 comes first to keep the last entry
    // from reading past the table, and beat 1 ends its turn.
    bool now = beat >= symbols[i].at && beat < 1 && (i == 4 || beat < symbols[i + 1].at);
    Label(cr, symbols[i].name, cx, 264,
          {.size = 24, .colour = now ? kAccent : kText, .bold = true, .alpha = alpha});
  }
  // The vane: a north wind of force 4, shaft to the north, two long feathers.
  double vane = Shown(beat, 1.0);
  Card(cr, 60, 320, 560, 260, vane);
  if (vane > 0) {
    // Pixel y grows downward, so the end at 360 is the northern one, and the shaft points up to
    // where the wind comes from.
    const double sx = 200, sy = 520, ex = 200, ey = 360;
    Line(cr, sx, sy, ex, ey, kText, 4, vane);
    Dot(cr, sx, sy, 9, kText, vane);
    // The feathers hang at the northern end, 22 pixels apart. Two of them at two grades each make
    // the force 4 that the text states, so the loop's count and that text change together.
    for (int k = 0; k < 2; ++k)
      Line(cr, ex, ey + 12 + k * 22, ex + 44, ey - 2 + k * 22, Lit(beat, 1.5, kText), 4,
           Shown(beat, 1.5));
    // The wind itself blows from north to south, so this arrow runs down the picture, opposite to
    // the shaft's direction.
    Arrow(cr, 120, 380, 120, 500, kWater, 4, vane);
    Label(cr, "风", 96, 440, {.size = 20, .colour = kWater, .bold = true, .alpha = vane});
    Label(cr, "杆指向风吹来的方向", 420, 380,
          {.size = 22, .colour = Lit(beat, 1.0), .bold = true, .alpha = vane});
    Label(cr, "这是北风", 420, 420, {.size = 20, .alpha = vane});
    Label(cr, "风尾横线越多，风力越大", 420, 470,
          {.size = 22, .colour = Lit(beat, 1.5), .bold = true, .alpha = Shown(beat, 1.5)});
    Label(cr, "一条长线 2级：这是4级", 420, 510, {.size = 20, .alpha = Shown(beat, 1.5)});
  }
  // The satellite picture's colours.
  double sat = Shown(beat, 2.0);
  Card(cr, 660, 320, 560, 260, sat);
  Label(cr, "卫星云图", 940, 350,
        {.size = 24, .colour = Lit(beat, 2.0), .bold = true, .alpha = sat});
  const struct {
    const char* name;
    Rgb colour;
    double at;
  } colours[] = {{"白色：云雨区", {0.95, 0.96, 0.98}, 2.25},
                 {"绿色：陆地", {0.3, 0.65, 0.35}, 2.5},
                 {"蓝色：海洋", {0.15, 0.35, 0.8}, 2.7}};
  // Swatches 140 wide at a step of 175 have their middles at 770, 945 and 1120, which is where the
  // names are centred.
  for (int i = 0; i < 3; ++i) {
    double alpha = Shown(beat, colours[i].at);
    cairo_new_path(cr);
    SetColour(cr, colours[i].colour, alpha);
    cairo_rectangle(cr, 700 + i * 175, 390, 140, 110);
    cairo_fill(cr);
    Label(cr, colours[i].name, 770 + i * 175, 530,
          {.size = 20, .colour = Lit(beat, colours[i].at), .bold = true, .alpha = alpha});
  }
}

// The index's six grades by colour, "the smaller the better"; then what dirties and what cleans
// the air; then a forecast to read before going out.
void PaintAirQuality(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  Label(cr, "空气质量关系到每个人的健康", 640, 125,
        {.size = 28, .colour = Lit(beat, 0.1), .bold = true, .alpha = Shown(beat, 0.1)});
  const struct {
    const char* grade;
    const char* range;
    Rgb colour;
  } grades[] = {{"优", "0—50", {0.0, 0.89, 0.0}},          {"良", "51—100", {1.0, 1.0, 0.0}},
                {"轻度污染", "101—150", {1.0, 0.49, 0.0}}, {"中度污染", "151—200", {1.0, 0.0, 0.0}},
                {"重度污染", "201—300", {0.6, 0.0, 0.3}},  {"严重污染", ">300", {0.49, 0.0, 0.14}}};
  double index = Shown(beat, 1.0);
  // The grades stand from the lowest index to the highest, left to right; the arrow below depends
  // on that order.
  for (int i = 0; i < 6; ++i) {
    double x = 70 + i * 190;
    cairo_new_path(cr);
    SetColour(cr, grades[i].colour, index);
    cairo_rectangle(cr, x, 175, 186, 44);
    cairo_fill(cr);
    // The first two strips, green and yellow, are the brightest of the six, so their words are
    // written in kBackTop and the others in kText.
    Label(cr, grades[i].grade, x + 93, 197,
          {.size = 21, .colour = i < 2 ? kBackTop : kText, .bold = true, .alpha = index});
    Label(cr, grades[i].range, x + 93, 240, {.size = 17, .colour = kSoftText, .alpha = index});
  }
  // Drawn from right to left, toward the smaller index and the better air.
  Arrow(cr, 1100, 275, 140, 275, Lit(beat, 1.0), 4, index);
  Label(cr, "空气质量指数越小，空气质量越好", 640, 300,
        {.size = 22, .colour = Lit(beat, 1.0), .bold = true, .alpha = index, .backed = true});
  const struct {
    const char* text;
    double at;
    bool bad;
  } causes[] = {{"工业废气", 2.0, true},       {"汽车尾气", 2.12, true},
                {"燃烧煤炭", 2.24, true},      {"植树种草", 2.5, false},
                {"乘坐公共交通", 2.62, false}, {"使用清洁能源", 2.74, false}};
  for (int i = 0; i < 6; ++i) {
    double alpha = Shown(beat, causes[i].at);
    // `i % 3` gives the column inside a group and `bad` picks the group, so the table must hold
    // its three bad entries first. Entry 4, for example, goes to 70 + 190 + 570 = 830.
    double x = 70 + (i % 3) * 190 + (causes[i].bad ? 0 : 570), y = 360;
    Card(cr, x, y, 176, 80, alpha);
    Label(cr, causes[i].text, x + 88, y + 40,
          {.size = 21, .colour = causes[i].bad ? kWrong : kRight, .bold = true, .alpha = alpha});
  }
  Label(cr, "污染空气", 330, 470,
        {.size = 22, .colour = kWrong, .bold = true, .alpha = Shown(beat, 2.0)});
  Label(cr, "减少污染，天空更蓝", 900, 470,
        {.size = 22, .colour = kRight, .bold = true, .alpha = Shown(beat, 2.5)});
  double forecast = Shown(beat, 3.0);
  Card(cr, 390, 500, 500, 80, forecast);
  Label(cr, "出门前看空气质量预报", 640, 540,
        {.size = 24, .colour = Lit(beat, 3.0), .bold = true, .alpha = forecast});
}

// Rain, snow and hail; then the uneven pattern on a world map: the wet equator and dry poles,
// the tropics' wet east coasts and dry west ones, wet coasts and dry interiors; then a
// mountain's wet windward and dry leeward side.
void PaintRainPattern(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  // The window's 360° by 140° on 760 by 296 pixels gives about 2.11 pixels a degree both ways, so
  // the land isn't stretched. This view differs from WorldView(), hence the base's own key,
  // "rain".
  const MapProjection map({.window = {-180, -60, 180, 80},
                           .area_x = 40,
                           .area_y = 230,
                           .area_width = 760,
                           .area_height = 296});
  PaintWorldBase(cr, frame, map, "rain");
  const struct {
    const char* name;
    int kind;
    double at;
  } forms[] = {{"雨", 0, 0.35}, {"雪", 1, 0.55}, {"冰雹", 2, 0.75}};
  for (int i = 0; i < 3; ++i) {
    double alpha = Shown(beat, forms[i].at);
    double x = 60 + i * 250;
    Card(cr, x, 110, 230, 100, alpha);
    if (forms[i].kind == 0) Drops(cr, x + 60, 145, 3, alpha);
    if (forms[i].kind == 1) Snowflake(cr, x + 60, 160, 22, alpha);
    if (forms[i].kind == 2) {
      // Hailstones: the middle one sits 10 pixels lower, by k % 2.
      for (int k = 0; k < 3; ++k) Dot(cr, x + 40 + k * 20, 160 + (k % 2) * 10, 8, kText, alpha);
    }
    Label(cr, forms[i].name, x + 150, 160,
          {.size = 28, .colour = Lit(beat, forms[i].at), .bold = true, .alpha = alpha});
  }
  const auto& o = map.options();
  // Tints a belt of latitude across the whole width. North is the top edge, so the first corner
  // uses `north` and the height comes out positive. The tint stops at 0.35 of full strength to let
  // the land show through.
  auto band = [&](float south, float north, Rgb colour, double alpha) {
    if (alpha <= 0) return;
    auto [x0, y0] = At(map, {-180, north});
    auto [x1, y1] = At(map, {180, south});
    cairo_new_path(cr);
    SetColour(cr, colour, 0.35 * alpha);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
  };
  band(-10, 10, kWater, Shown(beat, 1.05));
  // The polar belt is drawn in the north alone: the window ends at 60° S, before the southern
  // polar circle.
  band(66.5f, 80, kWrong, Shown(beat, 1.2));
  struct Tag {
    const char* text;
    LonLat place;
    bool wet;
    double at;
  };
  const Tag tags[] = {
      {"赤道附近 多", {-150, 0}, true, 1.05}, {"两极 少", {-150, 73}, false, 1.2},
      {"东岸 多", {-40, -20}, true, 1.4},     {"西岸 少", {-75, -22}, false, 1.45},
      {"东岸 多", {152, -27}, true, 1.5},     {"西岸 少", {112, -25}, false, 1.55},
      {"沿海 多", {-5, 52}, true, 1.65},      {"内陆 少", {80, 45}, false, 1.72},
  };
  // The dot marks the place itself and the text stands 18 pixels above it; `wet` sets the colour
  // of both, so a pair of coasts reads as a contrast. The last tag comes at 1.72, before the
  // mountain at 1.85.
  for (const Tag& tag : tags) {
    double alpha = Shown(beat, tag.at);
    auto [x, y] = At(map, tag.place);
    Dot(cr, x, y, 6, tag.wet ? kWater : kWrong, alpha);
    Label(cr, tag.text, x, y - 18,
          {.size = 17,
           .colour = tag.wet ? kWater : kWrong,
           .bold = true,
           .alpha = alpha,
           .backed = true});
  }
  for (float lat : {23.44f, -23.44f}) {
    double alpha = Shown(beat, 1.4);
    // Just the y of this point is used; the line's ends come from the map's area.
    auto [x, y] = At(map, {-180, lat});
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    Line(cr, o.area_x, y, o.area_x + o.area_width, y, kAccent, 1.5, alpha);
    // The dash belongs to the Cairo context, so it is cleared here, or later strokes would come
    // out dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  Label(cr, "降水分布不均匀", 420, 560,
        {.size = 24, .colour = Lit(beat, 1.0), .bold = true, .alpha = Shown(beat, 1.0)});
  // The mountain: moist wind rises on the windward side and rains.
  double hill = Shown(beat, 1.85);
  Card(cr, 830, 230, 410, 350, hill);
  if (hill > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, 850, 540);
    for (int i = 0; i <= 60; ++i) {
      double t = i / 60.0;
      // A bell curve with its top at t = 0.5, which is x = 1035 and y = 340. At both ends it has
      // fallen to about 0.1 pixel, so it meets the base line at 540 without a visible step.
      cairo_line_to(cr, 850 + 370 * t, 540 - 200 * std::exp(-std::pow((t - 0.5) / 0.18, 2)));
    }
    cairo_line_to(cr, 1220, 540);
    cairo_close_path(cr);
    SetColour(cr, Rgb{0.55, 0.45, 0.33}, hill);
    cairo_fill(cr);
    // The air climbs from the left, which makes the left slope the windward one. The cloud and its
    // drops stand at x = 975, short of the summit at 1035, and must stay on that side to agree
    // with the labels.
    Arrow(cr, 850, 480, 960, 380, kWater, 4, hill);
    Cloud(cr, 975, 320, 34, kCloud, hill);
    Drops(cr, 975, 360, 3, hill);
    Label(cr, "湿润气流", 880, 440, {.size = 18, .colour = kWater, .alpha = hill});
    Label(cr, "迎风坡 多", 920, 270, {.size = 22, .colour = kWater, .bold = true, .alpha = hill});
    Label(cr, "背风坡 少", 1150, 270, {.size = 22, .colour = kWrong, .bold = true, .alpha = hill});
  }
}

}  // namespace geo::bake::diagram
