#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Animator;
class AudioClip;
class Text;

// The climate quiz: ten climates drawn from the list, shown one by one through the climate
// display's animator; the pupil names each with the answer buttons under btnMenu.
class Gavo_ClimateHuDongControl : public Component {
 public:
  static constexpr int kRounds = 10;
  static inline Handle<Gavo_ClimateHuDongControl> instance;

  Handle<Object> btnMenu;                         // its children are the answer buttons
  std::vector<std::string> climate_List;          // the climates to draw from, each a trigger
  std::vector<std::string> random_List;           // the ten drawn, in order
  std::map<std::string, std::string> dic_Answer;  // climate → the answer found for it
  int climateIndex = 0;
  std::string nowAnswer;  // the climate shown
  Handle<Animator> climateAim;
  Handle<Text> text_Number;  // "3/10"
  Handle<Text> text_Answer;
  std::string spr_AnswerUp, spr_AnswerDown;  // an answer button's faces, as picture paths
  std::shared_ptr<AudioClip> clip_Correct, clip_Error;

  // A new draw of ten, from the start.
  void Reset();
  // The next or previous climate, stopping at the ends.
  void ChangeClimate(bool isNext);
  void SetTextAnswer();
  void GetRandomList();
  void PlayAudio(bool isCorrect);

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  void ShowClimate();
};

// One answer button: right for the climate it stands for, only while that climate is shown.
class Gavo_ClimateHuDongBtnControl : public Component {
 public:
  std::string str_Answer;
  Handle<Object> errorEffect;  // the quiz's one wrong-answer mark, moved onto the button pressed
  Color color_Normal = Color::White(), color_HighLight = Color::White();

  void AnswerBtnOnClick();
  void ResetState();

 protected:
  void OnBegin() override;
};

}  // namespace geo
