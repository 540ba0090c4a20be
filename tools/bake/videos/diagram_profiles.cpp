// Diagrams in profile: the land as a cross-section, for the change of sea and land, heights
// above the sea, the five landforms, temperature with height and the factors of climate.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "bake/videos/diagram_kit.h"
#include "bake/videos/diagram_painters.h"

namespace geo::bake::diagram {
namespace {

// Shared by the sea-and-land, altitude, temperature and climate-factor mountains, so a change here
// recolours all of them.
constexpr Rgb kRock{0.55, 0.45, 0.33};

// A filled profile from x0 to x1 over `base`, its top given by `top(t)` for t in 0..1.
template <typename Top>
void Profile(cairo_t* cr, double x0, double x1, double base, Top top, Rgb colour, double alpha) {
  // A hidden profile returns before `top` is called or the current path is touched.
  if (alpha <= 0) return;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, base);
  // `top` returns a y in pixels, not a height, so smaller values stand higher on the screen. It is
  // sampled at 81 points joined by straight lines; a feature narrower than 1/80 of the width can
  // fall between two samples and vanish.
  for (int i = 0; i <= 80; ++i) {
    double t = i / 80.0;
    cairo_line_to(cr, x0 + (x1 - x0) * t, top(t));
  }
  cairo_line_to(cr, x1, base);
  cairo_close_path(cr);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

void Shell(cairo_t* cr, double x, double y, double alpha) {
  // An ammonite: a spiral.
  cairo_new_path(cr);
  // With no current point after cairo_new_path, the first cairo_line_to acts as a move, so no
  // stray line leads into the spiral. The angle runs to 60 × 0.3 = 18 radians, a little under
  // three turns, while the radius grows from 1.5 to 14.7 pixels.
  for (int i = 0; i <= 60; ++i) {
    double a = i * 0.3, r = 1.5 + i * 0.22;
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  SetColour(cr, kText, alpha);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// (x, y) is the tip and `half` is half the width. The lower edge is ragged because its points drop
// by 0.9, 0.7, 0.95 and 0.9 of `half`: for a tip at (330, 212) and a half of 40 they lie at y 248,
// 240, 250 and 248. Paint it after the mountain's profile, or the rock covers it.
void Snowcap(cairo_t* cr, double x, double y, double half, double alpha) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + half, y + half * 0.9);
  cairo_line_to(cr, x + half * 0.3, y + half * 0.7);
  cairo_line_to(cr, x - half * 0.2, y + half * 0.95);
  cairo_line_to(cr, x - half, y + half * 0.9);
  cairo_close_path(cr);
  SetColour(cr, kText, alpha);
  cairo_fill(cr);
}

}  // namespace

// The Himalayas with sea fossils in their rock, the East China Sea floor with an old river
// bed and a well, then the three causes of change.
void PaintSeaLandEvidence(cairo_t* cr, const FrameContent& frame) {
  // Nothing is kept between calls: what shows is worked out again from the beat. The mountains
  // belong to the first half of sentence 1, the sea floor to its second half and the causes to
  // sentence 2.
  const double beat = frame.beat;
  Label(cr, "海陆位置在变化", 640, 122,
        {.size = 28, .colour = Lit(beat, 0.1), .bold = true, .alpha = Shown(beat, 0.1)});
  // Left: the mountains.
  double left = Shown(beat, 1.0);
  Card(cr, 40, 150, 580, 330, left);
  // The bell curve peaks at t = 0.5, which is x 330, the same x as the snowcap and the name. The
  // factor t(1 − t) brings the ripple to zero at both ends, so the feet stay near y 440, about 20
  // pixels above the base.
  auto mountain = [](double t) {
    return 440 - 230 * std::exp(-std::pow((t - 0.5) / 0.2, 2)) -
           30 * std::sin(t * 17) * t * (1 - t);
  };
  Profile(cr, 60, 600, 460, mountain, kRock, left);
  Snowcap(cr, 330, 212, 40, left);
  // The list's element type is deduced from the first entry, so that one must spell out std::pair
  // with doubles; the braces after it then convert to the same type.
  for (auto [x, y] : {std::pair{290.0, 330.0}, {360.0, 300.0}, {330.0, 390.0}})
    Shell(cr, x, y, left);
  Label(cr, "喜马拉雅山", 330, 180,
        {.size = 24, .colour = Lit(beat, 1.0), .bold = true, .alpha = left});
  Label(cr, "山上的海洋生物化石", 200, 410, {.size = 20, .alpha = left, .backed = true});
  Label(cr, "→ 曾经是海洋", 330, 500,
        {.size = 24, .colour = Lit(beat, 1.0, kRight), .bold = true, .alpha = Shown(beat, 1.3)});
  // Right: the sea floor.
  double right = Shown(beat, 1.5);
  Card(cr, 660, 150, 580, 330, right);
  if (right > 0) {
    cairo_new_path(cr);
    SetColour(cr, kOcean, 0.7 * right);
    cairo_rectangle(cr, 680, 200, 540, 190);
    cairo_fill(cr);
    // y grows downwards, so adding 22 cuts a notch into the floor. It covers t from 0.38 to 0.52,
    // about x 885 to 961. Painted after the water, so the rock's crests cover the water's lower
    // edge.
    Profile(
        cr, 680, 1220, 460,
        [](double t) { return 390 + 8 * std::sin(t * 9) + (std::abs(t - 0.45) < 0.07 ? 22 : 0); },
        Rgb{0.48, 0.42, 0.32}, right);
    // The old river bed and a well.
    Line(cr, 900, 420, 980, 420, kWater, 4, right);
    cairo_new_path(cr);
    SetColour(cr, kText, right);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 1080, 386, 26, 34);
    cairo_stroke(cr);
    Label(cr, "东海", 950, 230,
          {.size = 24, .colour = Lit(beat, 1.5), .bold = true, .alpha = right});
    Label(cr, "古河道", 940, 446, {.size = 18, .alpha = right, .backed = true});
    Label(cr, "水井遗迹", 1094, 446, {.size = 18, .alpha = right, .backed = true});
    Label(cr, "→ 曾经是陆地", 950, 500,
          {.size = 24, .colour = Lit(beat, 1.5, kRight), .bold = true, .alpha = Shown(beat, 1.75)});
  }
  const struct {
    const char* text;
    double at;
  } causes[] = {{"地壳的变动", 2.0}, {"海平面的升降", 2.3}, {"人类填海造陆", 2.65}};
  // Cards 300 wide at a step of 340 leave gaps of 40 and end at x 1130; each text is centred 150
  // pixels into its card. One time per cause drives both its appearance and its highlight.
  for (int i = 0; i < 3; ++i) {
    double alpha = Shown(beat, causes[i].at);
    Card(cr, 150 + i * 340, 525, 300, 58, alpha);
    Label(cr, causes[i].text, 300 + i * 340, 554,
          {.size = 24, .colour = Lit(beat, causes[i].at), .bold = true, .alpha = alpha});
  }
}

