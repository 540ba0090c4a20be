#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "platform/base/result.h"

// GeoJSON feature collections as the chart maps ship them: the world's countries (English names),
// China's provinces and a province's cities (Chinese names).
//
// Each feature becomes a Shape: its name from properties.name, id from properties.id or the
// feature's id, label_point from properties.cp ([lon, lat]). Polygon and MultiPolygon geometries
// are read; rings are lon/lat degrees, outer ring first.
//
// A collection with "UTF8Encoding": true stores each ring as a string instead of an array.
// Its characters (as UTF-16 code units) come in pairs, lon then lat; each minus 64 is a
// zigzag-coded integer, a delta from the previous point, starting from the ring's entry in
// the geometry's "encodeOffsets". The sums are in 1/1024 degree.
namespace geo {

// One encoded ring; offset_lon/offset_lat are the start in the same units as the deltas.
// Fails on an odd number of code units or a unit below 64.
Result<Ring> DecodeEchartsRing(std::string_view utf8, int offset_lon, int offset_lat,
                               double units_per_degree = 1024);

Result<std::vector<Shape>> ReadEchartsGeoJson(std::string_view text);
Result<std::vector<Shape>> LoadEchartsGeoJson(const std::string& path);  // names the path

}  // namespace geo
