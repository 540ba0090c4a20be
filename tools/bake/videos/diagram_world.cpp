// The world map's diagrams: land and sea, the seven continents, the four oceans, the plates,
// the records of landforms and the drift of the continents, on the real outlines.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_kit.h"
#include "bake/videos/diagram_painters.h"

namespace geo::bake::diagram {
namespace {

// Draws the world-map scenes from the outlines and grids in frame.data, timed by frame.beat. Most
// painters go the same way: choose a projection, lay PaintWorldBase under everything, tint areas
// through PaintLayer, and put labels and PaintMark's leaders on top. Continents, oceans, plates
// and records share WorldView() and the base key "world"; the land share scene has its own view
// and key. The drift scene paints its own sea and moves outlines with Turned. Grid items are
// indexes into the plate book's lists, which is how a name finds its cells.
constexpr double kPi = std::numbers::pi;

Rgb Hex(const Color& c) { return {c.r, c.g, c.b}; }  // its channels are 0..1

// Cells of a half-degree grid whose item is `item`, filled in video pixels.
void FillCells(cairo_t* cr, const ItemGrid& grid, int item, const MapProjection& projection) {
  // All the runs go into one path that is filled once. The callers use translucent colours, and
  // separate fills would show darker seams where the rectangles overlap.
  cairo_new_path(cr);
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      if (grid.At(x, y) != item) continue;
      // Neighbouring equal cells in a row are merged into one rectangle, which keeps the path
      // short: an ocean row may need a few rectangles instead of hundreds.
      int run = 1;
      while (x + run < grid.width && grid.At(x + run, y) == item) ++run;
      // The cell's north-west corner: row 0 starts at 90° N and column 0 at 180° W. With
      // half-degree cells, x = 360 and y = 180 give 0°, 0°.
      float lon = -180 + x * grid.cell_degrees, lat = 90 - y * grid.cell_degrees;
      auto [x0, y0] = At(projection, {lon, lat});
      auto [x1, y1] = At(projection, {lon + run * grid.cell_degrees, lat - grid.cell_degrees});
      // The extra 0.3 pixel makes adjoining rectangles overlap a little, so no hairline of the
      // base shows between them.
      cairo_rectangle(cr, x0, y0, x1 - x0 + 0.3, y1 - y0 + 0.3);
      // The loop's own ++x adds the last step: a run of 5 from x = 10 sets x to 14, and the next
      // cell looked at is 15.
      x += run - 1;
    }
  }
  cairo_fill(cr);
}

// A country's shape split by continent where it spans two: only the pixels on `continent`.
void FillCountryOn(cairo_t* cr, const WorldCountry& country, const std::string& continent,
                   const MapProjection& projection) {
  // A country on one continent needs no test by pixel: it is filled as a path or skipped. The
  // even-odd rule keeps inner rings open as holes. The colour is the one the caller has set on
  // `cr`.
  if (!SpansContinents(country)) {
    if (country.continent != continent) return;
    cairo_new_path(cr);
    AddShapePath(cr, country.shape, projection);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    return;
  }
  // For a country on two continents the shape is first drawn as coverage alone, in a mask the size
  // of the video, so that its pixels can be sorted by continent. The mask is laid at 0, 0, so `cr`
  // must be in video pixels.
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, kVideoWidth, kVideoHeight);
  cairo_t* m = cairo_create(mask);
  AddShapePath(m, country.shape, projection);
  cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(m);
  cairo_destroy(m);
  // Cairo must finish its drawing before the bytes are touched directly, and must be told
  // afterwards that they changed; the flush here and the mark_dirty below are that pair.
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  // Rows may be padded, so they are stepped by the stride and not by the width.
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < kVideoHeight; ++y) {
    for (int x = 0; x < kVideoWidth; ++x) {
      unsigned char& a = data[y * stride + x];
      // Pixels outside the country are passed over before the costlier unprojection and continent
      // test.
      if (a == 0) continue;
      // The half pixel takes the test to the pixel's centre.
      LonLat place = projection.Unproject({x + 0.5f, y + 0.5f});
      // Kept pixels hold their partial coverage, so the outline stays smooth; the cut between the
      // continents is made by whole pixels.
      if (ContinentAt(country, place) != continent) a = 0;
    }
  }
  cairo_surface_mark_dirty(mask);
  // Paints the caller's current colour, with its opacity, through what is left of the mask.
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_surface_destroy(mask);
}

