/*
 * Builds one Chinese sentence from a country's data, leaving out the continent, capital or area
 * when it is empty or zero. The area is first rounded as digits in SpokenArea, then turned into
 * words by SpellNumbers.
 */
#include "bake/globe/country_narration.h"

#include <fmt/core.h>

#include <cmath>

#include "bake/speech/pinyin.h"

namespace geo::bake {

std::string SpokenArea(double area_km2) {
  std::string figure;
  if (area_km2 >= 100) {
    // Keep three significant figures: 377975 → 378000.
    const double step = std::pow(10.0, std::floor(std::log10(area_km2)) - 2);
    figure = fmt::format("{:.0f}", std::round(area_km2 / step) * step);
  } else {
    figure = fmt::format("{:.2f}", area_km2);  // the smallest states: 0.44 km²
    while (figure.back() == '0') figure.pop_back();
    // The loop above stops at the decimal point: 20.00 shrinks to "20." and then to 20, not to 2.
    if (figure.back() == '.') figure.pop_back();
  }
  return SpellNumbers(figure);
}

std::string CountryLine(const WorldCountry& item) {
  const Country& country = item.country;
  std::string line = country.name_zh;
  if (!item.continent.empty()) line += "位于" + item.continent;
  if (!country.capital_zh.empty()) {
    line += (country.independent ? "，首都" : "，首府") + country.capital_zh;
  }
  if (country.area_km2 > 0) line += "，面积约" + SpokenArea(country.area_km2) + "平方千米";
  line += "。";
  // A country in two continents says how it is parted.
  if (!item.note.empty()) line += item.note + "。";
  return line;
}

}  // namespace geo::bake
