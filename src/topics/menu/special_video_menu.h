#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/draw_list.h"

namespace geo {

class Button;
class Image;
class LoadVideoManager;
class Object;
class UI_Control_ScrollFlow_new;
class UI_Control_ScrollFlow_Item_new;

// The special-topic menu ("ZhuanTiScene"): two grades, "World" and "China", each a carousel of
// topic tiles, the download panel, the explanation panel and the way back to the study menu.
class Gavo_SpecialVideoMainControl : public Component {
 public:
  static inline Handle<Gavo_SpecialVideoMainControl> instance;  // the first one of the scene

  Handle<Object> worldChoosePanel, chinaChoosePanel;  // the two carousels' panels
  Handle<Object> chooseMenu;                          // the grade choice
  Handle<LoadVideoManager> movieLoader;               // the download panel
  Handle<Object> mainMenu;                            // the whole menu, hidden while a topic plays
  ImageSource normalSprite, highLightSprite;          // the grade buttons' looks
  Color normalColor, highLightColor;                  // and their tints
  Handle<Button> btn_World, btn_China;
  ImageSource play_Sprite, down_Sprite;  // the video buttons' play and download icons
  Handle<Button> back;

  std::string grade = "World";  // or "China": the explanation panel and the guide read it

  void GradeChoose(bool isWorld);
  void LeftAndRightBtnOnClickEvent(float step);  // the arrows
  void ShowVideoPanel();                         // hides the grade choice
  void CloseVideoPanel();                        // shows it
  void LoadBack();
  void ShowTip();  // "敬请期待!"

  // Loads the topic's template "JiaoFu/<path>" behind the loading overlay; its player plays the
  // video and shows mainMenu again when it closes.
  void LoadVideoPrefab(std::string path);
  void SetLoaderPanelInfo(std::vector<std::string> urls, std::string size,
                          std::vector<std::string> names, std::function<void()> completion,
                          std::vector<std::string> versions = {});

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnDestroyed() override;

 private:
  Routine LoadPrefab(std::string path);
};

// One carousel's manager: it follows the centred tile.
class Gavo_SpecialVideoScrollUIManager : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  Handle<UI_Control_ScrollFlow_new> scroll;
  Handle<Object> select_Item;  // the centred tile, empty at first

  void MoveEnd(UI_Control_ScrollFlow_Item_new* item);

 protected:
  void OnBegin() override;
};

// One tile: its cheat-sheet button, pressable only while the tile is centred.
class Gavo_SpecialVideoUIItemControl : public Component {
 public:
  Handle<Button> btn_Cheats;  // "Panel/Image_TopBG/Btn_Cheats"
  Handle<Object> itemPanel;   // "Panel"

  void BtnClickActive(bool active);

 protected:
  void OnCreate() override;
};

}  // namespace geo