// The land's polygons that lie wholly south of 60° S, in the current colour.
void PaintAntarctica(cairo_t* cr, const DiagramData& data, const MapProjection& projection) {
  for (const Shape& shape : data.land) {
    for (const Polygon& polygon : shape.polygons) {
      // The outer ring alone decides, and the test for no rings must come first because it guards
      // rings[0]. Land that reaches north of 60° S at any point is left out whole.
      if (polygon.rings.empty() || BoundsOf(polygon.rings[0]).max_lat >= -60) continue;
      // Each polygon is wrapped in a shape of its own, the form AddShapePath takes, and is filled
      // separately.
      Shape one;
      one.polygons.push_back(polygon);
      cairo_new_path(cr);
      AddShapePath(cr, one, projection);
      cairo_fill(cr);
    }
  }
}

// A labelled point for PaintMark. A negative `dy` puts the label above the place, otherwise it
// goes below. `note` may be empty but not null, since its first character is read.
struct Mark {
  const char* name;
  const char* note;
  LonLat place;
  double dx, dy;  // where the label stands from the place, pixels
};

// A marked place with a leader to its label; lit while spoken of.
void PaintMark(cairo_t* cr, const MapProjection& projection, const Mark& mark, double beat,
               double at) {
  double alpha = Shown(beat, at);
  if (alpha <= 0) return;
  auto [x, y] = At(projection, mark.place);
  Rgb colour = Lit(beat, at);
  // The leader is drawn before the dots so that they cover its start.
  Line(cr, x, y, x + mark.dx, y + mark.dy, colour, 2, alpha);
  Dot(cr, x, y, Now(beat, at) ? 9 : 7, kAccent, alpha);
  Dot(cr, x, y, 3, kBackTop, alpha);
  // The name stands 14 pixels beyond the leader's end and the note 30 further, both away from the
  // place. With dy = -40 the name is 54 pixels above the place and the note 84.
  double ly = y + mark.dy + (mark.dy < 0 ? -14 : 14);
  Label(cr, mark.name, x + mark.dx, ly,
        {.size = 24, .colour = colour, .bold = true, .alpha = alpha, .backed = true});
  if (mark.note[0] != '\0') {
    Label(cr, mark.note, x + mark.dx, ly + (mark.dy < 0 ? -30 : 30),
          {.size = 19, .colour = kSoftText, .alpha = alpha, .backed = true});
  }
}

}  // namespace

// The view shared by the scenes that use the "world" base. 360° by 180° on 980 by 490 pixels gives
// about 2.72 pixels a degree both ways. Label offsets in those scenes are in pixels, so a change
// of area means checking them again.
MapProjection WorldView() {
  return MapProjection({.window = {-180, -90, 180, 90},
                        .area_x = 150,
                        .area_y = 100,
                        .area_width = 980,
                        .area_height = 490});
}

// Sea, land, faint borders and a frame, as one layer named by `key`. A key has to stand for a
// single projection: a painter with another window or area passes another key, as "share" does
// here.
void PaintWorldBase(cairo_t* cr, const FrameContent& frame, const MapProjection& projection,
                    const std::string& key) {
  PaintLayer(cr, key + ":base", [&](cairo_t* own) {
    const auto& o = projection.options();
    SetColour(own, kSea);
    cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
    cairo_fill(own);
    // Without data the layer is the plain sea rectangle, with neither land nor frame.
    if (!frame.data) return;
    // The fill above used up the path, so the rectangle is added again for the clip. The clip
    // holds back land that lies outside a window smaller than the world.
    cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
    cairo_clip(own);
    // The countries' outlines, each filled on its own, and Antarctica from the land: Cairo
    // misfills the whole-world land ring of Afro-Eurasia at some sizes.
    SetColour(own, kLand);
    cairo_set_fill_rule(own, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& country : frame.data->countries) {
      cairo_new_path(own);
      AddShapePath(own, country.shape, projection);
      cairo_fill(own);
    }
    PaintAntarctica(own, *frame.data, projection);
    cairo_set_source_rgba(own, 1, 1, 1, 0.18);
    cairo_set_line_width(own, 0.6);
    // All the borders are gathered in one path and stroked once. A border shared by two countries
    // is then painted a single time and comes out no brighter than a coast.
    for (const auto& country : frame.data->countries) AddShapePath(own, country.shape, projection);
    cairo_stroke(own);
    // The clip goes before the frame is drawn; otherwise it would cut off the outer half of the
    // frame's 2-pixel line.
    cairo_reset_clip(own);
    SetColour(own, kEdge);
    cairo_set_line_width(own, 2);
    cairo_rectangle(own, o.area_x, o.area_y, o.area_width, o.area_height);
    cairo_stroke(own);
  });
}

