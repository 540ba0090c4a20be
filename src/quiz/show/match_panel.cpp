/*
 * Fills the matching room's slots with players and runs the confirm box, from its opening to the
 * pupil's reply. SetUserItemsInfo redraws the whole room on each call. ShowConfirmPanel opens the
 * box, whose scale-in sets `isCountdown` when it completes, and OnFrame then counts down.
 * Confirming sends the reply and keeps the panel open; refusing or leaving goes through a dialog,
 * closes the panel, sets the game state and brings the home panel's button back.
 */
#include "quiz/show/match_panel.h"

#include <cmath>

#include <fmt/core.h>

#include "account/api/user.h"
#include "account/content/web_image.h"
#include "account/screens/bind_click.h"
#include "foundation/core/global.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/show/game_manager.h"
#include "quiz/show/home_panel.h"
#include "quiz/show/stage/show_scenes.h"

namespace geo {

void UserItem::SetInfo(const QA::UserInfo& info) {
  userId = info.id;
  const bool me = userId == GlobalInfo::currentUserId;
  if (userName) {
    userName->SetText(info.nickname);
    userName->SetColor(me ? Color{0.67f, 1, 1, 1} : Color::White());
  }
  if (userIcon) {
    if (info.icon.empty()) {
      // A player without a picture gets the default shared by all users; the slot's own
      // `defaultIcon` is kept for an empty slot in Clear.
      userIcon->SetSource({.path = User::Instance().defaultIcon});
    } else {
      WebImage::Set(*userIcon, info.icon);
    }
  }
  if (isMeTag) isMeTag->SetActive(me);
}

void UserItem::Clear() {
  userId = 0;
  if (userName) userName->SetText("");
  if (userIcon) userIcon->SetSource(defaultIcon);
  if (isMeTag) isMeTag->SetActive(false);
}

void MatchPanelController::OnCreate() {
  BindClick(btn_Refuse, *this, &MatchPanelController::Event_Refuse);
  BindClick(btn_Confirm, *this, &MatchPanelController::Event_Confirm);
  BindClick(btn_Close, *this, &MatchPanelController::Event_Close);
}

// Looks only at the direct children of `userList` and skips those without a UserItem. The list is
// built afresh on each call and holds plain pointers, so use it at once and don't store it.
std::vector<UserItem*> MatchPanelController::Slots() const {
  std::vector<UserItem*> slots;
  if (!userList) return slots;
  for (Object* child : userList->children()) {
    if (auto* slot = child->Get<UserItem>()) slots.push_back(slot);
  }
  return slots;
}

void MatchPanelController::SetUserItemsInfo(const std::vector<QA::UserInfo>& userInfos) {
  object().SetActive(true);
  // Empties every slot first, so that nobody who has left stays on show: with 2 users and 4 slots,
  // the last two end up empty.
  ClearUserList();
  const auto slots = Slots();
  for (std::size_t i = 0; i < userInfos.size() && i < slots.size(); ++i) {
    slots[i]->SetInfo(userInfos[i]);
  }
  if (auto* game = QA::GameManager::instance.get(); game && game->matchSceneController) {
    game->matchSceneController->PlayAudio_UserIn();
  }
}

void MatchPanelController::ClearUserList() {
  for (UserItem* slot : Slots()) slot->Clear();
}

void MatchPanelController::ShowConfirmPanel(int confirm, int all) {
  // The box's own active flag tells the first call from later ones, so the sound and the scale-in
  // don't start again whenever another player confirms.
  if (confirmPanel && !confirmPanel->activeSelf()) {
    if (auto* game = QA::GameManager::instance.get(); game && game->matchSceneController) {
      game->matchSceneController->PlayAudio_Confirm();
    }
    confirmPanel->SetActive(true);
    if (confirmPanelInfos) {
      Transform& content = confirmPanelInfos->transform();
      content.SetLocalScale(0);
      scale_in_.Kill();
      Handle<MatchPanelController> self(this);
      scale_in_ = Tween::ScaleTo(content, Vec3(1), 0.4f)
                      .SetEase(Ease::InOutQuad)
                      .SetDelay(0.5f)
                      .OnComplete([self] {
                        // Runs about 0.9 s after the box opens, 0.5 s of delay plus 0.4 s of
                        // scaling, so the full ten seconds begin once the content can be read.
                        if (!self) return;
                        self->countdownTime = kConfirmSeconds;
                        self->isCountdown = true;
                      });
    }
  }
  if (text_confirm) text_confirm->SetText(fmt::format("已确认 {}/{}", confirm, all));
}

void MatchPanelController::OnFrame() {
  if (!isCountdown) return;
  if (text_Countdown) {
    // The text is written before the time is reduced, so the first frame shows "10s". The cast
    // drops the fraction: 9.98 shows "9s", and the whole last second shows "0s".
    text_Countdown->SetText(fmt::format("{}s", static_cast<int>(std::max(countdownTime, 0.f))));
  }
  countdownTime -= world().clock().delta();
  // Running out only stops the counting; no reply is sent and the box stays open.
  if (countdownTime <= 0) isCountdown = false;
}

void MatchPanelController::Close() {
  isCountdown = false;
  ClearUserList();
  CloseConfirmPanel();
  object().SetActive(false);
}

void MatchPanelController::SetAnswerButtons(bool usable) {
  if (btn_Confirm) btn_Confirm->SetInteractable(usable);
  if (btn_Refuse) btn_Refuse->SetInteractable(usable);
}

void MatchPanelController::CloseConfirmPanel() {
  isCountdown = false;
  // The scale-in has to stop along with the counter, because its completion would switch the
  // counting on again behind a closed box.
  scale_in_.Kill();
  if (confirmPanel) confirmPanel->SetActive(false);
  // Confirming locked both buttons, so they are freed here for the next time the box opens.
  SetAnswerButtons(true);
}

void MatchPanelController::Event_Confirm() {
  if (auto* game = QA::GameManager::instance.get()) game->SendConfirmMsg(true);
  SetAnswerButtons(false);
}

void MatchPanelController::Event_Refuse() {
  Handle<MatchPanelController> self(this);
  MessagesPanel::Show(
      "确认拒绝？", std::string(kDialogIndent) + "拒绝将会退出匹配，频繁拒绝将会收到惩罚!",
      [self] {
        auto* game = QA::GameManager::instance.get();
        // The refusal goes out while the match is still on; only then is the state set back to
        // Authed. Unlike Event_Close, this doesn't call DisconnectServer.
        if (game) game->SendConfirmMsg(false);
        if (self) self->Close();
        if (game) {
          game->gameState = QA::GameState::Authed;
          if (game->homePanelController) game->homePanelController->Event_Reset();
        }
      },
      [] { Log::Info("取消拒绝"); });
}

void MatchPanelController::Event_Close() {
  Handle<MatchPanelController> self(this);
  MessagesPanel::Show(
      "确认退出？", std::string(kDialogIndent) + "是否确认退出匹配？",
      [self] {
        // The dialog may outlast the panel, so only the closing depends on `self`; the game is
        // still disconnected when the panel is gone.
        if (self) self->Close();
        auto* game = QA::GameManager::instance.get();
        if (!game) return;
        game->gameState = QA::GameState::DisConnected;
        game->DisconnectServer();
        if (game->homePanelController) game->homePanelController->Event_Reset();
      },
      [] { Log::Info("取消"); });
}

}  // namespace geo
