/*
 * Keeps a list of players with an answer lamp each, and runs an answer button that pops in. `rows`
 * maps a user id to its row; both SetUserItemState overloads first put out every lamp and then
 * light those the message calls for, so a player it omits ends up with none. Each row counts its
 * own right answers in SetState. The button works apart from the list: SetItem readies it, and
 * Click sends the answer and locks it until the next SetItem.
 */
#include "quiz/show/idle_views.h"

#include "foundation/core/global.h"
#include "foundation/ui/theme.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/show/game_manager.h"
#include "quiz/show/stage/scene_audio_controller.h"

namespace geo {

void UserItemState::SetState(Lamp state) {
  if (!lamp) return;
  lamp->object().SetActive(state != Lamp::Default);
  switch (state) {
    case Lamp::Answered:
      lamp->SetColor(Color::White());
      break;
    case Lamp::Wrong:
      lamp->SetColor(theme::kWrong);
      break;
    case Lamp::Right:
      lamp->SetColor(theme::kRight);
      // The count grows on each call with Right, so showing one result twice adds 2. Setting
      // Default in between puts the lamp out but leaves the count alone.
      ++rightCount;
      if (text_Count) text_Count->SetText(std::to_string(rightCount));
      break;
    case Lamp::Default:
      break;
  }
}

void UserItemState::ResetEvent() {
  rightCount = 0;
  if (text_Count) text_Count->SetText("0");
}

void UserStatePanelController::AddItem(const QA::UserInfo& info) {
  // An id already in the list is ignored, so its row keeps the name and picture from the first
  // call.
  if (!root || rows.contains(info.id)) return;
  Object* row = world().Instantiate(kRowTemplate, root.get());
  auto* item = row ? row->Get<UserItemState>() : nullptr;
  if (!item) return;
  item->SetInfo(info);
  rows[info.id] = item;
}

void UserStatePanelController::RemoveItem(int id) {
  auto row = rows.find(id);
  if (row == rows.end()) return;
  // The handle may be empty if the row's object has already gone; the map entry is dropped either
  // way.
  if (row->second) world().Destroy(row->second->object());
  rows.erase(row);
}

void UserStatePanelController::ClearUserList() {
  for (auto& [id, row] : rows) {
    if (row) world().Destroy(row->object());
  }
  rows.clear();
}

void UserStatePanelController::HideAllLamps() {
  for (auto& [id, row] : rows) {
    if (row) row->SetState(UserItemState::Lamp::Default);
  }
}

void UserStatePanelController::SetUserItemState(const QA::Data_AnswerStatus& status) {
  HideAllLamps();
  for (const auto& entry : status.statusList) {
    auto row = rows.find(entry.userId);
    if (row == rows.end() || !row->second) continue;
    row->second->SetState(entry.isAnswer ? UserItemState::Lamp::Answered
                                         : UserItemState::Lamp::Default);
  }
}

void UserStatePanelController::SetUserItemState(const QA::Data_AnswerResult& result) {
  HideAllLamps();
  for (const auto& entry : result.answerLog) {
    auto row = rows.find(entry.userId);
    if (row == rows.end() || !row->second) continue;
    row->second->SetState(entry.isCorrect ? UserItemState::Lamp::Right
                                          : UserItemState::Lamp::Wrong);
  }
}

void AnswerItem::OnCreate() {
  if (!button) button = object().Get<Button>();
  if (!button) return;
  // The click handler holds a handle instead of a plain pointer, so a click that comes after the
  // item is gone does nothing.
  Handle<AnswerItem> self(this);
  button->onClick.Add([self] {
    if (self) self->Click();
  });
}

void AnswerItem::OnShown() {
  object().transform().SetLocalScale(0.5f);
  // Ends a pop left from an earlier showing, so that two tweens don't drive the same scale.
  pop_.Kill();
  pop_ = Tween::ScaleTo(object().transform(), Vec3(1), 0.3f).SetEase(Ease::OutBounce);
}

void AnswerItem::SetItem(int option_id) {
  id = option_id;
  if (clickTag) clickTag->SetActive(false);
  if (button) button->SetInteractable(true);
  if (text) text->SetColor(Color::White());
}

void AnswerItem::Click() {
  auto* game = QA::GameManager::instance.get();
  if (game && game->sceneAudioController) {
    game->sceneAudioController->PlayOneShot(game->sceneAudioController->AnswerClick);
  }
  // The answer goes out as the button's position, not the option id. The 0 is passed in the place
  // of the user id and the 5 in that of the time, the same order the robots' answers use.
  if (game) game->SendAnswerQuestionMsg(GlobalInfo::currentQuestionIndex, index, 0, 5);
  if (clickTag) clickTag->SetActive(true);
  if (button) button->SetInteractable(false);
  if (text) text->SetColor(Color{0.686f, 0.686f, 0.686f, 1});
}

}  // namespace geo
