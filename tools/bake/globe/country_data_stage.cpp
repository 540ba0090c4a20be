// Resources/Data/Countries.json and Provinces.json: what the globe and the maps need to pick
// a country or a province and to name it.
#include <cmath>

#include "bake/files.h"
#include "bake/globe/outlines.h"
#include "bake/globe/world_countries.h"
#include "bake/maps/echarts_geojson.h"
#include "bake/stages.h"
#include "platform/base/json.h"

namespace geo::bake {
namespace {

constexpr float kTolerance = 0.05f;  // degrees, about 5 km: finer than a tap on the globe
constexpr const char* kProvinces = "echarts/map/json/china.json";

// Two decimals are kept, at most about 0.6 km off along a meridian, which keeps the JSON short:
// 116.397 becomes 116.4.
Json Place(LonLat place) {
  return Json::array({std::round(place.lon * 100) / 100, std::round(place.lat * 100) / 100});
}

// Rounds outwards, the minimum down and the maximum up, so the box still holds the whole shape. A
// span from 73.554 to 134.772 becomes 73.55 to 134.78; plain rounding could cut off an edge.
Json Bounds(const Shape& shape) {
  const LonLatBox box = shape.Bounds();
  return Json::array({std::floor(box.min_lon * 100) / 100, std::floor(box.min_lat * 100) / 100,
                      std::ceil(box.max_lon * 100) / 100, std::ceil(box.max_lat * 100) / 100});
}

// Turns each loaded country into one JSON item and collects its shape for the grid, then writes
// both as one object. The item's "name" is the cca3 code, while the readable name is under
// "name_zh".
Result<> BakeCountries(const Folders& folders, const std::string& target) {
  auto countries = LoadWorldCountries(folders);
  if (!countries) return Failure{countries.error()};
  Json items = Json::array();
  std::vector<const Shape*> shapes;
  for (const WorldCountry& item : *countries) {
    const Country& country = item.country;
    items.push_back({{"name", country.cca3},
                     {"cca2", country.cca2},
                     {"name_zh", country.name_zh},
                     {"continent", item.continent},
                     {"note", item.note},
                     {"capital", country.capital_zh},
                     {"area_km2", std::round(country.area_km2)},
                     {"label", Place(LabelPoint(item.shape))},
                     {"bounds", Bounds(item.shape)},
                     {"outline", OutlineJson(item.shape, kTolerance)}});
    // Pushed in step with the items, so position i means the same country in both lists. The
    // pointers reach into `countries`, which must not grow or go away before the grid is made.
    shapes.push_back(&item.shape);
  }
  const Json out{{"items", std::move(items)}, {"grid", GridJson(GridOf(shapes, 1))}};
  return WriteFile(target, ToText(out));
}

// Joins two sources by the province's id: the shapes come from the map package, the names and the
// capital from the content table. A shape without an entry stops the bake, while a table entry
// without a shape is passed over.
Result<> BakeProvinces(const Folders& folders, const std::string& target) {
  auto provinces = LoadEchartsGeoJson(folders.Package(kProvinces));
  if (!provinces) return Failure{provinces.error()};
  const std::string table_path = folders.Content("maps/provinces.json");
  auto table_text = ReadFile(table_path);
  if (!table_text) return Failure{table_text.error()};
  auto table = ParseJson(*table_text);
  // Text that does not parse and JSON of another kind, such as an array, end in the same message.
  if (!table || !table->is_object()) return Failure{table_path + ": not a JSON object"};
  Json items = Json::array();
  std::vector<const Shape*> shapes;
  for (const Shape& province : *provinces) {
    const Json& entry = Member(*table, province.id);
    if (!entry.is_object()) return Failure{table_path + ": no entry " + province.id};
    // The capital's place is the map's own label point where it has one, else the point computed
    // for the label. The area is worked out from the shape and rounded to hundreds, so 16411
    // becomes 16400. The outline uses half the countries' tolerance, 0.025°.
    items.push_back({{"name", province.id},
                     {"name_zh", province.name},
                     {"full_name", StringAt(entry, "full")},
                     {"short_name", StringAt(entry, "short")},
                     {"capital", StringAt(entry, "capital")},
                     {"capital_place", Place(province.label_point.value_or(LabelPoint(province)))},
                     {"area_km2", std::round(AreaKm2(province) / 100) * 100},
                     {"label", Place(LabelPoint(province))},
                     {"bounds", Bounds(province)},
                     {"outline", OutlineJson(province, kTolerance / 2)}});
    shapes.push_back(&province);
  }
  // The grid gets 0.5 here where the countries' gets 1.
  const Json out{{"items", std::move(items)}, {"grid", GridJson(GridOf(shapes, 0.5f))}};
  return WriteFile(target, ToText(out));
}

}  // namespace

// Planning only names paths and reads no map data; the work happens when a task runs. The two
// tasks share no output, so neither waits for the other.
Stage CountryDataStage() {
  return {
      .name = "country data",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const std::string countries = folders.Resource("Data/Countries.json");
        const std::string provinces = folders.Resource("Data/Provinces.json");
        // The run functions capture by value, so they hold their own copies of the folders and
        // target path after the plan returns. A file newly read by a bake function belongs in its
        // task's inputs too.
        return std::vector<Task>{
            {.name = "Countries",
             .inputs = WorldCountryInputs(folders),
             .outputs = {countries},
             .run = [=] { return BakeCountries(folders, countries); }},
            {.name = "Provinces",
             .inputs = {folders.Package(kProvinces), folders.Content("maps/provinces.json")},
             .outputs = {provinces},
             .run = [=] { return BakeProvinces(folders, provinces); }},
        };
      },
  };
}

}  // namespace geo::bake
