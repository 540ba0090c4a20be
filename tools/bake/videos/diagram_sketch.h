#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "bake/videos/diagram_frames.h"
#include "bake/videos/diagram_kit.h"
#include "platform/base/result.h"

// A diagram written in a script rather than in code: a map, one or two globes, a row of
// climate charts, a town plan or a set of cards, with what appears on it and when. Times are
// beats of the scene's narration (sentence i runs from i to i + 1): an element fades in at its
// `at` and is drawn lit while that sentence lasts.
namespace geo::bake::diagram {

struct SketchArea {
  std::string name;                    // label at `label`, when given
  std::vector<std::string> countries;  // by cca3
  std::vector<std::string> provinces;  // China's, by their Chinese names
  std::vector<Ring> rings;             // lon/lat outlines, clipped to the land
  Rgb colour = kAccent;
  double at = 0;
  bool has_label = false;
  LonLat label{};
};

struct SketchLine {
  std::string name;  // label at the line's middle point
  std::vector<LonLat> points;
  std::vector<std::string> rivers;  // or rivers of the map data, by a word of their names
  Rgb colour = kAccent;
  double width = 4;
  bool dashed = false;
  bool grows = false;  // drawn from its first point to its last during its sentence
  bool arrow = false;  // an arrowhead at its end
  double at = 0;
};

struct SketchPlace {
  std::string name, note;
  LonLat place{};
  double dx = 0, dy = -34;  // the label from the place, pixels
  Rgb colour = kAccent;
  double at = 0;
  bool inset = false;  // on a map of China, in the corner map of the South China Sea islands
};

struct SketchText {  // a name written on the map: an ocean, a plateau
  std::string text;
  LonLat place{};
  int size = 24;
  Rgb colour = kText;
  double at = 0;
};

struct SketchFact {  // a line in the column beside the picture
  std::string text;
  double at = 0;
};

struct SketchCard {
  std::string title, text;
  Rgb colour = kAccent;
  double at = 0;
};

struct SketchChart {  // a climate chart of a real place: its normals are the climate book's
  std::string place;  // a city of the book, as the book names it
  double at = 0;
};

struct SketchGlobe {
  std::string name;  // under it
  LonLat centre{};   // the point facing the viewer
  double spin = 0;   // degrees of longitude a second, eastward
};

struct SketchKey {  // a legend entry
  std::string text;
  Rgb colour = kAccent;
  bool line = false;
};

struct Sketch {
  // "world" (equirectangular), "china" (provinces on the conic), "china_relief" (the relief map),
  // "region" (equirectangular with countries), "plan" (a town plan on paper), "globes", "charts",
  // "cards".
  std::string base = "world";
  LonLatBox window{-180, -90, 180, 90};
  std::vector<SketchGlobe> globes;
  std::vector<SketchArea> areas;
  std::vector<SketchLine> lines;
  std::vector<SketchPlace> places;
  std::vector<SketchText> texts;
  std::vector<SketchFact> facts;
  std::vector<SketchCard> cards;
  std::vector<SketchChart> charts;
  std::vector<SketchKey> legend;
  std::vector<double> parallels;  // latitudes drawn across, named as the course names them
  bool grid = false;              // meridians and parallels every 30°
  bool scale_bar = false, north_arrow = false;  // on a plan or a map
  std::string key;                              // unique to the scene, for the layers drawn once
};

// The sketch of a scene's "picture"; a failure names the field.
Result<Sketch> ReadSketch(const nlohmann::json& picture, const std::string& key);
void PaintSketch(cairo_t* cr, const FrameContent& frame, const Sketch& sketch);

}  // namespace geo::bake::diagram
