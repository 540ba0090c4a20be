#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/math/vector.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

// The screens around a map puzzle: the level choice, the ready/go banner, the run display, the
// score panel and the practice toolbar. Each works on the puzzle it is given (`game`), which the
// named faces in puzzle_faces.h set from their puzzle's instance.
namespace geo {

class AudioSource;
class Button;
class CanvasGroup;
class Image;
class MapPuzzle;
class Object;
class Text;

// Ten digit pictures, 0 to 9.
class GetImageNumber : public Component {
 public:
  std::array<std::string, 10> numImg;  // picture paths
  // The picture of digit i, or of 0 outside 0..9.
  const std::string& GetSprite(int i) const;
};

// Three levels, each starting a ranked game.
class LevelChoice : public Component {
 public:
  Handle<MapPuzzle> game;
  void Button01(bool start) { Choose(0, start); }
  void Button02(bool start) { Choose(1, start); }
  void Button03(bool start) { Choose(2, start); }
  void StartGame();

 private:
  void Choose(int level, bool start);
};

// "准备" slides in, then "开始" slides out, and the clock starts: 3.5 s from being shown.
class ReadyBanner : public Component {
 public:
  Handle<MapPuzzle> game;
  Handle<Object> ready, go;
  Vec2 readyV3{0, 0}, goV3{0, 0};  // the banners' places, for a replay in place
  void Ready();
  void Rest();

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  Routine Sequence();
  bool remembered_ = false;
};

// The run of right drops, from the third on: "连击" and its number.
class ComboDisplay : public Component {
 public:
  Handle<Object> lianji;  // the word
  Handle<Object> Num;     // the digit group, with an opacity group
  Handle<Image> Num0, Num1;
  Handle<GetImageNumber> numImg;
  bool isComboShow = false;

  void SetScore(int i);
  void ResetScore();

 protected:
  void OnBegin() override;
};

// The final score counting up, the time and the best run.
class ScoreCountUp : public Component {
 public:
  Handle<MapPuzzle> game;
  Handle<Text> scoreText, timeText, comboText;
  Handle<Button> buttonCom, buttonBack;
  int score = 0;              // the value the count-up shows
  bool countFromZero = true;  // a replay in place starts the count again

  Routine AutoScore();
  void ButtonEvent();
  bool counting() const { return counting_; }

 protected:
  void OnShown() override;

 private:
  bool counting_ = false;
};

// The practice game's toolbar: the label kind, the border and the outline.
class PracticeToolbar : public Component {
 public:
  Handle<MapPuzzle> game;
  Handle<Text> typeText, outlineText;
  Handle<Image> buttonBorder;
  std::string on, off;  // the border button's pictures
  void SetType();
  void SetBorderEnable(bool tf);
  void SetOutLineEnable(bool tf);
};

}  // namespace geo
