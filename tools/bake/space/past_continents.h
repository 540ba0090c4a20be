#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "bake/stage.h"
#include "platform/base/result.h"

namespace geo::bake {

// A block of today's land that moves as one through the earth's history: a continent, or a
// part that went its own way (India), with its outline today.
struct LandBlock {
  std::string id, name;
  LonLat anchor;            // a point near its middle today
  std::vector<Ring> rings;  // today's coast, simplified
};

// Where each block's anchor stood at a time, and how far the block was turned
// (degrees, counter-clockwise seen from above).
struct BlockPlace {
  float lon = 0, lat = 0, spin = 0;
};
struct PastTime {
  double ma = 0;
  std::string label;
  std::map<std::string, BlockPlace> places;  // by block id
};

struct PastContinents {
  std::vector<LandBlock> blocks;
  std::vector<PastTime> times;  // oldest first

  // Each block's rings at the time, tweened between the two nearest key times; held before
  // the first and after the last.
  std::vector<std::vector<Ring>> At(double ma) const;
  // Where each block's anchor stands at the time, in the blocks' order.
  std::vector<BlockPlace> PlacesAt(double ma) const;
};

std::vector<std::string> PastContinentInputs(const Folders& folders);
// content/space/past_continents.json over the world map's countries.
Result<PastContinents> LoadPastContinents(const Folders& folders);

}  // namespace geo::bake
