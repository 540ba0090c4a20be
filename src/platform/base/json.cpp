/*
 * Parses and prints JSON and reads single members of outside data without throwing on a wrong
 * shape. The typed readers go through Member, which answers with a shared null when the key is
 * absent or the value is not an object, so lookups can be chained.
 */
#include "platform/base/json.h"

#include <limits>

namespace geo {

Result<Json> ParseJson(std::string_view text) {
  constexpr int kMaxDepth = 64;
  try {
    // The callback runs during parsing, so the depth limit stops the text before a deep tree is
    // built. Its exception is not a parse_error and reaches the second handler.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxDepth) throw std::runtime_error("JSON is nested too deeply");
      return true;
    });
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text, which may hold a token.
    return Failure{"JSON is broken at byte " + std::to_string(error.byte)};
  } catch (const std::exception& error) {
    return Failure{error.what()};
  }
}

std::string ToText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The result refers into the object or to a static null, so it must not outlive the object.
const Json& Member(const Json& object, std::string_view key) {
  static const Json kNull;
  if (!object.is_object()) return kNull;
  const auto found = object.find(std::string(key));
  return found == object.end() ? kNull : *found;
}

const Json& ArrayAt(const Json& object, std::string_view key) {
  static const Json kEmpty = Json::array();
  const Json& value = Member(object, key);
  return value.is_array() ? value : kEmpty;
}

std::string StringAt(const Json& object, std::string_view key, std::string fallback) {
  const Json& value = Member(object, key);
  return value.is_string() ? value.get<std::string>() : std::move(fallback);
}

int IntAt(const Json& object, std::string_view key, int fallback) {
  const double value = NumberAt(object, key, fallback);
  using Limits = std::numeric_limits<int>;
  // Checked before the cast, which is undefined out of range: 2.9 gives 2, while 3e9 gives the
  // fallback.
  return value >= Limits::min() && value <= Limits::max() ? static_cast<int>(value) : fallback;
}

double NumberAt(const Json& object, std::string_view key, double fallback) {
  const Json& value = Member(object, key);
  return value.is_number() ? value.get<double>() : fallback;
}

bool BoolAt(const Json& object, std::string_view key, bool fallback) {
  const Json& value = Member(object, key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

}  // namespace geo
