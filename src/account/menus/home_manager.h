#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Image;
class Text;

// "Home": the pupil's picture, nickname and avatar, and the way to the study menu, the quiz,
// the solar system, the AR lessons, the profile editor and the help page. Study and AR need a
// level: without one they open the level choice.
class HomeManager : public Component {
 public:
  static inline Handle<HomeManager> instance;

  // The avatar's template, placed in homeAvatar when the course has it.
  static constexpr const char* kAvatarTemplate = "Prefabs/Avatar/HomeAvatar";

  Handle<Button> btnSingle;  // study
  Handle<Button> btnZorbix;  // the networked quiz
  Handle<Button> btnSolarSystem;
  Handle<Button> btnAR;
  Handle<Button> btnUserEdit;  // the profile picture
  Handle<Image> iconUserEdit;  // the picture on it
  Handle<Button> btnHelp;
  Handle<Text> text_UserName;
  Handle<Object> userEditPanel;     // the profile editor, made at its first opening
  Handle<Object> selectLevelPanel;  // the level choice
  Handle<Object> homeAvatar;        // the avatar's place

  void LoadExploreMenu();
  void LoadZoorbixScene();
  void LoadSolarSystem();
  void OpenUserEdit();
  void OpenHelpPage();
  void LoadARScene();
  void ShowHomeAvatar();
  void CloseHomeAvatar();
  void RefreshIcon();

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnDestroyed() override;

 private:
  // Whether a level is chosen; otherwise the level choice opens.
  bool LevelChosen();
  void Load(const char* scene);
};

}  // namespace geo
