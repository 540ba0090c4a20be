// Climate charts of real places: each month's mean temperature as a line over its
// precipitation as bars, from the climate book's long-term normals, and what they teach.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_kit.h"
#include "bake/videos/diagram_painters.h"

namespace geo::bake::diagram {
namespace {

// The normals of a place in the climate book, or null when the book lacks it: its chart is then
// left out.
const CityNormals* Normals(const FrameContent& frame, std::string_view place) {
  // Null also stands for a frame without data. Chart returns at once on null, so callers hand the
  // result straight on without a check.
  return frame.data ? frame.data->climates.City(place) : nullptr;
}

}  // namespace

// The chart in (x, y, w, h): precipitation bars from 0 to `rain_top` mm, the temperature line
// from −30 to 40 °C; `grow` draws the months from January (0) to December (1).
void Chart(cairo_t* cr, const CityNormals* city, double x, double y, double w, double h,
           double alpha, double grow, bool lit, double rain_top) {
  if (alpha <= 0 || !city) return;
  const CityNormals& normals = *city;
  Card(cr, x, y, w, h, alpha);
  Label(cr, normals.place.c_str(), x + w / 2, y + 22,
        {.size = 20, .colour = lit ? kAccent : kText, .bold = true, .alpha = alpha});
  Label(cr, normals.climate.c_str(), x + w / 2, y + 48,
        {.size = 18, .colour = lit ? kAccent : kSoftText, .bold = lit, .alpha = alpha});
  // The margins hold the temperature scale on the left, the rain scale on the right, two title
  // lines above and the month numbers below. A chart 290 wide keeps 206 for the plot, so each of
  // the twelve month slots is about 17 wide.
  const double left = x + 44, right = x + w - 40, top = y + 70, bottom = y + h - 30;
  const double step = (right - left) / 12;
  auto rain_y = [&](double mm) {
    // Rain above `rain_top` is cut at the top of the plot. With a top of 300, 150 mm fills half
    // the height and 450 mm looks the same as 300.
    return bottom - (bottom - top) * std::min(mm, rain_top) / rain_top;
  };
  // The scale spans 70 degrees from -30 at the bottom, so 5 °C lies halfway up. Unlike the rain,
  // temperatures are not clamped to the plot.
  auto temp_y = [&](double c) { return bottom - (bottom - top) * (c + 30) / 70; };
  // Axes and their scales.
  Line(cr, left, bottom, right, bottom, kSoftText, 1.5, alpha);
  Line(cr, left, top, left, bottom, kSoftText, 1.5, alpha);
  Line(cr, right, top, right, bottom, kSoftText, 1.5, alpha);
  char text[16];
  for (int c : {-30, 0, 20, 40}) {
    std::snprintf(text, sizeof text, "%d", c);
    Label(cr, text, left - 18, temp_y(c), {.size = 13, .colour = kWrong, .alpha = alpha});
  }
  Label(cr, "°C", left - 18, top - 14, {.size = 13, .colour = kWrong, .alpha = alpha});
  for (double mm : {0.0, rain_top / 2, rain_top}) {
    std::snprintf(text, sizeof text, "%.0f", mm);
    Label(cr, text, right + 20, rain_y(mm), {.size = 13, .colour = kWater, .alpha = alpha});
  }
  Label(cr, "mm", right + 20, top - 14, {.size = 13, .colour = kWater, .alpha = alpha});
  // Freezing point gets a faint line of its own, because the bottom axis stands for -30 and not
  // for 0.
  Line(cr, left, temp_y(0), right, temp_y(0), kSoftText, 0.8, 0.5 * alpha);
  // Rounding up shows January as soon as `grow` leaves 0: 0.01 gives one month, 0.3 gives four.
  // The clamp keeps the count within the twelve entries of the normals.
  const int months = static_cast<int>(std::ceil(12 * std::clamp(grow, 0.0, 1.0)));
  for (int m = 0; m < months; ++m) {
    cairo_new_path(cr);
    SetColour(cr, kWater, 0.85 * alpha);
    double top_y = rain_y(normals.precipitation[m]);
    // The bar takes the middle 64% of its slot, with 18% free on each side.
    cairo_rectangle(cr, left + m * step + step * 0.18, top_y, step * 0.64, bottom - top_y);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  for (int m = 0; m < months; ++m) {
    // On an empty path cairo_line_to acts as a move, so January needs no special case. With a
    // single month nothing is stroked and only its dot below shows.
    cairo_line_to(cr, left + (m + 0.5) * step, temp_y(normals.temperature[m]));
  }
  SetColour(cr, kWrong, alpha);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The dots wait for the stroke, so that they lie on top of the line.
  for (int m = 0; m < months; ++m) {
    Dot(cr, left + (m + 0.5) * step, temp_y(normals.temperature[m]), 3.5, kWrong, alpha);
  }
  for (int m : {1, 7, 12}) {
    std::snprintf(text, sizeof text, "%d", m);
    // `m` counts from 1 here, so m - 0.5 gives the same slot centre as m + 0.5 in the loops above.
    Label(cr, text, left + (m - 0.5) * step, bottom + 14,
          {.size = 13, .colour = kSoftText, .alpha = alpha});
  }
}

// The colours repeat those of the line and bars in Chart and must change with them. `y` is the
// vertical middle of the row, hence the swatch starting 9 above it.
void ChartLegend(cairo_t* cr, double x, double y, double alpha) {
  Line(cr, x, y, x + 30, y, kWrong, 3, alpha);
  Label(cr, "月平均气温", x + 40, y,
        {.size = 18, .colour = kSoftText, .centred = false, .alpha = alpha});
  cairo_new_path(cr);
  SetColour(cr, kWater, alpha);
  cairo_rectangle(cr, x + 170, y - 9, 18, 18);
  cairo_fill(cr);
  Label(cr, "月降水量", x + 198, y,
        {.size = 18, .colour = kSoftText, .centred = false, .alpha = alpha});
}

namespace {

// Four charts in a row, each drawn as its sentence part names it.
void FourCharts(cairo_t* cr, const FrameContent& frame, const char* const (&charts)[4],
                const double (&at)[4], double rain_top) {
  for (int i = 0; i < 4; ++i) {
    double alpha = Shown(frame.beat, at[i]);
    // A chart draws its whole year within 0.15 of a beat: 0.06 after its start `grow` is 0.4,
    // which Chart rounds up to five months.
    double grow = std::clamp((frame.beat - at[i]) / 0.15, 0.0, 1.0);
    // Each chart is lit until the next one starts, and the last until the next whole beat: with
    // `at` = 1.8 that is 2.
    bool lit = frame.beat >= at[i] &&
               (i == 3 ? frame.beat < std::floor(at[i]) + 1 : frame.beat < at[i + 1]);
    // Steps of 302 leave gaps of 12, and the fourth chart ends at x = 1236. One `rain_top` serves
    // all four, so their bars can be compared. A place without normals leaves its slot empty and
    // the others stay put.
    Chart(cr, Normals(frame, charts[i]), 40 + i * 302, 110, 290, 400, alpha, grow, lit, rain_top);
  }
  ChartLegend(cr, 120, 540, Shown(frame.beat, at[0]));
}

}  // namespace

// Weather changes by the hour: a day's sky from morning to evening; climate is the long-run
// average: Kunming's chart, mild all year.
void PaintWeatherClimate(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  double day = Shown(beat, 0.1);
  Card(cr, 40, 110, 560, 430, day);
  Label(cr, "天气：短时间、多变", 320, 145,
        {.size = 28, .colour = Lit(beat, 0.1), .bold = true, .alpha = day});
  const struct {
    const char* hour;
    const char* sky;
    int kind;  // 0 sun, 1 sun and cloud, 2 cloud, 3 rain
  } hours[] = {{"8时", "晴", 0},
               {"11时", "晴", 0},
               {"14时", "多云", 1},
               {"17时", "阴", 2},
               {"20时", "小雨", 3}};
  for (int i = 0; i < 5; ++i) {
    // The five hours start between 0.3 and 0.78, so the whole day is under way before the climate
    // half begins at 1.0.
    double alpha = Shown(beat, 0.3 + i * 0.12);
    double x = 100 + i * 110, y = 300;
    // The kinds overlap: up to 1 there is a sun, from 1 on a cloud, and 3 adds rain. The sun is
    // drawn first and, for kind 1, moved 12 left and 10 up, so that it looks out from behind the
    // cloud.
    if (hours[i].kind <= 1) {
      Dot(cr, x - (hours[i].kind ? 12 : 0), y - (hours[i].kind ? 10 : 0), 24, kAccent, alpha);
    }
    if (hours[i].kind >= 1) {
      for (auto [dx, dy, r] :
           {std::tuple{-14.0, 6.0, 18.0}, {8.0, -2.0, 22.0}, {26.0, 8.0, 15.0}}) {
        Dot(cr, x + dx, y + dy, r, hours[i].kind >= 2 ? Rgb{0.7, 0.75, 0.82} : kText, alpha);
      }
    }
    if (hours[i].kind == 3) {
      for (int k = 0; k < 3; ++k)
        Line(cr, x - 14 + k * 14, y + 30, x - 20 + k * 14, y + 48, kWater, 3, alpha);
    }
    Label(cr, hours[i].sky, x, y + 80, {.size = 22, .bold = true, .alpha = alpha});
    Label(cr, hours[i].hour, x, y - 70, {.size = 20, .colour = kSoftText, .alpha = alpha});
  }
  Label(cr, "“今天晴转多云”说的是天气", 320, 480,
        {.size = 24, .colour = Lit(beat, 2.0), .alpha = Shown(beat, 2.0)});
  double climate = Shown(beat, 1.0);
  Label(cr, "气候：多年平均、稳定", 940, 130,
        {.size = 28, .colour = Lit(beat, 1.0), .bold = true, .alpha = climate});
  // With one chart to show, the year takes half a beat to draw: at 1.25 six months are visible.
  Chart(cr, Normals(frame, "昆明"), 660, 160, 560, 340, climate,
        std::clamp((beat - 1.0) / 0.5, 0.0, 1.0), Now(beat, 2.3), 300);
  ChartLegend(cr, 780, 520, climate);
  Label(cr, "“昆明四季如春”说的是气候", 940, 560,
        {.size = 24, .colour = Lit(beat, 2.3), .alpha = Shown(beat, 2.3)});
}

// The rain scale goes up to 900 mm because Mumbai's monsoon months would be cut off on the 300
// used for the temperate charts. The charts are lit in turn from beat 1 to 2; the caption has the
// accent before and after that, and changes its text at 2.
void PaintTropicalClimates(cairo_t* cr, const FrameContent& frame) {
  const char* const charts[4] = {"新加坡", "达尔文（澳大利亚）", "孟买（印度）", "开罗（埃及）"};
  const double at[4] = {1.0, 1.3, 1.55, 1.8};
  const bool judging = frame.beat >= 2;
  Label(cr, judging ? "判断：看全年降水的多少和分配" : "热带：终年高温", 1000, 540,
        {.size = 24,
         .colour = judging || frame.beat < 1 ? kAccent : kText,
         .bold = true,
         .alpha = Shown(frame.beat, 0.1)});
  FourCharts(cr, frame, charts, at, 900);
}

// Here 300 mm fills the plot, so a bar stands three times as high as the same rain in the tropical
// charts.
void PaintTemperateClimates(cairo_t* cr, const FrameContent& frame) {
  const char* const charts[4] = {"北京", "伦敦（英国）", "罗马（意大利）", "乌兰巴托（蒙古）"};
  const double at[4] = {1.0, 1.3, 1.55, 1.8};
  Label(
      cr, "温带：四季分明", 1000, 540,
      {.size = 24, .colour = Lit(frame.beat, 0.1), .bold = true, .alpha = Shown(frame.beat, 0.1)});
  FourCharts(cr, frame, charts, at, 300);
}

// A day's temperature, highest about two in the afternoon and lowest about sunrise; a year's in
// both hemispheres: Beijing warmest in July, Sydney in January; then the two ranges.
void PaintTemperatureChange(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  // A clear summer day in Beijing, hourly, °C.
  const double hourly[25] = {22.5, 22,   21.5, 21,   20.6, 20.3, 20.5, 21.5, 23,
                             24.8, 26.5, 28,   29.3, 30.2, 30.6, 30.3, 29.6, 28.5,
                             27,   25.8, 24.8, 24,   23.4, 22.9, 22.5};
  double day = Shown(beat, 0.1);
  Card(cr, 40, 110, 570, 440, day);
  const double left = 100, right = 580, top = 170, bottom = 470;
  auto hx = [&](double h) { return left + (right - left) * h / 24; };
  // The axis starts at 18 °C and covers 15 degrees in 300 units, 20 to a degree, so 30.6 lies at y
  // = 218.
  auto ty = [&](double c) { return bottom - (bottom - top) * (c - 18) / 15; };
  if (day > 0) {
    Label(cr, "一天的气温（北京，晴朗的夏日）", 325, 138,
          {.size = 22, .colour = Lit(beat, 0.1), .bold = true, .alpha = day});
    Line(cr, left, bottom, right, bottom, kSoftText, 1.5, day);
    Line(cr, left, top, left, bottom, kSoftText, 1.5, day);
    for (int h = 0; h <= 24; h += 6) {
      Label(cr, std::to_string(h) + "时", hx(h), bottom + 18,
            {.size = 16, .colour = kSoftText, .alpha = day});
    }
    for (int c = 20; c <= 30; c += 5)
      Label(cr, std::to_string(c) + "°C", left - 30, ty(c),
            {.size = 15, .colour = kSoftText, .alpha = day});
    // The curve takes half a beat and grows by whole hours: at 0.3 this is 9.6, so points 0 to 9
    // are joined. The clamp keeps the index within the 25 values.
    double drawn = std::clamp((beat - 0.1) / 0.5, 0.0, 1.0) * 24;
    cairo_new_path(cr);
    for (int h = 0; h <= static_cast<int>(drawn); ++h) cairo_line_to(cr, hx(h), ty(hourly[h]));
    SetColour(cr, kWrong, day);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  // The curve reaches hour 14 at about beat 0.39, so the mark comes only after the peak has been
  // drawn.
  double marks = Shown(beat, 0.45);
  Dot(cr, hx(14), ty(30.6), 8, kAccent, marks);
  Label(cr, "最高：午后2时左右", hx(14), ty(30.6) - 24,
        {.size = 19, .colour = kAccent, .bold = true, .alpha = marks, .backed = true});
  Dot(cr, hx(5), ty(20.3), 8, kWater, Shown(beat, 0.75));
  Label(cr, "最低：日出前后", hx(5) + 30, ty(20.3) + 26,
        {.size = 19, .colour = kWater, .bold = true, .alpha = Shown(beat, 0.75), .backed = true});
  double range_day = Shown(beat, 2.0);
  // Two opposite arrows on the same line make one with a head at each end.
  Arrow(cr, hx(20), ty(20.3), hx(20), ty(30.6), kAccent, 3, range_day);
  Arrow(cr, hx(20), ty(30.6), hx(20), ty(20.3), kAccent, 3, range_day);
  Label(cr, "日较差 10.3°C", hx(20) - 6, ty(25.5),
        {.size = 19, .colour = Lit(beat, 2.0), .bold = true, .alpha = range_day, .backed = true});
  // The year in both hemispheres.
  const double beijing[12] = {-3.1, 0.3, 6.7, 14.8, 20.8, 24.9, 26.7, 25.5, 20.8, 13.7, 5.0, -0.9};
  const double sydney[12] = {23.5, 23.6, 22.4, 19.9, 16.8, 14.2,
                             13.4, 14.5, 17.2, 19.4, 20.9, 22.6};
  double year = Shown(beat, 1.0);
  Card(cr, 650, 110, 590, 440, year);
  const double l2 = 710, r2 = 1200, t2 = 180, b2 = 450;
  // Months count from 0 here, so the axis labels pass m - 1 and July is mx(6).
  auto mx = [&](int m) { return l2 + (r2 - l2) * (m + 0.5) / 12; };
  auto cy = [&](double c) { return b2 - (b2 - t2) * (c + 10) / 40; };
  if (year > 0) {
    Label(cr, "一年的气温（月平均）", 945, 138,
          {.size = 22, .colour = Lit(beat, 1.0), .bold = true, .alpha = year});
    Line(cr, l2, b2, r2, b2, kSoftText, 1.5, year);
    Line(cr, l2, t2, l2, b2, kSoftText, 1.5, year);
    Line(cr, l2, cy(0), r2, cy(0), kSoftText, 0.8, 0.5 * year);
    for (int c = -10; c <= 30; c += 10)
      Label(cr, std::to_string(c), l2 - 20, cy(c),
            {.size = 15, .colour = kSoftText, .alpha = year});
    for (int m : {1, 4, 7, 10})
      Label(cr, std::to_string(m) + "月", mx(m - 1), b2 + 18,
            {.size = 16, .colour = kSoftText, .alpha = year});
    // Beijing comes in with the card and Sydney at 1.6, each as a complete curve that fades in.
    for (int k = 0; k < 2; ++k) {
      double alpha = k == 0 ? year : Shown(beat, 1.6);
      const double* values = k == 0 ? beijing : sydney;
      cairo_new_path(cr);
      for (int m = 0; m < 12; ++m) cairo_line_to(cr, mx(m), cy(values[m]));
      SetColour(cr, k == 0 ? kWrong : kRight, alpha);
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
    }
    Label(cr, "北京（北半球）：7月最热，1月最冷", 955, 500,
          {.size = 18, .colour = kWrong, .bold = true, .alpha = year});
    Label(cr, "悉尼（南半球）：正好相反", 955, 528,
          {.size = 18, .colour = kRight, .bold = true, .alpha = Shown(beat, 1.6)});
  }
  double range_year = Shown(beat, 2.5);
  Arrow(cr, mx(6) + 26, cy(-3.1), mx(6) + 26, cy(26.7), kAccent, 3, range_year);
  Label(cr, "年较差 29.8°C", mx(6) + 100, cy(12),
        {.size = 19, .colour = Lit(beat, 2.5), .bold = true, .alpha = range_year, .backed = true});
}

}  // namespace geo::bake::diagram
