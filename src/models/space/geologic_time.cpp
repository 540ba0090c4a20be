/*
 * Reads a geologic time table from JSON and answers lookups against it, in both directions between
 * film seconds and ages in millions of years. ParseGeologicTime checks the ordering that the
 * lookups then take for granted, so a table built by hand must keep the same rules. Ages count
 * down towards the present: positive is past, zero is today and negative is the future.
 */
#include "models/space/geologic_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/base/json.h"

namespace geo {
namespace {

// Entries run from oldest to youngest without gaps, and an empty list is a failure, so callers may
// use front() and back() on the result.
Result<std::vector<GeologicSpan>> ReadSpans(const Json& root, const char* key) {
  const Json& list = ArrayAt(root, key);
  std::vector<GeologicSpan> spans;
  for (const Json& entry : list) {
    GeologicSpan span{StringAt(entry, "name"), NumberAt(entry, "from"), NumberAt(entry, "to"),
                      StringAt(entry, "colour", "#A9C0E4")};
    if (span.name.empty() || !(span.from > span.to)) {
      return Failure{fmt::format("\"{}\" entry {}: needs a name and from > to", key, spans.size())};
    }
    // The tolerance absorbs rounding in decimal ages; a real gap or overlap is refused.
    if (!spans.empty() && std::abs(spans.back().to - span.from) > 1e-9) {
      return Failure{fmt::format("\"{}\": \"{}\" does not start where \"{}\" ends", key, span.name,
                                 spans.back().name)};
    }
    spans.push_back(std::move(span));
  }
  if (spans.empty()) return Failure{fmt::format("\"{}\" is empty", key)};
  return spans;
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

// Seconds outside the axis clamp to its end points. Between points (0 s, 100) and (10 s, 50),
// second 4 gives 100 - 50 * 0.4 = 80.
double GeologicTime::MaAt(double second) const {
  if (axis.empty()) return 0;
  if (second <= axis.front().second) return axis.front().ma;
  for (size_t i = 1; i < axis.size(); ++i) {
    if (second <= axis[i].second) {
      const AxisPoint &a = axis[i - 1], &b = axis[i];
      // Parsing demands strictly rising seconds, so this divisor is never zero for a parsed table.
      return Lerp(a.ma, b.ma, (second - a.second) / (b.second - a.second));
    }
  }
  return axis.back().ma;
}

// Inverse of MaAt. Ages fall along the axis, hence the reversed comparisons: with the same two
// points, 80 gives (100 - 80) / 50 = 0.4, so second 4.
double GeologicTime::SecondAt(double ma) const {
  if (axis.empty()) return 0;
  if (ma >= axis.front().ma) return axis.front().second;
  for (size_t i = 1; i < axis.size(); ++i) {
    if (ma >= axis[i].ma) {
      const AxisPoint &a = axis[i - 1], &b = axis[i];
      return Lerp(a.second, b.second, (a.ma - ma) / (a.ma - b.ma));
    }
  }
  return axis.back().second;
}

const GeologicSpan* GeologicTime::SpanAt(const std::vector<GeologicSpan>& spans, double ma) {
  for (const GeologicSpan& span : spans) {
    if (span.from > ma && ma > span.to) return &span;
  }
  return nullptr;
}

const LifeStage* GeologicTime::LifeAt(double ma) const {
  for (const LifeStage& stage : life) {
    if (stage.from >= ma && ma > stage.to) return &stage;
  }
  // Outside every stage, an age older than the first gets the first and any other gets the last;
  // null means there are no stages.
  return life.empty() ? nullptr : (ma > life.front().from ? &life.front() : &life.back());
}

Result<GeologicTime> ParseGeologicTime(std::string_view json_text) {
  auto root = ParseJson(json_text);
  if (!root) return Failure{root.error()};
  if (!root->is_object()) return Failure{"not a JSON object"};
  GeologicTime table;
  auto eons = ReadSpans(*root, "eons");
  if (!eons) return Failure{eons.error()};
  table.eons = std::move(*eons);
  auto eras = ReadSpans(*root, "eras");
  if (!eras) return Failure{eras.error()};
  table.eras = std::move(*eras);
  auto periods = ReadSpans(*root, "periods");
  if (!periods) return Failure{periods.error()};
  table.periods = std::move(*periods);
  table.future = StringAt(*root, "future", "未来");
  for (const Json& point : ArrayAt(*root, "axis")) {
    // A missing second becomes -1, which the checks below reject.
    AxisPoint at{NumberAt(point, "second", -1), NumberAt(point, "ma")};
    if (!table.axis.empty() &&
        !(at.second > table.axis.back().second && at.ma < table.axis.back().ma)) {
      return Failure{
          fmt::format("\"axis\" point {}: seconds must rise and times fall", table.axis.size())};
    }
    if (at.second < 0) return Failure{"\"axis\": a point without its second"};
    table.axis.push_back(at);
  }
  if (table.axis.size() < 2 || table.axis.front().second != 0) {
    return Failure{"\"axis\" needs two points or more, the first at second 0"};
  }
  const Json& art = Member(*root, "art");
  if (art.is_object()) {
    for (auto it = art.begin(); it != art.end(); ++it) {
      // A value that is not a string is kept as empty text, so its key still counts as known art.
      table.art[it.key()] = it.value().is_string() ? it.value().get<std::string>() : "";
    }
  }
  // Must follow the art table, because each stage's art names are checked against its keys.
  for (const Json& entry : ArrayAt(*root, "life")) {
    LifeStage stage{NumberAt(entry, "from"), NumberAt(entry, "to"), {}, StringAt(entry, "text")};
    for (const Json& name : ArrayAt(entry, "art")) {
      if (!name.is_string() || !table.art.contains(name.get<std::string>())) {
        return Failure{fmt::format("\"life\" entry {}: unknown art", table.life.size())};
      }
      stage.art.push_back(name.get<std::string>());
    }
    if (stage.text.empty() || !(stage.from > stage.to)) {
      return Failure{fmt::format("\"life\" entry {}: needs text and from > to", table.life.size())};
    }
    table.life.push_back(std::move(stage));
  }
  return table;
}

EonEra EonEraAt(const GeologicTime& table, double ma) {
  // Future ages lie beyond the spans, so the youngest eon is paired with the table's future label.
  if (ma < 0) return {table.eons.back().name, table.future};
  const GeologicSpan* eon = GeologicTime::SpanAt(table.eons, ma);
  if (!eon) return {};
  // The earliest eon has no eras: the chart leaves its era blank, and so does the label.
  if (ma > table.eras.front().from) return {eon->name, "—"};
  const GeologicSpan* era = GeologicTime::SpanAt(table.eras, ma);
  if (!era) return {};
  return {eon->name, era->name};
}

std::string MaText(double ma) {
  // Within 5,000 years of the present counts as today.
  if (std::abs(ma) < 0.005) return "今天";
  const double years = std::abs(ma) * 1e6;
  std::string amount;
  if (years >= 1e8) {
    amount = fmt::format("{:.2f}", years / 1e8);
    while (amount.back() == '0') amount.pop_back();
    // The zeros stop at the point, so "2.50" becomes "2.5" and "10.00" becomes "10", not "1".
    if (amount.back() == '.') amount.pop_back();
    amount += "亿";
  } else {
    // Rounds to the nearest 100,000 years: 66 million gives 660 * 10, shown as 6600万.
    amount = fmt::format("{:.0f}万", std::round(years / 1e5) * 10);
  }
  return "约" + amount + (ma > 0 ? "年前" : "年后");
}

}  // namespace geo
