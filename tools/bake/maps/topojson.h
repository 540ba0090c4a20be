#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "platform/base/result.h"

// TopoJSON topologies: shared arcs, optionally quantised (integer deltas along each arc, then
// scaled and translated by the topology's "transform" to lon/lat degrees). An arc index i
// runs forward, ~i (that is -1 - i) runs arc i backwards.
namespace geo {

// One geometry of an object: areas for (Multi)Polygon, lines for (Multi)LineString. Its id
// and properties are in shape.id and shape.properties ("name" into shape.name when present).
struct TopoGeometry {
  Shape shape;
  std::vector<Polyline> lines;
};

// Objects by name, each the flattened list of its geometries; points are skipped.
using Topology = std::map<std::string, std::vector<TopoGeometry>, std::less<>>;

Result<Topology> ReadTopoJson(std::string_view text);
Result<Topology> LoadTopoJson(const std::string& path);  // names the path

// The world topology's lakes (object "lakes"): unnamed polygons.
Result<std::vector<Shape>> LoadLakes(const std::string& path);

}  // namespace geo