// Heights above sea level and between two places, on a profile from the Dead Sea to Everest,
// to scale vertically.
void PaintAltitude(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  // `sea` is the y of height 0. At this scale 8849 m takes about 372 pixels, and −430 m falls at y
  // 518, 18 pixels below the sea line.
  const double sea = 500, metres = 0.042;  // pixels a metre
  auto y_of = [&](double m) { return sea - m * metres; };
  double land = Shown(beat, 0.05);
  // Everest's summit at x 760; a camp at 5200 m at x 540; the Dead Sea at x 200.
  auto top = [&](double t) {
    // This maps t back to the screen's x, so 100 and 1000 must agree with the 100 to 1100 passed
    // to Profile; otherwise the peaks drift away from their labels.
    double x = 100 + t * 1000;
    // The two bumps overlap and add up, so the drawn height at either centre includes the other's
    // tail. That is why the marks below take their y from `top` and not from `y_of`.
    double h = 8849 * std::exp(-std::pow((x - 760) / 120, 2)) +
               5200 * std::exp(-std::pow((x - 560) / 140, 2)) * 0.9;
    h = std::max(h, 0.0);
    // `dead` is 1 at x 220 and fades to nothing within a few widths of 50. Multiplying the other
    // terms by 1 − dead removes them there, so the floor at x 220 is exactly −430 m, where the dot
    // is placed.
    double dead = std::exp(-std::pow((x - 220) / 50, 2));
    return y_of(h * (1 - dead) + 300 * (1 - dead) * std::exp(-std::pow((x - 380) / 200, 2)) -
                430 * dead);
  };
  Profile(cr, 100, 1100, 585, top, kRock, land);
  const double dash[] = {10, 6};
  cairo_set_dash(cr, dash, 2, 0);
  Line(cr, 60, sea, 1200, sea, kWater, 2.5, land);
  // A dash pattern stays in the cairo context after the stroke; clearing it lets later strokes
  // come out solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  Label(cr, "海平面 0米", 1150, sea - 18,
        {.size = 20, .colour = kWater, .bold = true, .alpha = land});
  // Altitude: from sea level up to the summit.
  double altitude = Shown(beat, 0.2);
  const double peak_x = 760, camp_x = 560;
  // The inverse of the mapping inside `top`: x 760 gives t = 0.66 and x 560 gives t = 0.46. The
  // arrows and dots thus keep to the drawn outline if its shape changes.
  double peak_y = top((peak_x - 100) / 1000), camp_y = top((camp_x - 100) / 1000);
  Arrow(cr, peak_x + 80, sea, peak_x + 80, peak_y, kAccent, 4, altitude);
  Line(cr, peak_x, peak_y, peak_x + 100, peak_y, kAccent, 2, altitude);
  Label(cr, "海拔", peak_x + 130, (sea + peak_y) / 2,
        {.size = 26, .colour = Lit(beat, 0.2), .bold = true, .alpha = altitude, .backed = true});
  double relative = Shown(beat, 0.6);
  Line(cr, camp_x, camp_y, peak_x - 80, camp_y, kRight, 2, relative);
  // The arrow starts at the camp's level, not at the sea, which is what sets relative height apart
  // from the altitude arrow on the other side of the peak.
  Arrow(cr, peak_x - 60, camp_y, peak_x - 60, peak_y, kRight, 4, relative);
  Label(cr, "相对高度", peak_x - 150, (camp_y + peak_y) / 2,
        {.size = 26,
         .colour = Lit(beat, 0.6, kRight),
         .bold = true,
         .alpha = relative,
         .backed = true});
  Dot(cr, camp_x, camp_y, 7, kText, relative);
  Label(cr, "珠峰大本营 约5200米", camp_x - 60, camp_y - 28,
        {.size = 19, .alpha = relative, .backed = true});
  double everest = Shown(beat, 1.0);
  Dot(cr, peak_x, peak_y, 8, kAccent, everest);
  Label(cr, "珠穆朗玛峰 8849米  世界最高峰", peak_x, peak_y - 26,
        {.size = 22, .colour = Lit(beat, 1.0), .bold = true, .alpha = everest, .backed = true});
  double dead = Shown(beat, 1.5);
  Dot(cr, 220, y_of(-430), 7, kWater, dead);
  Label(cr, "死海湖面 约−430米", 240, y_of(-430) + 30,
        {.size = 20, .colour = Lit(beat, 1.5), .bold = true, .alpha = dead, .backed = true});
  Label(cr, "陆地上最低处", 240, y_of(-430) + 60, {.size = 18, .alpha = dead, .backed = true});
  double sum = Shown(beat, 2.0);
  Card(cr, 60, 120, 520, 110, sum);
  Label(cr, "相对高度 = 两地海拔之差", 320, 150,
        {.size = 24, .colour = Lit(beat, 2.0), .bold = true, .alpha = sum});
  // Written out as text, not computed from the profile: a new height for either place must be
  // changed here and in its own label too.
  Label(cr, "8849米 − 5200米 = 3649米", 320, 196, {.size = 24, .alpha = sum});
}

