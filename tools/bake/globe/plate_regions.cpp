/*
 * Reads plates, boundaries and oceans from a JSON file and turns them into grids that tell which
 * plate or ocean a cell belongs to. Both grids come from painting a black and white mask with
 * MapPainter and flooding outward from seeds through ForNeighbours: boundaries hold the plates
 * apart, and land holds the sea in. LoadPlateBook turns away a book without plates or oceans, or
 * an ocean without seeds, so the region builders do not test for these.
 */
#include "bake/globe/plate_regions.h"

#include <cmath>
#include <deque>

#include "bake/files.h"
#include "bake/maps/map_painter.h"
#include "bake/maps/topojson.h"
#include "platform/base/json.h"

namespace geo::bake {
namespace {

Result<LonLat> ReadPlace(const Json& json) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
    return Failure{"a place is not [lon, lat]"};
  }
  return LonLat{json[0].get<float>(), json[1].get<float>()};
}

Result<Polyline> ReadLine(const Json& json) {
  if (!json.is_array() || json.size() < 2) return Failure{"a line needs two places or more"};
  Polyline line;
  for (const Json& point : json) {
    auto place = ReadPlace(point);
    if (!place) return Failure{place.error()};
    line.push_back(*place);
  }
  return line;
}

Result<Color> ReadColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return Failure{"a colour is not #RRGGBB"};
  return Color::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

ItemGrid EmptyGrid(int width, int height) {
  ItemGrid grid;
  // Taken from the width alone, so the height has to be half the width, as in 2048 × 1024, for
  // AtPlace to find the right row.
  grid.cell_degrees = 360.f / width;
  grid.width = width;
  grid.height = height;
  grid.items.assign(static_cast<size_t>(width) * height, -1);
  return grid;
}

int CellOf(const ItemGrid& grid, LonLat place) {
  const int x = static_cast<int>(std::floor((place.lon + 180) / 360 * grid.width));
  const int y = static_cast<int>(std::floor((90 - place.lat) / 180 * grid.height));
  // Longitude wraps and latitude clamps. The remainder is taken twice because % keeps the sign: in
  // 360 columns, -190° gives x = -10 and then 350.
  return std::clamp(y, 0, grid.height - 1) * grid.width +
         ((x % grid.width) + grid.width) % grid.width;
}

// The four neighbours of a cell; east and west wrap, the poles do not.
template <typename Visit>
void ForNeighbours(const ItemGrid& grid, int cell, Visit visit) {
  const int x = cell % grid.width, y = cell / grid.width;
  visit(y * grid.width + (x + 1) % grid.width);
  visit(y * grid.width + (x + grid.width - 1) % grid.width);
  if (y > 0) visit(cell - grid.width);
  if (y + 1 < grid.height) visit(cell + grid.width);
}

// Where a mask painted in white through an equirectangular projection is lit.
std::vector<bool> Lit(const MapPainter& painter) {
  const Picture picture = painter.ToPicture();
  std::vector<bool> lit(static_cast<size_t>(picture.width) * picture.height);
  // Red stands for brightness, as the mask is black and white. Greys above 64 of 255 count as lit,
  // so soft edges thicken a line and do not open gaps in it.
  for (size_t i = 0; i < lit.size(); ++i) lit[i] = picture.rgba[i * 4] > 64;
  return lit;
}

}  // namespace

Result<std::vector<Shape>> LoadLand(const std::string& topology_path) {
  auto topology = LoadTopoJson(topology_path);
  if (!topology) return Failure{topology.error()};
  const auto found = topology->find("land");
  if (found == topology->end()) return Failure{topology_path + ": no land"};
  std::vector<Shape> land;
  for (const TopoGeometry& geometry : found->second) land.push_back(Unwrapped(geometry.shape));
  Shape cap;
  cap.name = "south pole";
  // Corners every 90°, so that no edge looks like a jump across the date line.
  Ring ring;
  for (float lon = -180; lon <= 180; lon += 90) ring.push_back({lon, -90});
  // Runs back along 84° S to the first longitude, so Unwrapped finds neither a jump nor a ring
  // round the pole.
  for (float lon = 180; lon >= -180; lon -= 90) ring.push_back({lon, -84});
  cap.polygons.push_back({{std::move(ring)}});
  land.push_back(std::move(cap));
  return land;
}

