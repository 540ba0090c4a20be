#pragma once

#include <string>
#include <vector>

#include "models/maps/terrain_map_rules.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Button;
class Object;
class Slider;

// The height slider: it stretches the relief body and its highlight layer. China: body
// (1, v + 1, 1) at (0, −v/80, 0), highlights (1, v/1.6 + 1, 1). World, whose body stands along
// its local z: body (0.5840005, 0.5860001, v + 0.5860001), highlights (1, 1.8v + 1, 1).
class TerrainMapSlider : public Component {
 public:
  explicit TerrainMapSlider(const TerrainMapRules& rules) : rules_(rules) {}

  Handle<Object> mapEffect, mapPlata;
  Handle<Slider> slider;
  float maxValue = 8;
  std::string image_sliderDown, image_sliderUp;  // icon paths
  Handle<Button> btn_Slider;

  void SliderEvent();
  void ShowAndHideSlider();
  void SetSliderValue(float value, bool active, std::string sprite);
  float value() const;

 protected:
  void OnCreate() override;

 private:
  const TerrainMapRules& rules_;
  Connection changed_;
};

// A label that rides the relief. China: x and z stay; y is the origin's minus v × ratio when
// locked to the slider, else the target's world height × ratio. World: the height goes to the
// axis "Y" or "Z" as target height × ratio − lerp.
class TerrainMapTag3D : public Component {
 public:
  explicit TerrainMapTag3D(const TerrainMapRules& rules) : rules_(rules) {}

  Handle<Object> target;
  Vec3 originPos{0};
  float ratio = 1;
  bool isLock = false;
  float lerp = 0;
  std::string axis = "Y";
  Handle<TerrainMapSlider> slider;  // China's locked labels read its value

  void ResetOrigin();

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  const TerrainMapRules& rules_;
};

// China's sub-view of the four geographic areas: one region at a time, played by its button.
class ChineseMap_FourAreasControl : public Component {
 public:
  std::vector<Handle<Object>> areasEffects;
  Handle<Button> btn_PlayAim;
  Handle<Object> selectObj;
  Handle<Object> panel;  // the area buttons, shown with the view

  void ShowTargetAreaEffect(int index);
  void PlayFourAreasAim();
  void HideAllEffects();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Connection play_;
};

// Puts a topic back at its first frame each time it is shown, so that hiding and showing it
// restarts its animation.
class ReplayOnShow : public Component {
 protected:
  void OnShown() override;
};

// Data on the world map's pickers: the highlight of a country or plate and its info item.
class WorldMap_CountryControl : public Component {
 public:
  Handle<Object> countryEffect;
  std::string assetsName;
};
class WorldMap_PlateControl : public Component {
 public:
  Handle<Object> plateObjEffect;
  std::string assetsName;
};

}  // namespace geo