// The five landforms side by side, each named, then described.
void PaintLandforms(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const double base = 470, w = 226;
  struct Form {
    const char* name;
    const char* traits;
    // A plain function pointer, so the lambdas in the table can't capture anything. Each returns
    // an absolute y, which ties its constants to the `base` of 470.
    double (*top)(double);
    Rgb colour;
  };
  const Form forms[] = {
      {"山地",
       "海拔较高\n峰峦起伏，坡度陡峭",
       [](double t) {
         // The sine is not negative for t in 0..1, which the power of 1.5 needs, since a negative
         // base would give NaN. The cosine factor varies between 0.6 and 1 and breaks the slope
         // into ridges.
         return 440 - 210 * std::pow(std::sin(t * std::numbers::pi), 1.5) *
                          (0.8 + 0.2 * std::cos(t * 19));
       },
       {0.55, 0.42, 0.3}},
      {"丘陵",
       "海拔较低\n坡度和缓",
       [](double t) { return 440 - 55 * std::pow(std::sin(t * 3 * std::numbers::pi), 2); },
       {0.55, 0.68, 0.38}},
      {"高原",
       "海拔较高\n地面坦荡，边缘陡峭",
       [](double t) {
         // The clamp reaches 1 at t = 1/9, so the sides climb over the first and last ninth and
         // the top between them stays level but for a 6-pixel ripple. At t = 0.05 the rise is 0.45
         // × 190, about 86 pixels.
         return 440 - 190 * std::clamp(std::min(t, 1 - t) * 9, 0.0, 1.0) + 6 * std::sin(t * 25);
       },
       {0.72, 0.58, 0.35}},
      {"平原",
       "海拔较低\n地面平坦",
       [](double t) { return 420 - 4 * std::sin(t * 8); },
       {0.45, 0.72, 0.4}},
      {"盆地",
       "四周高、中部低\n像一个大盆",
       [](double t) { return 440 - 180 * std::pow(std::abs(2 * t - 1), 2.5) - 40; },
       {0.68, 0.55, 0.4}},
  };
  for (int k = 0; k < 5; ++k) {
    // The naming slots fill the end of sentence 0, the last running from 0.88 to 1. The telling
    // slots lie in sentence 1, the last from 1.76 to 1.95. A longer slot or a sixth form would
    // spill into the next sentence.
    double named = 0.4 + 0.12 * k, told = 1.0 + 0.19 * k;
    double alpha = Shown(beat, named);
    double x = 45 + k * (w + 12);
    Card(cr, x, 130, w, 440, alpha);
    Profile(cr, x + 12, x + w - 12, base, forms[k].top, forms[k].colour, alpha);
    cairo_new_path(cr);
    Line(cr, x + 12, base, x + w - 12, base, kSoftText, 1.5, alpha);
    // The slots are half-open and do not overlap, so at most one form is highlighted at a time;
    // the checks against 1 and 2 hold each highlight within its own sentence.
    bool now = (beat >= named && beat < named + 0.12 && beat < 1) ||
               (beat >= told && beat < told + 0.19 && beat < 2);
    Label(cr, forms[k].name, x + w / 2, 170,
          {.size = 32, .colour = now ? kAccent : kText, .bold = true, .alpha = alpha});
    Label(cr, forms[k].traits, x + w / 2, 520,
          {.size = 19,
           .colour = now ? kText : kSoftText,
           .width = static_cast<int>(w - 20),
           .alpha = Shown(beat, told)});
  }
}

