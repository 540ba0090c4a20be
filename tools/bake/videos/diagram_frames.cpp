// The course videos' pictures: a diagram that moves or builds up, drawn with Cairo, under the
// point's title and over its subtitles, in the course's dark-blue look.

#include "bake/videos/diagram_frames.h"

#include "bake/pictures/cairo_picture.h"
#include "bake/videos/diagram_painters.h"
#include "bake/videos/diagram_sketch.h"
#include "platform/picture/picture.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

namespace geo::bake {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTilt = 23.5;  // degrees between the earth's axis and its orbit's normal

struct Rgb {
  double r, g, b;
};
constexpr Rgb kText{0xF4 / 255.0, 0xF8 / 255.0, 1.0};
constexpr Rgb kSoftText{0xA9 / 255.0, 0xC0 / 255.0, 0xE4 / 255.0};
constexpr Rgb kAccent{1.0, 0xC4 / 255.0, 0x3D / 255.0};
constexpr Rgb kOcean{0.16, 0.45, 0.85};
constexpr Rgb kNight{0.05, 0.09, 0.2};

void SetColour(cairo_t* cr, Rgb c, double alpha = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Text centred on (x, y) unless left-aligned; `width` wraps it, 0 for one line. Its height.
int Label(cairo_t* cr, const std::string& text, double x, double y, int size, Rgb colour,
          bool bold = false, bool centred = true, int width = 0) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC");
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  if (width > 0) {
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  double left = centred ? x - (width > 0 ? width : w) / 2.0 : x;
  cairo_move_to(cr, left, y - h / 2.0);
  SetColour(cr, colour);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  return h;
}

void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, double width) {
  cairo_new_path(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  double a = std::atan2(y1 - y0, x1 - x0), head = width * 4;
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x1 - head * std::cos(a - 0.45), y1 - head * std::sin(a - 0.45));
  cairo_line_to(cr, x1 - head * std::cos(a + 0.45), y1 - head * std::sin(a + 0.45));
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Sun(cairo_t* cr, double x, double y, double radius) {
  cairo_new_path(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, radius * 0.2, x, y, radius * 2.2);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.35, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.1, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, x, y, radius * 2.2, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_set_source_rgb(cr, 1, 0.82, 0.3);
  cairo_arc(cr, x, y, radius, 0, 2 * kPi);
  cairo_fill(cr);
}

// An earth lit from the direction `sun_angle` (radians, screen angle from the earth to the
// sun): the lit half blue, the far half in night.
void LitEarth(cairo_t* cr, double x, double y, double radius, double sun_angle) {
  cairo_new_path(cr);
  SetColour(cr, kNight);
  cairo_arc(cr, x, y, radius, 0, 2 * kPi);
  cairo_fill(cr);
  SetColour(cr, kOcean);
  cairo_arc(cr, x, y, radius, sun_angle - kPi / 2, sun_angle + kPi / 2);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, x, y, radius, 0, 2 * kPi);
  cairo_stroke(cr);
}

// The earth seen from above the North Pole, the sun to its left: the left half is day. A place
// on it goes round anticlockwise (west to east), through day and night, once per 24 hours.
void PaintRotation(cairo_t* cr, double progress, double beat) {
  const double cx = 620, cy = 345, radius = 210;
  Sun(cr, 110, cy, 60);
  for (int i = -2; i <= 2; ++i) Arrow(cr, 200, cy + i * 70, 380, cy + i * 70, kAccent, 3);
  LitEarth(cr, cx, cy, radius, kPi);
  // Parallels and meridians, as seen from above the pole.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 1);
  for (double r : {70.0, 140.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  const double turns = 1.75 * progress;
  const double turn = 2 * kPi * turns;  // anticlockwise on screen
  for (int k = 0; k < 12; ++k) {
    double a = turn + k * kPi / 6;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + radius * std::cos(a), cy - radius * std::sin(a));
    cairo_stroke(cr);
  }
  Label(cr, "北极", cx, cy - 22, 22, kText, true);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 5, 0, 2 * kPi);
  cairo_fill(cr);
  // The place, its trail and whether it is day or night there.
  const double place_r = 160;
  cairo_set_source_rgba(cr, 1, 0.77, 0.24, 0.55);
  cairo_set_line_width(cr, 5);
  cairo_new_path(cr);
  double start = kPi * 0.75;  // the place starts in the morning of its day
  cairo_arc_negative(cr, cx, cy, place_r, -start, -(start + std::min(turn, 2 * kPi)));
  cairo_stroke(cr);
  double a = start + turn;
  double px = cx + place_r * std::cos(a), py = cy - place_r * std::sin(a);
  cairo_set_source_rgb(cr, 0.95, 0.39, 0.35);
  cairo_new_path(cr);
  cairo_arc(cr, px, py, 13, 0, 2 * kPi);
  cairo_fill(cr);
  bool day = px < cx;
  Label(cr, day ? "白天" : "黑夜", px, py + 32, 24, day ? kAccent : kSoftText, true);
  // The turning arrow outside the earth.
  cairo_set_source_rgba(cr, kAccent.r, kAccent.g, kAccent.b, 1);
  cairo_set_line_width(cr, 5);
  cairo_new_path(cr);
  cairo_arc_negative(cr, cx, cy, radius + 30, -0.2, -1.3);
  cairo_stroke(cr);
  double ax = cx + (radius + 30) * std::cos(1.3), ay = cy - (radius + 30) * std::sin(1.3);
  Arrow(cr, ax + 12, ay + 3, ax - 2, ay - 1, kAccent, 5);
  // What builds up on the right.
  Label(cr, "昼半球", cx - radius / 2, cy + radius + 26, 24, kAccent, true);
  Label(cr, "夜半球", cx + radius / 2, cy + radius + 26, 24, kSoftText, true);
  const char* facts[] = {"方向：自西向东", "（北极上空看：逆时针）", "周期：约24小时（一天）",
                         "现象：昼夜交替"};
  // Each fact comes with the sentence that says it.
  const double says[] = {1, 1.3, 1.7, 2.4};
  for (int i = 0; i < 4; ++i) {
    if (beat < says[i]) continue;
    Label(cr, facts[i], 895, 210 + i * 62, i == 1 ? 24 : 28, i == 1 ? kSoftText : kText, i != 1,
          false);
  }
}

// The earth round the sun, seen from above and a little in front, anticlockwise (west to east)
// from the March equinox. Its axis keeps one direction, the North Pole towards the left: at the
// June solstice (right of the sun) it leans towards the sun, at the December one away.
// Where the earth is on its orbit, in seasons from the March equinox (0, 1 June, 2 September,
// 3 December, 4 March again). During the first three sentences it goes once round; from the
// fourth on, each sentence names one season, and the earth moves on at the end of each.
double SeasonAt(double beat, int sentences) {
  constexpr int kFirstSeason = 3;
  if (sentences < kFirstSeason + 4) return 4 * std::clamp(beat / sentences, 0.0, 1.0);
  if (beat < kFirstSeason) return 4 * beat / kFirstSeason;
  double k = beat - kFirstSeason;  // 0 during the sentence on the March equinox
  double whole = std::floor(k), part = k - whole;
  double move = std::clamp((part - 0.75) / 0.25, 0.0, 1.0);  // in the last quarter
  if (whole >= 4) return 4;
  return whole + move;
}

// The earth round the sun, seen from above and a little in front, anticlockwise (west to east)
// from the March equinox. Its axis keeps one direction, the North Pole towards the left: at the
// June solstice (right of the sun) it leans towards the sun, at the December one away.
void PaintRevolution(cairo_t* cr, double beat, int sentences) {
  const double cx = 640, cy = 305, rx = 420, ry = 165;
  cairo_new_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_stroke(cr);
  Sun(cr, cx, cy, 46);
  Label(cr, "太阳", cx, cy + 72, 24, kAccent, true);

  struct Season {
    const char* name;
    const char* date;
    const char* sun;
  };
  const Season seasons[] = {
      {"春分", "3月21日前后", "直射赤道"},
      {"夏至", "6月22日前后", "直射北回归线"},
      {"秋分", "9月23日前后", "直射赤道"},
      {"冬至", "12月22日前后", "直射南回归线"},
  };
  double season = SeasonAt(beat, sentences);
  // With a sentence for each season, each is named by its own; otherwise as the earth gets there.
  const bool by_sentence = sentences >= 7;
  auto angle_of = [](double s) { return 1.5 * kPi + s * kPi / 2; };
  auto at = [&](double a) { return std::pair{cx + rx * std::cos(a), cy - ry * std::sin(a)}; };
  for (int i = 0; i < 4; ++i) {
    auto [x, y] = at(angle_of(i));
    LitEarth(cr, x, y, 22, std::atan2(cy - y, cx - x));
    bool reached = by_sentence ? beat >= 3 + i : season >= i - 1e-6;
    if (!reached) continue;
    double off = std::fmod(season - i + 4.5, 4.0) - 0.5;  // seasons from this one, −0.5..3.5
    bool now = by_sentence ? beat < 4 + i : off < 0.5;
    // Beside the orbit, clear of the earth that passes: below the two ends, right of the others.
    bool end = i == 1 || i == 3;
    double label_x = end ? x : x + 170;
    double label_y = end ? y + 92 : y - 16;
    Label(cr, seasons[i].name, label_x, label_y, 28, now ? kAccent : kText, true);
    Label(cr, std::string(seasons[i].date) + " " + seasons[i].sun, label_x, label_y + 32, 20,
          now ? kText : kSoftText);
  }
  // The moving earth with its tilted axis.
  double angle = angle_of(season);
  auto [ex, ey] = at(angle);
  LitEarth(cr, ex, ey, 38, std::atan2(cy - ey, cx - ex));
  double t = kTilt * kPi / 180;
  double dx = -std::sin(t), dy = -std::cos(t);  // towards the North Pole: up and to the left
  cairo_new_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, ex - dx * 56, ey - dy * 56);
  cairo_line_to(cr, ex + dx * 56, ey + dy * 56);
  cairo_stroke(cr);
  Label(cr, "北", ex + dx * 72, ey + dy * 72, 20, kText, true);
  // The latitude where the sun stands overhead, from the position on the orbit.
  double overhead = kTilt * std::sin(season * kPi / 2);
  char text[64];
  std::snprintf(text, sizeof text, "%.1f°%s", std::abs(overhead),
                std::abs(overhead) < 0.05 ? "（赤道）"
                : overhead > 0            ? "N"
                                          : "S");
  Label(cr, std::string("太阳直射点：") + text, 60, 120, 26, kText, true, false);
  Label(cr, "公转方向：自西向东", 60, 160, 22, kSoftText, false, false);
  // Arrowheads along the orbit, anticlockwise, between the seasons.
  for (double a : {0.25 * kPi, 0.75 * kPi, 1.25 * kPi, 1.75 * kPi}) {
    auto [x0, y0] = at(a - 0.06);
    auto [x1, y1] = at(a + 0.06);
    Arrow(cr, x0, y0, x1, y1, kAccent, 4);
  }
}

