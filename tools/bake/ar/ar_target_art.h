#pragma once

#include <string>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "platform/base/result.h"
#include "platform/picture/picture.h"

typedef struct _cairo cairo_t;

// The printed pictures that the AR scene recognises. Each is drawn with Cairo into a box of its
// own pixel size, so that the same drawing fills a PNG for the target database and a page of
// the printable sheet. They are made to be found by a feature detector: detail everywhere,
// text, no large flat areas and no repeated patterns.
namespace geo::bake {

// What the pictures are drawn from, read once.
struct TargetSources {
  Picture day_earth;         // equirectangular, 4096 × 2048
  std::vector<Shape> world;  // countries
  std::vector<Shape> china;  // provinces
};

inline constexpr const char* kDayEarthSource = "three-globe/example/img/earth-blue-marble.jpg";
inline constexpr const char* kWorldSource = "echarts/map/json/world.json";
inline constexpr const char* kChinaSource = "echarts/map/json/china.json";

Result<TargetSources> LoadTargetSources(const std::string& packages_folder);

struct TargetArt {
  std::string name;      // the target's name, as the scene's table has it: "Globe"
  int width, height;     // pixels of the baked picture
  float print_width_mm;  // printed size of the picture's width
  void (*draw)(cairo_t* cairo, const TargetSources& sources, int index);
  int index = 0;  // which face, for the cube
};

// The globe, the colouring page, the avatar's stage, the solar system, the cube's six faces and
// the map of Mars, in that order.
const std::vector<TargetArt>& TargetArts();

// The planets' picture: a map of Mars with its features named (planet_target_art.cpp).
void DrawMarsTarget(cairo_t* cairo, const TargetSources& sources, int index);

// The part of the colouring page that is the world map, as fractions of the picture from its
// top left corner: the 3D earth takes its colours from there.
struct MapWindow {
  float x, y, width, height;
};
MapWindow ColoringMapWindow();

// The art drawn into a new picture of its size.
Picture DrawTarget(const TargetArt& art, const TargetSources& sources);

}  // namespace geo::bake
