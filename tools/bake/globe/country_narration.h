#pragma once

#include <string>

#include "bake/globe/world_countries.h"

namespace geo::bake {

// The spoken line for a country that has no hand-written one, with its figures in Chinese
// words: "日本位于亚洲，首都东京，面积约三十七万八千平方千米。" A territory has a 首府 in
// place of a 首都; a missing capital or continent is left out; a country in two continents
// adds its note.
std::string CountryLine(const WorldCountry& country);

// The area as it is read out: three significant figures, so 377975 km² is "三十七万八千".
std::string SpokenArea(double area_km2);

}  // namespace geo::bake
