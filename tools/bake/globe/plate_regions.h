#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/globe/outlines.h"
#include "bake/maps/geo_shapes.h"
#include "platform/base/result.h"
#include "platform/math/color.h"

// The six plates and the four oceans, from our own outlines (content/maps/plates.json), as
// regions on an equirectangular grid.
namespace geo::bake {

struct Plate {
  std::string name, name_zh;  // item name, as "PacificPlate"; "太平洋板块"
  LonLat seed;                // a place well inside it
  Color color;
};

struct PlateBoundary {
  std::string first, second;  // the plates on either side
  std::string kind;           // "ridge", "trench" or "collision"
  std::string where;          // a note in Chinese
  Polyline line;              // longitudes may run past 180 to cross the date line
};

struct Ocean {
  std::string name, name_zh;
  // Open sea, and one place in each sea whose strait is too narrow for the grid.
  std::vector<LonLat> seeds;
  std::optional<Ring> region;  // none for the ocean that takes the rest
};

struct PlateBook {
  std::vector<Plate> plates;
  std::vector<PlateBoundary> boundaries;
  std::vector<Ocean> oceans;
};

// A failure names the file and the entry that is wrong.
Result<PlateBook> LoadPlateBook(const std::string& path);

// Each cell's plate index. The boundaries part the grid; each plate floods from its seed,
// and the cells under the lines go to the nearest plate. Fails when two seeds meet, that is
// when the boundaries leave a gap.
Result<ItemGrid> PlateRegions(const PlateBook& book, int width, int height);

// Each sea cell joined to the open sea gets the first ocean whose region holds it, or the one
// without a region; land and inland water are -1. `land` is drawn to find the coast.
ItemGrid OceanRegions(const PlateBook& book, const std::vector<Shape>& land, int width, int height);

// The world's land from a topology's "land" object, unwrapped, with the cap round the south
// pole that the topology leaves out below 85° S (overlapping its edge, so that no seam shows).
Result<std::vector<Shape>> LoadLand(const std::string& topology_path);

// The shape moved east by `degrees`.
Shape Shifted(const Shape& shape, float degrees);
// The same line at -360, 0 and +360 degrees, so that a picture of -180..180 shows it whole.
std::vector<Polyline> WrappedCopies(const Polyline& line);

}  // namespace geo::bake