// Temperature falls with height, about 0.6 °C every 100 m: a mountain from 0 to 5000 m with the
// temperatures at each 1000 m when it is 26 °C at its foot, snow above the freezing line.
void PaintTemperaturePattern(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  // Left: annual mean temperatures of cities by latitude (long-term normals, rounded).
  const struct {
    const char* city;
    double latitude, celsius;
  } cities[] = {{"新加坡", 1.4, 27.6}, {"广州", 23.1, 22.4},  {"上海", 31.2, 17.4},
                {"北京", 39.9, 12.9},  {"哈尔滨", 45.8, 5.0}, {"摩尔曼斯克", 69.0, 0.5}};
  double chart = Shown(beat, 0.2);
  Card(cr, 40, 110, 390, 470, chart);
  Label(cr, "从低纬向高纬递减", 235, 140,
        {.size = 22, .colour = Lit(beat, 0.2), .bold = true, .alpha = chart});
  Label(cr, "年平均气温", 235, 170, {.size = 17, .colour = kSoftText, .alpha = chart});
  for (int i = 0; i < 6; ++i) {
    double alpha = Shown(beat, 0.25 + i * 0.1);
    // Rows are stacked upwards from y 520, so the table's order from low to high latitude puts the
    // warmest city at the bottom and the coldest at y 220.
    double y = 520 - i * 60;
    // 28 °C would fill 190 pixels: 27.6 °C gives about 187 and 0.5 °C about 3.4. The minimum of 3
    // below keeps a bar visible near or under zero, but the value's label still uses the unclamped
    // width.
    double width = 190 * cities[i].celsius / 28;
    cairo_new_path(cr);
    SetColour(cr, Rgb{0.95, 0.4 + 0.08 * i, 0.3 + 0.1 * i}, alpha);
    cairo_rectangle(cr, 170, y - 14, std::max(width, 3.0), 28);
    cairo_fill(cr);
    char text[64];
    Label(cr, cities[i].city, 112, y - 9, {.size = 18, .bold = true, .alpha = alpha});
    // The buffer is reused for the temperature, so this text has to be drawn before the next
    // snprintf. The N is fixed, which suits a table of northern cities only.
    std::snprintf(text, sizeof text, "%.0f°N", cities[i].latitude);
    Label(cr, text, 112, y + 13, {.size = 14, .colour = kSoftText, .alpha = alpha});
    std::snprintf(text, sizeof text, "%.1f°C", cities[i].celsius);
    Label(cr, text, 180 + width, y, {.size = 17, .centred = false, .alpha = alpha});
  }
  // Middle: land and sea at one latitude.
  double seasons = Shown(beat, 1.0);
  Card(cr, 450, 110, 370, 470, seasons);
  Label(cr, "同一纬度的海陆", 635, 140,
        {.size = 22, .colour = Lit(beat, 1.0), .bold = true, .alpha = seasons});
  for (int k = 0; k < 2; ++k) {
    double alpha = Shown(beat, 1.0 + 0.45 * k);
    double y = 210 + k * 190;
    Label(cr, k == 0 ? "夏季" : "冬季", 635, y,
          {.size = 24, .colour = Lit(beat, 1.0 + 0.45 * k), .bold = true, .alpha = alpha});
    cairo_new_path(cr);
    SetColour(cr, kLand, alpha);
    cairo_rectangle(cr, 480, y + 30, 150, 70);
    cairo_fill(cr);
    // cairo_fill clears the path, so the sea's rectangle starts afresh without another
    // cairo_new_path and the land isn't filled again in the sea's colour.
    SetColour(cr, kOcean, alpha);
    cairo_rectangle(cr, 640, y + 30, 150, 70);
    cairo_fill(cr);
    Label(cr, k == 0 ? "陆地 较热" : "陆地 较冷", 555, y + 65,
          {.size = 20, .colour = kText, .bold = true, .alpha = alpha});
    Label(cr, k == 0 ? "海洋 较凉" : "海洋 较暖", 715, y + 65,
          {.size = 20, .colour = kText, .bold = true, .alpha = alpha});
    Label(cr, k == 0 ? "陆地 > 海洋" : "陆地 < 海洋", 635, y + 130,
          {.size = 22, .colour = kAccent, .bold = true, .alpha = alpha});
  }
  // Right: the mountain.
  double hill = Shown(beat, 2.0);
  Card(cr, 840, 110, 400, 470, hill);
  Label(cr, "每升高100米 约降0.6°C", 1040, 140,
        {.size = 21, .colour = Lit(beat, 2.0), .bold = true, .alpha = hill});
  const double base = 550, per_km = 76;
  Profile(
      cr, 860, 1220, base,
      [&](double t) { return base - 5 * per_km * std::exp(-std::pow((t - 0.5) / 0.22, 2)) - 6; },
      kRock, hill);
  double snow = Shown(beat, 2.6);
  Snowcap(cr, 1040, base - 5 * per_km - 6, 44, snow);
  for (int km = 0; km <= 5; ++km) {
    double y = base - km * per_km - 6;
    char text[48];
    // 6.0 °C a kilometre is 0.6 °C every 100 m: 4000 m shows 2 °C and 5000 m shows −4 °C, so 5 km
    // is the first tick below freezing and takes the other colour. The 6.0 also makes the value a
    // double, as %.0f requires.
    std::snprintf(text, sizeof text, "%d米  %.0f°C", km * 1000, 26 - 6.0 * km);
    double alpha = Shown(beat, 2.1 + km * 0.08);
    Line(cr, 860, y, 905, y, kSoftText, 1, alpha);
    Label(cr, text, 912, y,
          {.size = 16,
           .colour = km >= 5 ? kWater : kText,
           .centred = false,
           .alpha = alpha,
           .backed = true});
  }
  Label(cr, "山顶积雪终年不化", 1120, 250,
        {.size = 18, .colour = Lit(beat, 2.6), .bold = true, .alpha = snow, .backed = true});
}

