#pragma once

#include <array>

#include "platform/math/vector.h"
#include "platform/motion/animator.h"
#include "platform/motion/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Gavo_DengGaoXianUI;
class Gavo_EarthMoveControl;
class Image;
class Text;

// What a city's dial shows for one place of the sun: the dial's turn about z (degrees), its
// filled share (the night) and the two texts.
struct CityDial {
  const char* city;  // as the pupil reads it
  float angle, fill;
  const char* night;
  const char* day;
};
// The dial for the city object's name ("BeiJing", "Helsinki", "Sydney") and the sun's place
// (-1 over the Tropic of Cancer, 0 over the equator, 1 over the Tropic of Capricorn); none for
// any other name.
const CityDial* FindCityDial(std::string_view name, int sun);

// The revolution lesson: the idle view of the earth going round the sun, the intro and the
// year's animation, the four seasons with the earth dragged along its orbit beside the chart of
// the sun's direct point, and the polar day-and-night view with three cities' dials for three
// places of the sun.
class Gavo_GongZhuanControl : public Component {
 public:
  static constexpr Vec3 kMarkerRest{12.89f, -4.73f, 0};  // the chart's marker at reset
  static constexpr float kTurnSeconds = 4;               // the idle orbit, a turn

  Handle<Object> qianyanAni, gongzhuanAni, arObject, backArBtn, arUpRightUi;
  Handle<Object> rotateObj;        // turned endlessly in the idle view
  Handle<Object> moveObj;          // the chart's marker, put back on reset
  Handle<Object> jieqiUI;          // the seasons panel, scaled in
  Handle<Object> sunRotate;        // the sun's tilt in the day-and-night view
  Handle<Object> fenJieQiuRotate;  // the globe of the day-and-night view
  Handle<Image> cityTimeImage;     // the chosen city's dial: its night, filled round
  Handle<Object> dialParent;       // what scales the dial in and out
  Handle<Text> nightTime, dayTime, cityName;
  Handle<Object> jieqiObj, zhouYeObj, zhouYeUI, diZhou, zhiSheGuangXian;
  Handle<Gavo_EarthMoveControl> earthMove;
  Handle<Gavo_DengGaoXianUI> UIControler;
  AnimatorStateInfo aniInfo_qianyan, aniInfo;
  Handle<Animator> ani_qianyan, ani;
  bool jiaoChai = false;  // starts in the four seasons, ignores city taps, keeps its panel
  bool canPlayAni = true;
  bool jieqiIsShow = false, jizhouIsShow = false;
  int indexAnother = 0;
  std::array<Vec3, 9> waypoints{};  // nothing reads them
  Tween tweenerRotate, tweenerPath;
  bool canClick = true;
  int sunRotateValue = 0;  // -1, 0 or 1: the sun's place chosen
  Handle<Object> lastCity;
  bool cityCanClick = true;
  float cityLock = 2;  // seconds a dial stays before another city may be chosen
  // The ambient light of the lesson once its intro is over. The Earth's shading lights every
  // side fully at 1 and above, so the template sets it low enough for night to show.
  float litAmbient = 1.5f;

  void OpenAnimation();
  void CloseAnimation();
  void SijiBtnClick();
  void JiZhouBtnClick();
  void SunRotate(int index);
  void ShowCityTime(Object& obj);
  void JieQiIdle();
  void ResetJieqi();
  void ResetZhouYe();
  void ZhouYeIdle();
  Routine SetCityCanClick();

 protected:
  void OnBegin() override;
  void OnShown() override;
  void OnFrame() override;
  void OnHidden() override;

 private:
  void PlaceMarker(Vec3 at);
  Tween sunTurn_, globeTurn_, dialScale_, dialFill_, blink_, panelScale_;
  bool backWasShown_ = false;
};

}  // namespace geo