// The five zones between the tropics and the polar circles, lit up one after another: the torrid
// zone between 23.5° N and S, the temperate zones to 66.5°, the frigid zones beyond.
void PaintZones(cairo_t* cr, double beat) {
  const double cx = 560, cy = 340, radius = 230;
  Sun(cr, 90, cy, 50);
  auto y_of = [&](double latitude) { return cy - radius * std::sin(latitude * kPi / 180); };
  struct Zone {
    const char* name;
    double from, to;
    Rgb colour;
  };
  const Zone zones[] = {
      {"热带", -23.5, 23.5, {0.95, 0.45, 0.3}},    {"北温带", 23.5, 66.5, {0.3, 0.75, 0.45}},
      {"南温带", -66.5, -23.5, {0.3, 0.75, 0.45}}, {"北寒带", 66.5, 90, {0.6, 0.8, 0.95}},
      {"南寒带", -90, -66.5, {0.6, 0.8, 0.95}},
  };
  cairo_new_path(cr);
  SetColour(cr, kOcean);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_fill(cr);
  // Zone k lights up with the narration: all of them by the second half.
  double lit = std::clamp(beat * 2.2, 0.0, 5.0);
  for (int k = 0; k < 5; ++k) {
    double alpha = std::clamp(lit - k, 0.0, 1.0);
    if (alpha <= 0) continue;
    const Zone& z = zones[k];
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - radius, y_of(z.to), 2 * radius, y_of(z.from) - y_of(z.to));
    SetColour(cr, z.colour, 0.85 * alpha);
    cairo_fill(cr);
    cairo_restore(cr);
    double mid = (z.from + z.to) / 2;
    Label(cr, z.name, cx, y_of(mid), std::abs(mid) > 70 ? 20 : 28, kText, true);
  }
  cairo_set_line_width(cr, 2);
  const struct {
    const char* name;
    double latitude;
  } lines[] = {{"北极圈 66.5°N", 66.5},
               {"北回归线 23.5°N", 23.5},
               {"赤道 0°", 0},
               {"南回归线 23.5°S", -23.5},
               {"南极圈 66.5°S", -66.5}};
  for (const auto& line : lines) {
    double y = y_of(line.latitude);
    double half = radius * std::cos(line.latitude * kPi / 180);
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_move_to(cr, cx - half, y);
    cairo_line_to(cr, cx + half + 40, y);
    cairo_stroke(cr);
    Label(cr, line.name, cx + half + 50, y, 22, kText, false, false);
  }
  cairo_new_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_stroke(cr);
  // The sun's rays reach the torrid zone overhead, the frigid zones at a slant or not at all.
  for (int i = -1; i <= 1; ++i) Arrow(cr, 160, cy + i * 60, 300, cy + i * 60, kAccent, 3);
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// China's land from west to east in profile: three steps, each raised and named in turn (the
// first beyond 4000 m, the second 1000–2000 m, the third mostly below 500 m), with the lines
// between them.
void PaintSteps(cairo_t* cr, double progress) {
  const double left = 90, right = 1190, base = 540, metres = 0.065;  // pixels a metre
  struct Step {
    const char* name;
    const char* land;
    const char* height;
    double from, to, top;  // of the width 0..1, and metres
    Rgb colour;
  };
  const Step steps[] = {
      {"第一级阶梯", "青藏高原", "平均海拔4000米以上", 0, 0.33, 4500, {0.62, 0.42, 0.25}},
      {"第二级阶梯", "高原、盆地", "海拔1000–2000米", 0.33, 0.68, 1600, {0.8, 0.68, 0.38}},
      {"第三级阶梯", "平原、丘陵", "海拔多在500米以下", 0.68, 0.92, 300, {0.42, 0.7, 0.38}},
  };
  // The sea beyond the coast.
  SetColour(cr, kOcean, 0.8);
  cairo_new_path(cr);
  cairo_rectangle(cr, left + 0.92 * (right - left), base - 12, 0.08 * (right - left), 12);
  cairo_fill(cr);
  Label(cr, "海洋", left + 0.96 * (right - left), base - 34, 22, kSoftText);
  for (int i = 0; i < 3; ++i) {
    const Step& step = steps[i];
    double rise = std::clamp(progress * 4.5 - 0.3 - i * 1.0, 0.0, 1.0);  // one after another
    if (rise <= 0) continue;
    double x0 = left + step.from * (right - left), x1 = left + step.to * (right - left);
    double top = base - step.top * metres * rise;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base);
    // A rugged top: small hills over the step's height.
    for (int k = 0; k <= 24; ++k) {
      double x = x0 + (x1 - x0) * k / 24;
      double bump = std::sin(k * 1.7 + i) * 0.06 + std::sin(k * 0.6) * 0.04;
      cairo_line_to(cr, x, top - step.top * metres * rise * bump);
    }
    cairo_line_to(cr, x1, base);
    cairo_close_path(cr);
    SetColour(cr, step.colour);
    cairo_fill(cr);
    if (rise < 1) continue;
    double mid = (x0 + x1) / 2;
    Label(cr, step.name, mid, top - 96, 30, kAccent, true);
    Label(cr, step.land, mid, top - 60, 24, kText, true);
    Label(cr, step.height, mid, top - 30, 22, kText);
  }
  cairo_new_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, left, base);
  cairo_line_to(cr, right, base);
  cairo_stroke(cr);
  Label(cr, "西", left, base + 26, 24, kSoftText, true);
  Label(cr, "东", right, base + 26, 24, kSoftText, true);
  if (progress > 0.75) {
    Label(cr, "地势西高东低，呈阶梯状分布", 640, 130, 30, kText, true);
  }
}