Shape Shifted(const Shape& shape, float degrees) {
  Shape copy = shape;
  for (Polygon& polygon : copy.polygons) {
    for (Ring& ring : polygon.rings) {
      for (LonLat& point : ring) point.lon += degrees;
    }
  }
  return copy;
}

// The copies bring in the part of a line that runs past 180°: 170° to 190° also appears as -190°
// to -170°, at the west edge. The line itself must have continuous longitudes, since nothing here
// unwraps it.
std::vector<Polyline> WrappedCopies(const Polyline& line) {
  std::vector<Polyline> copies;
  for (const float shift : {-360.f, 0.f, 360.f}) {
    Polyline copy = line;
    for (LonLat& point : copy) point.lon += shift;
    copies.push_back(std::move(copy));
  }
  return copies;
}

Result<PlateBook> LoadPlateBook(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  auto json = ParseJson(*text);
  if (!json) return Failure{path + ": " + json.error()};
  PlateBook book;
  const auto fail = [&](const std::string& where, const std::string& what) {
    return Failure{path + ": " + where + ": " + what};
  };
  const Json& plates = ArrayAt(*json, "plates");
  for (size_t i = 0; i < plates.size(); ++i) {
    const std::string where = "plates " + std::to_string(i);
    auto seed = ReadPlace(Member(plates[i], "seed"));
    if (!seed) return fail(where, seed.error());
    auto color = ReadColor(StringAt(plates[i], "color"));
    if (!color) return fail(where, color.error());
    book.plates.push_back(
        {StringAt(plates[i], "name"), StringAt(plates[i], "name_zh"), *seed, *color});
    if (book.plates.back().name.empty()) return fail(where, "no name");
  }
  // Searches the plates read so far, so the boundaries have to be read after the loop above.
  const auto plate_named = [&](const std::string& name) {
    for (const Plate& plate : book.plates) {
      if (plate.name == name) return true;
    }
    return false;
  };
  const Json& boundaries = ArrayAt(*json, "boundaries");
  for (size_t i = 0; i < boundaries.size(); ++i) {
    const std::string where = "boundaries " + std::to_string(i);
    const Json& between = Member(boundaries[i], "between");
    // The types are tested before the names, because plate_named takes strings and converting
    // another JSON type to one would throw.
    if (!between.is_array() || between.size() != 2 || !between[0].is_string() ||
        !between[1].is_string() || !plate_named(between[0]) || !plate_named(between[1])) {
      return fail(where, "\"between\" does not name two plates");
    }
    auto line = ReadLine(Member(boundaries[i], "line"));
    if (!line) return fail(where, line.error());
    book.boundaries.push_back({between[0], between[1], StringAt(boundaries[i], "kind"),
                               StringAt(boundaries[i], "where"), std::move(*line)});
  }
  const Json& oceans = ArrayAt(*json, "oceans");
  for (size_t i = 0; i < oceans.size(); ++i) {
    const std::string where = "oceans " + std::to_string(i);
    Ocean ocean{StringAt(oceans[i], "name"), StringAt(oceans[i], "name_zh"), {}, {}};
    for (const Json& point : ArrayAt(oceans[i], "seeds")) {
      auto seed = ReadPlace(point);
      if (!seed) return fail(where, seed.error());
      ocean.seeds.push_back(*seed);
    }
    if (ocean.seeds.empty()) return fail(where, "no seeds");
    // An ocean may go without a region: OceanRegions then gives it the open sea that no ocean
    // listed earlier has claimed.
    if (!Member(oceans[i], "region").is_null()) {
      auto region = ReadLine(Member(oceans[i], "region"));
      if (!region) return fail(where, region.error());
      ocean.region = std::move(*region);
    }
    book.oceans.push_back(std::move(ocean));
  }
  if (book.plates.empty() || book.oceans.empty()) return Failure{path + ": no plates or oceans"};
  return book;
}

