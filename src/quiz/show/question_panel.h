#pragma once

#include <functional>
#include <vector>

#include "platform/math/color.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "quiz/net/quiz_records.h"

namespace geo {

class Button;
class Image;
class Object;
class Text;

// How an option button looks in one of its states: its face and its edge.
struct OptionLook {
  Color face;
  Color edge;
};

// One option button of the question panel.
class OptionItem : public Component {
 public:
  int index = 0;  // its position, set in the scene: 0 for the first option
  int id = 0;     // the option id from the message
  Handle<Object> correctTag;
  OptionLook defaultState, selectState, correctState, wrongState;
  Handle<Text> text_OptionContent;
  Handle<Text> text_Option;  // its letter
  Handle<Button> btn_Answer;
  Handle<Image> img;  // the button's face
  bool isSelected = false;

  void SetOption(int id, const std::string& option);
  void EnableItem();
  void DisableItem();
  void AnswerClick();
  void ShowCorrect(bool tf);

 protected:
  void OnCreate() override;

 private:
  void SetLook(const OptionLook& look);
  Tween punch_;
};

// The answer countdown: a bar that empties and the whole seconds left.
class AnswerTimer : public Component {
 public:
  Handle<Image> timeBg;  // filled from 1 down to 0
  Handle<Text> text_Time;
  int currentTime = 0;  // seconds left

  void ShowCountdownTime(int time, std::function<void()> endAction);
  // Ends the countdown without its end action.
  void Close();

 private:
  void Tick();
  std::function<void()> end_action_;
  Tween scale_, fill_, tick_;
};

// The question card with its options and countdown, shown once for each question.
class QuestionPanelController : public Component {
 public:
  Handle<Text> text_Index, text_Question;
  Handle<Object> questionPanel;                  // the card
  Handle<Object> optionsPanel;                   // the options area
  Handle<Object> lastScore;                      // the last question's badge
  std::vector<Handle<OptionItem>> optionsItems;  // in option order
  Handle<AnswerTimer> timer;

  void ShowQuestion(const QA::QuestionInfo& question,
                    const std::vector<QA::RobotAnswerRule>& robotAnswers);
  // Shows one button per option, as far as there are buttons.
  void SetOptionAnswer(const std::vector<QA::OptionInfo>& optionInfo);
  void ShowLastScore();
  void ShowAnswerResult(int index);
  void DisableAnswers();
  void Close();

 private:
  Tween card_, open_options_;
};

}  // namespace geo
