// The AR pictures of the four earth-science lessons: each a card of the course's look with the
// lesson's title, a big drawing of its subject and four facts, detailed all over so that the
// detector finds it.
#include <cairo.h>

#include <cmath>

#include "bake/ar/ar_art_kit.h"
#include "models/contour_lesson/mountain_surface.h"

namespace geo::bake {
namespace {

using namespace art;

// Every position below is absolute in this 1200 × 900 box, so a new size means moving the drawings
// and the fact column as well. At a printed width of 250 mm the height follows as 250 × 900 / 1200
// = 187.5 mm.
constexpr int kWidth = 1200, kHeight = 900;
const Color kOrange = Color::Hex(0xFF8A3D), kBlue = Color::Hex(0x6FB7FF),
            kRed = Color::Hex(0xF2645A);

// Holds bare pointers and copies no text, so the strings must outlive the call to Card; here they
// are all literals.
struct Fact {
  const char* glyph;
  const char* figure;
  const char* words;
  Color badge;
};

// The title, the subtitle, four facts down the right and the frame.
void Card(cairo_t* cairo, const char* title, const char* subtitle, const Fact (&facts)[4]) {
  DrawText(cairo, title, Font("Bold", 72), kText, 70, 40, 700);
  DrawText(cairo, subtitle, Font("Regular", 26), kAccent, 74, 138, 680);
  // The facts stack downwards: y moves on by what FactCard returns plus a gap of 22, so a taller
  // card pushes the later ones down instead of being overlapped.
  double y = 120;
  for (const Fact& fact : facts) {
    y += FactCard(cairo, 820, y, 330, fact.glyph, fact.figure, fact.words, fact.badge) + 22;
  }
  DrawText(cairo, "地理课堂 · 课程卡", Font("Bold", 28), kAccent, 70, kHeight - 84, 400);
  // The frame goes on after everything else, and each lesson calls Card last, so titles, facts and
  // frame lie over the backdrop and the drawing.
  Frame(cairo, kWidth, kHeight, kEdge, kAccent);
}

// Fills a triangle in the current colour, its tip `size` ahead of (x, y) and its base 0.6 of that
// behind. Since y grows downwards, a positive angle turns it clockwise: 0 points right, -0.4 right
// and a little up. The fill takes in any path still open, so stroke or fill that first.
void Arrow(cairo_t* cairo, double x, double y, double angle, double size) {
  cairo_save(cairo);
  cairo_translate(cairo, x, y);
  cairo_rotate(cairo, angle);
  cairo_move_to(cairo, size, 0);
  cairo_line_to(cairo, -size * 0.6, size * 0.6);
  cairo_line_to(cairo, -size * 0.6, -size * 0.6);
  cairo_close_path(cairo);
  cairo_fill(cairo);
  cairo_restore(cairo);
}

void DrawRotation(cairo_t* cairo, const TargetSources& sources, int) {
  StarryBackdrop(cairo, kWidth, kHeight, 71, 480);
  const Picture earth = OrthographicEarth(sources.day_earth, 300, 120, 25);
  // A disc of radius 300 put at (130, 230) has its middle at (430, 530), the cx and cy that the
  // axis and the turn are drawn around. Move them together.
  PaintPicture(cairo, earth, 130, 230, 600, 600);
  // The axis through the poles, leaning 23.5°, and the turn from west to east round it.
  const double cx = 430, cy = 530, lean = 23.5 * kPi / 180;
  SetColour(cairo, kAccent);
  cairo_set_line_width(cairo, 7);
  // With y downwards the north end takes the minus sign: it lies near (430 + 148, 530 - 339) =
  // (578, 191). Half the axis is 370 long, so it stands 70 out of the disc at each pole.
  cairo_move_to(cairo, cx - 370 * std::sin(lean), cy + 370 * std::cos(lean));
  cairo_line_to(cairo, cx + 370 * std::sin(lean), cy - 370 * std::cos(lean));
  cairo_stroke(cairo);
  cairo_save(cairo);
  cairo_translate(cairo, cx, cy);
  cairo_scale(cairo, 1, 0.3);
  cairo_arc(cairo, 0, 0, 340, 0.15 * kPi, 0.85 * kPi);
  // The scale is undone before the stroke, because the path keeps its flattened shape while the
  // pen would otherwise be squashed to 0.3 of its height.
  cairo_restore(cairo);
  SetColour(cairo, kOrange);
  cairo_set_line_width(cairo, 9);
  cairo_stroke(cairo);
  // The head sits on the arc's right-hand end, where it starts. 102 is the radius 340 × 0.3, the
  // same flattening, which gives about (733, 576).
  Arrow(cairo, cx + 340 * std::cos(0.15 * kPi), cy + 102 * std::sin(0.15 * kPi), -0.4, 26);
  DrawText(cairo, "自西向东", Font("Bold", 34), kOrange, cx - 80, cy + 150, 200);
  DrawText(cairo, "北极", Font("Bold", 26), kText, cx + 130, 180, 120);
  Card(cairo, "地球的自转", "绕地轴 · 自西向东 · 一天一圈",
       {{"向", "自西向东", "北极上空看逆时针", kAccent},
        {"时", "约 24 小时", "自转一周是一天", kGreen},
        {"昼", "昼夜交替", "太阳照亮一半地球", kBlue},
        {"差", "15° 一小时", "东边的地方时间早", kRed}});
}

void DrawRevolution(cairo_t* cairo, const TargetSources& sources, int) {
  StarryBackdrop(cairo, kWidth, kHeight, 83, 480);
  const double cx = 430, cy = 540, rx = 330, ry = 170;
  cairo_save(cairo);
  cairo_translate(cairo, cx, cy);
  cairo_scale(cairo, rx, ry);
  cairo_arc(cairo, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cairo);
  SetColour(cairo, kTextDim);
  cairo_set_line_width(cairo, 4);
  cairo_stroke(cairo);
  cairo_pattern_t* sun = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 90);
  cairo_pattern_add_color_stop_rgb(sun, 0, 1, 0.95, 0.7);
  cairo_pattern_add_color_stop_rgb(sun, 0.6, 1, 0.7, 0.2);
  // The glow reaches zero opacity at radius 90, exactly where the filled circle ends, so no edge
  // shows.
  cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.5, 0.1, 0);
  cairo_set_source(cairo, sun);
  cairo_arc(cairo, cx, cy, 90, 0, 2 * kPi);
  cairo_fill(cairo);
  cairo_pattern_destroy(sun);
  struct Season {
    double angle;
    const char* name;
    float lon;
  };
  const Season seasons[] = {
      {0, "春分", 0}, {kPi / 2, "夏至", 90}, {kPi, "秋分", 180}, {3 * kPi / 2, "冬至", -90}};
  for (const Season& season : seasons) {
    const double x = cx + rx * std::cos(season.angle), y = cy + ry * std::sin(season.angle);
    const Picture earth = OrthographicEarth(sources.day_earth, 62, season.lon, 20);
    // Half the picture's 124 pixels is taken off both ways, which centres the small earth on its
    // point of the orbit.
    PaintPicture(cairo, earth, x - 62, y - 62, 124, 124);
    DrawText(cairo, season.name, Font("Bold", 30), kAccent, x - 60, y + 66, 120,
             PANGO_ALIGN_CENTER);
  }
  SetColour(cairo, kOrange);
  Arrow(cairo, cx - 40, cy - ry, kPi, 24);
  Card(cairo, "地球的公转", "绕太阳 · 一年一圈 · 四季更替",
       {{"年", "约 365 天", "公转一周是一年", kAccent},
        {"向", "自西向东", "与自转方向相同", kGreen},
        {"季", "四季变化", "太阳直射点南北移动", kBlue},
        {"昼", "昼夜长短", "随季节和纬度变化", kRed}});
}