// Land 29 %, sea 71 %, measured on the half-degree grid of the open sea; the hemispheres' land
// shares likewise; then a continent, an island and a continent with its islands.
void PaintLandShare(cairo_t* cr, const FrameContent& frame) {
  const MapProjection map({.window = {-180, -90, 180, 90},
                           .area_x = 40,
                           .area_y = 110,
                           .area_width = 860,
                           .area_height = 430});
  PaintWorldBase(cr, frame, map, "share");
  // These sums feed the hemispheres' percentages below; the pie doesn't read them. With no data
  // they stay 0.
  double land = 0, total = 0, north_land = 0, north = 0;
  if (frame.data) {
    const ItemGrid& grid = frame.data->ocean_grid;
    for (int y = 0; y < grid.height; ++y) {
      double lat = 90 - (y + 0.5) * grid.cell_degrees;
      // Cells of equal degrees cover less ground toward the poles, so each counts by the cosine of
      // its latitude: one at 60° weighs half of one at the equator. A plain count would overstate
      // polar land.
      double weight = std::cos(lat * kPi / 180);
      for (int x = 0; x < grid.width; ++x) {
        // A negative item means that the cell belongs to no ocean.
        bool is_land = grid.At(x, y) < 0;
        total += weight;
        land += is_land ? weight : 0;
        // Latitudes are taken at the cells' centres. On a half-degree grid the rows beside the
        // equator are at 0.25° and -0.25°, so no row is split between the halves.
        if (lat > 0) {
          north += weight;
          north_land += is_land ? weight : 0;
        }
      }
    }
  }
  // The pie keeps the textbook's round figures, which the narration says; the measured share
  // (29.5 % on this grid, which counts inland seas as land) agrees with them.
  const double land_share = 0.29;
  // The pie: sea and land by their measured shares.
  const double cx = 1070, cy = 250, r = 110;
  double pie = Shown(frame.beat, 0.2);
  if (pie > 0) {
    cairo_new_path(cr);
    SetColour(cr, kOcean, pie);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy);
    // The slice starts at twelve o'clock, and with y growing downward a larger angle goes
    // clockwise. 0.29 of the circle is about 104°, so it ends a little below three o'clock.
    cairo_arc(cr, cx, cy, r, -kPi / 2, -kPi / 2 + 2 * kPi * land_share);
    cairo_close_path(cr);
    SetColour(cr, kLand, pie);
    cairo_fill(cr);
    char text[64];
    std::snprintf(text, sizeof text, "海洋 %.0f%%", 100 * (1 - land_share));
    Label(cr, text, cx - 30, cy + 40, {.size = 28, .bold = true, .alpha = pie});
    std::snprintf(text, sizeof text, "陆地 %.0f%%", 100 * land_share);
    Label(cr, text, cx + 48, cy - 52, {.size = 24, .bold = true, .alpha = pie});
    Label(cr, "三分陆地，七分海洋", cx, cy + r + 30,
          {.size = 24, .colour = Lit(frame.beat, 0.2), .bold = true, .alpha = pie});
  }
  // The hemispheres.
  double halves = Shown(frame.beat, 1);
  // With `north` at 0 the shares would divide by zero, so the whole block is skipped when there is
  // no data.
  if (halves > 0 && north > 0) {
    const auto& o = map.options();
    // The window is symmetrical about the equator, so the middle of the area, y = 325, is the
    // equator itself.
    double mid = o.area_y + o.area_height / 2;
    Line(cr, o.area_x, mid, o.area_x + o.area_width, mid, kAccent, 3, halves);
    char text[96];
    std::snprintf(text, sizeof text, "北半球：陆地约占 %.0f%%", 100 * north_land / north);
    Label(cr, text, 1070, 450,
          {.size = 24, .colour = Lit(frame.beat, 1), .bold = true, .alpha = halves});
    // The southern share comes by subtraction: everything counted that was not in the north.
    std::snprintf(text, sizeof text, "南半球：陆地约占 %.0f%%",
                  100 * (land - north_land) / (total - north));
    Label(cr, text, 1070, 490,
          {.size = 24, .colour = Lit(frame.beat, 1), .bold = true, .alpha = halves});
    Label(cr, "北半球", o.area_x + 60, mid - 24,
          {.size = 22, .colour = kAccent, .alpha = halves, .backed = true});
    Label(cr, "南半球", o.area_x + 60, mid + 24,
          {.size = 22, .colour = kAccent, .alpha = halves, .backed = true});
  }
  const Mark marks[] = {
      {"大陆", "亚欧大陆", {95, 50}, 0, -40},
      {"岛屿", "格陵兰岛", {-42, 72}, 60, 30},
      {"大洲", "大洋洲：澳大利亚大陆和周围岛屿", {134, -25}, -40, 52},
  };
  for (int i = 0; i < 3; ++i) PaintMark(cr, map, marks[i], frame.beat, 2.05 + i * 0.3);
}

