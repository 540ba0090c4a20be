/*
 * Turns baked map JSON into lookup tables and answers what lies at a longitude and latitude.
 * Countries are outlines, tested ring by ring; plates and oceans are grids, read by cell. Shared()
 * goes through LoadOnce, which finds the resource, runs the atlas's Parse and keeps the result, so
 * references and pointers into a loaded atlas stay good. Parse checks shapes and sizes up front,
 * and the lookups lean on that instead of checking again. A required value that fails rejects the
 * whole file, while colours and boundary lines may be faulty without harm to the rest.
 */
#include "models/globe/globe_atlas.h"

#include <cmath>
#include <map>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

// Even-odd crossing test in the plane of lon/lat degrees.
bool RingHolds(const LonLatRing& ring, LonLat p) {
  // A ray from the point flips the flag at each edge it crosses, so an odd count means inside. j
  // trails i and starts at the last point, which closes the ring without a repeated first point;
  // an empty ring skips the loop and holds nothing.
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const LonLat a = ring[i], b = ring[j];
    // One end must lie above the point and the other not, so the division below never meets two
    // equal latitudes. On the edge from (0, 0) to (10, 10), a point at lon 3, lat 5 is west of the
    // crossing at lon 5 and flips the flag.
    if ((a.lat > p.lat) != (b.lat > p.lat) &&
        p.lon < (b.lon - a.lon) * (p.lat - a.lat) / (b.lat - a.lat) + a.lon) {
      inside = !inside;
    }
  }
  return inside;
}

Result<LonLatRing> ParseRing(const Json& flat) {
  // Six numbers make three points, the least that enclose an area.
  if (!flat.is_array() || flat.size() < 6 || flat.size() % 2 != 0) {
    return Failure{"a ring needs three or more lon/lat pairs"};
  }
  LonLatRing ring;
  ring.reserve(flat.size() / 2);
  for (size_t i = 0; i < flat.size(); i += 2) {
    if (!flat[i].is_number() || !flat[i + 1].is_number())
      return Failure{"a ring holds a non-number"};
    ring.push_back({flat[i].get<float>(), flat[i + 1].get<float>()});
  }
  return ring;
}

// Unpacks run-length rows into one flat list, north row first. With a width of 6, the row [3, 2,
// -1, 4] becomes 3 3 -1 -1 -1 -1.
Result<AtlasGrid> ParseGrid(const Json& json) {
  AtlasGrid grid;
  grid.cellDegrees = static_cast<float>(NumberAt(json, "cell_degrees", 0));
  grid.width = IntAt(json, "width");
  grid.height = IntAt(json, "height");
  const Json& rows = ArrayAt(json, "rows");
  // A missing cell_degrees reads as 0 and fails here, which also keeps AtlasGrid::At from dividing
  // by zero.
  if (grid.cellDegrees <= 0 || grid.width <= 0 || grid.height <= 0 ||
      static_cast<int>(rows.size()) != grid.height) {
    return Failure{"the grid's size does not match its rows"};
  }
  grid.items.reserve(static_cast<size_t>(grid.width) * grid.height);
  for (const Json& row : rows) {
    int filled = 0;
    if (!row.is_array() || row.size() % 2 != 0) return Failure{"a grid row is not item/run pairs"};
    for (size_t i = 0; i < row.size(); i += 2) {
      if (!row[i].is_number_integer() || !row[i + 1].is_number_integer()) {
        return Failure{"a grid row holds a non-integer"};
      }
      const int item = row[i].get<int>(), run = row[i + 1].get<int>();
      // Together with the check after the loop, this makes each row add exactly width items. At
      // finds a cell by row times width, so one short row would shift all the rows south of it.
      if (run <= 0 || filled + run > grid.width) return Failure{"a grid row overruns its width"};
      grid.items.insert(grid.items.end(), run, item);
      filled += run;
    }
    if (filled != grid.width) return Failure{"a grid row is short"};
  }
  return grid;
}

Result<std::vector<AtlasRegion>> ParseRegions(const Json& list) {
  if (!list.is_array()) return Failure{"no list of regions"};
  std::vector<AtlasRegion> regions;
  for (const Json& entry : list) {
    AtlasRegion region{StringAt(entry, "name"), StringAt(entry, "name_zh")};
    if (region.name.empty()) return Failure{"a region has no name"};
    // A colour that does not parse is no failure: the region keeps the default of AtlasRegion.
    if (auto color = Color::Parse(StringAt(entry, "color"))) region.color = *color;
    regions.push_back(std::move(region));
  }
  return regions;
}

