/*
 * Turns an ECharts map file, plain GeoJSON or the encoded kind, into shapes. ReadEchartsGeoJson
 * reads the UTF8Encoding flag once for the whole file and passes it down through ReadFeature,
 * ReadGeometry and ReadPolygon to ReadRing, which parses number pairs or calls DecodeEchartsRing.
 * Failures travel back up the same way and gain an index on the way, so the message leads to the
 * faulty ring. One bad feature fails the whole file.
 */
#include "bake/maps/echarts_geojson.h"

#include <fmt/core.h>

#include "bake/maps/data_file.h"
#include "platform/base/json.h"

namespace geo {
namespace {

// UTF-8 to UTF-16 code units, which is what the encoder counted in.
Result<std::u16string> ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = text[i];
    // The lead byte's top bits tell the length: 110 for two bytes, 1110 for three, 11110 for four.
    // Zero marks a byte that cannot start a character.
    const int length = lead < 0x80       ? 1
                       : lead >> 5 == 6  ? 2
                       : lead >> 4 == 14 ? 3
                       : lead >> 3 == 30 ? 4
                                         : 0;
    // Also keeps the loop below from reading past the end when the text stops in the middle of a
    // character.
    if (length == 0 || i + length > text.size()) return Failure{"bad UTF-8"};
    // The mask keeps the lead byte's own data bits: 0x7F >> 3 is 0x0F, the low four bits for a
    // three-byte character.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const unsigned char next = text[i + k];
      if (next >> 6 != 2) return Failure{"bad UTF-8"};
      code = code << 6 | (next & 0x3F);
    }
    // Beyond 0xFFFF a character takes two units: 0x1F600 becomes 0xD83D, 0xDE00. Pushing one unit
    // instead would put every later lon and lat out of step.
    if (code >= 0x10000) {
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return units;
}

// Undoes the folding of signed steps into non-negative numbers: 0, 1, 2, 3, 4 become 0, -1, 1, -2,
// 2.
int Zigzag(int value) { return (value >> 1) ^ -(value & 1); }

Result<Ring> ReadPlainRing(const Json& ring) {
  if (!ring.is_array()) return Failure{"a ring is not an array"};
  Ring points;
  points.reserve(ring.size());
  for (const Json& point : ring) {
    // Numbers after the first two, such as a height, are ignored.
    if (!point.is_array() || point.size() < 2 || !point[0].is_number() || !point[1].is_number()) {
      return Failure{"a point is not [lon, lat]"};
    }
    const double lon = point[0].get<double>(), lat = point[1].get<double>();
    // Longitudes may run up to a full turn past ±180, as in rings drawn on across the date line;
    // latitudes get a little slack for rounding.
    if (lon < -540 || lon > 540 || lat < -90.001 || lat > 90.001) {
      return Failure{fmt::format("point ({}, {}) is off the earth", lon, lat)};
    }
    points.push_back({static_cast<float>(lon), static_cast<float>(lat)});
  }
  return points;
}

Result<Ring> ReadRing(const Json& ring, const Json& offset, bool encoded) {
  if (!encoded) return ReadPlainRing(ring);
  if (!ring.is_string()) return Failure{"an encoded ring is not a string"};
  if (!offset.is_array() || offset.size() < 2 || !offset[0].is_number_integer() ||
      !offset[1].is_number_integer()) {
    return Failure{"a ring has no [lon, lat] in encodeOffsets"};
  }
  return DecodeEchartsRing(ring.get_ref<const std::string&>(), offset[0].get<int>(),
                           offset[1].get<int>());
}

// coordinates is [ring...]; offsets, when encoded, is [[lon, lat]...] alongside.
Result<Polygon> ReadPolygon(const Json& coordinates, const Json& offsets, bool encoded) {
  if (!coordinates.is_array()) return Failure{"a polygon is not an array of rings"};
  // Ring i is decoded from offsets[i], so the lengths must agree before either array is indexed.
  if (encoded && (!offsets.is_array() || offsets.size() != coordinates.size())) {
    return Failure{"encodeOffsets does not match the rings"};
  }
  Polygon polygon;
  for (size_t i = 0; i < coordinates.size(); ++i) {
    auto ring = ReadRing(coordinates[i], encoded ? offsets[i] : Json(), encoded);
    if (!ring) return Failure{fmt::format("ring {}: {}", i, ring.error())};
    // Fewer than three points enclose no area.
    if (ring->size() < 3) return Failure{fmt::format("ring {} has fewer than 3 points", i)};
    polygon.rings.push_back(std::move(*ring));
  }
  if (polygon.rings.empty()) return Failure{"a polygon has no rings"};
  return polygon;
}

Result<std::vector<Polygon>> ReadGeometry(const Json& geometry, bool encoded) {
  const std::string type = StringAt(geometry, "type");
  const Json& coordinates = Member(geometry, "coordinates");
  const Json& offsets = Member(geometry, "encodeOffsets");
  std::vector<Polygon> polygons;
  if (type == "Polygon") {
    auto polygon = ReadPolygon(coordinates, offsets, encoded);
    if (!polygon) return Failure{polygon.error()};
    polygons.push_back(std::move(*polygon));
  } else if (type == "MultiPolygon") {
    if (!coordinates.is_array()) return Failure{"MultiPolygon coordinates are not an array"};
    if (encoded && (!offsets.is_array() || offsets.size() != coordinates.size())) {
      return Failure{"encodeOffsets does not match the polygons"};
    }
    for (size_t i = 0; i < coordinates.size(); ++i) {
      // The index still counts a skipped polygon, so offsets[i] stays in step with coordinates[i].
      // If all are empty the result is an empty list, not a failure.
      if (coordinates[i].is_array() && coordinates[i].empty()) continue;  // some files hold []
      auto polygon = ReadPolygon(coordinates[i], encoded ? offsets[i] : Json(), encoded);
      if (!polygon) return Failure{fmt::format("polygon {}: {}", i, polygon.error())};
      polygons.push_back(std::move(*polygon));
    }
  } else {
    return Failure{"geometry type \"" + type + "\" is not Polygon or MultiPolygon"};
  }
  return polygons;
}

std::string PropertyText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : ToText(value);
}

