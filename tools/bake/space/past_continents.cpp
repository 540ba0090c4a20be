/*
 * Moves today's land back to where it lay in the past. Loading sorts the countries into blocks by
 * a JSON table and reads each block's place at a series of ages. For an age between two entries
 * the places are blended, and each block's rings are turned over the sphere as one rigid piece.
 * The loader establishes what the lookups rely on: at least one time, ages strictly falling, and a
 * place for every block at every time.
 */
#include "bake/space/past_continents.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/globe/outlines.h"
#include "bake/globe/world_countries.h"

namespace geo::bake {
namespace {

constexpr const char* kTable = "space/past_continents.json";
constexpr float kSimplify = 0.15f;  // degrees: finer than a pixel of a 1024-wide map

// Turns the north pole onto the place, so that a block moves from one place to another by
// F(to) · spin · F(from)⁻¹, keeping its heading along the way.
Quat FrameAt(LonLat place) { return FromToRotation(kUp, OnSphere(place)); }

// Read from right to left: the anchor is brought to the pole, the block is spun about it, and the
// pole is carried to the new place. With the place at the anchor and no spin, nothing moves.
Quat Placement(LonLat anchor, const BlockPlace& place) {
  return FrameAt({place.lon, place.lat}) * AngleAxis(place.spin, kUp) * Inverse(FrameAt(anchor));
}

// Longitude goes through DeltaAngle because it wraps round. Spin is blended as a plain number, so
// from 10 to 350 it passes through 180.
BlockPlace Tween(const BlockPlace& a, const BlockPlace& b, float t) {
  return {a.lon + DeltaAngle(a.lon, b.lon) * t, a.lat + (b.lat - a.lat) * t,
          a.spin + (b.spin - a.spin) * t};
}

bool InBlock(const nlohmann::json& block, const WorldCountry& country) {
  if (block.contains("countries")) {
    for (const auto& code : block["countries"]) {
      if (code.get<std::string>() == country.country.cca3) return true;
    }
  }
  return false;
}

}  // namespace

// Finds the first time that is not older than ma and blends from the one before it. With times
// 200, 100 and 0, an age of 150 lies between the first two with t = 0.5. Beyond either end both
// neighbours are the same entry, so the places stay at that end's.
std::vector<BlockPlace> PastContinents::PlacesAt(double ma) const {
  size_t next = 0;
  while (next < times.size() && times[next].ma > ma) ++next;
  const PastTime& after = times[std::min(next, times.size() - 1)];
  const PastTime& before = times[next == 0 ? 0 : next - 1];
  const float t =
      before.ma == after.ma ? 0.f : static_cast<float>((before.ma - ma) / (before.ma - after.ma));
  std::vector<BlockPlace> places;
  for (const LandBlock& block : blocks) {
    places.push_back(Tween(before.places.at(block.id), after.places.at(block.id), Clamp01(t)));
  }
  return places;
}

// The outer list follows the order of blocks, so an index names the same block in both.
std::vector<std::vector<Ring>> PastContinents::At(double ma) const {
  std::vector<std::vector<Ring>> out;
  const std::vector<BlockPlace> places = PlacesAt(ma);
  for (size_t b = 0; b < blocks.size(); ++b) {
    const LandBlock& block = blocks[b];
    const Quat turn = Placement(block.anchor, places[b]);
    auto& rings = out.emplace_back();
    for (const Ring& ring : block.rings) {
      Ring& moved = rings.emplace_back();
      moved.reserve(ring.size());
      for (LonLat point : ring) moved.push_back(ToLonLat(turn * OnSphere(point)));
    }
  }
  return out;
}

// The files that LoadPastContinents reads, so the two must be kept in step.
std::vector<std::string> PastContinentInputs(const Folders& folders) {
  auto inputs = WorldCountryInputs(folders);
  inputs.push_back(folders.Content(kTable));
  return inputs;
}

Result<PastContinents> LoadPastContinents(const Folders& folders) {
  const std::string path = folders.Content(kTable);
  auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  // With exceptions off, broken JSON gives a discarded value, which the object check below turns
  // into a failure.
  auto table = nlohmann::json::parse(*text, nullptr, false);
  if (!table.is_object()) return Failure{path + ": not a JSON object"};
  auto countries = LoadWorldCountries(folders);
  if (!countries) return Failure{countries.error()};
  PastContinents past;
  try {
    // A country goes to the first block that names it, else to its continent's block.
    std::vector<bool> taken(countries->size(), false);
    const auto& blocks = table.at("blocks");
    std::vector<std::vector<size_t>> members(blocks.size());
    for (size_t b = 0; b < blocks.size(); ++b) {
      for (size_t c = 0; c < countries->size(); ++c) {
        if (!taken[c] && InBlock(blocks[b], (*countries)[c])) {
          taken[c] = true;
          members[b].push_back(c);
        }
      }
    }
    // A separate pass after all the named countries, so a block's continent cannot take a country
    // that a later block names. A country that neither pass claims is left out.
    for (size_t b = 0; b < blocks.size(); ++b) {
      for (const auto& continent : blocks[b].value("continents", nlohmann::json::array())) {
        for (size_t c = 0; c < countries->size(); ++c) {
          if (!taken[c] && (*countries)[c].continent == continent.get<std::string>()) {
            taken[c] = true;
            members[b].push_back(c);
          }
        }
      }
    }
    for (size_t b = 0; b < blocks.size(); ++b) {
      LandBlock block;
      block.id = blocks[b].at("id").get<std::string>();
      block.name = blocks[b].at("name").get<std::string>();
      block.anchor = {blocks[b].at("anchor")[0].get<float>(),
                      blocks[b].at("anchor")[1].get<float>()};
      for (size_t c : members[b]) {
        for (const Polygon& polygon : (*countries)[c].shape.polygons) {
          if (polygon.rings.empty()) continue;
          // Only the first ring of each polygon is used. Islands that shrink to fewer than three
          // points are dropped.
          Ring ring = SimplifyRing(polygon.rings.front(), kSimplify);
          if (ring.size() >= 3) block.rings.push_back(std::move(ring));
        }
      }
      // A drawn outline is added to the countries' land, unsimplified, and may be the block's only
      // land.
      if (blocks[b].contains("outline")) {
        Ring ring;
        for (const auto& point : blocks[b]["outline"]) {
          ring.push_back({point[0].get<float>(), point[1].get<float>()});
        }
        block.rings.push_back(std::move(ring));
      }
      if (block.rings.empty()) return Failure{path + ": block \"" + block.id + "\" has no land"};
      past.blocks.push_back(std::move(block));
    }
    for (const auto& entry : table.at("times")) {
      PastTime time;
      time.ma = entry.at("ma").get<double>();
      time.label = entry.value("label", "");
      for (const LandBlock& block : past.blocks) {
        // A block missing from this time throws here and becomes a failure below, which lets
        // PlacesAt look places up without checking. The blocks must therefore be loaded before the
        // times.
        const auto& at = entry.at("at").at(block.id);
        time.places[block.id] = {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
      }
      // Equal ages are refused too.
      if (!past.times.empty() && !(time.ma < past.times.back().ma)) {
        return Failure{path + ": \"times\" must run from the oldest to the newest"};
      }
      past.times.push_back(std::move(time));
    }
  } catch (const nlohmann::json::exception& error) {
    // Catches missing keys and wrong types from the whole table.
    return Failure{path + ": " + error.what()};
  }
  // PlacesAt takes size() - 1, which would wrap round on an empty list.
  if (past.times.empty()) return Failure{path + ": no \"times\""};
  return past;
}

}  // namespace geo::bake
