/*
 * Slides the match button on and off the screen and turns presses into calls on the game manager
 * or scene loads. OnCreate publishes the panel through `instance`, by which the ranking panel
 * starts a new match after a reload. CloseButtons and Event_Reset share `slide_`, so each ends the
 * other's move before starting its own.
 */
#include "quiz/show/home_panel.h"

#include "account/api/user.h"
#include "account/screens/bind_click.h"
#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "quiz/show/game_manager.h"

namespace geo {

void HomePanelController::OnCreate() {
  instance = this;
  BindClick(btn_Math, *this, &HomePanelController::Event_Match);
}

void HomePanelController::OnDestroyed() {
  // Clears the handle only while it still names this panel, so a newer panel that has taken it
  // over stays reachable.
  if (instance.get() == this) instance.reset();
}

void HomePanelController::OnBegin() {
  if (text_Name && User::CurrentUser()) text_Name->SetText(User::CurrentUser()->NickName);
}

void HomePanelController::Event_Match() {
  auto* game = QA::GameManager::instance.get();
  if (!game) return;
  const auto& user = User::CurrentUser();
  // Without a current user the match is still requested, with an empty token.
  game->StartMatch(user ? user->Api_token : std::string());
}

void HomePanelController::CloseButtons() {
  if (!btn_Math) return;
  slide_.Kill();
  slide_ = AnchorPosTo(btn_Math->object(), {kButtonHiddenX, 0}, 0.4f);
  if (intro) intro->SetActive(false);
}

void HomePanelController::Event_Reset() {
  if (!btn_Math) return;
  slide_.Kill();
  slide_ = AnchorPosTo(btn_Math->object(), {kButtonShownX, 0}, 0.3f);
  if (intro) intro->SetActive(true);
}

void HomePanelController::Close() { object().SetActive(false); }

void HomePanelController::Buttn_Back() {
  auto* game = QA::GameManager::instance.get();
  // A missing game manager counts as being outside a game, so the way home then needs no dialog.
  if (!game || game->gameState != QA::GameState::Gaming) {
    SceneLoader::Instance().LoadAsyncScene(SceneName::Home);
    return;
  }
  MessagesPanel::Show(
      "确认退出", std::string(kDialogIndent) + "确认结束当前比赛，返回首页？",
      [] { SceneLoader::Instance().LoadAsyncScene(SceneName::Zorbix); }, [] {});
}

}  // namespace geo
