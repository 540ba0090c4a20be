#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Gavo_DengGaoXianUI;
class Material;
class Text;

// "39°54′N" as a pupil writes it in Chinese: 北纬39°54′; longitudes 东经/西经. The equator and
// the prime and 180° meridians have no side.
std::string LatitudeText(int degrees, int minutes, bool north);
std::string LongitudeText(int degrees, int minutes, bool east);
// A place in that form, "北纬39°54′ 东经116°23′", rounded to the nearest minute.
std::string CoordinatesText(LonLat place);

// The latitude/longitude-net lesson: an intro, then the animation of the net; on the idle globe
// the pupil picks cities (tag "city") and asks for their coordinates, colours the eastern and
// western hemispheres' meridians, switches between the globe and the two hemispheres, and reads
// the coordinates under the cross in the middle of the view.
class Gavo_JingWeiWangControl : public Component {
 public:
  static constexpr Color kLightBlue{81.f / 255, 197.f / 255, 1, 1};  // the meridians at rest
  static constexpr Color kYellow{1, 235.f / 255, 4.f / 255, 1};      // a city at rest
  static constexpr Color kRed{1, 0, 0, 1};                           // a city answered
  static constexpr float kCityScale = 0.05f, kPickedScale = 0.07f, kAnswerScale = 5;
  static constexpr float kTween = 0.5f;  // seconds of each city's change

  Color E_jingxian_color, W_jingxian_color;  // the eastern and western meridians, coloured
  std::shared_ptr<Material> E_jingxian, W_jingxian;
  Handle<Object> backArBtn;   // the module's own way out of the animation
  Handle<Object> banqiu;      // the two hemispheres
  Handle<Object> earthModel;  // the globe; its parent holds the idle content
  Handle<Object> jingwei_zi;  // the net's labels
  Handle<Object> jingweixianAnimationObj;
  Handle<Gavo_DengGaoXianUI> UI_Control;
  Handle<Object> upRightUI;
  Handle<Object> qianyanAni;
  Handle<Object> jingweidu;  // the latitude/longitude readout
  AnimatorStateInfo netInfo, introInfo;
  Handle<Animator> netAnimator, introAnimator;
  std::map<std::string, Handle<Object>> city_dic;  // the picked cities by name
  bool jingxianIsShow = false, banqiuIsShow = false;

  void OpenAni();
  void CloseAni();
  void ResetBtnClick();
  void JingXianBtnClick();
  void BanQiuBtnClick();
  void ShowAnswer();
  void ShowAndHideJingWeiDu();
  // A tap on a city: picked, or put back when it was.
  void PickCity(Object& city);

 protected:
  void OnShown() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnHidden() override;

 private:
  std::map<std::string, Tween> tweens_;  // each city's last change, so a new one replaces it
};

// The "Answer" under a city's second child: the label that shows its coordinates.
Object* CityAnswer(Object& city);
// The city marker's own colour.
void SetCityColour(Object& city, Color colour);

// Writes the coordinates of the globe's point under the middle of the view.
class NetReadout : public Component {
 public:
  Handle<Object> sphere;  // a unit sphere, scaled with its object
  Handle<Text> text;
  LonLat place;  // the last one read
  bool onGlobe = false;

 protected:
  void OnLateFrame() override;
};

}  // namespace geo
