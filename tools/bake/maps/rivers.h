#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "platform/base/result.h"

namespace geo {

// A river or a lake's centre line from a line shapefile (.shp with its .dbf beside it).
// Attributes read: "name" (English, may be empty; the dataset writes "Chang Jiang (Yangtze)"),
// "scalerank" (0 for the greatest rivers, larger for lesser ones) and "featurecla"
// ("River" or "Lake Centerline"). Points are lon/lat degrees.
struct River {
  std::string name;
  int rank = 0;
  std::string kind;
  std::vector<Polyline> lines;
};

// path is the .shp file. A non-line shapefile, a missing .dbf or a missing name field fails.
Result<std::vector<River>> ReadRivers(const std::string& path);

// Rivers whose name contains any of these words, ignoring case.
std::vector<const River*> FindRivers(const std::vector<River>& rivers,
                                     const std::vector<std::string_view>& words);

}  // namespace geo
