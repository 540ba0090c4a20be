#pragma once

#include <optional>
#include <string>

#include "models/maps/terrain_map_parts.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Animator;
class Globe_InfoPanelControl;
class Globe_LoadAssetControl;

// The pickable items carry the maps' WorldMap_CountryControl and WorldMap_PlateControl
// (models/maps/terrain_map_parts.h): their highlight and their item name in the info data.

// Where a released pointer touches the globe: the object picked there, found from the hit
// point's longitude and latitude when the hit collider stands for a whole sphere of items.
struct GlobePick {
  Object* object = nullptr;
  LonLat place;
};
// Casts from the main camera through the pixel; none when nothing is hit.
std::optional<GlobePick> PickAt(World& world, Vec2 pixel);

// A sphere collider whose hits stand for one of its children, chosen by the place on the
// sphere (in its object's own frame, so the globe's turning is taken into account).
class GlobeSurfacePicker : public Component {
 public:
  virtual Object* ObjectAt(LonLat place) const = 0;
};

// A tap on the globe: released within 10 pixels of its press, and not begun on the UI, so that
// a drag that turns the view, or a press on a menu or the card, picks nothing behind them.
class GlobeTap {
 public:
  Object* Released(World& world);

 private:
  Vec2 pressed_at_{0, 0};
  bool over_ui_ = true;
};

// Picking a country by tapping the globe: highlights it and fills the info panel; tapping it
// again clears the choice.
class Globe_CountryControl : public Component {
 public:
  Handle<Animator> aim;
  Handle<Object> selectCountryObj;
  Handle<Globe_LoadAssetControl> loadControl;
  Handle<Globe_InfoPanelControl> infoControl;
  std::string selectCountry;

  void Pick(Object& hit);

 protected:
  void OnFrame() override;

 private:
  GlobeTap tap_;
};

// Picking a land plate (an item that also carries a LandPlateTag) or an ocean.
class Globe_PlateControl : public Component {
 public:
  Handle<Animator> aim;
  Handle<Object> selectPlateObj;
  Handle<Globe_LoadAssetControl> loadControl;
  Handle<Globe_InfoPanelControl> infoControl;
  std::string selectPlate;
  Handle<Object> selectOcean;

  void Pick(Object& hit);
  void ShowTargetOcean(Object& ocean);

 protected:
  void OnFrame() override;

 private:
  GlobeTap tap_;
};

// Marks a land plate among the pickable regions; the others are oceans.
class LandPlateTag : public Component {};

}  // namespace geo
