#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "quiz/single/course_catalogue.h"
#include "quiz/single/kuzo_gavo.h"
#include "quiz/single/quiz_commands.h"

namespace geo {

class Button;
class Image;
class ScrollRect;
class Text;
class ICountDownSystem;
class ISingelQAModel;

// Shows the stars of a course: the first `count` of the row's images full, the rest empty.
void ShowStars(Object* row, int count);

// A course tile of the menu.
class CourseItem : public AbstractGameController {
 public:
  int id = 0;
  std::string tag;
  Handle<Object> starts;  // the row of star images
  Handle<Text> title;
  Handle<Image> Icon;
  Handle<Button> button;

  void SetCourse(const CourseInfo& course, const std::string& icon);
  void SetStars();

 protected:
  void OnCreate() override;
};

// The course menu, one row per chapter; built once the catalogue is there.
class SingelQAMenuPanel : public AbstractGameController {
 public:
  Handle<Object> parent;  // the scroll content that holds the rows
  Handle<Button> back;
  Handle<Object> baset, advacnced;  // the level banners
  bool isCreat = false;

  void SetMenu();

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  Connection waiting_;
};

// A knowledge point's tile on the course page.
class PointItem : public AbstractGameController {
 public:
  Handle<Text> title, tip;
  Handle<Image> tipBack, still;
  Handle<Button> btnPlay;
  std::string point_tag, course_tag;

  void SetInfo(const PointInfo& point, const std::string& course);
  void PlayVideo();

 protected:
  void OnCreate() override;
};

class SingelQACoursePanel : public AbstractGameController {
 public:
  std::string tag;
  int course_id = 0;
  Handle<Text> title, course, timetext;
  Handle<Object> Stars, parent;
  Handle<Button> btnStart, back;
  int starts = 0;

  void SetInfo(const std::string& course_tag, int id);
  void Common(int id);
  void SetStar(int n);
  void BackCourse() { Common(course_id); }

 protected:
  void OnCreate() override;
};

// One question at a time, 15 seconds each.
class SingelQAPanel : public AbstractGameController {
 public:
  static constexpr float kNextDelay = 1;  // seconds between an answer and the next question

  std::string course_tag;
  Handle<Button> back;
  Handle<Object> timePanel, statesRow;
  Handle<Text> time, text_Question, progress;
  std::array<Handle<Text>, 4> options;
  std::array<Handle<Button>, 4> btnOptions;
  std::array<Handle<Object>, 4> rightMarks, wrongMarks;
  std::vector<Handle<Image>> states;

  void SetInfo(const std::string& tag);
  void Restart();
  void ReadJsonFile(const std::string& json);
  void InitStates();
  void SetQuestion();
  void Click(int i);
  void PassQuestion();
  void SetStates();
  void StartQuestion() { SetQuestion(); }
  // Ends the run on screen: clock stopped, no pending next step.
  void StopRun();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Lock(bool locked);
  void BuildStates();
  ISingelQAModel& Model() const;
  ICountDownSystem& Clock() const;
  int fetch_ = 0;  // replies of an earlier fetch are dropped
};

class SingelQAFinishPanel : public AbstractGameController {
 public:
  Handle<Button> btn_back, btn_Restart, btnLook;
  Handle<Text> info_Combo, info_Correct, info_Wrong, info_Time, info_Score;
  Handle<Object> Stars;
  std::string course_tag;

  void SetCompleteGame(const std::string& tag);
  void SendBack(const std::string& json);
  void SendError();

 protected:
  void OnCreate() override;
};

// One question of the review: closed, a row with its mark; open, its options and analysis.
class QuestionItem : public AbstractGameController {
 public:
  int index = 0, current = 0;
  bool isOpen = false;
  Handle<Text> number, text_Question, textAnalysis;
  Handle<Button> btnArrow, btnBefore, btnNext, btnAnalysis;
  Handle<Object> buttons, option, analysis, right, wrong, arrow;
  std::array<Handle<Text>, 4> options;

  void SetShow(int i);
  void SetInfo(int i) {
    index = i;
    SetShow(i);
  }
  void Arrow();

 protected:
  void OnCreate() override;
  void OnHidden() override;
};

class SingelQALookPanel : public AbstractGameController {
 public:
  Handle<Object> parent, scrollbar;
  Handle<Button> back, btnRestart, btnClose;
  Handle<ScrollRect> scroll;
  Handle<Object> itemTemplate;

  void SetQuestionInfo();
  void OpenQuestion(int index);
  void CloseQuestion();

 protected:
  void OnCreate() override;

 private:
  std::vector<QuestionItem*> Items() const;
};

class SingelQATipPanel : public AbstractGameController {};

class CourseVideoController;
class DownLoadAssets;

// Switches the quiz's panels on the quiz's events.
class SingelQAUI : public AbstractGameController {
 public:
  Handle<Object> menuPanel, coursePanel, QAPanel, lookPanel, finishPanel, videoPanel;

 protected:
  void OnCreate() override;

 private:
  void SelectCourse(const std::string& tag, int id);
  void OpenCourse(const std::string& tag, int id);
  void PlayVideo(const PlayVideoEvent& e);
};

}  // namespace geo
