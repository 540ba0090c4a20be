/*
 * Builds the country list from JSON and finds the country that a map shape stands for.
 * LoadCountries reads the files and hands their text to ReadCountries, which parses the table
 * entry by entry and then lays the Chinese capitals and names over it by cca3 code; the first
 * failure ends the read. FindCountry and MatchShape return pointers into the caller's vector, so
 * these hold only while that vector is alive and unchanged.
 */
#include "bake/maps/countries.h"

#include <algorithm>

#include "bake/maps/data_file.h"
#include "platform/base/json.h"

namespace geo {
namespace {

// An entry fails only for its cca3, its common English name or its latlng; the other fields are
// not checked here. The code is tested first because the later messages name the country by it.
Result<Country> ReadCountry(const Json& entry) {
  Country country;
  country.cca2 = StringAt(entry, "cca2");
  country.cca3 = StringAt(entry, "cca3");
  if (country.cca3.size() != 3) return Failure{"a country without a three-letter cca3"};
  const Json& name = Member(entry, "name");
  country.name_en = StringAt(name, "common");
  country.name_en_official = StringAt(name, "official");
  if (country.name_en.empty()) return Failure{country.cca3 + " has no common name"};
  country.name_zh = StringAt(Member(Member(entry, "translations"), "zho"), "common");
  for (const Json& spelling : ArrayAt(entry, "altSpellings")) {
    if (spelling.is_string()) country.other_names.push_back(spelling.get<std::string>());
  }
  country.area_km2 = NumberAt(entry, "area");
  country.region = StringAt(entry, "region");
  country.subregion = StringAt(entry, "subregion");
  const Json& latlng = Member(entry, "latlng");
  if (latlng.is_array() && latlng.size() == 2 && latlng[0].is_number() && latlng[1].is_number()) {
    // The table puts latitude first, LonLat longitude first: [35, 105] becomes {105, 35}.
    country.centre = {latlng[1].get<float>(), latlng[0].get<float>()};
  } else {
    return Failure{country.cca3 + " has no latlng"};
  }
  const Json& capitals = ArrayAt(entry, "capital");
  if (!capitals.empty() && capitals[0].is_string())
    country.capital_en = capitals[0].get<std::string>();
  country.independent = BoolAt(entry, "independent");
  return country;
}

// Sets one text field of each country named in a {"CCA3": "text"} file.
Result<void> ApplyByCode(std::string_view text, std::string_view what,
                         std::vector<Country>& countries, std::string Country::* field) {
  auto json = ParseJson(text);
  if (!json) return Failure{std::string(what) + ": " + json.error()};
  if (!json->is_object()) return Failure{std::string(what) + ": not an object"};
  for (const auto& [code, value] : json->items()) {
    if (code.starts_with('_')) continue;
    if (!value.is_string()) return Failure{std::string(what) + ": " + code + " is not a string"};
    auto found = std::find_if(countries.begin(), countries.end(),
                              [&](const Country& country) { return country.cca3 == code; });
    // A code that the table lacks fails the whole read, so a mistyped key is reported instead of
    // dropped.
    if (found == countries.end()) return Failure{std::string(what) + ": no country " + code};
    (*found).*field = value.get<std::string>();
  }
  return {};
}

}  // namespace

Result<std::vector<Country>> ReadCountries(std::string_view countries_text,
                                           std::string_view capitals_text,
                                           std::string_view names_text) {
  auto table = ParseJson(countries_text);
  if (!table) return Failure{"countries: " + table.error()};
  if (!table->is_array()) return Failure{"countries: not an array"};
  std::vector<Country> countries;
  for (size_t i = 0; i < table->size(); ++i) {
    auto country = ReadCountry((*table)[i]);
    if (!country) return Failure{"countries: entry " + std::to_string(i) + ": " + country.error()};
    countries.push_back(std::move(*country));
  }
  // The overlays run once the table is complete, since they look countries up by code. A country
  // that the names file leaves out keeps the table's Chinese name.
  auto capitals = ApplyByCode(capitals_text, "capitals", countries, &Country::capital_zh);
  if (!capitals) return Failure{capitals.error()};
  auto names = ApplyByCode(names_text, "names", countries, &Country::name_zh);
  if (!names) return Failure{names.error()};
  return countries;
}

Result<std::vector<Country>> LoadCountries(const std::string& countries_path,
                                           const std::string& capitals_path,
                                           const std::string& names_path) {
  auto countries = ReadDataFile(countries_path);
  if (!countries) return Failure{countries.error()};
  auto capitals = ReadDataFile(capitals_path);
  if (!capitals) return Failure{capitals.error()};
  // An empty object stands in for the missing file: ApplyByCode then has nothing to set and
  // succeeds.
  Result<std::string> names = std::string("{}");
  if (!names_path.empty()) names = ReadDataFile(names_path);
  if (!names) return Failure{names.error()};
  return ReadCountries(*countries, *capitals, *names);
}

// The first country with the code wins; null when there is none, so callers must test the result.
const Country* FindCountry(const std::vector<Country>& countries, std::string_view cca3) {
  for (const Country& country : countries) {
    if (country.cca3 == cca3) return &country;
  }
  return nullptr;
}

const std::vector<ShapeAlias>& WorldShapeAliases() {
  static const std::vector<ShapeAlias> kAliases = {
      {"Antigua and Barb.", "ATG"},
      {"Bosnia and Herz.", "BIH"},
      {"Br. Indian Ocean Ter.", "IOT"},
      {"Cayman Is.", "CYM"},
      {"Central African Rep.", "CAF"},
      {"Czech Rep.", "CZE"},
      {"Dem. Rep. Congo", "COD"},
      {"Dem. Rep. Korea", "PRK"},
      {"Dominican Rep.", "DOM"},
      {"Eq. Guinea", "GNQ"},
      {"Faeroe Is.", "FRO"},
      {"Falkland Is.", "FLK"},
      {"Fr. Polynesia", "PYF"},
      {"Fr. S. Antarctic Lands", "ATF"},
      {"Heard I. and McDonald Is.", "HMD"},
      {"Korea", "KOR"},
      {"Lao PDR", "LAO"},
      {"N. Mariana Is.", "MNP"},
      // The island's north is not recognised as a state: it is part of Cyprus.
      {"N. Cyprus", "CYP"},
      {"S. Geo. and S. Sandw. Is.", "SGS"},
      {"S. Sudan", "SSD"},
      {"Solomon Is.", "SLB"},
      {"St. Pierre and Miquelon", "SPM"},
      {"St. Vin. and Gren.", "VCT"},
      {"São Tomé and Principe", "STP"},
      {"Turkey", "TUR"},
      {"Turks and Caicos Is.", "TCA"},
      {"U.S. Virgin Is.", "VIR"},
      {"W. Sahara", "ESH"},
      // Kashmir is disputed between India and Pakistan; these shapes are coloured by who holds
      // them, and a map of the region should mark it as disputed.
      {"Siachen Glacier", "IND"},
      {"", "PAK", LonLat{74.5f, 35.9f}},  // around Gilgit
      {"", "IND", LonLat{74.8f, 34.1f}},  // around Srinagar
  };
  return kAliases;
}

// The first alias that fits decides. If its code is not among the countries the answer is null,
// with no second try by name.
const Country* MatchShape(const Shape& shape, const std::vector<Country>& countries) {
  for (const ShapeAlias& alias : WorldShapeAliases()) {
    if (alias.shape_name != shape.name) continue;
    // Aliases with an empty name are told apart by their point: a nameless shape around 74.5° E,
    // 35.9° N gives PAK, and one that misses it but holds 74.8° E, 34.1° N gives IND.
    if (alias.inside && !shape.Contains(*alias.inside)) continue;
    return FindCountry(countries, alias.cca3);
  }
  // A nameless shape that no point claimed stops here; further on, its empty name could equal an
  // empty official name.
  if (shape.name.empty()) return nullptr;
  for (const Country& country : countries) {
    if (country.name_en == shape.name || country.name_en_official == shape.name) return &country;
  }
  // A pass of its own, so that a common or official name anywhere in the list beats an alternative
  // spelling of an earlier country.
  for (const Country& country : countries) {
    if (std::find(country.other_names.begin(), country.other_names.end(), shape.name) !=
        country.other_names.end()) {
      return &country;
    }
  }
  return nullptr;
}

}  // namespace geo
