#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/maps/countries.h"
#include "bake/maps/geo_shapes.h"
#include "bake/stage.h"
#include "platform/base/result.h"

namespace geo::bake {

// A country as the globe shows it: every world-map shape that stands for it, merged.
struct WorldCountry {
  Country country;
  Shape shape;            // named by the country's cca3
  std::string continent;  // one of the seven, in Chinese: "亚洲"
  std::string note;       // for countries that span two continents, else empty
};

// The seven continents as the pupils' atlases name them: an item name and the Chinese.
struct Continent {
  std::string_view item, name_zh;
};
const std::vector<Continent>& Continents();

// The continent a country belongs to by the school atlas's convention; countries that span
// two name their main one here and explain in `note`.
std::string ContinentOf(const Country& country, std::string* note = nullptr);

// The continent a place of a country lies in: for the countries that span two, by the line
// the atlases draw (the Urals, the Ural River, the Caspian, the Greater Caucasus, the Black
// Sea and the Turkish Straits; the Suez Canal; New Guinea belongs to Oceania; France's
// department in South America), else the
// country's own continent.
std::string ContinentAt(const WorldCountry& country, LonLat place);
// Whether ContinentAt can differ from the country's continent.
bool SpansContinents(const WorldCountry& country);

// The files LoadWorldCountries reads, for a task's inputs.
std::vector<std::string> WorldCountryInputs(const Folders& folders);
// In the world map's order of first appearance.
Result<std::vector<WorldCountry>> LoadWorldCountries(const Folders& folders);

}  // namespace geo::bake