void DrawNet(cairo_t* cairo, const TargetSources& sources, int) {
  StarryBackdrop(cairo, kWidth, kHeight, 97, 480);
  const Picture earth = OrthographicEarth(sources.day_earth, 300, 20, 20);
  PaintPicture(cairo, earth, 130, 230, 600, 600);
  // The equator and the prime meridian in their colours over the disc's own net.
  const double cx = 430, cy = 530, r = 300, lat0 = 20 * kPi / 180;
  // Degrees to a point on the picture, plus a depth z that is negative on the far side. The 20° in
  // longitude and lat0 must match the view given to OrthographicEarth, or the lines slide off the
  // map. Longitude 20, latitude 20 gives x = y = 0 and z = 1, the disc's middle (430, 530).
  const auto project = [&](double lon, double lat) {
    const double l = (lon - 20) * kPi / 180, p = lat * kPi / 180;
    const double x = std::cos(p) * std::sin(l);
    const double y = std::sin(p) * std::cos(lat0) - std::cos(p) * std::cos(l) * std::sin(lat0);
    const double z = std::sin(p) * std::sin(lat0) + std::cos(p) * std::cos(l) * std::cos(lat0);
    return std::tuple{cx + r * x, cy - r * y, z};
  };
  const auto line = [&](Color colour, auto point_at) {
    bool drawing = false;
    for (int i = 0; i <= 180; ++i) {
      const auto [x, y, z] = point_at(i);
      // Lifting the pen on the far side keeps a straight stroke from joining two visible stretches
      // across the disc. Of the equator, about 70°W to 110°E gets drawn.
      if (z < 0) {
        drawing = false;
        continue;
      }
      if (drawing) {
        cairo_line_to(cairo, x, y);
      } else {
        cairo_move_to(cairo, x, y);
      }
      drawing = true;
    }
    SetColour(cairo, colour);
    cairo_set_line_width(cairo, 6);
    cairo_stroke(cairo);
  };
  line(kAccent, [&](int i) { return project(-180 + 2.0 * i, 0); });
  line(kRed, [&](int i) { return project(0, -90 + 1.0 * i); });
  DrawText(cairo, "赤道 0°", Font("Bold", 30), kAccent, 520, 590, 200);
  DrawText(cairo, "本初子午线", Font("Bold", 28), kRed, 250, 300, 200);
  DrawText(cairo, "30°N", Font("Regular", 24), kText, 600, 400, 100);
  DrawText(cairo, "30°S", Font("Regular", 24), kText, 600, 690, 100);
  Card(cairo, "认识经纬网", "纬线 · 经线 · 经纬度 · 东西半球",
       {{"纬", "纬线是圆", "赤道最长", kAccent},
        {"经", "经线是半圆", "所有经线长度相等", kGreen},
        {"0", "本初子午线", "0°经线", kRed},
        {"分", "东西半球", "以20°W和160°E为界", kBlue}});
}

