// The plate-motion module's two videos, played in step on one time axis: the continents on an
// equirectangular map that wraps the module's sphere (and fills its flat screen), and the life
// of each time. Both are drawn from content/space/geologic_time.json, the table the time bar
// is labelled by, so that the pictures and the labels agree at every second.

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "bake/files.h"
#include "bake/space/art_pictures.h"
#include "bake/space/past_continents.h"
#include "bake/stages.h"
#include "bake/videos/diagram_kit.h"
#include "bake/videos/narrated_video.h"
#include "models/space/geologic_time.h"

namespace geo::bake {
namespace {

constexpr const char* kTable = "space/geologic_time.json";
constexpr const char* kFolder = "Movies/Spaces/PlateMotion/";  // under the streaming assets
constexpr int kMapWidth = 1024, kMapHeight = 512;              // the sphere's picture
constexpr int kLifeWidth = 640, kLifeHeight = 360;
constexpr double kFrameRate = 15;  // the drift moves every frame; 10 Ma a second at most

using diagram::Rgb;

std::string Output(const Folders& folders, const std::string& name) {
  return folders.out + "/assets/" + kFolder + name;
}

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Ramp(double value, double from, double to) {
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

double X(float lon) { return (lon + 180.0) / 360.0 * kMapWidth; }
double Y(float lat) { return (90.0 - lat) / 180.0 * kMapHeight; }

// A moved ring as a path on the map: its longitudes made continuous, and a ring that goes
// round a pole closed along that pole's edge of the map.
void AddRingPath(cairo_t* cr, const Ring& ring, double shift) {
  if (ring.size() < 3) return;
  std::vector<std::pair<double, double>> points;
  double lon = ring.front().lon, turned = 0, lat_sum = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    if (i > 0) {
      const double step = DeltaAngle(ring[i - 1].lon, ring[i].lon);
      lon += step;
      turned += step;
    }
    lat_sum += ring[i].lat;
    points.emplace_back(lon, ring[i].lat);
  }
  turned += DeltaAngle(ring.back().lon, ring.front().lon);
  cairo_move_to(cr, X(static_cast<float>(points[0].first)) + shift, Y(points[0].second));
  for (const auto& [x, y] : points) {
    cairo_line_to(cr, X(static_cast<float>(x)) + shift, Y(static_cast<float>(y)));
  }
  if (std::abs(turned) > 180) {
    const float pole = lat_sum > 0 ? 90.f : -90.f;
    cairo_line_to(cr, X(static_cast<float>(points.back().first)) + shift, Y(pole));
    cairo_line_to(cr, X(static_cast<float>(points.front().first)) + shift, Y(pole));
  }
  cairo_close_path(cr);
}

// The coast is a wide stroke under the fill, so that the borders between a block's countries
// vanish and only the outer edge shows.
void PaintLand(cairo_t* cr, const std::vector<std::vector<Ring>>& land, Rgb colour, double alpha) {
  if (alpha <= 0) return;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_push_group(cr);
  for (int pass = 0; pass < 2; ++pass) {
    for (double shift : {-static_cast<double>(kMapWidth), 0.0, static_cast<double>(kMapWidth)}) {
      cairo_new_path(cr);
      for (const auto& block : land) {
        for (const Ring& ring : block) AddRingPath(cr, ring, shift);
      }
      if (pass == 0) {
        diagram::SetColour(cr, Mix(colour, {1, 1, 0.9}, 0.5));
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
      } else {
        diagram::SetColour(cr, colour);
        cairo_fill(cr);
      }
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// The name of a supercontinent over the middle of its blocks, fading in and out around the
// times it stood.
void NameOver(cairo_t* cr, const std::string& name, const std::vector<BlockPlace>& places,
              const std::vector<size_t>& members, double alpha) {
  if (alpha <= 0) return;
  Vec3 sum{0};
  for (size_t m : members) sum += OnSphere({places[m].lon, places[m].lat});
  const LonLat middle = ToLonLat(sum);
  diagram::Label(cr, name, X(middle.lon), Y(middle.lat),
                 {.size = 30, .bold = true, .alpha = alpha, .backed = true});
}

void PaintMap(cairo_t* cr, const PastContinents& past, double ma) {
  // The young earth glows with molten rock; oceans gather by about 4 billion years ago.
  const Rgb lava{0.62, 0.22, 0.08}, ocean{0.1, 0.3, 0.58};
  const Rgb sea = Mix(lava, ocean, Ramp(-ma, -4400, -3900));
  cairo_pattern_t* depth = cairo_pattern_create_linear(0, 0, 0, kMapHeight);
  cairo_pattern_add_color_stop_rgb(depth, 0, sea.r * 0.8, sea.g * 0.8, sea.b * 0.8);
  cairo_pattern_add_color_stop_rgb(depth, 0.5, sea.r, sea.g, sea.b);
  cairo_pattern_add_color_stop_rgb(depth, 1, sea.r * 0.8, sea.g * 0.8, sea.b * 0.8);
  cairo_set_source(cr, depth);
  cairo_paint(cr);
  cairo_pattern_destroy(depth);
  // The graticule every 30°, with the equator a little stronger.
  for (int lat = -60; lat <= 60; lat += 30) {
    diagram::Line(cr, 0, Y(static_cast<float>(lat)), kMapWidth, Y(static_cast<float>(lat)),
                  {1, 1, 1}, lat == 0 ? 1.6 : 0.8, lat == 0 ? 0.35 : 0.16);
  }
  for (int lon = -150; lon <= 180; lon += 30) {
    diagram::Line(cr, X(static_cast<float>(lon)), 0, X(static_cast<float>(lon)), kMapHeight,
                  {1, 1, 1}, 0.8, 0.16);
  }
  // Land grows through the Archean and Proterozoic; it is bare rock until plants reach it in
  // the Silurian and Devonian.
  const double alpha = 0.2 + 0.8 * Ramp(-ma, -3800, -900);
  if (ma < 4000) {
    const Rgb rock{0.56, 0.46, 0.36}, green{0.33, 0.52, 0.3};
    PaintLand(cr, past.At(ma), Mix(rock, green, Ramp(-ma, -440, -380)), alpha);
  }
  const auto places = past.PlacesAt(ma);
  std::vector<size_t> all, north, south;
  for (size_t b = 0; b < past.blocks.size(); ++b) {
    all.push_back(b);
    const std::string& id = past.blocks[b].id;
    (id == "north_america" || id == "eurasia" ? north : south).push_back(b);
  }
  NameOver(cr, "泛大陆", places, all, Ramp(-ma, -320, -290) * (1 - Ramp(-ma, -195, -175)));
  const double split = Ramp(-ma, -175, -160) * (1 - Ramp(-ma, -115, -100));
  NameOver(cr, "劳亚古陆", places, north, split);
  NameOver(cr, "冈瓦纳古陆", places, south, split);
}

using Art = std::map<std::string, cairo_surface_t*>;

void PaintLife(cairo_t* cr, const GeologicTime& table, const Art& art, double ma) {
  diagram::Backdrop(cr, kLifeHeight);
  const LifeStage* stage = table.LifeAt(ma);
  // The time, and the era and period that hold it (the earliest eons have no periods).
  diagram::Label(cr, MaText(std::round(ma * 10) / 10), 24, 36,
                 {.size = 26, .colour = diagram::kAccent, .bold = true, .centred = false});
  std::string where;
  if (ma < 0) {
    where = table.future;
  } else if (const GeologicSpan* period = GeologicTime::SpanAt(table.periods, ma)) {
    const GeologicSpan* era = GeologicTime::SpanAt(table.eras, ma);
    where = (era ? era->name + " · " : "") + period->name;
  } else if (const GeologicSpan* eon = GeologicTime::SpanAt(table.eons, ma)) {
    where = eon->name;
  }
  diagram::Label(
      cr, where, kLifeWidth - 24 - 150, 36,
      {.size = 26, .colour = diagram::kText, .bold = true, .centred = true, .width = 300});
  if (!stage) return;
  const double size = stage->art.size() > 2 ? 116 : 136;
  const double gap = size + 36;
  double x = kLifeWidth / 2.0 - gap * (static_cast<double>(stage->art.size()) - 1) / 2;
  for (const std::string& name : stage->art) {
    diagram::Dot(cr, x, 160, size * 0.62, diagram::kCard, 0.9);
    if (auto found = art.find(name); found != art.end() && found->second) {
      PaintSquare(cr, found->second, x, 160, size);
    } else {
      PaintTrilobite(cr, x, 160, size);
    }
    x += gap;
  }
  diagram::Card(cr, 24, 262, kLifeWidth - 48, 80, 0.92);
  diagram::Label(cr, stage->text, kLifeWidth / 2.0, 302,
                 {.size = 24, .colour = diagram::kText, .width = kLifeWidth - 80});
}

// A silent film of `length` seconds, drawn all along at the frame rate.
Result<> BakeVideo(const std::string& target, double length, const PaintAt& paint, int width,
                   int height) {
  return MakeVideo(EvenMoments(length, kFrameRate), length, paint, "", target, {width, height});
}

Result<GeologicTime> ReadTable(const Folders& folders) {
  auto text = ReadFile(folders.Content(kTable));
  if (!text) return Failure{text.error()};
  auto table = ParseGeologicTime(*text);
  if (!table) return Failure{folders.Content(kTable) + ": " + table.error()};
  return table;
}

}  // namespace

Stage PlateVideosStage() {
  return {
      .name = "plate videos",
      .version = 2,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        const std::string table_file = folders.Content(kTable);
        const std::string copy = folders.Resource("Text/GeologicTime.json");
        tasks.push_back({.name = "Text/GeologicTime.json",
                         .inputs = {table_file},
                         .outputs = {copy},
                         .run = [folders, copy]() -> Result<> {
                           auto text = ReadFile(folders.Content(kTable));
                           if (!text) return Failure{text.error()};
                           if (auto table = ParseGeologicTime(*text); !table) {
                             return Failure{folders.Content(kTable) + ": " + table.error()};
                           }
                           MakeFolders(ParentFolder(copy));
                           return WriteFile(copy, *text);
                         }});
        auto map_inputs = PastContinentInputs(folders);
        map_inputs.push_back(table_file);
        tasks.push_back(
            {.name = "plates.mp4",
             .inputs = map_inputs,
             .outputs = {Output(folders, "plates.mp4")},
             .run = [folders]() -> Result<> {
               auto table = ReadTable(folders);
               if (!table) return Failure{table.error()};
               auto past = LoadPastContinents(folders);
               if (!past) return Failure{past.error()};
               MakeFolders(ParentFolder(Output(folders, "plates.mp4")));
               return BakeVideo(
                   Output(folders, "plates.mp4"), table->length(),
                   [&](cairo_t* cr, double second) { PaintMap(cr, *past, table->MaAt(second)); },
                   kMapWidth, kMapHeight);
             }});
        std::vector<std::string> life_inputs = {table_file};
        if (auto table = ReadTable(folders)) {
          for (const auto& [name, code] : table->art) {
            if (!code.empty()) life_inputs.push_back(EmojiPath(folders, code));
          }
        }
        tasks.push_back({.name = "life.mp4",
                         .inputs = life_inputs,
                         .outputs = {Output(folders, "life.mp4")},
                         .run = [folders]() -> Result<> {
                           auto table = ReadTable(folders);
                           if (!table) return Failure{table.error()};
                           Art art;
                           Result<> result;
                           for (const auto& [name, code] : table->art) {
                             if (code.empty()) continue;
                             auto surface = EmojiSurface(folders, code);
                             if (!surface) {
                               result = Failure{"art \"" + name + "\": " + surface.error()};
                               break;
                             }
                             art[name] = *surface;
                           }
                           if (result) {
                             MakeFolders(ParentFolder(Output(folders, "life.mp4")));
                             result = BakeVideo(
                                 Output(folders, "life.mp4"), table->length(),
                                 [&](cairo_t* cr, double second) {
                                   PaintLife(cr, *table, art, table->MaAt(second));
                                 },
                                 kLifeWidth, kLifeHeight);
                           }
                           for (auto& [name, surface] : art) cairo_surface_destroy(surface);
                           return result;
                         }});
        return tasks;
      },
  };
}

}  // namespace geo::bake
