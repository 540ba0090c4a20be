#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/picture/picture.h"

namespace geo {

class ReliefSurface;

// A kind of region on a map and its colour in the legend.
struct RegionKind {
  std::string name;
  Color color;
};

// Which kind a place is (an index into the kinds), or −1: not painted. Longitude and latitude
// in degrees, height in metres.
using RegionRule = int (*)(float lon, float lat, float metres);

struct RegionMap {
  std::vector<RegionKind> kinds;
  RegionRule rule;
};

// The world's climate types as the junior-secondary atlas draws them, simplified to their
// great areas; China's climate types; China's land use.
const RegionMap& WorldClimates();
const RegionMap& ChinaClimates();
const RegionMap& ChinaLandUse();

// The map's regions over the land of the world's relief (equirectangular), in the window
// [min lon, min lat, max lon, max lat], `width` pixels wide; the sea stays clear. With
// countries named (ISO alpha-3), only the land within their outlines is painted.
std::shared_ptr<const Picture> PaintRegions(const RegionMap& map, const ReliefSurface& world,
                                            Vec4 window, int width,
                                            const std::vector<std::string>& within = {});

}  // namespace geo
