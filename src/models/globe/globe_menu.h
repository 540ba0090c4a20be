#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;

// The globe's two-level menu: the main menu along the bottom, the teaching and expand menus
// that slide in over it, and the satellite and navigator menus below the expand menu. Each
// menu panel's direct children are its buttons; a slide disables the buttons it moves until it
// ends, so no second change starts while one runs. Panels fade as a whole.
class Globe_MainUIControl : public Component {
 public:
  static inline Handle<Globe_MainUIControl> instance;
  Handle<Object> firstLevelUI, expandUI, satelliteUI, navigatorUI;
  Handle<Object> btnOutLine;  // marks the chosen main-menu button
  Handle<Object> mainMenu;    // its first child holds the main menu's buttons
  Handle<Button> btn_Teach, btn_Expand, btn_TeachBack, btn_ExpandBack;
  bool isNew = true;

  static constexpr float kSlide = 1;  // seconds of every slide and fade
  static constexpr float kOffScreen = 1334;

  // "Show" opens; any other text closes.
  void ExpandBtnOnClickEvent(const std::string& state);
  void SatelliteBtnOnClickEvent(const std::string& state);
  void NavigatorBtnOnClickEvent(const std::string& state);
  void FirstMenu(Object& submenu, bool open);
  // Puts the outline behind the button's face.
  void ShowBtnOutLine(Object& button);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SubMenu(Object& menu, bool open);
};

// Sets every button among the panel's direct children interactable or not.
void SetButtonsInteractable(Object& panel, bool interactable);
// Fades the panel (all its buttons at once) to alpha 0..255 over the seconds.
void FadePanel(Object& panel, float alpha255, float seconds);

// The three voyages' buttons.
class Globe_NavigatorUIControl : public Component {
 public:
  Handle<Button> btn_GeLunBu, btn_ZhengHe, btn_MaiZheLun;
  void AddBtnOnClickEvent();

 protected:
  void OnCreate() override;
};

// The three spacecraft's buttons, and picking a spacecraft on the globe: every frame the
// primary button is held over one, it is chosen (the satellites' module shows it).
class Globe_SatelliteUIControl : public Component {
 public:
  Handle<Button> btn_HaBo, btn_GeLunBiYa, btn_TianGong;
  void BtnsAddEvent();

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace geo
