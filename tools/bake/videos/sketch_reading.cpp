// Reads a script's "picture" into a sketch. Every field is optional except the base; a field of
// the wrong kind is an error that names it, so that a teacher's slip shows where it is.

#include <nlohmann/json.hpp>

#include "bake/videos/diagram_sketch.h"

namespace geo::bake::diagram {
namespace {

using Json = nlohmann::json;

// Carries a reader's complaint up the call stack as plain text, without saying which entry was at
// fault; EachOf adds that on the way, and ReadSketch turns the result into a Failure. It does not
// derive from std::exception, so it needs a catch of its own.
struct Bad {
  std::string what;
};

// The names are tried first and must match exactly, case included; after them comes a
// seven-character # form. Each pair of hex digits is shifted down, masked to a byte and scaled to
// 0–1: "#FF8000" gives 1.0, 128 / 255 ≈ 0.502 and 0.
Rgb ColourOf(const Json& value) {
  if (!value.is_string()) throw Bad{"a colour must be a name or #RRGGBB"};
  const std::string name = value.get<std::string>();
  static const std::pair<const char*, Rgb> kNamed[] = {
      {"accent", kAccent}, {"right", kRight}, {"wrong", kWrong},   {"water", kWater},
      {"land", kLand},     {"text", kText},   {"soft", kSoftText}, {"ocean", kOcean},
  };
  for (const auto& [known, colour] : kNamed) {
    if (name == known) return colour;
  }
  if (name.size() == 7 && name[0] == '#') {
    // std::stoul throws when it can convert nothing, as with "#zzzzzz". The empty handler lets
    // control fall to the throw at the end, so the message still quotes the colour as the script
    // wrote it.
    try {
      const unsigned long rgb = std::stoul(name.substr(1), nullptr, 16);
      return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    } catch (const std::exception&) {
    }
  }
  throw Bad{"no colour \"" + name + "\""};
}

// Longitude comes first. The range is tested on the doubles, before they are narrowed to float,
// and longitudes may go to 360 either way without being wrapped, so an outline can run from 170 to
// 190 across the 180° meridian.
LonLat PlaceOf(const Json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw Bad{"a place must be [longitude, latitude]"};
  const double lon = value[0].get<double>(), lat = value[1].get<double>();
  if (lon < -360 || lon > 360 || lat < -90 || lat > 90) throw Bad{"a place is off the earth"};
  return {static_cast<float>(lon), static_cast<float>(lat)};
}

std::vector<LonLat> PointsOf(const Json& value) {
  if (!value.is_array()) throw Bad{"points must be a list of [longitude, latitude]"};
  std::vector<LonLat> points;
  for (const auto& point : value) points.push_back(PlaceOf(point));
  return points;
}

// A missing key gives empty text, so a caller cannot tell it from a field written as "". A key
// that is present with another kind of value, null included, is an error.
std::string TextOf(const Json& entry, const char* key) {
  auto found = entry.find(key);
  if (found == entry.end()) return {};
  if (!found->is_string()) throw Bad{std::string("\"") + key + "\" must be text"};
  return found->get<std::string>();
}

// The fallback stands in for a missing key alone: "width": null is an error, not the default
// width.
double NumberOf(const Json& entry, const char* key, double fallback) {
  auto found = entry.find(key);
  if (found == entry.end()) return fallback;
  if (!found->is_number()) throw Bad{std::string("\"") + key + "\" must be a number"};
  return found->get<double>();
}

bool FlagOf(const Json& entry, const char* key) {
  auto found = entry.find(key);
  if (found == entry.end()) return false;
  if (!found->is_boolean()) throw Bad{std::string("\"") + key + "\" must be true or false"};
  return found->get<bool>();
}

// One entry that is not text fails the whole list, rather than being skipped and leaving a country
// or river silently undrawn.
std::vector<std::string> NamesOf(const Json& entry, const char* key) {
  auto found = entry.find(key);
  if (found == entry.end()) return {};
  if (!found->is_array()) throw Bad{std::string("\"") + key + "\" must be a list of names"};
  std::vector<std::string> names;
  for (const auto& name : *found) {
    if (!name.is_string()) throw Bad{std::string("\"") + key + "\" must be a list of names"};
    names.push_back(name.get<std::string>());
  }
  return names;
}

// Runs `read` on each object of the list under `key`, in the script's order, which is also the
// order the sketch keeps. A missing key counts as an empty list.
template <typename Read>
void EachOf(const Json& picture, const char* key, Read read) {
  auto found = picture.find(key);
  if (found == picture.end()) return;
  if (!found->is_array()) throw Bad{std::string("\"") + key + "\" must be a list"};
  for (size_t i = 0; i < found->size(); ++i) {
    const Json& entry = (*found)[i];
    if (!entry.is_object())
      throw Bad{std::string(key) + " " + std::to_string(i) + ": not an object"};
    try {
      // The callback's complaint is caught and thrown again with the list and the index, counted
      // from 0, in front: a bad place in the third area reads "areas 2: a place is off the earth".
      // Exceptions of the JSON library are not caught here and reach ReadSketch without that
      // prefix.
      read(entry);
    } catch (const Bad& bad) {
      throw Bad{std::string(key) + " " + std::to_string(i) + ": " + bad.what};
    }
  }
}

// Fills the sketch field by field and stops at the first error. The limits on globes, charts and
// cards apply only when the base is of that kind, and are tested after their lists are read.
Sketch Read(const Json& picture) {
  if (!picture.is_object()) throw Bad{"\"picture\" must be an object"};
  Sketch sketch;
  sketch.base = TextOf(picture, "base");
  static const char* kBases[] = {"world", "china",  "china_relief", "region",
                                 "plan",  "globes", "charts",       "cards"};
  // A missing base arrives here as empty text and fails the same search, which is what makes the
  // field required.
  if (std::ranges::find(kBases, sketch.base) == std::end(kBases))
    throw Bad{"no base \"" + sketch.base + "\""};
  // Both corners go through PlaceOf, so they get its checks of kind and range. West must be
  // strictly less than east: a window over the 180° meridian is written 170 to 190, since 170 to
  // -170 counts as empty.
  if (auto window = picture.find("window"); window != picture.end()) {
    if (!window->is_array() || window->size() != 4) throw Bad{"\"window\" must be [w, s, e, n]"};
    LonLat a = PlaceOf(Json::array({(*window)[0], (*window)[1]}));
    LonLat b = PlaceOf(Json::array({(*window)[2], (*window)[3]}));
    if (a.lon >= b.lon || a.lat >= b.lat) throw Bad{"\"window\" is empty"};
    sketch.window = {a.lon, a.lat, b.lon, b.lat};
  }
  sketch.grid = FlagOf(picture, "grid");
  sketch.scale_bar = FlagOf(picture, "scale_bar");
  sketch.north_arrow = FlagOf(picture, "north_arrow");
  if (auto parallels = picture.find("parallels"); parallels != picture.end()) {
    if (!parallels->is_array()) throw Bad{"\"parallels\" must be a list of latitudes"};
    for (const auto& lat : *parallels) {
      if (!lat.is_number()) throw Bad{"\"parallels\" must be a list of latitudes"};
      sketch.parallels.push_back(lat.get<double>());
    }
  }
  EachOf(picture, "globes", [&](const Json& e) {
    sketch.globes.push_back({.name = TextOf(e, "name"),
                             .centre = PlaceOf(e.value("centre", Json::array({0, 0}))),
                             .spin = NumberOf(e, "spin", 0)});
  });
  if (sketch.base == "globes" && (sketch.globes.empty() || sketch.globes.size() > 2))
    throw Bad{"\"globes\" must hold one or two globes"};
  EachOf(picture, "areas", [&](const Json& e) {
    // The contains test before e["colour"] is needed: on a const Json, operator[] with a missing
    // key is undefined behaviour, not an exception.
    SketchArea area{.name = TextOf(e, "name"),
                    .countries = NamesOf(e, "countries"),
                    .provinces = NamesOf(e, "provinces"),
                    .colour = e.contains("colour") ? ColourOf(e["colour"]) : kAccent,
                    .at = NumberOf(e, "at", 0)};
    if (auto rings = e.find("rings"); rings != e.end()) {
      if (!rings->is_array()) throw Bad{"\"rings\" must be a list of outlines"};
      for (const auto& ring : *rings) area.rings.push_back(PointsOf(ring));
    }
    // The flag records that a label was given, because the coordinates alone cannot: [0, 0] is a
    // valid place too.
    if (e.contains("label")) {
      area.has_label = true;
      area.label = PlaceOf(e["label"]);
    }
    // Tested once all three sources are read, since any one of them is enough to give the area a
    // shape.
    if (area.countries.empty() && area.provinces.empty() && area.rings.empty())
      throw Bad{"an area needs countries, provinces or rings"};
    sketch.areas.push_back(std::move(area));
  });
  EachOf(picture, "lines", [&](const Json& e) {
    SketchLine line{.name = TextOf(e, "name"),
                    .points = e.contains("points") ? PointsOf(e["points"]) : std::vector<LonLat>{},
                    .rivers = NamesOf(e, "rivers"),
                    .colour = e.contains("colour") ? ColourOf(e["colour"]) : kAccent,
                    .width = NumberOf(e, "width", 4),
                    .dashed = FlagOf(e, "dashed"),
                    .grows = FlagOf(e, "grows"),
                    .arrow = FlagOf(e, "arrow"),
                    .at = NumberOf(e, "at", 0)};
    // A named river replaces the points, so fewer than two points are accepted when "rivers" has
    // an entry. A line with neither would have nothing to join.
    if (line.points.size() < 2 && line.rivers.empty())
      throw Bad{"a line needs two points or a river"};
    sketch.lines.push_back(std::move(line));
  });
  EachOf(picture, "places", [&](const Json& e) {
    // The null default for "at_place" makes the place required: PlaceOf rejects null, so leaving
    // it out gives the usual message about a place. "at" is a separate field, a plain number that
    // defaults to 0.
    sketch.places.push_back({.name = TextOf(e, "name"),
                             .note = TextOf(e, "note"),
                             .place = PlaceOf(e.value("at_place", Json())),
                             .dx = NumberOf(e, "dx", 0),
                             .dy = NumberOf(e, "dy", -34),
                             .colour = e.contains("colour") ? ColourOf(e["colour"]) : kAccent,
                             .at = NumberOf(e, "at", 0),
                             .inset = FlagOf(e, "inset")});
  });
  // The place is required here as it is for "places". A fractional size is cut, not rounded: 24.9
  // becomes 24.
  EachOf(picture, "texts", [&](const Json& e) {
    sketch.texts.push_back({.text = TextOf(e, "text"),
                            .place = PlaceOf(e.value("at_place", Json())),
                            .size = static_cast<int>(NumberOf(e, "size", 24)),
                            .colour = e.contains("colour") ? ColourOf(e["colour"]) : kText,
                            .at = NumberOf(e, "at", 0)});
  });
  EachOf(picture, "facts", [&](const Json& e) {
    sketch.facts.push_back({.text = TextOf(e, "text"), .at = NumberOf(e, "at", 0)});
  });
  EachOf(picture, "cards", [&](const Json& e) {
    sketch.cards.push_back({.title = TextOf(e, "title"),
                            .text = TextOf(e, "text"),
                            .colour = e.contains("colour") ? ColourOf(e["colour"]) : kAccent,
                            .at = NumberOf(e, "at", 0)});
  });
  EachOf(picture, "charts", [&](const Json& e) {
    // The figures are the climate book's alone, so that a chart never differs from the lesson's.
    for (const char* figures : {"climate", "temperature", "rain"}) {
      // The key's presence is enough to fail, whatever its value, so a script cannot carry figures
      // of its own even as null.
      if (e.contains(figures))
        throw Bad{std::string("\"") + figures + "\" is the climate book's: name its city alone"};
    }
    sketch.charts.push_back({.place = TextOf(e, "place"), .at = NumberOf(e, "at", 0)});
  });
  EachOf(picture, "legend", [&](const Json& e) {
    sketch.legend.push_back({.text = TextOf(e, "text"),
                             .colour = e.contains("colour") ? ColourOf(e["colour"]) : kAccent,
                             .line = FlagOf(e, "line")});
  });
  // An empty or missing list fails too, since this base has nothing else to show; with another
  // base the number of charts is not limited here.
  if (sketch.base == "charts" && (sketch.charts.empty() || sketch.charts.size() > 4))
    throw Bad{"\"charts\" must hold one to four charts"};
  if (sketch.base == "cards" && (sketch.cards.empty() || sketch.cards.size() > 8))
    throw Bad{"\"cards\" must hold one to eight cards"};
  return sketch;
}

}  // namespace

// The boundary where exceptions end: both the readers' Bad and the JSON library's own errors
// become a Failure, so callers need only test the Result. The key comes from the caller, not from
// the JSON, and is set once reading has succeeded; the error messages do not include it.
Result<Sketch> ReadSketch(const nlohmann::json& picture, const std::string& key) {
  try {
    Sketch sketch = Read(picture);
    sketch.key = key;
    return sketch;
  } catch (const Bad& bad) {
    return Failure{bad.what};
  } catch (const nlohmann::json::exception& error) {
    return Failure{error.what()};
  }
}

}  // namespace geo::bake::diagram