// A relief map, decoded and shrunk to `width` once for every video that shows it; none when
// the picture is missing or damaged.
cairo_surface_t* ReliefMap(const std::string& path, int width) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<cairo_surface_t, SurfaceDeleter>> maps;
  std::lock_guard lock(mutex);
  auto [at, added] = maps.try_emplace(path);
  if (!added) return at->second.get();
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  auto decoded = DecodePicture(bytes);
  if (!decoded || decoded->width <= 0) return nullptr;
  int height = decoded->height * width / decoded->width;
  Picture map = Resized(*decoded, width, height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = map.At(x, y);
      row[x] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
  }
  cairo_surface_mark_dirty(surface);
  at->second.reset(surface);
  return surface;
}

// The relief map of China or the world beside the sentences' key phrases, each of which appears
// as it is spoken and stays lit while it is. The map holds still, so that its frames are held.
void PaintMap(cairo_t* cr, const FrameContent& content) {
  const bool china = content.diagram != "world_map";
  const double box_x = 40, box_y = 100, box_w = 780, box_h = 470;
  cairo_surface_t* map = ReliefMap(
      content.resources + (china ? "Textures/Relief/China.jpg" : "Textures/Relief/World.jpg"),
      static_cast<int>(box_w));
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, box_x, box_y, box_w, box_h);
  cairo_clip(cr);
  SetColour(cr, kNight);
  cairo_paint(cr);
  if (map) {
    double map_w = cairo_image_surface_get_width(map);
    double map_h = cairo_image_surface_get_height(map);
    double zoom = std::min(box_w / map_w, box_h / map_h);
    double w = map_w * zoom, h = map_h * zoom;
    cairo_translate(cr, box_x + (box_w - w) / 2, box_y + (box_h - h) / 2);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, map, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    if (content.river && content.river_space > 0) {
      // The river is drawn from its source during the first two sentences, then glows whole.
      double drawn = std::clamp(content.beat / 2, 0.0, 1.0);
      double total = 0;
      for (const auto& line : *content.river) {
        for (size_t i = 1; i < line.size(); ++i) {
          total +=
              std::hypot(line[i].first - line[i - 1].first, line[i].second - line[i - 1].second);
        }
      }
      double left = drawn * total, to_map = map_w / content.river_space;
      cairo_scale(cr, to_map, to_map);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      for (double width : {14.0, 6.0}) {
        double budget = left;
        cairo_new_path(cr);
        for (const auto& line : *content.river) {
          if (line.empty() || budget <= 0) break;
          cairo_move_to(cr, line[0].first, line[0].second);
          for (size_t i = 1; i < line.size() && budget > 0; ++i) {
            double step =
                std::hypot(line[i].first - line[i - 1].first, line[i].second - line[i - 1].second);
            double part = std::min(1.0, budget / std::max(step, 1e-9));
            cairo_line_to(cr, line[i - 1].first + (line[i].first - line[i - 1].first) * part,
                          line[i - 1].second + (line[i].second - line[i - 1].second) * part);
            budget -= step;
          }
        }
        cairo_set_line_width(cr, width / (zoom * to_map));
        if (width > 10) {
          cairo_set_source_rgba(cr, kAccent.r, kAccent.g, kAccent.b, 0.35);
        } else {
          cairo_set_source_rgb(cr, kAccent.r, kAccent.g, kAccent.b);
        }
        cairo_stroke(cr);
      }
    }
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_set_source_rgba(cr, kAccent.r, kAccent.g, kAccent.b, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, box_x, box_y, box_w, box_h);
  cairo_stroke(cr);
  if (!content.narration) return;
  // Key phrases: each sentence up to its first comma, at most six.
  const auto& sentences = *content.narration;
  const size_t count = std::min<size_t>(sentences.size(), 6);
  double y = 114;  // the top of the next phrase
  for (size_t i = 0; i < count; ++i) {
    if (content.beat < static_cast<double>(i)) break;
    std::string phrase = sentences[i];
    size_t comma = phrase.find("，");
    if (comma != std::string::npos) phrase = phrase.substr(0, comma);
    if (phrase.ends_with("。")) phrase.resize(phrase.size() - 3);
    bool now = content.beat < static_cast<double>(i) + 1;
    cairo_new_path(cr);
    SetColour(cr, now ? kAccent : kSoftText);
    cairo_arc(cr, 858, y + 17, 7, 0, 2 * kPi);
    cairo_fill(cr);
    // Label centres on y: lay it out once to learn its height, then place its top at y.
    int height = Label(cr, phrase, 876, -1000, 24, now ? kText : kSoftText, now, false, 370);
    Label(cr, phrase, 876, y + height / 2.0, 24, now ? kText : kSoftText, now, false, 370);
    y += height + 22;
    if (y > 560) break;
  }
}

