// China's diagrams: its place in Asia, its neighbours and seas, its provincial divisions on
// the real outlines, and its plateaus, basins, plains and rivers on the relief map.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_kit.h"
#include "bake/videos/diagram_painters.h"

namespace geo::bake::diagram {
namespace {

// `dx` and `dy` shift the label from the projected place in canvas units, with y growing
// downwards. When both are zero the label has no leader line. The sign of `dy` also decides
// whether the text stands above or below. A mark without a note holds "" and not null, because
// PaintMark reads the note's first character.
struct Mark {
  const char* name;
  const char* note;
  LonLat place;
  double dx, dy;
};

// `at` is the beat at which the mark comes in, and it drives both its fade and its highlight.
// `dot` colours the point alone, so callers can tell groups apart while the text keeps the common
// highlight colours.
void PaintMark(cairo_t* cr, const MapProjection& map, const Mark& mark, double beat, double at,
               Rgb dot = kAccent) {
  double alpha = Shown(beat, at);
  if (alpha <= 0) return;
  auto [x, y] = At(map, mark.place);
  Rgb colour = Lit(beat, at);
  // The leader goes down before the dot, which then covers the line's start.
  if (mark.dx != 0 || mark.dy != 0) Line(cr, x, y, x + mark.dx, y + mark.dy, colour, 2, alpha);
  Dot(cr, x, y, Now(beat, at) ? 9 : 7, dot, alpha);
  // A small centre in the background colour turns the dot into a ring.
  Dot(cr, x, y, 3, kBackTop, alpha);
  // The text moves away from the place on the side `dy` points to, and zero counts as below. With
  // `dy` = -20 the name is centred at y - 34 and the note at y - 62; with `dy` = 40 they are at y
  // + 54 and y + 82.
  double ly = y + mark.dy + (mark.dy < 0 ? -14 : 14);
  Label(cr, mark.name, x + mark.dx, ly,
        {.size = 23, .colour = colour, .bold = true, .alpha = alpha, .backed = true});
  if (mark.note[0] != '\0') {
    Label(cr, mark.note, x + mark.dx, ly + (mark.dy < 0 ? -28 : 28),
          {.size = 18, .colour = kText, .alpha = alpha, .backed = true});
  }
}

// A closed ring gets a tint at a quarter of `alpha` under a solid line. An open one is a dashed
// line without fill, as used for the boundaries between the steps.
void Outline(cairo_t* cr, const MapProjection& map, const Polyline& ring, Rgb colour, double alpha,
             bool closed = true, double width = 3) {
  if (alpha <= 0) return;
  cairo_new_path(cr);
  AddLinePath(cr, ring, map);
  if (closed) {
    cairo_close_path(cr);
    SetColour(cr, colour, 0.25 * alpha);
    // The path has to survive the fill, since the stroke below uses it again.
    cairo_fill_preserve(cr);
  }
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  const double dash[] = {10, 6};
  if (!closed) cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // The dash pattern is state of the context, so it is cleared here; otherwise later strokes on
  // `cr` would come out dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Facts listed on the right, each lit while it is said.
struct Fact {
  const char* text;
  // The beats in a list must rise, because Facts ends one line's highlight where the next one
  // begins.
  double at;
};
// N is taken from the array, so a list can grow without a count to update. Rows are `step` apart
// from `y` down, and a long list needs a smaller step: PaintChinaBasins fits nine rows between y =
// 130 and 546 with 52.
template <size_t N>
void Facts(cairo_t* cr, const Fact (&facts)[N], double beat, double x = 880, double y = 140,
           double step = 56) {
  for (size_t i = 0; i < N; ++i) {
    double alpha = Shown(beat, facts[i].at);
    // A fact stays highlighted until the next one starts, however long that takes; the last has no
    // successor and relies on Now. In PaintChinaPlateaus at beat 1.4 the second line is lit, as
    // 1.3 has passed and 1.55 has not.
    bool now =
        beat >= facts[i].at && (i + 1 == N ? Now(beat, facts[i].at) : beat < facts[i + 1].at);
    Label(cr, facts[i].text, x, y + i * step,
          {.size = 23,
           .colour = now ? kAccent : kText,
           .bold = now,
           .centred = false,
           .width = 360,
           .alpha = alpha});
  }
}

// Names are matched whole and in their short form, and a name in none of the lists counts as "省".
// PaintChinaDivisions compares the result with the `kind` texts of its own table, so the two
// spellings must stay the same.
std::string ProvinceKind(const std::string& name) {
  static const std::set<std::string> kRegions = {"内蒙古", "广西", "西藏", "宁夏", "新疆"};
  static const std::set<std::string> kCities = {"北京", "天津", "上海", "重庆"};
  if (kRegions.contains(name)) return "自治区";
  if (kCities.contains(name)) return "直辖市";
  if (name == "香港" || name == "澳门") return "特别行政区";
  return "省";
}

}  // namespace

// Nothing drawn here depends on the beat. Callers use different projections and each passes a key
// of its own. They paint this first, as it fills the whole map area and would cover anything
// already there.
void PaintChinaBase(cairo_t* cr, const FrameContent& frame, const MapProjection& map,
                    const std::string& key) {
  PaintLayer(cr, key, [&](cairo_t* own) {
    const auto& o = map.options();
    SetColour(own, kSea);
    cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
    cairo_fill(own);
    // Without data the sea rectangle is all that is painted; the edge line is left out as well.
    if (!frame.data) return;
    // The fill above used up the rectangle, so it is added again to serve as the clip. The clip
    // keeps countries that reach past the window from spilling onto the panels beside the map.
    cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
    cairo_clip(own);
    SetColour(own, Rgb{0.3, 0.4, 0.34});
    for (const auto& country : frame.data->countries) {
      cairo_new_path(own);
      AddShapePath(own, country.shape, map);
      cairo_fill(own);
    }
    cairo_set_source_rgba(own, 1, 1, 1, 0.2);
    cairo_set_line_width(own, 0.8);
    // All borders go into one path and are stroked once. The line is translucent, so stroking
    // country by country would make shared borders brighter where two strokes overlap.
    for (const auto& country : frame.data->countries) AddShapePath(own, country.shape, map);
    cairo_stroke(own);
    // Provinces come after the countries, so that their land colour covers the general country
    // fill beneath them.
    for (const Shape& province : frame.data->provinces) {
      cairo_new_path(own);
      AddShapePath(own, province, map);
      SetColour(own, kLand);
      cairo_fill_preserve(own);
      cairo_set_source_rgba(own, 1, 1, 1, 0.4);
      cairo_set_line_width(own, 0.8);
      cairo_stroke(own);
    }
    // The edge line is 2 wide and centred on the rectangle; with the clip still on, its outer half
    // would be cut away.
    cairo_reset_clip(own);
    SetColour(own, kEdge);
    cairo_set_line_width(own, 2);
    cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
    cairo_stroke(own);
  });
}

// China lit in Asia, on the Pacific's west shore; the tropic and the zones it lies in; then
// its area beside the two larger countries and the next.
void PaintChinaPosition(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const MapProjection map({.window = {40, -10, 180, 75},
                           .area_x = 40,
                           .area_y = 105,
                           .area_width = 800,
                           .area_height = 485,
                           .keep_aspect = true});
  PaintChinaBase(cr, frame, map, "position:base");
  double china = Shown(beat, 0.2);
  // The fade is handed to PaintLayer as `china` instead of going into the colours, so the callback
  // draws the same picture at every beat.
  PaintLayer(
      cr, "position:china",
      [&](cairo_t* own) {
        if (!frame.data) return;
        SetColour(own, kAccent, 0.85);
        for (const Shape& province : frame.data->provinces) {
          cairo_new_path(own);
          AddShapePath(own, province, map);
          cairo_fill(own);
        }
      },
      china);
  // `when` sets both the fade and the highlight, so a name lights up as it appears.
  auto place = [&](const char* text, LonLat at, double when, int size = 24) {
    auto [x, y] = At(map, at);
    Label(cr, text, x, y,
          {.size = size,
           .colour = Lit(beat, when),
           .bold = true,
           .alpha = Shown(beat, when),
           .backed = true});
  };
  place("中国", {103, 35}, 0.2, 28);
  place("亚洲东部", {75, 55}, 0.35);
  place("太平洋", {160, 25}, 0.5, 28);
  // The tropic and the polar circle, and the zones between.
  const auto& o = map.options();
  // The two latitudes add up to 90°, and the test against 30 tells them apart for the colour.
  for (auto [lat, name, when] : {std::tuple{23.44f, "北回归线", 1.05}, {66.56f, "北极圈", 1.05}}) {
    double alpha = Shown(beat, when);
    // Only the y of the projected point is used, and the line then runs straight across the area.
    // That needs a projection with level parallels; under the conic one of PaintChinaDivisions
    // they would be arcs.
    auto [x0, y] = At(map, {40, lat});
    Line(cr, o.area_x, y, o.area_x + o.area_width, y, lat < 30 ? kWrong : kWater, 3, alpha);
    Label(cr, name, o.area_x + 70, y - 16,
          {.size = 20,
           .colour = lat < 30 ? kWrong : kWater,
           .bold = true,
           .alpha = alpha,
           .backed = true});
  }
  place("热带", {150, 10}, 1.35, 22);
  place("北温带", {150, 45}, 1.5, 22);
  place("北寒带（我国没有）", {140, 71}, 1.7, 20);
  // Areas, in ten thousand km².
  const struct {
    const char* name;
    double area;
  } areas[] = {{"俄罗斯", 1710}, {"加拿大", 998}, {"中国", 960}, {"美国", 937}};
  double bars = Shown(beat, 2.0);
  if (bars > 0) {
    Card(cr, 860, 150, 380, 340, bars);
    Label(cr, "国土面积（万平方千米）", 1050, 180,
          {.size = 20, .colour = kSoftText, .bold = true, .alpha = bars});
    for (int i = 0; i < 4; ++i) {
      // Bars are scaled to the largest area, which gets 200. China's 960 gives 200 × 960 / 1710,
      // about 112, so its bar ends near x = 1072 and its number starts 10 further on.
      double width = 200 * areas[i].area / 1710;
      // China is found by its position in the table, so reordering the rows means changing this
      // index.
      bool ours = i == 2;
      cairo_new_path(cr);
      SetColour(cr, ours ? kAccent : kEdge, bars);
      cairo_rectangle(cr, 960, 220 + i * 64, width, 34);
      cairo_fill(cr);
      Label(cr, areas[i].name, 930, 237 + i * 64,
            {.size = 20, .colour = ours ? kAccent : kText, .bold = ours, .alpha = bars});
      Label(cr, std::to_string(static_cast<int>(areas[i].area)), 970 + width, 237 + i * 64,
            {.size = 18, .colour = kText, .centred = false, .alpha = bars});
    }
    Label(cr, "中国居世界第三位", 1050, 500,
          {.size = 24, .colour = Lit(beat, 2.0), .bold = true, .alpha = bars});
  }
}

// The fourteen neighbours by land and the six across the sea, the four seas, then the coast's
// length and the two largest islands.
void PaintChinaNeighbours(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const MapProjection map({.window = {60, 0, 150, 56},
                           .area_x = 40,
                           .area_y = 105,
                           .area_width = 780,
                           .area_height = 485,
                           .keep_aspect = true});
  PaintChinaBase(cr, frame, map, "neighbours:base");
  // These codes feed both the tinted layers and the name lists. The counts 14 and 6 are written
  // out in the list headings, so a change to either array has to be repeated there.
  const char* by_land[] = {"PRK", "RUS", "MNG", "KAZ", "KGZ", "TJK", "AFG",
                           "PAK", "IND", "NPL", "BTN", "MMR", "LAO", "VNM"};
  const char* by_sea[] = {"KOR", "JPN", "PHL", "MYS", "BRN", "IDN"};
  double land = Shown(beat, 0.25), sea = Shown(beat, 0.7);
  // Both groups share one callback; `k` picks the layer key, the codes, the colour and the fade.
  for (int k = 0; k < 2; ++k) {
    PaintLayer(
        cr, k == 0 ? "neighbours:land" : "neighbours:sea",
        [&](cairo_t* own) {
          if (!frame.data) return;
          const auto& o = map.options();
          // Russia alone runs far beyond the window of 60° to 150° E and 56° N, so the tint is
          // clipped to the map area.
          cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
          cairo_clip(own);
          SetColour(own, k == 0 ? Rgb{0.9, 0.55, 0.35} : Rgb{0.35, 0.75, 0.75}, 0.8);
          for (const char* code :
               k == 0 ? std::vector<const char*>(std::begin(by_land), std::end(by_land))
                      : std::vector<const char*>(std::begin(by_sea), std::end(by_sea))) {
            if (const WorldCountry* country = FindWorldCountry(*frame.data, code)) {
              cairo_new_path(own);
              AddShapePath(own, country->shape, map);
              cairo_fill(own);
            }
          }
        },
        k == 0 ? land : sea);
  }
  // The names, in two lists.
  if (frame.data) {
    // Taking `codes` by reference keeps its array type; by value it would decay to a pointer and
    // the range loop would not compile. Rows are 28 apart, which puts the fourteenth at y = 530.
    auto list = [&](const char* heading, auto& codes, double x, double at, Rgb colour) {
      double alpha = Shown(beat, at);
      Label(cr, heading, x, 130,
            {.size = 22,
             .colour = Now(beat, at) ? kAccent : colour,
             .bold = true,
             .centred = false,
             .alpha = alpha});
      int i = 0;
      for (const char* code : codes) {
        const WorldCountry* country = FindWorldCountry(*frame.data, code);
        // A code the data lacks still gets its row, with the bare code as the name, while the tint
        // above skips it.
        std::string name = country ? country->country.name_zh : code;
        Label(cr, name, x, 166 + i * 28,
              {.size = 19, .colour = kText, .centred = false, .alpha = alpha});
        ++i;
      }
    };
    list("陆上邻国 14个", by_land, 850, 0.25, Rgb{0.9, 0.55, 0.35});
    list("隔海相望 6个", by_sea, 1060, 0.7, Rgb{0.35, 0.75, 0.75});
  }
  const Mark seas[] = {
      {"渤海（内海）", "", {120.3f, 39.0f}, -60, -20},
      {"黄海", "", {123.8f, 34.8f}, 0, 0},
      {"东海", "", {125.0f, 29.0f}, 0, 0},
      {"南海", "", {115.0f, 14.0f}, 0, 0},
  };
  // The seas follow each other at beats 1.2, 1.35, 1.5 and 1.65. Their water-coloured dots set
  // them apart from the islands below.
  for (int i = 0; i < 4; ++i) PaintMark(cr, map, seas[i], beat, 1.2 + i * 0.15, kWater);
  Label(cr, "大陆海岸线约1.8万千米", 430, 565,
        {.size = 22,
         .colour = Lit(beat, 2.0),
         .bold = true,
         .alpha = Shown(beat, 2.0),
         .backed = true});
  if (frame.data) {
    // The beats 2.3 and 2.6 are those the island marks get below from 2.3 + i * 0.3, so each
    // island fills in together with its label; change them together. The names are looked up among
    // the provinces, and one not found is skipped.
    for (auto [name, at] : {std::pair{"台湾", 2.3}, {"海南", 2.6}}) {
      double alpha = Shown(beat, at);
      if (const Shape* island = FindShape(frame.data->provinces, name)) {
        cairo_new_path(cr);
        AddShapePath(cr, *island, map);
        SetColour(cr, kAccent, alpha);
        cairo_fill(cr);
      }
    }
  }
  const Mark islands[] = {
      {"台湾岛", "第一大岛", {121, 23.7f}, 70, 30},
      {"海南岛", "第二大岛", {109.8f, 19.2f}, -80, 30},
  };
  for (int i = 0; i < 2; ++i) PaintMark(cr, map, islands[i], beat, 2.3 + i * 0.3);
}

// Three levels of division; the 34 provincial divisions coloured by kind as each is named;
// the capital; two abbreviations on their provinces.
void PaintChinaDivisions(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const MapProjection map({.kind = ProjectionOptions::Kind::Conic,
                           .window = {73, 17, 136, 54},
                           .area_x = 40,
                           .area_y = 105,
                           .area_width = 700,
                           .area_height = 485,
                           .keep_aspect = true});
  PaintChinaBase(cr, frame, map, "divisions:base");
  // `kind` does three jobs: it is matched against ProvinceKind, completes the layer key and is the
  // legend text. The `at` beats must rise, as the legend ends each highlight at the next one.
  const struct {
    const char* kind;
    const char* count;
    Rgb colour;
    double at;
  } kinds[] = {{"省", "23个", {0.55, 0.75, 0.45}, 1.15},
               {"自治区", "5个", {0.9, 0.6, 0.35}, 1.35},
               {"直辖市", "4个", {0.95, 0.4, 0.45}, 1.55},
               {"特别行政区", "2个", {0.7, 0.5, 0.95}, 1.75}};
  // Each kind has its own layer because each fades in at its own beat.
  for (const auto& kind : kinds) {
    PaintLayer(
        cr, std::string("divisions:") + kind.kind,
        [&](cairo_t* own) {
          if (!frame.data) return;
          SetColour(own, kind.colour);
          for (const Shape& province : frame.data->provinces) {
            if (ProvinceKind(province.name) != kind.kind) continue;
            cairo_new_path(own);
            AddShapePath(own, province, map);
            cairo_fill_preserve(own);
            // The small ones get a ring, so that they show at this size.
            if (kind.kind != std::string("省") && kind.kind != std::string("自治区")) {
              // The middle of the bounding box, taken in degrees and then projected, is close
              // enough for divisions this small.
              auto box = province.Bounds();
              auto [x, y] =
                  At(map, {(box.min_lon + box.max_lon) / 2, (box.min_lat + box.max_lat) / 2});
              cairo_new_path(own);
              // 6.3 is slightly more than 2π, so the arc meets its own start. It is filled, which
              // gives a disc of radius 8 in the kind's colour.
              cairo_arc(own, x, y, 8, 0, 6.3);
              cairo_fill(own);
            }
            // For the larger kinds the path kept by cairo_fill_preserve is still there, and this
            // drops it.
            cairo_new_path(own);
          }
        },
        Shown(beat, kind.at));
  }
  // The three levels.
  const struct {
    const char* level;
    double at;
  } levels[] = {{"省级", 0.35}, {"县级", 0.5}, {"乡级", 0.65}};
  for (int i = 0; i < 3; ++i) {
    double alpha = Shown(beat, levels[i].at);
    Card(cr, 790 + i * 150, 130, 130, 60, alpha);
    Label(cr, levels[i].level, 855 + i * 150, 160,
          {.size = 24, .colour = Lit(beat, levels[i].at), .bold = true, .alpha = alpha});
    // For i = 1 the arrow runs from x = 885, just past the word in the first card, to 935, five
    // short of the next card at 940.
    if (i > 0) Arrow(cr, 775 + i * 150 - 40, 160, 785 + i * 150, 160, kSoftText, 2, alpha);
  }
  Label(cr, "34个省级行政区", 1000, 230,
        {.size = 26, .colour = Lit(beat, 1.0), .bold = true, .alpha = Shown(beat, 1.0)});
  for (int i = 0; i < 4; ++i) {
    double alpha = Shown(beat, kinds[i].at);
    cairo_new_path(cr);
    SetColour(cr, kinds[i].colour, alpha);
    cairo_rectangle(cr, 820, 262 + i * 46, 26, 26);
    cairo_fill(cr);
    // The last kind has no successor in the table, so its highlight ends at 1.85, the beat at
    // which the capital appears below.
    bool now = beat >= kinds[i].at && (i == 3 ? beat < 1.85 : beat < kinds[i + 1].at);
    Label(cr, std::string(kinds[i].kind) + "  " + kinds[i].count, 862, 275 + i * 46,
          {.size = 24,
           .colour = now ? kAccent : kText,
           .bold = now,
           .centred = false,
           .alpha = alpha});
  }
  double capital = Shown(beat, 1.85);
  if (capital > 0) {
    auto [x, y] = At(map, {116.4f, 39.9f});
    Dot(cr, x, y, 10, kWrong, capital);
    Label(cr, "首都 北京", x + 62, y - 18,
          {.size = 22, .colour = Lit(beat, 1.85), .bold = true, .alpha = capital, .backed = true});
  }
  const Mark short_names[] = {
      {"广东省：粤", "", {113.4f, 23.3f}, 90, 40},
      {"四川省：川或蜀", "", {102.5f, 30.5f}, -110, 50},
  };
  for (int i = 0; i < 2; ++i) PaintMark(cr, map, short_names[i], beat, 2.35 + i * 0.3);
  Label(cr, "每个省级行政区都有简称", 1000, 480,
        {.size = 24, .colour = Lit(beat, 2.0), .bold = true, .alpha = Shown(beat, 2.0)});
}

// The four plateaus outlined on the relief as each is named, then the lines between the
// steps, which they lie above.
void PaintChinaPlateaus(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  // PaintChinaRelief paints the background and returns the projection that fits it. Everything
  // placed on the relief must go through this `map`.
  const MapProjection map = PaintChinaRelief(cr, frame, 40, 100, 780, 490);
  // `ring` lists corners in degrees without repeating the first, as Outline closes it. `label` is
  // a separate point, so a name can be moved without touching the outline.
  const struct {
    const char* name;
    const char* note;
    Polyline ring;
    LonLat label;
    double at;
  } plateaus[] = {
      {"青藏高原",
       "雪山连绵，世界最高",
       {{75, 37},
        {80, 36.3f},
        {86, 36.2f},
        {90, 37.5f},
        {95, 37.8f},
        {100, 37},
        {103, 35},
        {102, 30.5f},
        {99, 27.5f},
        {95, 28.2f},
        {90, 27.8f},
        {85, 28.4f},
        {81, 30},
        {78.5f, 32.3f},
        {76, 35}},
       {88, 33},
       1.0},
      {"内蒙古高原",
       "地面坦荡，一望无际",
       {{97, 42},
        {102, 41.3f},
        {107, 40.5f},
        {111, 40.8f},
        {116, 41.7f},
        {120, 43},
        {122, 45.5f},
        {120, 47.3f},
        {116, 46},
        {112, 45},
        {106, 43},
        {100, 43}},
       {111, 43.2f},
       1.3},
      {"黄土高原",
       "千沟万壑，支离破碎",
       {{101.5f, 36},
        {103, 37.5f},
        {106, 37.8f},
        {109, 38.6f},
        {111, 39.6f},
        {113.5f, 38.5f},
        {113, 36},
        {111, 34.6f},
        {107, 34.3f},
        {104, 34.7f}},
       {108, 36.5f},
       1.55},
      {"云贵高原",
       "崎岖不平，多喀斯特地貌",
       {{100.5f, 25.5f},
        {101.5f, 23.5f},
        {104, 22.9f},
        {106.5f, 24},
        {108.5f, 25.3f},
        {109, 27.5f},
        {107, 28.7f},
        {104.5f, 27.6f},
        {102.5f, 27.2f}},
       {104.5f, 25.6f},
       1.8},
  };
  for (const auto& p : plateaus) {
    // This squeezes the naming beats 1.0, 1.3, 1.55 and 1.8 into 0.2, 0.44, 0.64 and 0.84. All
    // four shapes thus begin to show before beat 1, and each is highlighted later, when its own
    // `at` comes.
    double alpha = Shown(beat, 0.2 + (p.at - 1) * 0.8);
    Outline(cr, map, p.ring, Lit(beat, p.at, kText), alpha);
  }
  // The names need a second pass: in the first loop, the tint and line of a later ring could cover
  // an earlier name. The fade formula must match the one above, so that name and outline arrive
  // together.
  for (const auto& p : plateaus) {
    double alpha = Shown(beat, 0.2 + (p.at - 1) * 0.8);
    auto [x, y] = At(map, p.label);
    Label(cr, p.name, x, y,
          {.size = 22, .colour = Lit(beat, p.at), .bold = true, .alpha = alpha, .backed = true});
  }
  const Fact facts[] = {{"青藏高原：雪山连绵，世界最高", 1.0},
                        {"内蒙古高原：地面坦荡", 1.3},
                        {"黄土高原：千沟万壑", 1.55},
                        {"云贵高原：崎岖不平，多喀斯特", 1.8},
                        {"都在第一、二级阶梯上", 2.0}};
  Facts(cr, facts, beat, 860, 150, 76);
  double steps = Shown(beat, 2.0);
  // The boundary between the first and second steps, going east along the northern rim of the
  // Qinghai-Tibet Plateau and then south to 24° N.
  Outline(cr, map,
          {{75, 37},
           {80, 36},
           {86, 36.5f},
           {90, 37.6f},
           {95, 38.5f},
           {99, 38.5f},
           {102, 37},
           {103, 34.5f},
           {102.5f, 31},
           {101, 28},
           {99, 26},
           {98, 24}},
          kAccent, steps, false, 4);
  // The boundary between the second and third steps, from 53° N in the northeast down to 22° N.
  // Both lines share one fade and come in with the last fact, at 2.0.
  Outline(cr, map,
          {{122, 53},
           {121, 50},
           {120, 46},
           {117.5f, 42.5f},
           {115, 40},
           {114, 37.5f},
           {113, 35},
           {111, 32},
           {110, 30.5f},
           {110, 28},
           {110, 26},
           {109, 24},
           {108, 22}},
          kAccent, steps, false, 4);
}

// The four basins, then the three plains, each marked with what sets it apart.
void PaintChinaBasins(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const MapProjection map = PaintChinaRelief(cr, frame, 40, 100, 780, 490);
  const Mark basins[] = {
      {"塔里木盆地", "面积最大", {83, 39.3f}, 0, 40},
      {"柴达木盆地", "海拔最高", {94, 37.2f}, 40, 40},
      {"准噶尔盆地", "新疆北部", {86.5f, 45.3f}, -10, -40},
      {"四川盆地", "紫色盆地", {105.5f, 30.3f}, -60, 40},
  };
  // The basins come in at 0.25, 0.45, 0.65 and 0.85 and the plains at 1.15, 1.35 and 1.55. The
  // facts below repeat these beats as literals, so a shift in one place must be made in the other.
  for (int i = 0; i < 4; ++i) PaintMark(cr, map, basins[i], beat, 0.25 + i * 0.2);
  const Mark plains[] = {
      {"东北平原", "面积最大", {125, 45}, 40, -40},
      {"华北平原", "重要粮食产区", {116, 36.5f}, 60, -20},
      {"长江中下游平原", "", {116.5f, 30.5f}, 50, 40},
  };
  // Another dot colour separates the plains from the basins, which use the default accent.
  for (int i = 0; i < 3; ++i) PaintMark(cr, map, plains[i], beat, 1.15 + i * 0.2, kRight);
  const Fact facts[] = {{"四大盆地", 0.1},
                        {"塔里木盆地：面积最大", 0.25},
                        {"柴达木盆地：海拔最高", 0.45},
                        {"准噶尔盆地：新疆北部", 0.65},
                        {"四川盆地：紫色盆地", 0.85},
                        {"三大平原", 1.0},
                        {"东北平原：面积最大", 1.15},
                        {"华北平原：粮食产区", 1.35},
                        {"长江中下游平原", 1.55}};
  Facts(cr, facts, beat, 860, 130, 52);
}

// Rivers that reach the sea drawn blue towards the Pacific, the inland Tarim in orange; then
// where its water comes from.
void PaintInlandRivers(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const MapProjection map = PaintChinaRelief(cr, frame, 40, 100, 780, 490);
  // Without data the relief stays as the whole picture: the return also leaves out the marks,
  // arrow and facts that need no river lines.
  if (!frame.data) return;
  // `match` is any test on a river's name, and every river that passes it is drawn with all its
  // lines.
  auto draw = [&](auto match, Rgb colour, double alpha, double width) {
    if (alpha <= 0) return;
    for (const River& river : frame.data->rivers) {
      if (!match(river.name)) continue;
      for (const Polyline& line : river.lines) {
        cairo_new_path(cr);
        AddLinePath(cr, line, map);
        SetColour(cr, colour, alpha);
        cairo_set_line_width(cr, width);
        // Each line of a river is stroked by itself; round ends cover the notch where two of them
        // meet.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
    }
  };
  // The test is for reaching a sea, not the Pacific in particular: the Yarlung Tsangpo drains to
  // the Indian Ocean. "Xi" is compared whole because as a prefix it would also accept a name such
  // as Xiang.
  auto outflow = [](const std::string& name) {
    return name.find("Yangtze") != std::string::npos || name.starts_with("Huang") || name == "Xi" ||
           name.find("Amur") != std::string::npos || name.starts_with("Songhua") ||
           name.starts_with("Lancang") || name.starts_with("Yarlung");
  };
  // The outflowing rivers turn to the accent colour and thicken from 3 to 4 for the fact at 1.0.
  // The Tarim has the accent throughout, so its width alone, 4 to 6, marks its moment at 2.0.
  draw(outflow, Now(beat, 1.0) ? kAccent : kWater, Shown(beat, 0.2), Now(beat, 1.0) ? 4 : 3);
  draw([](const std::string& name) { return name == "Tarim"; }, kAccent, Shown(beat, 0.65),
       Now(beat, 2.0) ? 6 : 4);
  const Mark marks[] = {
      {"长江", "外流河", {112, 30.3f}, -30, 40},
      {"黄河", "外流河", {108, 38.8f}, -70, -36},
      {"塔里木河", "最长的内流河", {84, 41}, 0, -46},
  };
  // The marks are placed one by one because their beats are uneven, and the Tarim keeps the accent
  // dot to match its line.
  PaintMark(cr, map, marks[0], beat, 1.5, kWater);
  PaintMark(cr, map, marks[1], beat, 1.65, kWater);
  PaintMark(cr, map, marks[2], beat, 2.0);
  double sea = Shown(beat, 1.25);
  auto [ex, ey] = At(map, {123, 31});
  Arrow(cr, ex - 20, ey, ex + 70, ey, kWater, 5, sea);
  Label(cr, "注入太平洋", ex + 30, ey + 30,
        {.size = 20, .colour = kWater, .bold = true, .alpha = sea, .backed = true});
  double snow = Shown(beat, 2.5);
  // Snow peaks on both sides of the Tarim: two in the Tian Shan to the north and two in the Kunlun
  // to the south. Each triangle rises 14 above its point and is 24 wide.
  for (LonLat peak : {LonLat{80, 42.5f}, LonLat{86, 43.3f}, LonLat{80, 36}, LonLat{89, 36}}) {
    auto [x, y] = At(map, peak);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 14);
    cairo_line_to(cr, x + 12, y + 6);
    cairo_line_to(cr, x - 12, y + 6);
    cairo_close_path(cr);
    SetColour(cr, kText, snow);
    cairo_fill(cr);
  }
  auto [sx, sy] = At(map, {85, 34.5f});
  Label(cr, "高山冰雪融水", sx, sy,
        {.size = 20, .colour = Lit(beat, 2.5), .bold = true, .alpha = snow, .backed = true});
  const Fact facts[] = {{"外流河：直接或间接流入海洋", 0.2}, {"内流河：最终没有流入海洋", 0.65},
                        {"我国外流河大多自西向东流", 1.0},   {"注入太平洋：长江、黄河", 1.25},
                        {"塔里木河：最长的内流河", 2.0},     {"水主要来自高山冰雪融水", 2.5}};
  Facts(cr, facts, beat, 860, 140, 66);
}

}  // namespace geo::bake::diagram
