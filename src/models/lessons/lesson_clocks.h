#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class MeshRenderer;
class Text;

// "hh:mm" with two digits each.
std::string ClockText(int hour, int minute);
// The hour and minute of a count of minutes, any count: a day later or earlier reads the same.
void HourAndMinute(long long minutes, int& hour, int& minute);

// A 24-hour clock that runs `time` seconds a day for `timeAll` seconds, from `dayTime` seconds
// into the day (so its template value is the start time).
class Gavo_ZiZhuan_DayTime : public Component {
 public:
  float time = 24;     // seconds for one day
  float timeAll = 24;  // seconds to run
  Handle<Text> text;
  float currentTime = 0;
  float dayTime = 0;  // seconds into the current day
  float textHour = 0, textMin = 0, minAll = 0;
  std::string stringHour, stringMin;
  float texMinNext = 0;

 protected:
  void OnCreate() override;
  void OnShown() override;
  void OnBegin() override;
  void OnFrame() override;

 private:
  float startDayTime_ = 0;  // the template's start, for each showing
};

// Counts the days of a year, 0 to 365, over `time` seconds from when it is shown.
class Gavo_GongZhuan_DayNumber : public Component {
 public:
  float time = 36;  // seconds for a whole year
  Handle<Text> text;
  float dayNum = 0;
  float currentTime = 0;

 protected:
  void OnShown() override;
  void OnFrame() override;
};

// Six world clocks driven by the turn of the earth they sit on: its local Euler z, four
// minutes a degree, a decreasing angle being the eastward turn. Beijing's time is the start
// time plus the turn; the others keep their zones' offsets from it.
class Gavo_GongZhuanTimeControl : public Component {
 public:
  Handle<Text> topText;  // never used
  Handle<Text> beijing, xini, mosike, dongjing, niuyue, lundun;
  Handle<Object> hour;  // never used
  float min = 0, minLast = 0, z = 0, z_last = 360;
  int startAllMin = 0, startHour = 0, startMin = 0;
  int disPlayHour = 0, disPlayMin = 0;
  std::string stringHour, stringMin;
  int dongjingHour = 0, lundunHour = 0, niuyueHour = 0, mosikeHour = 0, xiniHour = 0;

  void ShowCityTextTime();
  // Sets the shown hour and minute from a count of minutes, as each physics step does.
  void GetDisplayTime(float minutes);

 protected:
  void OnShown() override;
  void OnBegin() override;
  void OnFixedFrame() override;
};

// Shows `halo` exactly while its own renderer is enabled.
class Gavo_haloControl : public Component {
 public:
  Handle<Object> halo;
  Handle<MeshRenderer> render;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace geo
