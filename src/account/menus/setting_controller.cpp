/*
 * Connects the settings controls to stored preferences, the audio listener, the pupil's level and
 * the login scene. OnCreate subscribes the handlers first and then loads the saved volume and
 * sound switch, so later changes take the same path as the restored values. Volume and sound live
 * in Global while the program runs and in Preferences between runs. The level is not stored here:
 * OnShown reads it from the current user, and a tap goes through ChooseLevel to the helper shared
 * with SelectLevel.
 */
#include "account/menus/setting_controller.h"

#include "account/api/user.h"
#include "account/menus/select_level.h"
#include "account/screens/bind_click.h"
#include "account/screens/content_pages.h"
#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace geo {

void SettingController::OnCreate() {
  Handle<SettingController> self(this);
  if (toggle_Simple) {
    toggle_Simple->onValueChanged.Add([self](bool on) {
      // A toggle also reports being switched off, so only the one that turned on may ask for its
      // level.
      if (self && on) self->ShowToggleSimple();
    });
  }
  if (toggle_Difficulty) {
    toggle_Difficulty->onValueChanged.Add([self](bool on) {
      if (self && on) self->ShowToggleDifficulty();
    });
  }
  BindClick(btnSound, *this, &SettingController::FlipSound);
  if (volume) {
    volume->onValueChanged.Add([self](float v) {
      if (self) self->SetVolume(v);
    });
  }
  BindClick(btnPrivacy, *this, &SettingController::Event_Privacy);
  BindClick(btnUserAgreement, *this, &SettingController::Event_UserAgreement);
  BindClick(btnLogOutPage, *this, &SettingController::Event_LogOut);
  BindClick(btnSwitchUser, *this, &SettingController::SwitchUser);
  BindClick(btnLogOut, *this, &SettingController::LogOutAndLeave);
  if (btnClose) {
    btnClose->onClick.Add([self] {
      if (self) self->object().SetActive(false);
    });
  }

  Global::Volume = Preferences::GetFloat(kVolumeKey, 1);
  // With a slider, the change raised by SetValue reaches SetVolume through the handler added
  // above. Without one, SetVolume must be called directly or the saved volume would not reach the
  // listener.
  if (volume) {
    volume->SetValue(Global::Volume);
  } else {
    SetVolume(Global::Volume);
  }
  // The switch is stored as text: a missing entry counts as on, and any text other than "True"
  // counts as off.
  Global::IsOpenAudio = Preferences::GetString(kSoundKey, "True") == "True";
  SetAudio();
}

void SettingController::OnShown() {
  const auto& user = User::CurrentUser();
  const int level = user ? user->Level : -1;
  // With no user, or a level other than 0 or 1, both toggles stay as they are.
  if (level != 0 && level != 1) return;
  if (toggle_Simple) toggle_Simple->SetIsOn(level == 0, false);
  if (toggle_Difficulty) toggle_Difficulty->SetIsOn(level == 1, false);
  if (level == 0) {
    ShowToggleSimple();
  } else {
    ShowToggleDifficulty();
  }
}

void SettingController::ChooseLevel(int level) {
  const auto& user = User::CurrentUser();
  if ((!user || user->Level != level) && toggle_Simple && toggle_Simple->group) {
    toggle_Simple->group->allowSwitchOff = false;  // from now on one level is always chosen
  }
  // The geo:: is needed because this method's own name hides the free function.
  geo::ChooseLevel(level, text_Simple.get(), text_Difficulty.get(), select, noSelect);
}

void SettingController::ShowToggleSimple() { ChooseLevel(0); }

void SettingController::ShowToggleDifficulty() { ChooseLevel(1); }

void SettingController::FlipSound() {
  Global::IsOpenAudio = !Global::IsOpenAudio;
  Preferences::SetString(kSoundKey, Global::IsOpenAudio ? "True" : "False");
  SetAudio();
}

void SettingController::SetAudio() {
  const bool on = Global::IsOpenAudio;
  if (textSoundOpen) textSoundOpen->SetColor(on ? select : noSelect);
  if (textSoundClose) textSoundClose->SetColor(on ? noSelect : select);
  if (imageSoundOpen) imageSoundOpen->object().SetActive(on);
  if (imageSoundClose) imageSoundClose->object().SetActive(!on);
}

void SettingController::SetVolume(float v) {
  Global::Volume = v;
  AudioListener::SetVolume(v);
  Preferences::SetFloat(kVolumeKey, v);
}

void SettingController::Show() {
  object().SetActive(true);
  if (object().childCount() > 0) object().child(0).SetActive(true);
}

void SettingController::Event_Privacy() { OpenContentPage(ContentPage::Privacy); }

void SettingController::Event_UserAgreement() { OpenContentPage(ContentPage::Agreement); }

void SettingController::Event_LogOut() { OpenContentPage(ContentPage::LogOutIndex); }

void SettingController::SwitchUser() {
  // The flag is set before the login scene starts loading. Unlike LogOutAndLeave, this path does
  // not call User::LogOut, so the account is kept.
  Global::swichUser = true;
  SceneLoader::Instance().LoadAsyncScene(SceneName::Login);
}

void SettingController::LogOutAndLeave() {
  User::LogOut();
  SceneLoader::Instance().LoadAsyncScene(SceneName::Login);
}

}  // namespace geo