void PaintSubtitle(cairo_t* cr, const std::string& text) {
  if (text.empty()) return;
  const double top = kVideoHeight - 118;
  cairo_set_source_rgba(cr, 0.04, 0.08, 0.19, 0.82);
  cairo_rectangle(cr, 0, top, kVideoWidth, 118);
  cairo_fill(cr);
  // Long sentences take three lines at the usual size: those get a smaller one.
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC");
  pango_font_description_set_absolute_size(font, 32 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_width(layout, 1160 * PANGO_SCALE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(layout, text.c_str(), -1);
  const bool long_text = pango_layout_get_line_count(layout) > 2;
  pango_font_description_free(font);
  g_object_unref(layout);
  Label(cr, text, kVideoWidth / 2.0, top + 59, long_text ? 26 : 32, kText, false, true, 1180);
}

}  // namespace

namespace diagram {

Painter FindPainter(const std::string& kind) {
  static const std::map<std::string, Painter> kPainters = {
      {"earth_shape", PaintEarthShape},
      {"globe_lines", PaintGlobeLines},
      {"globe_grid", PaintGlobeGrid},
      {"scale", PaintScale},
      {"direction", PaintDirection},
      {"contours", PaintContours},
      {"land_share", PaintLandShare},
      {"continents", PaintContinents},
      {"oceans", PaintOceans},
      {"plates", PaintPlates},
      {"records", PaintRecords},
      {"drift", PaintDrift},
      {"sea_land_evidence", PaintSeaLandEvidence},
      {"altitude", PaintAltitude},
      {"landforms", PaintLandforms},
      {"weather_climate", PaintWeatherClimate},
      {"weather_symbols", PaintWeatherSymbols},
      {"air_quality", PaintAirQuality},
      {"temperature_change", PaintTemperatureChange},
      {"temperature_pattern", PaintTemperaturePattern},
      {"rain_pattern", PaintRainPattern},
      {"tropical_climates", PaintTropicalClimates},
      {"temperate_climates", PaintTemperateClimates},
      {"climate_factors", PaintClimateFactors},
      {"china_position", PaintChinaPosition},
      {"china_neighbours", PaintChinaNeighbours},
      {"china_divisions", PaintChinaDivisions},
      {"china_plateaus", PaintChinaPlateaus},
      {"china_basins", PaintChinaBasins},
      {"inland_rivers", PaintInlandRivers},
      {"direct_point", PaintDirectPoint},
  };
  auto found = kPainters.find(kind);
  return found == kPainters.end() ? nullptr : found->second;
}

MapProjection PaintChinaRelief(cairo_t* cr, const FrameContent& frame, double x, double y,
                               double width, double height) {
  cairo_surface_t* map =
      ReliefMap(frame.resources + "Textures/Relief/China.jpg", static_cast<int>(width));
  // The relief picture's own projection: Lambert's conic over 72–136° E, 17–54° N, 2048 × 1536.
  double zoom = std::min(width / 2048, height / 1536);
  double left = x + (width - 2048 * zoom) / 2, top = y + (height - 1536 * zoom) / 2;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, width, height);
  cairo_clip(cr);
  SetColour(cr, kNight);
  cairo_paint(cr);
  if (map) {
    double scale = 2048 * zoom / cairo_image_surface_get_width(map);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, map, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  SetColour(cr, Rgb{0x2F / 255.0, 0x55 / 255.0, 0x90 / 255.0});
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, x, y, width, height);
  cairo_stroke(cr);
  return MapProjection({.kind = ProjectionOptions::Kind::Conic,
                        .window = {72, 17, 136, 54},
                        .area_x = static_cast<float>(left),
                        .area_y = static_cast<float>(top),
                        .area_width = static_cast<float>(2048 * zoom),
                        .area_height = static_cast<float>(1536 * zoom),
                        .keep_aspect = true});
}

}  // namespace diagram

