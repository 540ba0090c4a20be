#pragma once

#include "models/maps/terrain_map_content.h"
#include "models/maps/terrain_map_parts.h"
#include "models/maps/terrain_map_ui.h"

// The named classes of the two relief maps: thin faces over the shared body, each with the
// static instance that the first one made keeps.
namespace geo {

template <class Body, const TerrainMapRules& kRules, class Face>
class MapFace : public Body {
 public:
  MapFace() : Body(kRules) {}
  static inline Handle<Face> instance;

 protected:
  void OnCreate() override {
    if (!instance) instance = static_cast<Face*>(this);
    Body::OnCreate();
  }
};

#define GEO_MAP_FACE(Name, Body, Rules) \
  class Name : public MapFace<Body, Rules, Name> {}

GEO_MAP_FACE(ChineseMap_MainConrol, TerrainMapContent, kChinaRules);
GEO_MAP_FACE(ChineseMap_MainUIControl, TerrainMapUi, kChinaRules);
GEO_MAP_FACE(ChineseMap_ScaleSliderControl, TerrainMapSlider, kChinaRules);
GEO_MAP_FACE(ChineseMap_TagPositionControl, TerrainMapTag3D, kChinaRules);
GEO_MAP_FACE(WorldMap_MainControl, TerrainMapContent, kWorldRules);
GEO_MAP_FACE(WorldMap_ScaleSliderControl, TerrainMapSlider, kWorldRules);
GEO_MAP_FACE(WorldMap_TagPositionControl, TerrainMapTag3D, kWorldRules);

#undef GEO_MAP_FACE

// The world map names its menu operations otherwise; its buttons call these names.
class WorldMap_MainUIControl : public MapFace<TerrainMapUi, kWorldRules, WorldMap_MainUIControl> {
 public:
  void MainMenuControl(Object& target, Object& btns, bool show) {
    FirstMenuBtnEvent(target, btns, show);
  }
  void ShowExpandUI(Object& target) { ShowTargetExpandMenu(target); }
  void HideExpandUI(Object& target) { HideTargetExpandMenu(target); }

  void MenuButtonEvent(Object& target, Object& btns, bool show) override {
    MainMenuControl(target, btns, show);
  }
  void OpenExpandMenu(Object& target) override { ShowExpandUI(target); }
  void CloseExpandMenu(Object& target) override { HideExpandUI(target); }
};

class ChineseMap_AimControl : public TerrainMapAim {};
class WorldMap_AimControl : public TerrainMapAim {
 public:
  WorldMap_AimControl() { pinned = true; }
};

}  // namespace geo
