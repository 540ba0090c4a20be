#include "models/lessons/lesson_clocks.h"

#include <algorithm>
#include <cmath>

#include "fmt/format.h"
#include "platform/motion/clock.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr int kDayMinutes = 24 * 60;

std::string TwoDigits(int value) { return fmt::format("{:02d}", value); }

}  // namespace

std::string ClockText(int hour, int minute) { return TwoDigits(hour) + ":" + TwoDigits(minute); }

void HourAndMinute(long long minutes, int& hour, int& minute) {
  // Counted from any day: a turn backwards or a count below zero still reads as a time of day.
  const long long of_day = ((minutes % kDayMinutes) + kDayMinutes) % kDayMinutes;
  hour = static_cast<int>(of_day / 60);
  minute = static_cast<int>(of_day % 60);
}

void Gavo_ZiZhuan_DayTime::OnCreate() { startDayTime_ = dayTime; }

// A clock shown again (the intro played once more) starts again from the template's time.
void Gavo_ZiZhuan_DayTime::OnShown() {
  currentTime = 0;
  dayTime = startDayTime_;
  textMin = minAll = texMinNext = 0;
  textHour = std::trunc(dayTime * 24 / time);
}

void Gavo_ZiZhuan_DayTime::OnBegin() { textHour = std::trunc(dayTime * 24 / time); }

void Gavo_ZiZhuan_DayTime::OnFrame() {
  if (currentTime >= timeAll) return;
  const float step = world().clock().delta();
  currentTime += step;
  dayTime += step;
  if (dayTime < time) {
    const float minutes = dayTime / time * kDayMinutes;
    textMin = static_cast<float>(static_cast<int>(minutes) % 60);
    minAll = minutes;
    if (texMinNext > textMin) textHour += 1;  // the minutes wrapped
    if (textHour >= 24) textHour = 0;
    texMinNext = textMin;
    stringMin = TwoDigits(static_cast<int>(textMin));
  } else {
    dayTime -= time;  // a whole day has passed
    textMin = minAll = textHour = texMinNext = 0;
    stringMin = "00";
  }
  stringHour = TwoDigits(static_cast<int>(textHour));
  if (text) text->SetText(stringHour + ":" + stringMin);
}

void Gavo_GongZhuan_DayNumber::OnShown() {
  if (text) text->SetText("");
  dayNum = 0;
  currentTime = 0;
}

void Gavo_GongZhuan_DayNumber::OnFrame() {
  if (currentTime >= time) return;
  const float step = world().clock().delta();
  const float day = std::min((currentTime + step) / time * 365, 365.f);
  dayNum = day;
  currentTime += step;
  if (text) text->SetText(std::to_string(static_cast<int>(day)));
}

// Shown again, the earth starts its turn again, and so do the clocks.
void Gavo_GongZhuanTimeControl::OnShown() {
  startAllMin = startHour * 60 + startMin;
  minLast = static_cast<float>(startAllMin);
  z_last = 360;
}

void Gavo_GongZhuanTimeControl::OnBegin() {
  startAllMin = startHour * 60 + startMin;
  minLast = static_cast<float>(startAllMin);
}

void Gavo_GongZhuanTimeControl::OnFixedFrame() {
  z = transform().localEulerAngles().z;
  min = minLast + (z_last - z) * 4;  // four minutes a degree
  GetDisplayTime(min);
  ShowCityTextTime();
  z_last = z;
  minLast = min;
}

void Gavo_GongZhuanTimeControl::GetDisplayTime(float minutes) {
  HourAndMinute(static_cast<long long>(std::floor(minutes)), disPlayHour, disPlayMin);
}

void Gavo_GongZhuanTimeControl::ShowCityTextTime() {
  stringMin = TwoDigits(disPlayMin);
  stringHour = TwoDigits(disPlayHour);
  // Hours ahead of Beijing, kept positive: Tokyo +1, London -8, New York -13, Moscow -5,
  // Sydney +2 (standard times).
  dongjingHour = (disPlayHour + 25) % 24;
  lundunHour = (disPlayHour + 16) % 24;
  niuyueHour = (disPlayHour + 11) % 24;
  mosikeHour = (disPlayHour + 19) % 24;
  xiniHour = (disPlayHour + 26) % 24;
  auto show = [this](Handle<Text>& label, int hour) {
    if (label) label->SetText(ClockText(hour, disPlayMin));
  };
  show(beijing, disPlayHour);
  show(dongjing, dongjingHour);
  show(lundun, lundunHour);
  show(niuyue, niuyueHour);
  show(mosike, mosikeHour);
  show(xini, xiniHour);
}

void Gavo_haloControl::OnCreate() { render = object().Get<MeshRenderer>(); }

void Gavo_haloControl::OnFrame() {
  if (!halo) return;
  const bool on = render && render->enabled();
  if (halo->activeSelf() != on) halo->SetActive(on);
}

}  // namespace geo
