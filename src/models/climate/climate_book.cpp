/*
 * Reads the climate JSON into a book of cities, types and a showing order, and answers which type
 * a place belongs to. Parsing stops at the first bad entry, and each level puts its own context in
 * front of the error, so the final message leads to the entry. Cities are read before types and
 * types before the order, because each later list is checked against the earlier one. Place
 * lookups then run through the types' rings in file order.
 */
#include "models/climate/climate_book.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

Result<std::array<float, 12>> Months(const Json& city, std::string_view key) {
  const Json& values = Member(city, key);
  // Exactly twelve are required, so a short or long list fails here and is not padded or cut.
  if (!values.is_array() || values.size() != 12) {
    return Failure{std::string(key) + ": twelve monthly values are needed"};
  }
  std::array<float, 12> months{};
  for (size_t i = 0; i < 12; ++i) {
    if (!values[i].is_number()) return Failure{std::string(key) + ": a month is not a number"};
    months[i] = values[i].get<float>();
  }
  return months;
}

Result<CityNormals> ParseCity(const Json& entry) {
  CityNormals city;
  city.place = StringAt(entry, "place");
  city.climate = StringAt(entry, "climate");
  // Checked before the rest because the messages below begin with the place.
  if (city.place.empty()) return Failure{"a city without its place"};
  const Json& at = Member(entry, "at");
  if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
    return Failure{city.place + ": \"at\" must be [lon, lat]"};
  }
  city.at = {at[0].get<float>(), at[1].get<float>()};
  auto temperature = Months(entry, "temperature");
  if (!temperature) return Failure{city.place + ": " + temperature.error()};
  auto precipitation = Months(entry, "precipitation");
  if (!precipitation) return Failure{city.place + ": " + precipitation.error()};
  // Temperatures may be negative, but a rainfall total may not; 0 is a valid dry month.
  for (float mm : *precipitation) {
    if (mm < 0) return Failure{city.place + ": precipitation below 0"};
  }
  city.temperature = *temperature;
  city.precipitation = *precipitation;
  return city;
}

Result<ClimateType> ParseType(const Json& entry) {
  ClimateType type;
  type.key = StringAt(entry, "key");
  type.name = StringAt(entry, "name");
  type.city = StringAt(entry, "city");
  type.about = StringAt(entry, "about");
  if (type.key.empty() || type.name.empty()) return Failure{"a climate type without key or name"};
  auto color = Color::Parse(StringAt(entry, "color"));
  if (!color) return Failure{type.key + ": its colour is not #RRGGBB"};
  type.color = *color;
  for (const Json& ring : ArrayAt(entry, "regions")) {
    std::vector<LonLat> points;
    for (const Json& point : ring) {
      if (!point.is_array() || point.size() != 2 || !point[0].is_number() ||
          !point[1].is_number()) {
        return Failure{type.key + ": a region point is not [lon, lat]"};
      }
      points.push_back({point[0].get<float>(), point[1].get<float>()});
    }
    // The first point need not be repeated at the end, since RingHolds joins the last point to the
    // first.
    if (points.size() < 3) return Failure{type.key + ": a region needs three points or more"};
    type.regions.push_back(std::move(points));
  }
  return type;
}

}  // namespace

bool RingHolds(const std::vector<LonLat>& ring, LonLat place) {
  // Even-odd crossings of a ray towards growing longitude.
  bool inside = false;
  // j trails i by one and starts at the last point, which closes the ring. For the square (0,0),
  // (10,0), (10,10), (0,10) and the place (5,5), the side at longitude 0 lies behind the ray and
  // the side at 10 flips the result once, so the place is inside. An empty ring never enters the
  // loop and holds nothing.
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const LonLat a = ring[i], b = ring[j];
    // The edge counts only if its ends lie on different sides of the place's latitude. A level
    // edge is therefore skipped, which keeps the division below from meeting zero, and a corner
    // exactly at that latitude counts as below for both its edges.
    if ((a.lat > place.lat) == (b.lat > place.lat)) continue;
    const float lon = a.lon + (place.lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat);
    if (place.lon < lon) inside = !inside;
  }
  return inside;
}

const CityNormals* ClimateBook::City(std::string_view place) const {
  for (const CityNormals& city : cities) {
    // Points into the book's own vector, so it holds only while the book lives and its cities are
    // not changed.
    if (city.place == place) return &city;
  }
  return nullptr;
}

const ClimateType* ClimateBook::Type(std::string_view key) const {
  for (const ClimateType& type : types) {
    if (type.key == key) return &type;
  }
  return nullptr;
}

std::string ClimateBook::KeyAt(LonLat place) const {
  for (const ClimateType& type : types) {
    for (const auto& ring : type.regions) {
      // Where rings of two types overlap, the earlier type wins, so reordering the types in the
      // JSON can change a place's climate.
      if (RingHolds(ring, place)) return type.key;
    }
  }
  return {};
}

Result<ClimateBook> ParseClimateBook(std::string_view json) {
  auto parsed = ParseJson(json);
  if (!parsed) return Failure{parsed.error()};
  if (!parsed->is_object()) return Failure{"the climate book is an object"};
  ClimateBook book;
  for (const Json& entry : ArrayAt(*parsed, "cities")) {
    auto city = ParseCity(entry);
    if (!city) return Failure{"cities: " + city.error()};
    book.cities.push_back(std::move(*city));
  }
  for (const Json& entry : ArrayAt(*parsed, "types")) {
    auto type = ParseType(entry);
    if (!type) return Failure{"types: " + type.error()};
    // Guarantees that each type in a parsed book finds the city of its chart.
    if (!book.City(type->city)) return Failure{"types: " + type->key + ": no city " + type->city};
    book.types.push_back(std::move(*type));
  }
  for (const Json& key : ArrayAt(*parsed, "order")) {
    if (!key.is_string() || !book.Type(key.get<std::string>())) {
      return Failure{"order: a key that is not a type"};
    }
    book.order.push_back(key.get<std::string>());
  }
  return book;
}

const ClimateBook& SharedClimateBook() {
  // The static is filled once, on the first call. A failure is kept too: the empty book stays
  // until the program ends, and the file is not tried again.
  static const ClimateBook book = [] {
    constexpr const char* kPath = "maps/climates.json";
    if (auto text = LoadResourceText(kPath)) {
      auto parsed = ParseClimateBook(*text);
      if (parsed) return std::move(*parsed);
      Log::Warning("{}: {}", kPath, parsed.error());
    } else {
      Log::Warning("{} is missing: the climate lesson has no types", kPath);
    }
    return ClimateBook{};
  }();
  return book;
}

}  // namespace geo
