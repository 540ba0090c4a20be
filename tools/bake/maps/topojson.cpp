/*
 * Decodes TopoJSON, where shapes share their borders as numbered arcs, into plain polygons and
 * lines. The transform is read first, because the arcs need it to become coordinates; the decoded
 * arcs are then joined into the geometries of each named object. A malformed part fails the whole
 * read, while rings and lines with too few points are dropped quietly.
 */
#include "bake/maps/topojson.h"

#include <fmt/core.h>

#include "bake/maps/data_file.h"
#include "platform/base/json.h"

namespace geo {
namespace {

// The defaults change nothing; quantised tells ReadArcs whether positions are steps to be added up
// or finished coordinates.
struct Transform {
  double scale_x = 1, scale_y = 1, translate_x = 0, translate_y = 0;
  bool quantised = false;
};

Result<Transform> ReadTransform(const Json& topology) {
  const Json& transform = Member(topology, "transform");
  Transform out;
  // A topology without a transform is valid and holds plain coordinates.
  if (transform.is_null()) return out;
  const Json& scale = Member(transform, "scale");
  const Json& translate = Member(transform, "translate");
  auto pair = [](const Json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
  };
  if (!pair(scale) || !pair(translate)) return Failure{"transform lacks scale or translate"};
  out = {scale[0].get<double>(), scale[1].get<double>(), translate[0].get<double>(),
         translate[1].get<double>(), true};
  return out;
}

Result<std::vector<Polyline>> ReadArcs(const Json& topology, const Transform& transform) {
  const Json& arcs = Member(topology, "arcs");
  if (!arcs.is_array()) return Failure{"no arcs array"};
  std::vector<Polyline> out;
  out.reserve(arcs.size());
  for (size_t i = 0; i < arcs.size(); ++i) {
    if (!arcs[i].is_array()) return Failure{fmt::format("arc {} is not an array", i)};
    Polyline line;
    line.reserve(arcs[i].size());
    // The running sum starts afresh for each arc, as the first position of an arc is absolute. It
    // is kept in double, and only the result is narrowed to float.
    double x = 0, y = 0;
    for (const Json& position : arcs[i]) {
      if (!position.is_array() || position.size() < 2 || !position[0].is_number() ||
          !position[1].is_number()) {
        return Failure{fmt::format("arc {} has a bad position", i)};
      }
      // Each position is the step from the one before. With scale 0.01 and translation -180, the
      // values 100 and 5 add up to 100 and 105, giving -179 and -178.95.
      if (transform.quantised) {
        x += position[0].get<double>();
        y += position[1].get<double>();
        line.push_back({static_cast<float>(x * transform.scale_x + transform.translate_x),
                        static_cast<float>(y * transform.scale_y + transform.translate_y)});
      } else {
        line.push_back({position[0].get<float>(), position[1].get<float>()});
      }
    }
    out.push_back(std::move(line));
  }
  return out;
}

// Turns arc numbers into points. It keeps a reference to the arcs, so they must outlive it.
class Decoder {
 public:
  explicit Decoder(const std::vector<Polyline>& arcs) : arcs_(arcs) {}

  // Joins arcs into one line; each arc after the first repeats its predecessor's last point.
  Result<Polyline> Join(const Json& indices) const {
    if (!indices.is_array()) return Failure{"arc indices are not an array"};
    Polyline line;
    for (const Json& index : indices) {
      if (!index.is_number_integer()) return Failure{"an arc index is not an integer"};
      const long long i = index.get<long long>();
      // A negative number means the arc runs backwards, and ~i gives its index: -1 is arc 0, -3 is
      // arc 2. The result cannot be negative, so the upper bound is the only check needed.
      const long long arc = i >= 0 ? i : ~i;
      if (arc >= static_cast<long long>(arcs_.size())) {
        return Failure{fmt::format("arc index {} is out of range", i)};
      }
      const Polyline& points = arcs_[arc];
      // Skipping the shared point keeps it from appearing twice. The min below guards an arc
      // without points, where skipping one would pass its end.
      const size_t skip = line.empty() ? 0 : 1;
      if (i >= 0) {
        line.insert(line.end(), points.begin() + std::min(skip, points.size()), points.end());
      } else {
        line.insert(line.end(), points.rbegin() + std::min(skip, points.size()), points.rend());
      }
    }
    return line;
  }

  // Rings are stored open: a last point equal to the first is removed. What then has fewer than
  // three points encloses no area and is left out, so the polygon may come back without rings.
  Result<Polygon> ReadPolygon(const Json& rings) const {
    if (!rings.is_array()) return Failure{"a polygon is not an array of rings"};
    Polygon polygon;
    for (const Json& ring : rings) {
      auto points = Join(ring);
      if (!points) return Failure{points.error()};
      if (points->size() > 1 && points->front().lon == points->back().lon &&
          points->front().lat == points->back().lat) {
        points->pop_back();
      }
      if (points->size() >= 3) polygon.rings.push_back(std::move(*points));
    }
    return polygon;
  }

