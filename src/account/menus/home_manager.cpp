/*
 * Runs the Home screen: it ties the buttons to their destinations and keeps the nickname, picture
 * and avatar up to date. Study and AR first pass through LevelChosen, which opens the level choice
 * when no level is set. The profile editor reports back through two callbacks on UserEdit, one to
 * refresh the profile line after saving and one to bring back the avatar, which is hidden while
 * the editor is open.
 */
#include "account/menus/home_manager.h"

#include "account/api/user.h"
#include "account/content/web_image.h"
#include "account/profile/user_edit.h"
#include "account/screens/bind_click.h"
#include "account/screens/content_pages.h"
#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/guide_template.h"
#include "platform/device/analytics.h"
#include "platform/device/permissions.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

void Count(const char* label) { Analytics::Count(AnalyticsEventName::Home, label); }

}  // namespace

void HomeManager::OnCreate() { instance = this; }

void HomeManager::OnDestroyed() {
  // Cleared only if it still points here: if another Home has been created before this one is
  // destroyed, its entry must stay.
  if (instance.get() == this) instance.reset();
}

void HomeManager::OnBegin() {
  BindClick(btnSingle, *this, &HomeManager::LoadExploreMenu);
  BindClick(btnZorbix, *this, &HomeManager::LoadZoorbixScene);
  BindClick(btnSolarSystem, *this, &HomeManager::LoadSolarSystem);
  BindClick(btnUserEdit, *this, &HomeManager::OpenUserEdit);
  BindClick(btnHelp, *this, &HomeManager::OpenHelpPage);
  BindClick(btnAR, *this, &HomeManager::LoadARScene);
  PlaceGuide(object().scene()).SetShow("Home");
  ShowHomeAvatar();
  RefreshIcon();
  if (User::CurrentUser()) User::Instance().GetScore();
  // The callbacks belong to UserEdit, not to this object, and can outlast it, hence the handle and
  // the test. They are set before the editor may be opened at the end of this method, so that its
  // closing brings the avatar back.
  Handle<HomeManager> self(this);
  UserEdit::onSaved = [self] {
    if (self) self->RefreshIcon();
  };
  UserEdit::onClosed = [self] {
    if (self) self->ShowHomeAvatar();
  };
  // A pupil without a nickname starts in the profile editor.
  if (User::CurrentUser() && User::CurrentUser()->NickName.empty()) OpenUserEdit();
}

// No user and a level of -1 are treated alike. The request that led here is dropped, not kept:
// after choosing a level the pupil taps the button again.
bool HomeManager::LevelChosen() {
  const auto& user = User::CurrentUser();
  if (user && user->Level != -1) return true;
  if (selectLevelPanel) selectLevelPanel->SetActive(true);
  return false;
}

void HomeManager::Load(const char* scene) { SceneLoader::Instance().LoadAsyncScene(scene); }

void HomeManager::LoadExploreMenu() {
  Count("Study");
  if (LevelChosen()) Load(SceneName::ExploreMenu);
}

void HomeManager::LoadZoorbixScene() {
  Count("Zoorbix");
  LoadingPanel::ShowFullScreen();
  Load(SceneName::Zorbix);
}

void HomeManager::LoadSolarSystem() {
  Count("SolarSystem");
  Global::ModelName = "SolarSystem";
  Load(SceneName::Model);
}

void HomeManager::OpenUserEdit() {
  Count("UserEdit");
  // The qualifier is needed: a plain OpenUserEdit() here would name this method and call itself.
  userEditPanel = &geo::OpenUserEdit().object();
  CloseHomeAvatar();
}

void HomeManager::OpenHelpPage() {
  Count("Help");
  OpenContentPage(ContentPage::Help);
}

void HomeManager::LoadARScene() {
  Count("AR");
  if (!LevelChosen()) return;
  if (HasPermission(Permission::Camera)) {
    Load(SceneName::AR);
    return;
  }
  // The callback captures nothing and goes straight to SceneLoader, so it doesn't depend on this
  // object still being there.
  MessagesPanel::Show("获取权限提示", "\u3000\u3000AR功能需要使用相机，请确认获取相机权限！", [] {
    RequestPermission(Permission::Camera);
    SceneLoader::Instance().LoadAsyncScene(SceneName::AR);
  });
}

void HomeManager::ShowHomeAvatar() {
  if (homeAvatar) homeAvatar->SetActive(true);
}

void HomeManager::CloseHomeAvatar() {
  if (homeAvatar) homeAvatar->SetActive(false);
}

// Called at the start and after each save. The text and the picture are handled separately, so a
// screen without the label still gets its picture.
void HomeManager::RefreshIcon() {
  const auto& user = User::CurrentUser();
  // Shown as typed: the label never reads a nickname as markup.
  if (text_UserName) {
    text_UserName->SetText(user && !user->NickName.empty() ? user->NickName : "新同学");
  }
  if (!iconUserEdit) return;
  iconUserEdit->SetSource({.path = User::Instance().defaultIcon});
  // The picture by URL replaces the default once it arrives.
  if (user && !user->Icon.empty()) WebImage::Set(*iconUserEdit, user->Icon);
}

}  // namespace geo
