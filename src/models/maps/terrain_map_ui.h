#pragma once

#include <string>
#include <string_view>

#include "models/maps/terrain_map_rules.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AudioSource;
class Button;
class Globe_LoadAssetControl;
class Object;
class TerrainMapContent;

// Marks a menu object for the UI controller: "FirstLevelUI" on the topic buttons that take
// the outline, "ExpandUI" on expand menus whose panel is their grandparent.
class TerrainMapTag : public Component {
 public:
  std::string tag;
  static bool Has(const Object* object, std::string_view tag);
};

// The menus and the info panel of a relief map: the sliding side menu with its first-level
// and expand menus, the outline behind the topic button pressed last, the masks over the info
// panel, the narration and its buttons, and the label marker.
class TerrainMapUi : public Component {
 public:
  explicit TerrainMapUi(const TerrainMapRules& rules) : rules_(rules) {}

  Handle<Button> btn_Teach, btn_Expand, btn_TeachBack, btn_ExpandBack;
  Handle<Object> mainMenu, firstLevelUI, expandUI, btnOutLine;
  Handle<Globe_LoadAssetControl> loadControl;
  Handle<Button> btn_Color, btn_Gray;
  std::string image_ColorDown, image_ColorUp, image_GrayDown, image_GrayUp;  // icon paths
  Handle<Object> big_Mask, small_Mask;  // China: over the whole panel and its text
  Handle<Object> mask;                  // world: one over the panel
  Handle<AudioSource> infoPanelAudio;
  Handle<Button> btn_InfoPanelAudio, btn_InfoPanelCloseAim;  // world: btn_PlayAim, btn_CloseAim
  std::string image_PlayAudio, image_PauseAudio;             // world: image_PlayAim, …
  Handle<Object> selectEffect;                               // China: the label marker
  Handle<Object> button;                                     // the first-level button pressed last
  float origin = 0;                                          // pointer x at the last press, pixels
  bool changeStart = false;                                  // an expand-menu slide is running
  Handle<TerrainMapContent> content;

  static constexpr float kSlide = 1;         // seconds of every slide and fade
  static constexpr float kOutlineSlop = 10;  // pixels a press may move and still take the outline

  void FirstMenuBtnEvent(Object& target, Object& btns, bool show);
  void ShowTargetExpandMenu(Object& target);
  void HideTargetExpandMenu(Object& target);
  static void BtnsInteractableControl(Object& target, bool on);
  static void BtnsGradualEffect(Object& target, float duration, float alpha);
  void ResetBtnState(Object& target, bool active, Color colour, Vec2 position);
  void ResetBtnState();  // world: back to the map with nothing chosen
  void ChangeFirstLevelModle(std::string_view title);
  void InfoPanelMaskControl(std::string_view state);  // China: "1", "2", "OpenAll"
  // A quoted text would otherwise pick the bool.
  void InfoPanelMaskControl(const char* state) { InfoPanelMaskControl(std::string_view(state)); }
  void InfoPanelMaskControl(bool show);  // world
  void InfoPanelAudioControl();
  void InfoPanelAudioReset(bool show);
  void OpenInfoPanelAudio();
  void InfoPanelReset();
  void ShowSelectEffect(Object& parent);
  void SetValue(float value);
  void HideSelectEffect();

  void SetPlayFace(bool playing);  // the narration button shows pause while it plays

  // What the menu buttons call: the China map's names here; the world's face gives them its own.
  virtual void MenuButtonEvent(Object& target, Object& btns, bool show) {
    FirstMenuBtnEvent(target, btns, show);
  }
  virtual void OpenExpandMenu(Object& target) { ShowTargetExpandMenu(target); }
  virtual void CloseExpandMenu(Object& target) { HideTargetExpandMenu(target); }
  const TerrainMapRules& rules() const { return rules_; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void BindMenus();
  void WatchOutline();
  Object* FirstLevelUnder(Vec2 pixel) const;
  Object* ExpandPanelOf(Object& target) const;

  const TerrainMapRules& rules_;
};

}  // namespace geo