// The seven continents coloured one by one as they are named, largest first, then the lines
// between Asia and Europe, Asia and Africa, and the two Americas.
void PaintContinents(cairo_t* cr, const FrameContent& frame) {
  const MapProjection map = WorldView();
  PaintWorldBase(cr, frame, map, "world");
  // Area, label place and colour of one continent. Entries carry no name and are paired with
  // Continents() by index, so the two lists must keep the same order.
  struct Named {
    const char* area;
    LonLat label;
    Rgb colour;
  };
  const Named named[] = {
      {"4400万km²", {92, 47}, {0.93, 0.72, 0.32}},   {"3020万km²", {20, 6}, {0.85, 0.5, 0.35}},
      {"2422万km²", {-102, 46}, {0.55, 0.78, 0.42}}, {"1797万km²", {-60, -14}, {0.42, 0.72, 0.6}},
      {"1400万km²", {20, -80}, {0.85, 0.92, 1.0}},   {"1016万km²", {18, 56}, {0.62, 0.55, 0.9}},
      {"897万km²", {134, -25}, {0.95, 0.55, 0.7}},
  };
  const auto& continents = Continents();
  // Both limits are needed: the table has seven entries, and the list may not be read past its own
  // end.
  for (size_t k = 0; k < continents.size() && k < 7; ++k) {
    // The seven start between 0.3 and 0.84, all inside the first sentence. The label loop below
    // repeats this formula, and the two must agree.
    const double at = 0.3 + 0.09 * static_cast<double>(k);
    double alpha = Shown(frame.beat, at);
    if (alpha <= 0) continue;
    const std::string name(continents[k].name_zh);
    PaintLayer(
        cr, "continent:" + name,
        [&](cairo_t* own) {
          if (!frame.data) return;
          SetColour(own, named[k].colour, 0.9);
          // Each continent goes through all the countries, and a country on two continents gives
          // each its own part.
          for (const auto& country : frame.data->countries) FillCountryOn(own, country, name, map);
          // Antarctica's land is taken from the land polygons, in the same way as on the base map.
          if (name == "南极洲") PaintAntarctica(own, *frame.data, map);
        },
        alpha);
  }
  // A second loop, after all the tints, so that a continent coloured later can't cover a label
  // placed earlier.
  for (size_t k = 0; k < continents.size() && k < 7; ++k) {
    const double at = 0.3 + 0.09 * static_cast<double>(k);
    double alpha = Shown(frame.beat, at);
    auto [x, y] = At(map, named[k].label);
    // A name is lit for 0.09 of a beat, the step between two continents, so the light passes
    // straight on to the next.
    Rgb colour = frame.beat < 1 && frame.beat >= at && frame.beat < at + 0.09 ? kAccent : kText;
    Label(cr, std::string(continents[k].name_zh), x, y - 12,
          {.size = 26, .colour = colour, .bold = true, .alpha = alpha, .backed = true});
    Label(cr, named[k].area, x, y + 18,
          {.size = 18, .colour = kText, .alpha = alpha, .backed = true});
  }
  // The boundaries, as the second sentence names them.
  const Mark lines[] = {
      {"亚欧分界", "乌拉尔山—里海—大高加索山—土耳其海峡", {58, 52}, 120, -62},
      {"苏伊士运河", "亚洲和非洲的分界", {32.5, 30.5}, -150, 20},
      {"巴拿马运河", "南北美洲的分界", {-79.7, 9.1}, -120, 40},
  };
  if (frame.beat >= 1) {
    // The Asia–Europe line as the atlases draw it.
    const Polyline ural = {{66, 69},   {60, 65},   {59, 60},    {59.5, 55}, {58.5, 51.5},
                           {53, 47},   {51, 46},   {49.5, 44},  {46, 43},   {40, 43},
                           {37, 44.5}, {29, 41.2}, {26.5, 40.2}};
    double alpha = Shown(frame.beat, 1.05);
    cairo_new_path(cr);
    AddLinePath(cr, ural, map);
    SetColour(cr, kAccent, alpha);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // The first mark names the line above and comes in with it at 1.05; the canals follow at 1.35
  // and 1.65.
  for (int i = 0; i < 3; ++i) PaintMark(cr, map, lines[i], frame.beat, 1.05 + i * 0.3);
}

// The four oceans, each lit with its area as it is named, then one by one with its trait.
void PaintOceans(cairo_t* cr, const FrameContent& frame) {
  const MapProjection map = WorldView();
  PaintWorldBase(cr, frame, map, "world");
  struct Named {
    const char* name;
    const char* note;
    LonLat label;
    Rgb colour;
  };
  const Named named[] = {
      {"太平洋", "约1.8亿km²  面积最大、最深", {-150, 0}, {0.2, 0.55, 0.95}},
      {"大西洋", "约9336万km²  呈S形", {-35, 25}, {0.25, 0.75, 0.85}},
      {"印度洋", "约7492万km²  大部分在南半球", {78, -28}, {0.45, 0.5, 0.95}},
      {"北冰洋", "约1310万km²  最小，多冰雪", {40, 82}, {0.75, 0.9, 1.0}},
  };
  // Without data the scene ends at the base map, before any label.
  if (!frame.data) return;
  const auto& oceans = frame.data->plates.oceans;
  for (int k = 0; k < 4; ++k) {
    // The ocean's place in the book is also its item in the grid. It is looked up by name, so this
    // table's order is free to follow the narration.
    int item = -1;
    for (size_t i = 0; i < oceans.size(); ++i) {
      if (oceans[i].name_zh == named[k].name) item = static_cast<int>(i);
    }
    // An ocean not found is left out with its labels. Passing -1 on would be wrong, since negative
    // items stand for cells outside the oceans.
    if (item < 0) continue;
    // Named together in the first sentence, each again in its own.
    double at = 0.35 + 0.12 * k;
    double alpha = Shown(frame.beat, at);
    // Ocean k has sentence k + 1 to itself. At beat 2.5 the Atlantic (k = 1) is at full strength
    // while the other three are dimmed to 0.55; during the first sentence none is dimmed.
    bool own = frame.beat >= 1 + k && frame.beat < 2 + k;
    PaintLayer(
        cr, std::string("ocean:") + named[k].name,
        [&](cairo_t* layer) {
          SetColour(layer, named[k].colour, 0.75);
          FillCells(layer, frame.data->ocean_grid, item, map);
        },
        alpha * (own || frame.beat < 1 ? 1 : 0.55));
    auto [x, y] = At(map, named[k].label);
    Rgb colour = own ? kAccent : kText;
    Label(cr, named[k].name, x, y - 14,
          {.size = 28, .colour = colour, .bold = true, .alpha = alpha, .backed = true});
    // The note waits for the ocean's own sentence, though the name is there from the first, and it
    // stays on afterwards in a softer colour.
    Label(cr, named[k].note, x, y + 18,
          {.size = 18,
           .colour = own ? kText : kSoftText,
           .alpha = Shown(frame.beat, 1 + k),
           .backed = true});
  }
}

// The six plates tinted as they are named; then their boundaries with earthquakes and volcanoes;
// then the ridges where plates part and the collisions that raise mountains.
void PaintPlates(cairo_t* cr, const FrameContent& frame) {
  const MapProjection map = WorldView();
  PaintWorldBase(cr, frame, map, "world");
  if (!frame.data) return;
  const PlateBook& book = frame.data->plates;
  // A plate's index in the book is its item in the plate grid, so the book's order decides both
  // the cells filled and the order of appearance.
  for (size_t k = 0; k < book.plates.size(); ++k) {
    double at = 0.35 + 0.1 * static_cast<double>(k);
    double alpha = Shown(frame.beat, at);
    PaintLayer(
        cr, "plate:" + book.plates[k].name,
        [&](cairo_t* own) {
          SetColour(own, Hex(book.plates[k].color), 0.55);
          FillCells(own, frame.data->plate_grid, static_cast<int>(k), map);
        },
        alpha);
  }
  // Boundaries: all from the second sentence, each kind lit in the third.
  const auto& o = map.options();
  // The clip keeps boundary copies that run past the map's edge inside it. The save and restore
  // limit it to this loop, so the labels after it are not cut.
  cairo_save(cr);
  cairo_rectangle(cr, o.area_x, o.area_y, o.area_width, o.area_height);
  cairo_clip(cr);
  for (const auto& boundary : book.boundaries) {
    const bool parting = boundary.kind == "ridge";
    double alpha = Shown(frame.beat, 1.2);
    // The opacity is the same for all the boundaries, so the first zero ends the loop.
    if (alpha <= 0) break;
    Rgb colour = kText;
    double width = 2.5;
    // Ridges are emphasised from beat 2 to 2.5, and from 2.5 on the other kinds take over. The
    // change matches the two marks at the end, which start at 2.05 and 2.55.
    if (frame.beat >= 2 && frame.beat < 2.5 && parting) colour = kRight, width = 5;
    if (frame.beat >= 2.5 && !parting) colour = kWrong, width = 5;
    for (const Polyline& line : WrappedCopies(boundary.line)) {
      cairo_new_path(cr);
      AddLinePath(cr, line, map);
      SetColour(cr, colour, alpha);
      cairo_set_line_width(cr, width);
      if (parting) {
        const double dash[] = {8, 5};
        cairo_set_dash(cr, dash, 2, 0);
      }
      cairo_stroke(cr);
      // Cleared after each line, so that a solid boundary following a ridge isn't dashed.
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }
  cairo_restore(cr);
  // Names come after the boundaries, so that the thick lines don't run over them.
  for (size_t k = 0; k < book.plates.size(); ++k) {
    double at = 0.35 + 0.1 * static_cast<double>(k);
    // Labels clear of the belts' and kinds' notes.
    LonLat place = book.plates[k].seed;
    if (book.plates[k].name == "EurasianPlate") place = {100, 62};
    if (book.plates[k].name == "IndianOceanPlate") place = {75, -25};
    auto [x, y] = At(map, place);
    if (book.plates[k].name == "AntarcticPlate") y -= 8;
    bool now = frame.beat >= at && frame.beat < at + 0.1;
    Label(cr, book.plates[k].name_zh, x, y,
          {.size = 24,
           .colour = now ? kAccent : kText,
           .bold = true,
           .alpha = Shown(frame.beat, at),
           .backed = true});
  }
  // Earthquake and volcano belts along the boundaries.
  const Mark belts[] = {
      {"环太平洋火山地震带", "", {142, 38}, 40, -30},
      {"地中海—喜马拉雅火山地震带", "", {20, 38}, -40, -62},
  };
  // Both belts have an empty note, so PaintMark draws the name alone.
  for (int i = 0; i < 2; ++i) PaintMark(cr, map, belts[i], frame.beat, 1.4 + i * 0.25);
  const Mark kinds[] = {
      {"张裂：海岭、裂谷", "东非大裂谷、大西洋中脊", {36, 0}, -170, 60},
      {"碰撞挤压：高大山脉", "喜马拉雅山脉", {86, 28}, 70, 45},
  };
  for (int i = 0; i < 2; ++i) PaintMark(cr, map, kinds[i], frame.beat, 2.05 + i * 0.5);
}

// The five records, marked as each is named.
void PaintRecords(cairo_t* cr, const FrameContent& frame) {
  const MapProjection map = WorldView();
  PaintWorldBase(cr, frame, map, "world");
  const Mark marks[] = {
      {"青藏高原", "最高的高原", {88, 33}, 40, -60},
      {"巴西高原", "面积最大的高原", {-47, -14}, 110, 40},
      {"亚马孙平原", "面积最大的平原", {-63, -4}, -150, -40},
      {"刚果盆地", "面积最大的盆地", {22, -1}, 110, 50},
      {"安第斯山脉", "最长的山脉", {-71, -25}, -120, 60},
  };
  // 1.85 is also when the fifth mark, the Andes, appears (1.05 + 4 × 0.2). If the marks' order or
  // pace changes, this time has to follow.
  double andes = Shown(frame.beat, 1.85);
  if (andes > 0) {
    const Polyline line = {{-72, 11},  {-76, 6},   {-78, 0},   {-77, -8},  {-72, -15}, {-69, -20},
                           {-69, -28}, {-70, -36}, {-72, -44}, {-73, -50}, {-71, -54}};
    cairo_new_path(cr);
    AddLinePath(cr, line, map);
    SetColour(cr, Lit(frame.beat, 1.85, kWrong), andes);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // The marks are drawn over the range's line, so the dot of the Andes stays visible on it.
  for (int i = 0; i < 5; ++i) PaintMark(cr, map, marks[i], frame.beat, 1.05 + i * 0.2);
  Label(
      cr, "世界地形之最：五处", 1040, 56,
      {.size = 26, .colour = Lit(frame.beat, 0.2), .bold = true, .alpha = Shown(frame.beat, 0.2)});
}

namespace {

// The point as a vector of length 1 from the earth's centre: 0°, 0° becomes (1, 0, 0) and the
// north pole (0, 0, 1). Turned needs this form because a turn about a slanted axis has no simple
// rule in longitude and latitude.
std::array<double, 3> Unit(LonLat p) {
  double lon = p.lon * kPi / 180, lat = p.lat * kPi / 180;
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// `place` turned by `degrees` about the pole `pole` (Rodrigues' formula).
LonLat Turned(LonLat place, LonLat pole, double degrees) {
  // `k` is the axis through the pole. A positive angle turns anticlockwise as seen from above it:
  // about the north pole, 90° takes 0°, 0° to 90° E on the equator.
  auto p = Unit(place), k = Unit(pole);
  double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  double dot = k[0] * p[0] + k[1] * p[1] + k[2] * p[2];
  std::array<double, 3> cross = {k[1] * p[2] - k[2] * p[1], k[2] * p[0] - k[0] * p[2],
                                 k[0] * p[1] - k[1] * p[0]};
  std::array<double, 3> q;
  for (int i = 0; i < 3; ++i) q[i] = p[i] * c + cross[i] * s + k[i] * dot * (1 - c);
  // Rounding can push q[2] slightly past 1 near a pole, where asin would give NaN; the clamp
  // prevents that. The longitude comes back between -180 and 180.
  return {static_cast<float>(std::atan2(q[1], q[0]) * 180 / kPi),
          static_cast<float>(std::asin(std::clamp(q[2], -1.0, 1.0)) * 180 / kPi)};
}

}  // namespace

// Africa and South America today; South America turns across the Atlantic until its coast
// fits Africa's (the classic fit: 57° about 44° N, 30.6° W), holds as one land, then parts
// again; at the end the same fossils are marked on both coasts.
void PaintDrift(cairo_t* cr, const FrameContent& frame) {
  // 160° by 100° on 784 by 490 pixels is 4.9 pixels a degree both ways. The sea is painted here
  // and not by PaintWorldBase, whose fixed layer would show South America in place while it moves.
  const MapProjection map({.window = {-95, -60, 65, 40},
                           .area_x = 90,
                           .area_y = 100,
                           .area_width = 784,
                           .area_height = 490,
                           .keep_aspect = true});
  const auto& o = map.options();
  SetColour(cr, kSea);
  cairo_rectangle(cr, o.area_x, o.area_y, o.area_width, o.area_height);
  cairo_fill(cr);
  // Without data the scene stays a bare sea rectangle: the labels and steps are left out too.
  if (!frame.data) return;
  // How far South America has turned: 0 today, 1 joined.
  double beat = frame.beat;
  // The joining runs from beat 0.45 to 0.9, so at 0.675 it is half done. The parting runs from 1.5
  // to 1.9. At 1.5 both formulas give 1, so the land doesn't jump as one takes over from the
  // other.
  double joined = std::clamp((beat - 0.45) / 0.45, 0.0, 1.0);
  if (beat >= 1.5) joined = std::clamp(1 - (beat - 1.5) / 0.4, 0.0, 1.0);
  const LonLat pole{-30.6f, 44};
  cairo_save(cr);
  cairo_rectangle(cr, o.area_x, o.area_y, o.area_width, o.area_height);
  cairo_clip(cr);
  for (const auto& country : frame.data->countries) {
    bool africa = country.continent == "非洲", south = country.continent == "南美洲";
    // Here a country goes whole by its `continent`, with no split of those that span two.
    if (!africa && !south) continue;
    cairo_new_path(cr);
    if (south && joined > 0) {
      // The turn is made on a copy, because the outlines belong to the data that other scenes and
      // frames read.
      Shape moved = country.shape;
      for (Polygon& polygon : moved.polygons) {
        for (Ring& ring : polygon.rings) {
          // All the points turn about one pole by one angle, so the continent moves as a rigid
          // piece and neighbours keep their common borders. Its outline on the flat map still
          // changes with latitude.
          for (LonLat& p : ring) p = Turned(p, pole, 57 * joined);
        }
      }
      AddShapePath(cr, moved, map);
    } else {
      AddShapePath(cr, country.shape, map);
    }
    SetColour(cr, africa ? Rgb{0.85, 0.5, 0.35} : Rgb{0.42, 0.72, 0.6});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  SetColour(cr, kEdge);
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, o.area_x, o.area_y, o.area_width, o.area_height);
  cairo_stroke(cr);
  auto [ax, ay] = At(map, {22, 5});
  Label(cr, "非洲", ax, ay, {.size = 28, .bold = true, .backed = true});
  // The label's place is turned by the same angle, so the name travels with the land.
  auto [sx, sy] = At(map, Turned({-58, -12}, pole, 57 * joined));
  Label(cr, "南美洲", sx, sy, {.size = 28, .bold = true, .backed = true});
  // The ocean's name is shown while the gap is wide enough: up to beat 0.54, and again after 1.82.
  if (joined < 0.2) {
    auto [tx, ty] = At(map, {-22, -10});
    Label(cr, "大西洋", tx, ty, {.size = 24, .colour = kSoftText, .bold = true});
  }
  // The steps on the right.
  const struct {
    const char* text;
    double at;
  } steps[] = {
      {"两岸轮廓可以拼合", 0.45},
      {"约2亿年前：大陆连成一片", 1.05},
      {"原始大陆分裂、漂移", 1.5},
      {"两岸有相同的古生物化石", 2.0},
  };
  // The first three steps keep time with the motion above: the start of the turn at 0.45, the
  // joined land at 1.05 and the parting at 1.5. Changing one side means changing the other.
  for (int i = 0; i < 4; ++i) {
    double alpha = Shown(beat, steps[i].at);
    Label(cr, steps[i].text, 910, 170 + i * 70,
          {.size = 26,
           .colour = Lit(beat, steps[i].at),
           .bold = Now(beat, steps[i].at),
           .centred = false,
           .width = 330,
           .alpha = alpha});
  }
  Label(cr, "魏格纳：大陆漂移假说", 910, 470,
        {.size = 22, .colour = kSoftText, .centred = false, .alpha = Shown(beat, 1.05)});
  // Mesosaurus: southern Brazil and south-western Africa.
  double fossils = Shown(beat, 2.0);
  if (fossils > 0) {
    // By beat 2 the continent is back in place and the turn is 0°, but the point goes through
    // Turned all the same, so it would stay on the land if the times moved.
    for (LonLat place : {Turned({-51, -29}, pole, 57 * joined), LonLat{17, -25}}) {
      auto [x, y] = At(map, place);
      Dot(cr, x, y, 10, kAccent, fossils);
      // The western label is shifted to the left and the eastern one to the right, which leaves
      // the ocean between them clear.
      Label(cr, "中龙化石", x + (place.lon < 0 ? -70 : 70), y + 24,
            {.size = 20, .colour = kAccent, .bold = true, .alpha = fossils, .backed = true});
    }
  }
}

}  // namespace geo::bake::diagram