// Each resource file is read once; a missing or damaged one is logged and gives an empty atlas.
template <class T>
const T& LoadOnce(const char* path) {
  static const T kEmpty;
  // A std::map does not move its entries, so references handed out earlier stay valid when another
  // file is added. The key is the file that was found, not the path asked for.
  static std::map<std::string, T> loaded;
  const auto file = FindResource(path);
  if (!file) {
    Log::Warning("{} is missing: nothing on the globe can be picked", path);
    return kEmpty;
  }
  if (auto found = loaded.find(*file); found != loaded.end()) return found->second;
  auto text = LoadResourceText(path);
  auto parsed = text ? T::Parse(*text) : Result<T>(Failure{"unreadable"});
  if (!parsed) {
    Log::Warning("{} is damaged ({}): nothing on the globe can be picked", path, parsed.error());
    return kEmpty;
  }
  return loaded.emplace(*file, std::move(*parsed)).first->second;
}

}  // namespace

// Shifts the range to start at 0, wraps it and shifts back: 190 becomes 370, then 10, then -170.
float WrapLongitude(float lon) { return Repeat(lon + 180, 360) - 180; }

bool AtlasCountry::Contains(LonLat place) const {
  // Rings that cross the date line run on beyond ±180°: try the place on both sides.
  for (float shift : {0.f, 360.f, -360.f}) {
    // For a ring that runs on to 190°, a place at -175° is outside as given but matches as 185° on
    // the second try.
    const LonLat p{place.lon + shift, place.lat};
    // The box is a cheap test before the rings, with 0.01° of slack. A miss in longitude goes on
    // to the next shift; latitude is the same for all three, so a miss there is final.
    if (p.lon < minLon - 0.01f || p.lon > maxLon + 0.01f) continue;
    if (p.lat < minLat - 0.01f || p.lat > maxLat + 0.01f) return false;
    for (const auto& polygon : polygons) {
      // Even-odd over the polygon's rings: a place in the outer ring and also in a hole flips
      // twice and ends outside.
      bool inside = false;
      for (const LonLatRing& ring : polygon) inside ^= RingHolds(ring, p);
      if (inside) return true;
    }
  }
  return false;
}

// With 1° cells, 360 by 180, lon 105 and lat 30 give x 285 and y 60, so item 60 * 360 + 285. The
// clamps matter at the edges: lat -90 gives y 180, one row too many, and is read from row 179. An
// empty grid answers -1, as an uncovered cell does.
int AtlasGrid::At(LonLat place) const {
  if (items.empty()) return -1;
  const int x = static_cast<int>(std::floor((WrapLongitude(place.lon) + 180) / cellDegrees));
  const int y = static_cast<int>(std::floor((90 - place.lat) / cellDegrees));
  return items[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width +
               std::clamp(x, 0, width - 1)];
}

