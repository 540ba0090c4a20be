/*
 * Joins the world's shapes with the country table into one entry per country, and tells which
 * continent a country, or a place in it, belongs to. Loading matches each shape to a table row,
 * merges shapes with the same code, and takes the continent and note from the list of spanning
 * countries or else from the row's region. That continent is the fallback when a single place is
 * asked about: a few countries are first split by a border line or by plain limits of longitude
 * and latitude.
 */
#include "bake/globe/world_countries.h"

#include <algorithm>

#include "bake/maps/echarts_geojson.h"

namespace geo::bake {
namespace {

constexpr const char* kWorld = "echarts/map/json/world.json";
constexpr const char* kTable = "world-countries/countries.json";

struct SpanNote {
  std::string_view cca3, continent, note;
};

// Countries that lie in two continents: the atlases list them under the first.
constexpr SpanNote kSpanNotes[] = {
    {"RUS", "欧洲", "俄罗斯地跨亚欧两洲，首都和大部分人口在欧洲部分，领土大部分在亚洲"},
    {"TUR", "亚洲", "土耳其地跨亚欧两洲，领土大部分在亚洲的小亚细亚半岛"},
    {"KAZ", "亚洲", "哈萨克斯坦地跨亚欧两洲，领土大部分在亚洲"},
    {"EGY", "非洲", "埃及地跨亚非两洲，苏伊士运河以东的西奈半岛在亚洲"},
    {"IDN", "亚洲", "印度尼西亚地跨亚洲和大洋洲，新几内亚岛西部属于大洋洲"},
};

// West of this line is Europe: from the Kara Sea down the Urals and the Ural River, across the
// Caspian, along the crest of the Greater Caucasus, over the Black Sea and through the straits.
const Polygon& EuropeSide() {
  // Corners are longitude, latitude; the first two and the last only close the area round the
  // west. Moscow, at 37.6, 55.8, is inside. Russia's far east beyond the date line, near -175, is
  // outside because the area starts at -40.
  static const Polygon kEurope{{{
      {-40, 90},      {66, 90},       {66.5f, 69},    {60, 65},    {59, 60},
      {59.5f, 55},    {58.5f, 51.5f}, {54, 51},       {51.5f, 47}, {49.5f, 40.5f},
      {48.5f, 41.2f}, {46, 42},       {43.5f, 42.8f}, {41, 43.3f}, {38, 44.5f},
      {37.3f, 45},    {29, 41.2f},    {26.3f, 40.1f}, {25, 35},    {-40, 30},
  }}};
  return kEurope;
}

}  // namespace

std::string ContinentAt(const WorldCountry& country, LonLat place) {
  const std::string_view code = country.country.cca3;
  if (code == "RUS" || code == "KAZ" || code == "TUR") {
    return Contains(EuropeSide(), place) ? "欧洲" : "亚洲";
  }
  // Two limits cut off Sinai: 34, 29 is in Asia, while Cairo, at 31.2, 30, is in Africa.
  if (code == "EGY") return place.lon > 32.4f && place.lat > 27.5f ? "亚洲" : "非洲";
  if (code == "IDN") return place.lon > 130.8f && place.lat < -0.5f ? "大洋洲" : "亚洲";
  if (code == "FRA") return place.lon < -40 ? "南美洲" : "欧洲";
  return country.continent;
}

bool SpansContinents(const WorldCountry& country) {
  // France has no entry among the span notes, yet ContinentAt splits it by longitude, so it is
  // named here.
  return !country.note.empty() || country.country.cca3 == "FRA";
}

const std::vector<Continent>& Continents() {
  static const std::vector<Continent> kContinents = {
      {"Asia", "亚洲"},           {"Africa", "非洲"},       {"NorthAmerica", "北美洲"},
      {"SouthAmerica", "南美洲"}, {"Antarctica", "南极洲"}, {"Europe", "欧洲"},
      {"Oceania", "大洋洲"},
  };
  return kContinents;
}

// A span note wins over the table's region. `note` may be null; otherwise it is set on every path,
// and emptied for a country without one, so that no text from an earlier call remains.
std::string ContinentOf(const Country& country, std::string* note) {
  for (const SpanNote& span : kSpanNotes) {
    if (span.cca3 != country.cca3) continue;
    if (note) *note = span.note;
    return std::string(span.continent);
  }
  if (note) note->clear();
  if (country.region == "Asia") return "亚洲";
  if (country.region == "Europe") return "欧洲";
  if (country.region == "Africa") return "非洲";
  if (country.region == "Oceania") return "大洋洲";
  if (country.region == "Antarctic") return "南极洲";
  if (country.subregion == "South America") return "南美洲";
  return "北美洲";  // North and Central America and the Caribbean
}

// These are the files that LoadWorldCountries reads; the two must change together.
std::vector<std::string> WorldCountryInputs(const Folders& folders) {
  return {folders.Package(kWorld), folders.Package(kTable), folders.Content("maps/capitals.json"),
          folders.Content("maps/country_names.json")};
}

Result<std::vector<WorldCountry>> LoadWorldCountries(const Folders& folders) {
  auto shapes = LoadEchartsGeoJson(folders.Package(kWorld));
  if (!shapes) return Failure{shapes.error()};
  auto table = LoadCountries(folders.Package(kTable), folders.Content("maps/capitals.json"),
                             folders.Content("maps/country_names.json"));
  if (!table) return Failure{table.error()};
  std::vector<WorldCountry> out;
  for (const Shape& shape : *shapes) {
    const Country* country = MatchShape(shape, *table);
    if (country == nullptr) {
      return Failure{folders.Package(kWorld) + ": no country for the shape \"" + shape.name + "\""};
    }
    auto same = std::find_if(out.begin(), out.end(), [&](const WorldCountry& item) {
      return item.country.cca3 == country->cca3;
    });
    if (same == out.end()) {
      WorldCountry item{*country, Shape{}, {}, {}};
      item.shape.name = country->cca3;
      item.continent = ContinentOf(*country, &item.note);
      out.push_back(std::move(item));
      // Adding an item may move the vector's storage, so the iterator is taken anew before the
      // polygons go in.
      same = out.end() - 1;
    }
    same->shape.polygons.insert(same->shape.polygons.end(), shape.polygons.begin(),
                                shape.polygons.end());
  }
  return out;
}

}  // namespace geo::bake
