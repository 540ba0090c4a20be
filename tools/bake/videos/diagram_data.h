#pragma once

#include <string>
#include <vector>

#include "bake/globe/plate_regions.h"
#include "bake/globe/world_countries.h"
#include "bake/maps/geo_shapes.h"
#include "bake/maps/rivers.h"
#include "bake/stage.h"
#include "models/climate/climate_book.h"
#include "platform/base/result.h"

namespace geo::bake::diagram {

// The real map data the course diagrams draw on, read once for the whole bake.
struct DiagramData {
  std::vector<WorldCountry> countries;  // with their continents
  std::vector<Shape> land;              // the world's land, Antarctica included
  std::vector<Shape> provinces;         // China's 34 provincial divisions
  PlateBook plates;
  ItemGrid plate_grid;  // each half-degree cell's plate
  ItemGrid ocean_grid;  // each half-degree sea cell's ocean
  std::vector<River> rivers;
  ClimateBook climates;  // the cities' monthly normals for the climate charts
};

// The files the data comes from, for the video tasks' inputs.
std::vector<std::string> DiagramDataInputs(const Folders& folders);
// Loads on the first call and hands out the same data after; a failure names the file.
Result<const DiagramData*> LoadDiagramData(const Folders& folders);

const WorldCountry* FindWorldCountry(const DiagramData& data, std::string_view cca3);

}  // namespace geo::bake::diagram