void DrawContours(cairo_t* cairo, const TargetSources&, int) {
  StarryBackdrop(cairo, kWidth, kHeight, 109, 420);
  // The lesson's own mountain as a contour map: a paper square with its lines and heights.
  const double left = 110, top = 230, side = 620;
  RoundedRect(cairo, left - 14, top - 14, side + 28, side + 28, 18);
  SetColour(cairo, Color::Hex(0xF3EBD8));
  cairo_fill(cairo);
  const auto grid = mountain::SampleHeights(120);
  const auto lines = mountain::TraceContours(grid, mountain::kInterval);
  // The mountain's plane runs from -1 to 1 with y upwards, so y is flipped: (0, 0) lands at (420,
  // 540) and (1, 1) at the top right corner, (730, 230).
  const auto at = [&](Vec2 p) {
    return std::pair{left + (p.x + 1) / 2 * side, top + (1 - p.y) / 2 * side};
  };
  for (const auto& line : lines) {
    for (size_t i = 0; i < line.points.size(); ++i) {
      const auto [x, y] = at(line.points[i]);
      if (i == 0) {
        cairo_move_to(cairo, x, y);
      } else {
        cairo_line_to(cairo, x, y);
      }
    }
    if (line.closed) cairo_close_path(cairo);
    // Multiples of 500 m get the thicker line: 1000 leaves 0 and is drawn 5 wide, 600 leaves 100
    // and is drawn 3 wide.
    const bool index = std::fmod(line.metres, 500.f) < 1;
    SetColour(cairo, mountain::HeightColour(line.metres));
    cairo_set_line_width(cairo, index ? 5 : 3);
    cairo_stroke(cairo);
  }
  for (const auto& feature : mountain::Features()) {
    // A feature with one point is marked there, a longer one halfway between its two ends, which
    // need not lie on a bent path. The path must hold at least one point.
    const Vec2 p = feature.path.size() == 1 ? feature.path[0]
                                            : (feature.path.front() + feature.path.back()) * 0.5f;
    const auto [x, y] = at(p);
    cairo_arc(cairo, x, y, 9, 0, 2 * kPi);
    SetColour(cairo, kRed);
    cairo_fill(cairo);
    DrawText(cairo, feature.label, Font("Bold", 28), kInk, x + 12, y - 18, 120);
  }
  Card(cairo, "等高线与山体", "海拔相同的点连成的线",
       {{"密", "密集坡陡", "稀疏的地方坡缓", kAccent},
        {"顶", "闭合中间高", "山顶在闭合曲线中", kGreen},
        {"脊", "凸向低处", "是山脊；凸向高处是山谷", kBlue},
        {"崖", "线条重合", "是陡崖；两顶之间是鞍部", kRed}});
}

}  // namespace

// Built at the first call and kept until the program ends, so references to its entries stay
// valid. The order here is the order of the lesson pages in the printed sheet. `index` is left at
// 0, as these drawings ignore it.
const std::vector<TargetArt>& LessonTargetArts() {
  static const std::vector<TargetArt> arts = {
      {"LessonZiZhuan", kWidth, kHeight, 250, DrawRotation},
      {"LessonGongZhuan", kWidth, kHeight, 250, DrawRevolution},
      {"LessonJingWeiWang", kWidth, kHeight, 250, DrawNet},
      {"LessonDengGaoXian", kWidth, kHeight, 250, DrawContours},
  };
  return arts;
}

}  // namespace geo::bake