// The three factors: the sun's height with latitude, moisture falling off inland, and the snow
// on Kilimanjaro near the equator; then what people add.
void PaintClimateFactors(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const char* names[] = {"纬度位置", "海陆位置", "地形地势"};
  const double named[] = {0.3, 0.55, 0.8}, told[] = {1.0, 1.35, 1.7};
  for (int k = 0; k < 3; ++k) {
    double alpha = Shown(beat, named[k]);
    double x = 40 + k * 405;
    Card(cr, x, 110, 390, 380, alpha);
    // `k == 2` is tested first so that named[3] and told[3] are never read; the last factor simply
    // stays lit until its sentence ends.
    bool now = (beat >= named[k] && beat < 1 && (k == 2 || beat < named[k + 1])) ||
               (beat >= told[k] && beat < 2 && (k == 2 || beat < told[k + 1]));
    Label(cr, names[k], x + 195, 140,
          {.size = 28, .colour = now ? kAccent : kText, .bold = true, .alpha = alpha});
  }
  // Latitude: rays hit the equator straight and the high latitudes at a slant.
  double sun = Shown(beat, 1.0);
  // The bare picture appears when the factor is named in sentence 0, and its rays and labels when
  // it is explained in sentence 1. The other two factors are split the same way.
  if (Shown(beat, named[0]) > 0) {
    double cx = 235, cy = 330, r = 110;
    Dot(cr, cx, cy, r, kOcean, Shown(beat, named[0]));
    Line(cr, cx - r, cy, cx + r, cy, kText, 1.5, Shown(beat, named[0]));
    for (int i = -2; i <= 2; ++i) {
      double y = cy + i * 42;
      // Half the chord at the ray's height gives the point where it meets the disc: the middle ray
      // at x 125, the outer ones, 84 pixels off, at about x 164. The max keeps the root real if
      // the rays are spread beyond the radius.
      double x_hit = cx - std::sqrt(std::max(0.0, r * r - (y - cy) * (y - cy)));
      Arrow(cr, 60, y, x_hit - 4, y, kAccent, 3, sun);
    }
    Label(cr, "直射：热量多", cx + 30, cy + 14,
          {.size = 18, .bold = true, .alpha = sun, .backed = true});
    Label(cr, "斜射：热量少", cx + 20, cy - 92,
          {.size = 18, .bold = true, .alpha = sun, .backed = true});
    Label(cr, "决定获得太阳热量的多少", 235, 465,
          {.size = 19, .colour = Lit(beat, 1.0), .alpha = sun});
  }
  // Sea and land: clouds thin out from the coast inland.
  double moist = Shown(beat, 1.35);
  if (Shown(beat, named[1]) > 0) {
    double a = Shown(beat, named[1]);
    cairo_new_path(cr);
    SetColour(cr, kOcean, a);
    cairo_rectangle(cr, 465, 330, 100, 80);
    cairo_fill(cr);
    SetColour(cr, kLand, a);
    cairo_rectangle(cr, 565, 330, 250, 80);
    cairo_fill(cr);
    Label(cr, "海洋", 515, 370, {.size = 20, .bold = true, .alpha = a});
    for (int i = 0; i < 4; ++i) {
      double x = 530 + i * 80;
      // Integer division gives 3, 2, 2 and 1 puffs from the coast inland, while their radius
      // shrinks from 16 to 8.5. The rain strokes below go 3, 2, 1 and 0, so the last cloud is dry.
      for (int d = 0; d < 3 - (i + 1) / 2; ++d)
        Dot(cr, x + d * 16, 250, 16 - i * 2.5, kText, moist);
      for (int k = 0; k < 3 - i; ++k)
        Line(cr, x + k * 12, 275, x + k * 12 - 5, 292, kWater, 2.5, moist);
    }
    Arrow(cr, 500, 210, 790, 210, kSoftText, 3, moist);
    Label(cr, "沿海湿润", 600, 432, {.size = 19, .colour = kRight, .bold = true, .alpha = moist});
    Label(cr, "内陆干燥", 750, 432, {.size = 19, .colour = kWrong, .bold = true, .alpha = moist});
    Label(cr, "距海远近影响降水", 640, 465,
          {.size = 19, .colour = Lit(beat, 1.35), .alpha = moist});
  }
  // Height: Kilimanjaro, 5895 m, 3° S, snow on its summit.
  double high = Shown(beat, 1.7);
  if (Shown(beat, named[2]) > 0) {
    double a = Shown(beat, named[2]);
    Profile(
        cr, 870, 1210, 420,
        [](double t) { return 420 - 220 * std::exp(-std::pow((t - 0.5) / 0.2, 2)); }, kRock, a);
    // The tip matches the profile's peak, y 420 − 220 = 200 at the middle x of 1040. The mountain
    // is there from its naming; the snow waits for the explanation.
    Snowcap(cr, 1040, 200, 40, high);
    Label(cr, "乞力马扎罗山 5895米", 1040, 180,
          {.size = 19, .bold = true, .alpha = high, .backed = true});
    Label(cr, "靠近赤道，山顶有积雪", 1040, 445,
          {.size = 19, .colour = Lit(beat, 1.7), .alpha = high});
    Label(cr, "地势越高，气温越低", 1040, 470,
          {.size = 19, .colour = Lit(beat, 1.7), .alpha = high});
  }
  double people = Shown(beat, 2.0);
  Card(cr, 240, 510, 800, 70, people);
  Label(cr, "人类排放温室气体 → 全球气候在变化", 640, 545,
        {.size = 26, .colour = Lit(beat, 2.0), .bold = true, .alpha = people});
}

}  // namespace geo::bake::diagram
