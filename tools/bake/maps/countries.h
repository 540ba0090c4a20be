#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "platform/base/result.h"

namespace geo {

// A country or territory from the country table, with its capital in Chinese from our own
// content (content/maps/capitals.json: {"CHN": "北京", …}), and the Chinese names that the
// pupils' atlases write otherwise (content/maps/country_names.json: {"DMA": "多米尼克", …}).
// In both files keys are cca3 codes; keys starting with "_" are notes.
struct Country {
  std::string cca2, cca3;  // ISO 3166-1 codes: "CN", "CHN"
  std::string name_zh;     // the table's common Chinese name
  std::string name_en;     // common English name
  std::string name_en_official;
  std::vector<std::string> other_names;  // the table's alternative spellings
  double area_km2 = 0;
  std::string region, subregion;  // in English: "Asia", "Eastern Asia"
  LonLat centre;                  // a rough middle, for labels and cameras
  std::string capital_en;         // the first capital, empty for none
  std::string capital_zh;         // empty where the capitals file has none
  bool independent = false;
};

// countries_text is the country table's JSON array; the others our two files.
Result<std::vector<Country>> ReadCountries(std::string_view countries_text,
                                           std::string_view capitals_text,
                                           std::string_view names_text = "{}");
// The names file is optional: an empty path reads none.
Result<std::vector<Country>> LoadCountries(const std::string& countries_path,
                                           const std::string& capitals_path,
                                           const std::string& names_path = {});

const Country* FindCountry(const std::vector<Country>& countries, std::string_view cca3);

// Where a world shape's name is not one of its country's names in the table. A shape with no
// name is told apart by a point inside it.
struct ShapeAlias {
  std::string_view shape_name;
  std::string_view cca3;
  std::optional<LonLat> inside;  // only for shapes without a name
};
const std::vector<ShapeAlias>& WorldShapeAliases();

// The country a world map shape stands for: through the alias table, else by the table's
// common, official or alternative names. Null when nothing matches.
const Country* MatchShape(const Shape& shape, const std::vector<Country>& countries);

}  // namespace geo
