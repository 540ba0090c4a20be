#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Image;
class Slider;
class Text;
class Toggle;

// The settings panel of "Home": the level, the click sounds, the volume, the legal pages, and
// leaving the account (switching to another pupil or logging out).
class SettingController : public Component {
 public:
  static constexpr const char* kVolumeKey = "Volume";
  static constexpr const char* kSoundKey = "IsOpenAudio";

  Color select;
  Color noSelect;
  Handle<Toggle> toggle_Simple;  // both in one toggle group
  Handle<Toggle> toggle_Difficulty;
  Handle<Text> text_Simple;
  Handle<Text> text_Difficulty;
  Handle<Text> textSoundOpen;
  Handle<Text> textSoundClose;
  Handle<Image> imageSoundOpen;
  Handle<Image> imageSoundClose;
  Handle<Button> btnSound;
  Handle<Slider> volume;  // 0..1
  Handle<Button> btnPrivacy;
  Handle<Button> btnUserAgreement;
  Handle<Button> btnLogOutPage;  // account cancellation
  Handle<Button> btnSwitchUser;
  Handle<Button> btnLogOut;
  Handle<Button> btnClose;

  void ShowToggleSimple();
  void ShowToggleDifficulty();
  void SetAudio();
  void SetVolume(float v);
  // Opens the panel.
  void Show();
  void Event_Privacy();
  void Event_UserAgreement();
  void Event_LogOut();
  // Back to the login scene with the account shown, to log in as another pupil.
  void SwitchUser();
  // Forgets the pupil and goes back to the login scene.
  void LogOutAndLeave();

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  void FlipSound();
  void ChooseLevel(int level);
};

}  // namespace geo