Result<ItemGrid> PlateRegions(const PlateBook& book, int width, int height) {
  MapPainter walls(width, height,
                   MapProjection::Equirectangular({-180, -90, 180, 90}, width, height));
  walls.Fill(Color::Black());
  for (const PlateBoundary& boundary : book.boundaries) {
    for (const Polyline& copy : WrappedCopies(boundary.line)) {
      // Wide enough that a slanting line leaves no gap for the flood, which moves to the four side
      // neighbours and not diagonally.
      walls.StrokeLine(copy, {.width = 2.5f, .color = Color::White()});
    }
  }
  const std::vector<bool> wall = Lit(walls);
  ItemGrid grid = EmptyGrid(width, height);
  for (size_t p = 0; p < book.plates.size(); ++p) {
    const int seed = CellOf(grid, book.plates[p].seed);
    if (wall[seed]) return Failure{book.plates[p].name + ": its seed lies on a boundary"};
    // The earlier plates have finished their floods by now, so a seed already claimed means that a
    // flood got round or through the lines between the two.
    if (grid.items[seed] >= 0) {
      return Failure{book.plates[p].name + " and " + book.plates[grid.items[seed]].name +
                     " are not parted by the boundaries"};
    }
    std::deque<int> queue{seed};
    // Marked when queued, here and below, so that a cell enters the queue once.
    grid.items[seed] = static_cast<int>(p);
    while (!queue.empty()) {
      const int cell = queue.front();
      queue.pop_front();
      ForNeighbours(grid, cell, [&](int next) {
        if (wall[next] || grid.items[next] >= 0) return;
        grid.items[next] = static_cast<int>(p);
        queue.push_back(next);
      });
    }
  }
  // Cells under the lines, and any pocket no seed reached, join their nearest plate.
  std::deque<int> frontier;
  // The settled cells all start together, so the fill spreads evenly and a blank cell goes to the
  // plate that reaches it in the fewest steps. Walls no longer stop it, and with at least one
  // plate in the book no cell stays at -1.
  for (int cell = 0; cell < width * height; ++cell) {
    if (grid.items[cell] >= 0) frontier.push_back(cell);
  }
  while (!frontier.empty()) {
    const int cell = frontier.front();
    frontier.pop_front();
    ForNeighbours(grid, cell, [&](int next) {
      if (grid.items[next] >= 0) return;
      grid.items[next] = grid.items[cell];
      frontier.push_back(next);
    });
  }
  return grid;
}

ItemGrid OceanRegions(const PlateBook& book, const std::vector<Shape>& land, int width,
                      int height) {
  const MapProjection projection =
      MapProjection::Equirectangular({-180, -90, 180, 90}, width, height);
  MapPainter painter(width, height, projection);
  painter.Fill(Color::Black());
  for (const Shape& shape : land) {
    // Changes nothing for shapes that LoadLand has already made continuous.
    const Shape continuous = Unwrapped(shape);
    for (const float shift : {-360.f, 0.f, 360.f}) {
      painter.FillShape(Shifted(continuous, shift), Color::White());
    }
  }
  const std::vector<bool> is_land = Lit(painter);

  // The open sea: every sea cell joined to a seed.
  ItemGrid grid = EmptyGrid(width, height);
  std::vector<bool> open(is_land.size(), false);
  std::deque<int> queue;
  for (const Ocean& ocean : book.oceans) {
    for (const LonLat place : ocean.seeds) {
      const int seed = CellOf(grid, place);
      // A seed that falls on land is passed over without an error. Water joined to no seed, such
      // as an inland sea, keeps -1.
      if (!is_land[seed] && !open[seed]) open[seed] = true, queue.push_back(seed);
    }
  }
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    ForNeighbours(grid, cell, [&](int next) {
      if (is_land[next] || open[next]) return;
      open[next] = true;
      queue.push_back(next);
    });
  }
  std::vector<Polygon> regions;
  // An empty ring stands in for a missing region, which keeps regions and book.oceans in step by
  // index; the test below does not look inside it.
  for (const Ocean& ocean : book.oceans) regions.push_back({{ocean.region.value_or(Ring{})}});
  for (int cell = 0; cell < width * height; ++cell) {
    if (!open[cell]) continue;
    const LonLat place = projection.Unproject({cell % width + 0.5f, cell / width + 0.5f});
    for (size_t o = 0; o < book.oceans.size(); ++o) {
      // The order in the book decides: the first match wins, so an ocean without a region belongs
      // last, or those after it get nothing. Which seed reached the cell plays no part.
      if (!book.oceans[o].region || Contains(regions[o], place)) {
        grid.items[cell] = static_cast<int>(o);
        break;
      }
    }
  }
  return grid;
}

}  // namespace geo::bake