  // Appends to out and calls itself for collections, so nested ones end up in one flat list. A
  // collection's own id and properties are not passed to its children.
  Result<void> Read(const Json& geometry, std::vector<TopoGeometry>& out) const {
    const std::string type = StringAt(geometry, "type");
    if (type == "GeometryCollection") {
      for (const Json& child : ArrayAt(geometry, "geometries")) {
        auto done = Read(child, out);
        if (!done) return done;
      }
      return {};
    }
    TopoGeometry item;
    const Json& id = Member(geometry, "id");
    // Ids may be strings or numbers; both end up as text, and a missing one as an empty string.
    item.shape.id = id.is_string() ? id.get<std::string>() : id.is_null() ? "" : ToText(id);
    const Json& properties = Member(geometry, "properties");
    if (properties.is_object()) {
      for (const auto& [key, value] : properties.items()) {
        std::string text = value.is_string() ? value.get<std::string>() : ToText(value);
        if (key == "name") {
          item.shape.name = std::move(text);
        } else {
          item.shape.properties.emplace_back(key, std::move(text));
        }
      }
    }
    const Json& arcs = Member(geometry, "arcs");
    if (type == "Polygon" || type == "MultiPolygon") {
      // A single polygon is wrapped in an array of one, so that the loop below serves both types.
      // Lines are treated the same way.
      const Json single = type == "Polygon" ? Json::array({arcs}) : Json();
      const Json& polygons = type == "Polygon" ? single : arcs;
      if (!polygons.is_array()) return Failure{type + " arcs are not an array"};
      for (const Json& rings : polygons) {
        auto polygon = ReadPolygon(rings);
        if (!polygon) return Failure{polygon.error()};
        if (!polygon->rings.empty()) item.shape.polygons.push_back(std::move(*polygon));
      }
    } else if (type == "LineString" || type == "MultiLineString") {
      const Json single = type == "LineString" ? Json::array({arcs}) : Json();
      const Json& lines = type == "LineString" ? single : arcs;
      if (!lines.is_array()) return Failure{type + " arcs are not an array"};
      for (const Json& indices : lines) {
        auto line = Join(indices);
        if (!line) return Failure{line.error()};
        if (line->size() >= 2) item.lines.push_back(std::move(*line));
      }
    } else if (type != "Point" && type != "MultiPoint" && !type.empty()) {
      return Failure{"unknown geometry type \"" + type + "\""};
    }
    // Points and geometries without a type pass without an error but leave nothing to draw, so
    // they are not added.
    if (!item.shape.polygons.empty() || !item.lines.empty()) out.push_back(std::move(item));
    return {};
  }

 private:
  const std::vector<Polyline>& arcs_;
};

}  // namespace

Result<Topology> ReadTopoJson(std::string_view text) {
  auto json = ParseJson(text);
  if (!json) return Failure{json.error()};
  if (StringAt(*json, "type") != "Topology") return Failure{"not a Topology"};
  auto transform = ReadTransform(*json);
  if (!transform) return Failure{transform.error()};
  auto arcs = ReadArcs(*json, *transform);
  if (!arcs) return Failure{arcs.error()};
  const Json& objects = Member(*json, "objects");
  if (!objects.is_object()) return Failure{"no objects"};
  Topology topology;
  const Decoder decoder(*arcs);
  for (const auto& [name, object] : objects.items()) {
    // The entry is made before decoding, so an object that yields no geometries still appears,
    // with an empty list.
    auto& geometries = topology[name];
    auto done = decoder.Read(object, geometries);
    if (!done) return Failure{"object \"" + name + "\": " + done.error()};
  }
  return topology;
}

Result<Topology> LoadTopoJson(const std::string& path) {
  auto text = ReadDataFile(path);
  if (!text) return Failure{text.error()};
  auto topology = ReadTopoJson(*text);
  // ReadTopoJson knows only the text, so the path is added to its message here.
  if (!topology) return Failure{path + ": " + topology.error()};
  return topology;
}

Result<std::vector<Shape>> LoadLakes(const std::string& path) {
  auto topology = LoadTopoJson(path);
  if (!topology) return Failure{topology.error()};
  const auto found = topology->find("lakes");
  if (found == topology->end()) return Failure{path + ": no \"lakes\" object"};
  std::vector<Shape> lakes;
  for (TopoGeometry& geometry : found->second) {
    // Moves the shapes out of the local topology; geometries made of lines alone are passed over.
    if (!geometry.shape.polygons.empty()) lakes.push_back(std::move(geometry.shape));
  }
  return lakes;
}

}  // namespace geo