bool DiagramKnown(const std::string& kind) {
  return diagram::FindPainter(kind) != nullptr || kind == "sketch" || kind == "rotation" ||
         kind == "steps" || kind.starts_with("river:") || kind == "revolution" || kind == "zones" ||
         kind == "china_map" || kind == "world_map";
}

void PaintFrame(cairo_t* cr, const FrameContent& content) {
  diagram::Backdrop(cr, kVideoHeight);
  Label(cr, content.title, 60, 56, 40, kAccent, true, false);
  if (content.diagram == "rotation") PaintRotation(cr, content.progress, content.beat);
  if (content.diagram == "revolution") PaintRevolution(cr, content.beat, content.sentences);
  if (content.diagram == "zones") PaintZones(cr, content.beat);
  if (content.diagram == "steps") PaintSteps(cr, content.progress);
  if (auto painter = diagram::FindPainter(content.diagram)) painter(cr, content);
  if (content.diagram == "sketch" && content.sketch)
    diagram::PaintSketch(cr, content, *content.sketch);
  if (content.diagram == "china_map" || content.diagram == "world_map" ||
      content.diagram.starts_with("river:")) {
    PaintMap(cr, content);
  }
  PaintSubtitle(cr, content.subtitle);
}

Picture FramePicture(const FrameContent& content) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kVideoWidth, kVideoHeight);
  cairo_t* cr = cairo_create(surface);
  PaintFrame(cr, content);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  Picture picture = PictureFromCairo(surface);
  cairo_surface_destroy(surface);
  return picture;
}

}  // namespace geo::bake
