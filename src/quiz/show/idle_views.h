#pragma once

#include <map>
#include <string>

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "quiz/net/quiz_records.h"
#include "quiz/show/match_panel.h"

// Views that the scene holds for a later show format; nothing in the show drives them yet.
namespace geo {

class Button;
class Image;
class Object;
class Text;

class AnswerPanelController : public Component {};

// One row of the players' list: a player slot with a lamp for his answer and a count of right
// answers.
class UserItemState : public UserItem {
 public:
  enum class Lamp { Default, Answered, Right, Wrong };

  Handle<Image> lamp;
  Handle<Text> text_Count;
  int rightCount = 0;

  void SetState(Lamp state);
  void ResetEvent();
};

// The room's players as a list, one row per user id.
class UserStatePanelController : public Component {
 public:
  static constexpr const char* kRowTemplate = "Prefabs/QA/UserItemState";

  Handle<Object> root;  // parent of the rows
  std::map<int, Handle<UserItemState>> rows;

  void AddItem(const QA::UserInfo& info);
  void RemoveItem(int id);
  void ClearUserList();
  void SetUserItemState(const QA::Data_AnswerStatus& status);
  void SetUserItemState(const QA::Data_AnswerResult& result);

 private:
  void HideAllLamps();
};

// An answer button that pops in when it is enabled.
class AnswerItem : public Component {
 public:
  int index = 0;  // its position, set in the scene
  int id = 0;     // the option id from the message
  Handle<Object> clickTag;
  Handle<Text> text;
  Handle<Button> button;

  void SetItem(int option_id);
  void Click();

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  Tween pop_;
};

}  // namespace geo
