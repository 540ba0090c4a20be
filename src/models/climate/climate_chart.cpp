/*
 * Fills a climate chart from a type and its city's normals, and grows the rain bars into place.
 * The texts and the temperature curve are set at once, while the bars take several frames.
 * TX_JiangShuiLiang scales the monthly figures by its progress and passes them by name to
 * PrecipitationBars, which resizes the images late in the frame. New values need a reset after
 * them, because a finished growth no longer writes.
 */
#include "models/climate/climate_chart.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "fmt/format.h"
#include "foundation/ui/theme.h"
#include "models/climate/climate_book.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

// The index of "_JiangShui1" … "_JiangShui12", or -1.
int MonthOf(std::string_view name) {
  constexpr std::string_view kStem = "_JiangShui";
  if (!name.starts_with(kStem)) return -1;
  name.remove_prefix(kStem.size());
  if (name.empty() || name.size() > 2) return -1;
  // Reads the one or two digits as a number: "12" gives 1 * 10 + 2 = 12 and index 11, while "0"
  // and "13" give -1.
  int month = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return -1;
    month = month * 10 + (c - '0');
  }
  return month >= 1 && month <= 12 ? month - 1 : -1;
}

}  // namespace

bool PrecipitationBars::SetFloat(std::string_view name, float value) {
  const int month = MonthOf(name);
  if (month < 0) return false;
  heights_[month] = value;
  dirty_ = true;
  return true;
}

float PrecipitationBars::GetFloat(std::string_view name) const {
  const int month = MonthOf(name);
  return month < 0 ? 0 : heights_[month];
}

void PrecipitationBars::OnLateFrame() {
  if (!dirty_) return;
  // Several months set in one frame cost a single redraw. The flag starts true, so the first pass
  // also hides the bars that are still at 0.
  dirty_ = false;
  for (size_t i = 0; i < bars.size(); ++i) {
    if (!bars[i]) continue;
    RectTransform* rect = bars[i]->object().rect();
    // A month above the chart's top is drawn to the top; its figure is in the year's sum.
    rect->sizeDelta.y = std::clamp(heights_[i], 0.f, 1.f) * fullHeight;
    bars[i]->object().SetActive(heights_[i] > 0);
  }
}

float& TX_JiangShuiLiang::Month(int i) {
  // Lets the loops reach the twelve separate fields by index; i must be 0 to 11, as nothing checks
  // it.
  float* months[] = {&jiangshui1, &jiangshui2,  &jiangshui3,  &jiangshui4,
                     &jiangshui5, &jiangshui6,  &jiangshui7,  &jiangshui8,
                     &jiangshui9, &jiangshui10, &jiangshui11, &jiangshui12};
  return *months[i];
}

void TX_JiangShuiLiang::SetValues(const std::array<float, 12>& mm) {
  for (int i = 0; i < 12; ++i) Month(i) = mm[i];
}

void TX_JiangShuiLiang::OnBegin() { isopen = true; }

void TX_JiangShuiLiang::OnShown() {
  // Looked up at each showing; while it is null, Write draws nothing although the progress still
  // runs.
  mat = jiangshuizhuzi ? jiangshuizhuzi->Get<PrecipitationBars>() : nullptr;
  isopen = true;
  t = 0;
}

void TX_JiangShuiLiang::OnHidden() {
  isopen = false;
  t = 0;
}

void TX_JiangShuiLiang::TXReset() {
  isopen = true;
  t = 0;
}

void TX_JiangShuiLiang::OnFrame() {
  if (isrun && isopen) Cur();
}

void TX_JiangShuiLiang::Cur() {
  // Worked out afresh at each step, so values changed during the growth are picked up. 300 mm
  // gives 0.5, which is drawn as 0.25 when t is 0.5.
  for (int i = 0; i < 12; ++i) j[i] = Month(i) / kFullScale;
  // With time at 2, a frame of 0.02 s adds 0.01. The lower bound keeps a time of 0 from dividing
  // by zero and finishes the growth almost at once.
  t += world().clock().delta() / std::max(time, 1e-3f);
  if (t >= 1) {
    // The last step draws the full values: stopping one step short would leave every bar a
    // frame's growth below its figure.
    t = 1;
    isopen = false;
  }
  const float grown = std::clamp(t, 0.f, 1.f);
  for (int i = 0; i < 12; ++i) tempjiangshui[i] = j[i] * grown;
  Write();
}

void TX_JiangShuiLiang::Write() {
  if (!mat) return;
  for (int i = 0; i < 12; ++i) mat->SetFloat(fmt::format("_JiangShui{}", i + 1), tempjiangshui[i]);
}

std::string GroupedNumber(int value) {
  std::string digits = std::to_string(std::abs(value));
  // Works from the right, so the positions still to come are not shifted: 1234567 becomes "1234
  // 567", then "1 234 567". The sign is added last and is not counted as a digit.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, " ");
  return (value < 0 ? "−" : "") + digits;
}

void ClimateChart::Show(const ClimateType& type, const CityNormals& city) {
  shown = type.key;
  // In the quiz the place would give the answer away as much as the name.
  if (title) title->SetText(revealName ? city.place : "某地的气候资料图");
  if (subtitle) subtitle->SetText(revealName ? type.name : "这是哪种气候？");
  const auto [coldest, hottest] =
      std::minmax_element(city.temperature.begin(), city.temperature.end());
  const float rain = std::accumulate(city.precipitation.begin(), city.precipitation.end(), 0.f);
  if (summary) {
    // The year's sum is rounded once, after adding, so the months' fractions are not lost one by
    // one.
    summary->SetText(fmt::format("最热月 {:.1f}°C　最冷月 {:.1f}°C\n年降水量 {} mm", *hottest,
                                 *coldest, GroupedNumber(static_cast<int>(std::lround(rain)))));
  }
  if (bars) {
    bars->SetValues(city.precipitation);
    bars->TXReset();
  }
  if (!curve) return;
  // The curve's pieces: segments "line0" … "line10" and dots "dot0" … "dot11".
  const float step = plotWidth / 12;
  // Each month sits in the middle of its column: with plotWidth 240 a step is 20, January lies at
  // 10 and December at 230. At 5 °C the height is 35 / 70, half of plotHeight.
  auto point = [&](int m) {
    return Vec2{(m + 0.5f) * step, TemperatureHeight(city.temperature[m]) * plotHeight};
  };
  for (int m = 0; m < 12; ++m) {
    if (Object* dot = curve->Find("dot" + std::to_string(m))) {
      dot->rect()->anchoredPosition = point(m);
    }
    // Twelve dots need eleven segments, and December has no next month to join.
    if (m == 11) break;
    Object* line = curve->Find("line" + std::to_string(m));
    if (!line) continue;
    const Vec2 a = point(m), b = point(m + 1), d = b - a;
    // The segment is placed at the midpoint of its two dots, stretched to their distance and
    // turned to their slope, with atan2's radians changed to degrees.
    line->rect()->anchoredPosition = (a + b) * 0.5f;
    line->rect()->sizeDelta.x = std::sqrt(d.x * d.x + d.y * d.y);
    line->transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
  }
}

}  // namespace geo