Result<Shape> ReadFeature(const Json& feature, bool encoded) {
  const Json& properties = Member(feature, "properties");
  Shape shape;
  shape.name = StringAt(properties, "name");
  // The id among the properties comes first; the feature's own is the fallback.
  shape.id = StringAt(properties, "id", StringAt(feature, "id"));
  const Json& cp = Member(properties, "cp");
  // A cp that is not two numbers is passed over without failing the feature.
  if (cp.is_array() && cp.size() == 2 && cp[0].is_number() && cp[1].is_number()) {
    shape.label_point = LonLat{cp[0].get<float>(), cp[1].get<float>()};
  }
  if (properties.is_object()) {
    for (const auto& [key, value] : properties.items()) {
      if (key != "name" && key != "id" && key != "cp") {
        shape.properties.emplace_back(key, PropertyText(value));
      }
    }
  }
  auto polygons = ReadGeometry(Member(feature, "geometry"), encoded);
  if (!polygons) return Failure{polygons.error()};
  shape.polygons = std::move(*polygons);
  return shape;
}

}  // namespace

// Each pair of units is a step in lon and lat from the point before, the first from the offset.
// With offsets 1000 and 500, the text "DA" (68, 65) gives 4 and 1 after taking off 64, which
// unfold to +2 and -1: the point is (1002, 499), divided by units_per_degree.
Result<Ring> DecodeEchartsRing(std::string_view utf8, int offset_lon, int offset_lat,
                               double units_per_degree) {
  auto units = ToUtf16(utf8);
  if (!units) return Failure{units.error()};
  if (units->size() % 2 != 0) return Failure{"an encoded ring has an odd length"};
  Ring ring;
  ring.reserve(units->size() / 2);
  // The sums stay in whole units and are divided only for output, so rounding errors do not pile
  // up along the ring.
  int lon = offset_lon, lat = offset_lat;
  for (size_t i = 0; i < units->size(); i += 2) {
    const int dx = static_cast<int>((*units)[i]) - 64, dy = static_cast<int>((*units)[i + 1]) - 64;
    // Units below 64 cannot come from a folded step, which is never negative.
    if (dx < 0 || dy < 0)
      return Failure{fmt::format("an encoded ring has a bad character at {}", i)};
    lon += Zigzag(dx);
    lat += Zigzag(dy);
    ring.push_back(
        {static_cast<float>(lon / units_per_degree), static_cast<float>(lat / units_per_degree)});
  }
  return ring;
}

Result<std::vector<Shape>> ReadEchartsGeoJson(std::string_view text) {
  auto json = ParseJson(text);
  if (!json) return Failure{json.error()};
  if (StringAt(*json, "type") != "FeatureCollection") return Failure{"not a FeatureCollection"};
  const bool encoded = BoolAt(*json, "UTF8Encoding");
  const Json& features = Member(*json, "features");
  if (!features.is_array()) return Failure{"no features array"};
  std::vector<Shape> shapes;
  shapes.reserve(features.size());
  for (size_t i = 0; i < features.size(); ++i) {
    auto shape = ReadFeature(features[i], encoded);
    if (!shape) {
      // Taken from the JSON again, since a failed ReadFeature leaves no shape to ask for its name.
      const std::string name = StringAt(Member(features[i], "properties"), "name");
      return Failure{fmt::format("feature {} \"{}\": {}", i, name, shape.error())};
    }
    shapes.push_back(std::move(*shape));
  }
  return shapes;
}

Result<std::vector<Shape>> LoadEchartsGeoJson(const std::string& path) {
  auto text = ReadDataFile(path);
  if (!text) return Failure{text.error()};
  auto shapes = ReadEchartsGeoJson(*text);
  // The parser knows only the text, so the path is added here; a failure from ReadDataFile already
  // names it.
  if (!shapes) return Failure{path + ": " + shapes.error()};
  return shapes;
}

}  // namespace geo
