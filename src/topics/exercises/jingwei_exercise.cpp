/*
 * Runs an exercise in which the pupil sets a longitude and a latitude slider to the coordinates of
 * a marked point. The points come from a JSON resource read in OnShown, and pointIndex selects the
 * current one, whose values ReadPoint copies into x and y. Moving a slider only recolours the
 * lines; letting go snaps it and calls Judge. When both are right, Judge locks the sliders and
 * starts a routine that moves to the next point after a wait. RestartBtnClickEvent cancels that
 * routine and returns to the first point.
 */
#include "topics/exercises/jingwei_exercise.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "foundation/kit/video_clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/motion/routine.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr Color kRightLine{0, 1, 0, 1}, kWrongLine{1, 0, 0, 1};

// Takes both 116 and "116", since a number is dumped to text first. The whole text must be digits
// with an optional minus: "116.5", "+5", an empty string or a null all give nullopt.
std::optional<int> WholeNumber(const Json& value) {
  std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return parsed;
}

// The slider's value as a whole number: a tenth of it written with one decimal, read back.
float Rounded(float value) {
  // For 116.4 the tenth is 11.64, written as "11.6" and read back as 116; -23.7 becomes "-2.4" and
  // then -24.
  return std::strtof(fmt::format("{:.1f}", value / 10).c_str(), nullptr) * 10;
}

}  // namespace

std::vector<JingWeiPoint> ParseJingWeiPoints(const std::string& text) {
  std::vector<JingWeiPoint> points;
  auto json = ParseJson(text);
  if (!json || !json->is_array()) {
    Log::Warning("JingWeiPoints: not a JSON array");
    return points;
  }
  for (const Json& entry : *json) {
    if (!entry.is_object()) continue;
    const auto lon = WholeNumber(Member(entry, "JingDu"));
    const auto lat = WholeNumber(Member(entry, "WeiDu"));
    if (!lon || !lat) {
      Log::Warning("JingWeiPoints: {} is no whole longitude and latitude", entry.dump());
      // One bad entry is left out and the rest still load, whereas text that is no array gives an
      // empty list.
      continue;
    }
    points.push_back({*lon, *lat});
  }
  return points;
}

std::string JingWeiLabel(int degrees, bool longitude) {
  // 116 as a longitude gives "116° E" and -23 as a latitude "23° S". Zero gets no letter, as the
  // equator and the prime meridian belong to neither side.
  const char* letter = "";
  if (degrees > 0) letter = longitude ? "E" : "N";
  if (degrees < 0) letter = longitude ? "W" : "S";
  return fmt::format("{}° {}", std::abs(degrees), letter);
}

void Gavo_SpecialJingWeiMainControl::OnShown() {
  if (auto text = LoadResourceText(resource)) {
    jsonData = ParseJingWeiPoints(*text);
  } else {
    Log::Warning("no {}", resource);
    jsonData.clear();
  }
  pointIndex = 0;
  isWaitTime = false;
}

void Gavo_SpecialJingWeiMainControl::OnBegin() {
  // The slider callbacks test this handle, so a release after the component is gone does nothing.
  Handle<Gavo_SpecialJingWeiMainControl> self(this);
  if (slider_X) {
    slider_X->object().GetOrAdd<PressSignals>().up.Add([self] {
      if (self) self->JingXianEvent();
    });
  }
  if (slider_Y) {
    slider_Y->object().GetOrAdd<PressSignals>().up.Add([self] {
      if (self) self->WeiXianEvent();
    });
  }
  // Markers assigned beforehand are kept; otherwise the parent's children are taken in their
  // order, which must be the order of the points in the file.
  if (list_Points.empty() && pointsParent) {
    for (Object* marker : pointsParent->children()) list_Points.emplace_back(marker);
  }
  // Needs the points loaded by OnShown; with an empty list x and y stay as they are.
  ReadPoint();
  ShowOnlyMarker(0);
}

// Also stops a wait still running, so the exercise can't move on while it is hidden.
void Gavo_SpecialJingWeiMainControl::OnHidden() { RestartBtnClickEvent(); }

void Gavo_SpecialJingWeiMainControl::ReadPoint() {
  if (pointIndex < 0 || pointIndex >= static_cast<int>(jsonData.size())) return;
  x = jsonData[static_cast<std::size_t>(pointIndex)].JingDu;
  y = jsonData[static_cast<std::size_t>(pointIndex)].WeiDu;
}

void Gavo_SpecialJingWeiMainControl::ShowOnlyMarker(int index) {
  // Marker and point are paired by index alone.
  for (std::size_t i = 0; i < list_Points.size(); ++i) {
    // A marker with no place in the list is never shown.
    const bool shown = static_cast<int>(i) == index && i < jsonData.size();
    if (list_Points[i]) list_Points[i]->SetActive(shown);
  }
}

void Gavo_SpecialJingWeiMainControl::SetLineColour(Image* line, bool right) {
  if (line) line->SetColor(right ? kRightLine : kWrongLine);
}

void Gavo_SpecialJingWeiMainControl::SetFrame(Text* text, bool shown) {
  // Switches the text's parent and not the text, so the frame around it appears and disappears
  // with it.
  if (text && text->object().parent()) text->object().parent()->SetActive(shown);
}

