#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace geo {

class Object;
struct RegionMap;

// The effects that the topics' pause points show, each built into the explanation menu's
// content area (`content`, which it fills). Places are (longitude, latitude) in degrees.
namespace topic_effects {

struct Label {
  std::string text;
  Vec2 place;
  bool large = false;  // continents, oceans, great regions
  bool dot = false;    // a city: a dot at the place and its name just above
};

enum class Base { World, China, Town, SunPath };

struct ZoomMap {
  Base base = Base::World;
  Vec4 window{-180, -90, 180, 90};     // for the world: the part shown, degrees
  const RegionMap* regions = nullptr;  // painted over the land, with their legend
  std::vector<std::string> within;     // the countries the regions are painted in; none: all
  std::vector<Label> labels;
};
void BuildZoomMap(Object& content, const ZoomMap& map);

struct DrawMap {
  Base base = Base::World;
  Vec4 window{-180, -90, 180, 90};
  std::vector<Label> labels;
  std::vector<std::vector<Vec2>> answer;  // the lines to trace, shown by "看答案"
};
void BuildDrawMap(Object& content, const DrawMap& map);

enum class Model { LandWaterGlobe, ClimateGlobe, ChinaSteps, Seasons, PolarGlobe };
void BuildModel(Object& content, Model model);

void BuildTerrainCards(Object& content);
void BuildJingWei(Object& content);
// A teaching-aid puzzle template ("JiaoFu/Provinces" or "JiaoFu/Neighbours"), fitted in.
void BuildPuzzle(Object& content, const std::string& path);

}  // namespace topic_effects
}  // namespace geo
