#pragma once

#include <vector>

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/draw_list.h"
#include "quiz/net/quiz_records.h"

namespace geo {

class Button;
class Image;
class Object;
class Text;

// One player slot of the matching room: his picture and name, or an empty chair.
class UserItem : public Component {
 public:
  int userId = 0;  // 0 when empty
  Handle<Text> userName;
  Handle<Image> userIcon;
  ImageSource defaultIcon;  // the empty slot's picture
  Handle<Object> isMeTag;   // shown on the pupil's own slot

  void SetInfo(const QA::UserInfo& info);
  void Clear();
};

// The matching room's panel: the room's players as they come in, and the confirm box with its
// ten-second countdown once the room is full.
class MatchPanelController : public Component {
 public:
  static constexpr float kConfirmSeconds = 10;

  Handle<Object> userList;  // parent of the fixed slots, each a UserItem
  Handle<Object> confirmPanel;
  Handle<Object> confirmPanelInfos;  // the box's content, scaled in
  Handle<Text> text_Countdown, text_confirm;
  Handle<Button> btn_Confirm, btn_Refuse, btn_Close;
  bool isCountdown = false;
  float countdownTime = kConfirmSeconds;

  // Shows the panel with the room in seat order; users beyond the last slot are not shown.
  void SetUserItemsInfo(const std::vector<QA::UserInfo>& userInfos);
  void ClearUserList();
  // Opens the box once (later calls only change the count) and shows "已确认 confirm/all".
  void ShowConfirmPanel(int confirm, int all);
  void Close();
  void CloseConfirmPanel();
  void Event_Confirm();
  void Event_Refuse();
  void Event_Close();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  std::vector<UserItem*> Slots() const;
  void SetAnswerButtons(bool usable);
  Tween scale_in_;
};

}  // namespace geo
