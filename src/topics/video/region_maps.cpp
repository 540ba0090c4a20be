/*
 * Paints maps of climate or land-use regions pixel by pixel. A RegionMap pairs a legend with a
 * rule function that turns longitude, latitude and height into an index into that legend; the
 * three rules here are chains of boxes and thresholds in which the first match wins. PaintRegions
 * finds a pixel's place, leaves out the sea or what lies outside the countries it was given, asks
 * the rule and sets the colour. The rules get a slightly displaced position, so their straight
 * edges come out wavy.
 */
#include "topics/video/region_maps.h"

#include <algorithm>
#include <cmath>

#include "models/globe/globe_atlas.h"
#include "models/maps/relief_surface.h"

namespace geo {
namespace {

// Corners are west, south, then east, north, edges included.
bool In(float lon, float lat, float lon0, float lat0, float lon1, float lat1) {
  return lon >= lon0 && lon <= lon1 && lat >= lat0 && lat <= lat1;
}

// China's 400 mm isohyet, roughly: east of it the monsoon reaches.
float MonsoonEdge(float lat) {
  // The pieces meet at their joins, or nearly: 106 at 38, 114 at 42, 117.99 against 118 at 45, 121
  // at 50. The last line runs on southwards, so at 30 the edge is 94.
  if (lat >= 50) return 121;
  if (lat >= 45) return 118 + (lat - 45) * 0.6f;
  if (lat >= 42) return 114 + (lat - 42) * 1.33f;
  if (lat >= 38) return 106 + (lat - 38) * 2;
  return 100 + (lat - 34) * 1.5f;
}

// The value is used as an index into the kinds of WorldClimates, so a new entry must go in the
// same place in both.
enum World {
  kRainforest,
  kSavanna,
  kTropicalMonsoon,
  kDesert,
  kSubtropicalMonsoon,
  kMediterranean,
  kOceanic,
  kTemperateMonsoon,
  kContinental,
  kSubarctic,
  kPolar,
  kHighland
};

// The tests go from polar and highland through the tropics and the belt below 40 degrees to the
// higher latitudes. At 116, 40 and 50 m: 40 is not below 40, no oceanic box holds it, and 116 >
// MonsoonEdge(40) - 4 = 106, so it is kTemperateMonsoon.
int WorldClimate(float lon, float lat, float metres) {
  const float a = std::abs(lat);
  if (lat < -60 || a >= 68 || In(lon, lat, -75, 60, -10, 84)) return kPolar;
  if (metres > 3000 && (In(lon, lat, 72, 26, 104, 40) || In(lon, lat, -80, -35, -60, 10))) {
    return kHighland;
  }
  if (In(lon, lat, 73, 27, 104, 39) && metres > 2500) return kHighland;
  if (a < 23.5f) {
    if (In(lon, lat, -75, -12, -48, 6) || In(lon, lat, 8, -5, 30, 5) ||
        In(lon, lat, 95, -9, 155, 7) || In(lon, lat, -14, 4, 8, 8) ||
        In(lon, lat, 46, -25, 51, -12)) {
      return kRainforest;
    }
    if (In(lon, lat, 68, 8, 110, 26) || In(lon, lat, 119, 8, 127, 19)) return kTropicalMonsoon;
    if (In(lon, lat, -17, 15, 35, 30) || In(lon, lat, 35, 12, 60, 30) ||
        In(lon, lat, 115, -30, 142, -20) || In(lon, lat, 12, -28, 25, -17) ||
        In(lon, lat, -75, -25, -69, -5) || In(lon, lat, -116, 22, -105, 33)) {
      return kDesert;
    }
    if (In(lon, lat, 105, 18, 122, 23.5f)) return kTropicalMonsoon;
    return kSavanna;
  }
  if (a < 40) {
    // This box overlaps a desert box between 30 and 32 north and wins by coming first: 20, 31 is
    // kMediterranean.
    if (In(lon, lat, -10, 30, 42, 45) || In(lon, lat, -124, 32, -117, 42) ||
        In(lon, lat, -74, -38, -70, -30) || In(lon, lat, 17, -35, 22, -32) ||
        In(lon, lat, 114, -36, 140, -31)) {
      return kMediterranean;
    }
    if (In(lon, lat, 98, 22, 123, 34) || In(lon, lat, 128, 30, 141, 36) ||
        In(lon, lat, -98, 25, -75, 38) || In(lon, lat, -60, -35, -45, -22) ||
        In(lon, lat, 147, -36, 154, -25)) {
      return kSubtropicalMonsoon;
    }
    if (In(lon, lat, -17, 23, 35, 32) || In(lon, lat, 35, 23, 63, 32) ||
        In(lon, lat, 114, -32, 142, -23) || In(lon, lat, 15, -33, 25, -23) ||
        In(lon, lat, -116, 23, -105, 36) || In(lon, lat, 63, 24, 72, 31)) {
      return kDesert;
    }
    if (lon > 103 && lon < 145 && lat > 32) return kTemperateMonsoon;
    return kContinental;
  }
  if (In(lon, lat, -11, 43, 20, 62) || In(lon, lat, -135, 40, -121, 60) ||
      In(lon, lat, -76, -56, -71, -40) || In(lon, lat, 166, -48, 179, -34) ||
      In(lon, lat, 141, -44, 149, -37)) {
    return kOceanic;
  }
  if (lon > 110 && lon < 145 && lat < 52 && lon > MonsoonEdge(lat) - 4) return kTemperateMonsoon;
  if (a > 55 || (lat > 50 && (lon < -60 || lon > 60))) return kSubarctic;
  return kContinental;
}

enum China { kCnTropical, kCnSubtropical, kCnTemperateMonsoon, kCnContinental, kCnHighland };

int ChinaClimate(float lon, float lat, float metres) {
  // Without this test first, 91, 30 at 3600 m would end as kCnContinental, being west of 97 and of
  // MonsoonEdge(30) = 94.
  if (metres > 2500 && lon < 104 && lat > 26 && lat < 40) return kCnHighland;
  if (lat < 22.5f || (lon > 119.5f && lat < 23.5f)) return kCnTropical;
  if (lat < 33.5f && lon > 97) return kCnSubtropical;
  if (lon > MonsoonEdge(lat)) return kCnTemperateMonsoon;
  return kCnContinental;
}

enum Land { kFarmland, kForest, kGrassland, kDesertLand, kHighCold };

int ChinaLand(float lon, float lat, float metres) {
  if (metres > 4000 && lon < 100) return kHighCold;
  if (In(lon, lat, 120, 43, 135, 54) && metres > 400) return kForest;       // 大小兴安岭、长白山
  if (In(lon, lat, 97, 22, 104, 32) && metres > 1500) return kForest;       // 横断山区
  // Hills must be tested before the monsoon line, which makes farmland of what reaches it in the
  // east: 112, 27 at 500 m is kForest here, though it lies east of MonsoonEdge(27) = 89.5.
  if (lat < 30 && lon > 105 && metres > 300) return kForest;                // 东南丘陵
  if (metres < 200 && lon > 110) return kFarmland;                          // 东部平原
  if (In(lon, lat, 103, 28.5f, 108, 32) && metres < 800) return kFarmland;  // 四川盆地
  if (In(lon, lat, 120, 40, 130, 50) && metres < 400) return kFarmland;     // 东北平原
  if (lon > MonsoonEdge(lat)) return lat < 33.5f ? kFarmland : kFarmland;
  // The basins are bounded by height as well as by box: 85, 40 is kDesertLand at 1000 m but
  // kGrassland at 1600 m.
  if (In(lon, lat, 75, 36, 95, 42.5f) && metres < 1500) return kDesertLand;  // 塔里木盆地
  if (In(lon, lat, 97, 38, 110, 43) && metres < 1600) return kDesertLand;    // 阿拉善
  if (In(lon, lat, 83, 44, 91, 46.5f) && metres < 800) return kDesertLand;   // 准噶尔盆地
  return kGrassland;
}

}  // namespace

const RegionMap& WorldClimates() {
  static const RegionMap map{{{"热带雨林气候", Color::Hex(0x1B8A3A)},
                              {"热带草原气候", Color::Hex(0xB5D33D)},
                              {"热带季风气候", Color::Hex(0x3FBF9F)},
                              {"热带沙漠气候", Color::Hex(0xF2C26B)},
                              {"亚热带季风和湿润气候", Color::Hex(0xF08A5D)},
                              {"地中海气候", Color::Hex(0xD94F8A)},
                              {"温带海洋性气候", Color::Hex(0x5BA3E0)},
                              {"温带季风气候", Color::Hex(0x9B7BD8)},
                              {"温带大陆性气候", Color::Hex(0xE6E27A)},
                              {"亚寒带针叶林气候", Color::Hex(0x3E6FB0)},
                              {"极地气候", Color::Hex(0xE8F2FF)},
                              {"高原山地气候", Color::Hex(0xA0785A)}},
                             WorldClimate};
  return map;
}

const RegionMap& ChinaClimates() {
  // The five colours are those of the matching types in WorldClimates, so the two maps read alike.
  static const RegionMap map{{{"热带季风气候", Color::Hex(0x3FBF9F)},
                              {"亚热带季风气候", Color::Hex(0xF08A5D)},
                              {"温带季风气候", Color::Hex(0x9B7BD8)},
                              {"温带大陆性气候", Color::Hex(0xE6E27A)},
                              {"高原山地气候", Color::Hex(0xA0785A)}},
                             ChinaClimate};
  return map;
}

const RegionMap& ChinaLandUse() {
  static const RegionMap map{{{"耕地", Color::Hex(0xF2D64B)},
                              {"林地", Color::Hex(0x2E9E4F)},
                              {"草地", Color::Hex(0x9ED36A)},
                              {"荒漠", Color::Hex(0xE8B27A)},
                              {"高寒荒漠与冰川", Color::Hex(0xDDE6F0)}},
                             ChinaLand};
  return map;
}

namespace {

// The rows' spans inside the countries' outlines, by the even-odd rule: each row's crossings of
// every ring, sorted, taken in pairs.
std::vector<std::vector<float>> Spans(const std::vector<const AtlasCountry*>& countries,
                                      Vec4 window, int height) {
  std::vector<std::vector<float>> rows(static_cast<std::size_t>(height));
  const float lat_span = window.w - window.y;
  for (int y = 0; y < height; ++y) {
    // Rows go from north to south, taken at the pixel's middle. PaintRegions uses the same
    // formula, and the two must stay the same for spans[y] to belong to row y.
    const float lat = window.w - (static_cast<float>(y) + 0.5f) * lat_span / height;
    auto& crossings = rows[static_cast<std::size_t>(y)];
    for (const AtlasCountry* country : countries) {
      if (lat < country->minLat || lat > country->maxLat) continue;
      for (const auto& polygon : country->polygons) {
        for (const LonLatRing& ring : polygon) {
          for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const LonLat a = ring[j], b = ring[i];
            // A point exactly on the row counts as below it, so a corner where the outline passes
            // through is counted once. A level edge is skipped, which also keeps the next line
            // from dividing by zero.
            if ((a.lat > lat) == (b.lat > lat)) continue;
            crossings.push_back(a.lon + (lat - a.lat) / (b.lat - a.lat) * (b.lon - a.lon));
          }
        }
      }
    }
    std::sort(crossings.begin(), crossings.end());
  }
  return rows;
}

bool InSpans(const std::vector<float>& crossings, float lon) {
  // An odd number of crossings up to lon means inside. With 10, 20, 30, 40: 15 has one behind it
  // and is inside, 25 has two and is outside. A hole's ring adds its pair in the same way.
  const auto after = std::upper_bound(crossings.begin(), crossings.end(), lon);
  return (after - crossings.begin()) % 2 == 1;
}

// A gentle wave on the rules' straight edges, so that regions end as on a drawn map. Degrees.
Vec2 Wavy(float lon, float lat) {
  return {lon + 1.4f * std::sin(lat * 0.37f + 1.3f) + 0.8f * std::sin(lat * 1.1f),
          lat + 1.2f * std::sin(lon * 0.29f + 0.4f) + 0.6f * std::sin(lon * 0.9f + 2)};
}

}  // namespace