// Hides the label of a slider that has left the right value but never shows one. While dragging, a
// line may turn green in passing, and the label waits for Judge at the release.
void Gavo_SpecialJingWeiMainControl::UpdateColours() {
  const bool right_x = slider_X && slider_X->value() == static_cast<float>(x);
  const bool right_y = slider_Y && slider_Y->value() == static_cast<float>(y);
  SetLineColour(line_X.get(), right_x);
  SetLineColour(line_Y.get(), right_y);
  if (!right_x) SetFrame(text_JingXian.get(), false);
  if (!right_y) SetFrame(text_WeiXian.get(), false);
}

void Gavo_SpecialJingWeiMainControl::SliderEvent(Slider& slider) {
  const float whole = Rounded(slider.value());
  // Written back without notifying, so the correction doesn't trigger another change event.
  if (whole != slider.value()) slider.SetValueWithoutNotify(whole);
  UpdateColours();
}

void Gavo_SpecialJingWeiMainControl::Release(Slider* slider, int target) {
  if (!slider) return;
  // Snapping must come before the two calls below, because they compare the value with the target
  // exactly. The distance has to be strictly less than kSnap.
  if (std::abs(slider->value() - static_cast<float>(target)) < kSnap) {
    slider->SetValueWithoutNotify(static_cast<float>(target));
  }
  UpdateColours();
  Judge();
}

void Gavo_SpecialJingWeiMainControl::JingXianEvent() { Release(slider_X.get(), x); }
void Gavo_SpecialJingWeiMainControl::WeiXianEvent() { Release(slider_Y.get(), y); }

void Gavo_SpecialJingWeiMainControl::Judge() {
  const bool right_x = slider_X && slider_X->value() == static_cast<float>(x);
  const bool right_y = slider_Y && slider_Y->value() == static_cast<float>(y);
  if (right_x && text_JingXian) {
    text_JingXian->SetText(JingWeiLabel(x, true));
    SetFrame(text_JingXian.get(), true);
  }
  if (right_y && text_WeiXian) {
    text_WeiXian->SetText(JingWeiLabel(y, false));
    SetFrame(text_WeiXian.get(), true);
  }
  // The labels above appear for each slider on its own; from here on both must be right.
  // isWaitTime keeps a second release during the wait from starting another routine.
  if (!right_x || !right_y || isWaitTime) return;
  if (text_Answer) {
    text_Answer->SetText(JingWeiLabel(x, true) + "," + JingWeiLabel(y, false));
    SetFrame(text_Answer.get(), true);
  }
  isWaitTime = true;
  if (slider_X) slider_X->SetInteractable(false);
  if (slider_Y) slider_Y->SetInteractable(false);
  // The lambda captures nothing and takes the component as a parameter: parameters are copied into
  // the coroutine's frame, while captures would die with the temporary lambda at the end of this
  // statement, before the wait is over.
  waiting_ = StartRoutine([](Gavo_SpecialJingWeiMainControl* self) -> Routine {
    co_await WaitSeconds(kWait);
    // With 3 points, index 0 and 1 move on. At index 2 nothing is advanced: the last marker and
    // the answer stay in view and the sliders are released again.
    if (self->pointIndex + 1 < static_cast<int>(self->jsonData.size())) {
      ++self->pointIndex;
      self->ReadPoint();
      self->ShowOnlyMarker(self->pointIndex);
      self->SetLineColour(self->line_X.get(), false);
      self->SetLineColour(self->line_Y.get(), false);
      self->SetFrame(self->text_JingXian.get(), false);
      self->SetFrame(self->text_WeiXian.get(), false);
      self->SetFrame(self->text_Answer.get(), false);
    } else {
      Log::Info("End");
    }
    if (self->slider_X) self->slider_X->SetInteractable(true);
    if (self->slider_Y) self->slider_Y->SetInteractable(true);
    self->isWaitTime = false;
    // Marks the routine as finished, so a later restart has nothing to stop.
    self->waiting_ = 0;
  }(this));
}

void Gavo_SpecialJingWeiMainControl::RestartBtnClickEvent() {
  // Must come first, or the old routine could still advance pointIndex after the reset. A stopped
  // routine never reaches its last lines, which is why the sliders and isWaitTime are released
  // again below.
  if (waiting_) StopRoutine(waiting_);
  waiting_ = 0;
  SetLineColour(line_X.get(), false);
  SetLineColour(line_Y.get(), false);
  SetFrame(text_JingXian.get(), false);
  SetFrame(text_WeiXian.get(), false);
  SetFrame(text_Answer.get(), false);
  if (slider_X) slider_X->SetValueWithoutNotify(0);
  if (slider_Y) slider_Y->SetValueWithoutNotify(0);
  // ReadPoint uses the index, so it has to be back at 0 before x and y are read.
  pointIndex = 0;
  ReadPoint();
  ShowOnlyMarker(0);
  if (slider_X) slider_X->SetInteractable(true);
  if (slider_Y) slider_Y->SetInteractable(true);
  isWaitTime = false;
}

}  // namespace geo
