#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace geo {

// One named stretch of the earth's history, in millions of years before today (Ma):
// `from` is the older end, so from > to. Times after today are negative.
struct GeologicSpan {
  std::string name;
  double from = 0, to = 0;
  std::string colour;  // the chart's, "#9AD9DD"
};

// What lived at a time, as the life video shows it: pictures by art name and one sentence.
struct LifeStage {
  double from = 0, to = 0;
  std::vector<std::string> art;
  std::string text;
};

// A point of the plate videos' time axis: this second of the video shows this time.
struct AxisPoint {
  double second = 0, ma = 0;
};

// The table of geological time that the plate-motion videos are drawn from and the time bar
// is labelled by, so that the two cannot disagree (content/space/geologic_time.json).
struct GeologicTime {
  std::vector<GeologicSpan> eons, eras, periods;
  std::vector<AxisPoint> axis;  // seconds rising, Ma falling
  std::vector<LifeStage> life;
  std::map<std::string, std::string> art;  // art name → emoji code point; empty: drawn
  std::string future = "未来";

  // Seconds of the whole video.
  double length() const { return axis.empty() ? 0 : axis.back().second; }
  // The time shown at the video's second, piecewise linear between axis points, clamped.
  double MaAt(double second) const;
  double SecondAt(double ma) const;
  // The span strictly holding the time (from > ma > to); none on a boundary or outside.
  static const GeologicSpan* SpanAt(const std::vector<GeologicSpan>& spans, double ma);
  const LifeStage* LifeAt(double ma) const;  // from >= ma > to; the first one at 4600
};

// Checks that the spans of each list follow each other without gaps, the axis rises in
// seconds and falls in time, and every life stage's art is known.
Result<GeologicTime> ParseGeologicTime(std::string_view json_text);

// The eon and era a bar at that time names. On a boundary, both are empty: the caller keeps
// what it showed. After today the era reads as the table's word for the future; before the
// first era it is a dash.
struct EonEra {
  std::string eon, era;
};
EonEra EonEraAt(const GeologicTime& table, double ma);

// "约46亿年前", "约2.5亿年前", "约6600万年前", "今天", "约5000万年后".
std::string MaText(double ma);

}  // namespace geo