std::shared_ptr<const Picture> PaintRegions(const RegionMap& map, const ReliefSurface& world,
                                            Vec4 window, int width,
                                            const std::vector<std::string>& within) {
  const float lon_span = window.z - window.x, lat_span = window.w - window.y;
  // A degree is as tall as it is wide: a window of 360 by 180 at width 1024 gives height 512. The
  // window must have some extent in longitude.
  const int height = std::max(1, static_cast<int>(std::round(width * lat_span / lon_span)));
  auto picture = std::make_shared<Picture>(width, height);
  std::vector<const AtlasCountry*> countries;
  for (const std::string& name : within) {
    if (const AtlasCountry* country = CountryAtlas::Shared().Find(name))
      countries.push_back(country);
  }
  const auto spans =
      countries.empty() ? std::vector<std::vector<float>>{} : Spans(countries, window, height);
  for (int y = 0; y < height; ++y) {
    const float lat = window.w - (static_cast<float>(y) + 0.5f) * lat_span / height;
    for (int x = 0; x < width; ++x) {
      const float lon = window.x + (static_cast<float>(x) + 0.5f) * lon_span / width;
      if (!countries.empty() && !InSpans(spans[static_cast<std::size_t>(y)], lon)) continue;
      const float metres = world.MetresAt(world.UvOf({lon, lat}));
      // With countries given, land below sea level inside their outlines is still painted; the
      // rule then gets 1 m.
      if (metres <= 0 && countries.empty()) continue;
      // The wave moves just the position the rule sees. Outline and height were looked up at the
      // true place, so coasts and borders keep their shape.
      const Vec2 at = Wavy(lon, lat);
      const int kind = map.rule(at.x, at.y, std::max(metres, 1.0f));
      if (kind < 0 || kind >= static_cast<int>(map.kinds.size())) continue;
      picture->Set(x, y, map.kinds[static_cast<std::size_t>(kind)].color);
    }
  }
  return picture;
}

}  // namespace geo