// Name, label, bounds and outline are required, and the first country without them fails the atlas
// with its name in the error. The remaining texts and the area are taken without a check.
Result<CountryAtlas> CountryAtlas::Parse(std::string_view json) {
  auto root = ParseJson(json);
  if (!root) return Failure{root.error()};
  const Json& items = ArrayAt(*root, "items");
  if (!items.is_array() || items.empty()) return Failure{"no countries"};
  CountryAtlas atlas;
  for (const Json& item : items) {
    AtlasCountry country;
    country.name = StringAt(item, "name");
    country.nameZh = StringAt(item, "name_zh");
    country.continent = StringAt(item, "continent");
    country.capital = StringAt(item, "capital");
    country.note = StringAt(item, "note");
    country.areaKm2 = NumberAt(item, "area_km2");
    const Json& label = Member(item, "label");
    const Json& bounds = Member(item, "bounds");
    if (country.name.empty() || !label.is_array() || label.size() != 2 || !bounds.is_array() ||
        bounds.size() != 4 || !label[0].is_number() || !label[1].is_number()) {
      return Failure{"country " + country.name + ": no name, label or bounds"};
    }
    country.label = {label[0].get<float>(), label[1].get<float>()};
    float box[4];
    for (int i = 0; i < 4; ++i) {
      if (!bounds[i].is_number()) return Failure{"country " + country.name + ": bad bounds"};
      box[i] = bounds[i].get<float>();
    }
    // The file's order is west, south, east, north.
    country.minLon = box[0], country.minLat = box[1], country.maxLon = box[2];
    country.maxLat = box[3];
    const Json& outline = Member(item, "outline");
    if (!outline.is_array()) return Failure{"country " + country.name + ": no outline"};
    for (const Json& polygon : outline) {
      if (!polygon.is_array()) return Failure{"country " + country.name + ": bad polygon"};
      std::vector<LonLatRing> rings;
      for (const Json& flat : polygon) {
        auto ring = ParseRing(flat);
        if (!ring) return Failure{"country " + country.name + ": " + ring.error()};
        // Bounds that hold every ring, those beyond ±180° included.
        for (LonLat p : *ring) {
          // Contains rejects by this box before it looks at a ring, so a ring reaching past the
          // box would otherwise lose places. Latitudes stay as the file gives them.
          country.minLon = std::min(country.minLon, p.lon);
          country.maxLon = std::max(country.maxLon, p.lon);
        }
        rings.push_back(std::move(*ring));
      }
      country.polygons.push_back(std::move(rings));
    }
    atlas.countries_.push_back(std::move(country));
  }
  return atlas;
}

const CountryAtlas& CountryAtlas::Shared() { return LoadOnce<CountryAtlas>("Data/Countries"); }

// Where outlines overlap, the country that comes first in the file wins.
int CountryAtlas::IndexAt(LonLat place) const {
  for (size_t i = 0; i < countries_.size(); ++i) {
    if (countries_[i].Contains(place)) return static_cast<int>(i);
  }
  return -1;
}

// The pointer refers into this atlas and lives as long as it does; null means no country holds the
// place.
const AtlasCountry* CountryAtlas::At(LonLat place) const {
  const int index = IndexAt(place);
  return index < 0 ? nullptr : &countries_[index];
}

// An exact, case-sensitive match on name, not on nameZh; null when there is none.
const AtlasCountry* CountryAtlas::Find(std::string_view name) const {
  for (const AtlasCountry& country : countries_) {
    if (country.name == name) return &country;
  }
  return nullptr;
}

// Regions and grids must all parse, or the atlas fails with the error of the first bad one in each
// pair.
Result<PlateAtlas> PlateAtlas::Parse(std::string_view json) {
  auto root = ParseJson(json);
  if (!root || !root->is_object()) return Failure{root ? "not an object" : root.error()};
  PlateAtlas atlas;
  auto plates = ParseRegions(Member(*root, "plates"));
  auto oceans = ParseRegions(Member(*root, "oceans"));
  if (!plates || !oceans) return Failure{plates ? oceans.error() : plates.error()};
  atlas.plates_ = std::move(*plates);
  atlas.oceans_ = std::move(*oceans);
  auto plate_grid = ParseGrid(Member(*root, "plate_grid"));
  auto ocean_grid = ParseGrid(Member(*root, "ocean_grid"));
  if (!plate_grid || !ocean_grid) {
    return Failure{plate_grid ? ocean_grid.error() : plate_grid.error()};
  }
  atlas.plate_grid_ = std::move(*plate_grid);
  atlas.ocean_grid_ = std::move(*ocean_grid);
  for (const Json& boundary : ArrayAt(*root, "boundaries")) {
    const Json& line = Member(boundary, "line");
    LonLatRing points;
    // Boundaries are read leniently: a pair with a non-number is dropped, an odd last number is
    // ignored, and a line left with fewer than two points is not kept.
    for (size_t i = 0; line.is_array() && i + 1 < line.size(); i += 2) {
      if (line[i].is_number() && line[i + 1].is_number()) {
        points.push_back({line[i].get<float>(), line[i + 1].get<float>()});
      }
    }
    if (points.size() >= 2) atlas.boundaries_.push_back(std::move(points));
  }
  return atlas;
}

const PlateAtlas& PlateAtlas::Shared() { return LoadOnce<PlateAtlas>("Data/Plates"); }

}  // namespace geo
