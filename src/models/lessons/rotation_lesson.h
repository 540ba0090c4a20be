#pragma once

#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Text;

// The rotation lesson: its idle content (the turning earth and a card to start), the intro,
// then the earth turning west to east under a fixed sun with six city clocks. A tap on a clock
// enlarges it and puts its city and time at the top.
class Gavo_ZiZhuanControl : public Component {
 public:
  static constexpr float kMagnify = 1.5f, kMagnifySeconds = 0.5f;
  // Ambient light while the intro plays and once the lesson is over; 0 while the earth turns,
  // so that its night side is dark.
  static constexpr float kLitAmbient = 1.5f;

  Handle<Object> qianyanAni, zizhuanAni;
  Handle<Object> arObject;     // the content shown outside the lesson
  Handle<Object> backArBtn;    // the module's own way out, shown during the lesson
  Handle<Object> arUpRightUi;  // the module's card, hidden during the lesson
  Handle<Object> ziZhuanobj;   // never used
  AnimatorStateInfo aniInfo, aniInfo_qianyan;
  Handle<Animator> ani, ani_qianyan;
  Handle<Object> lastCityText;  // the clock now enlarged
  Handle<Text> topText;         // the chosen city's name
  Handle<Text> topTextTime;     // its time, following topCityTime
  Handle<Text> topCityTime;

  void OpenAnimation();
  void CloseAnimation();
  void MagnifyCityTimeText(Object& obj);

 protected:
  void OnShown() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnHidden() override;

 private:
  Tween shrink_, grow_, pop_;
  bool backWasShown_ = false;  // the host's back control, as the lesson found it
};

}  // namespace geo
