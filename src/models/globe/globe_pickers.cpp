/*
 * Turns a tap on the globe into a chosen country, plate or ocean. Each frame a control asks its
 * GlobeTap for a released tap, which PickAt resolves to an object by raycast. Pick then drives the
 * animator, the highlight and the info panel from that object. The selected name and the
 * highlighted object are kept separately, and both must be updated together when a selection
 * changes.
 */
#include "models/globe/globe_pickers.h"

#include "models/globe/globe_info_panel.h"
#include "models/globe/globe_load_asset_control.h"
#include "platform/motion/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace geo {

std::optional<GlobePick> PickAt(World& world, Vec2 pixel) {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  auto hit = Physics::Raycast(world, camera->ScreenPointToRay(pixel));
  if (!hit || !hit->collider) return std::nullopt;
  Object& struck = hit->collider->object();
  // The place in the struck object's own frame, which turns with the globe.
  const Vec3 local = struck.transform().InverseTransformPoint(hit->point);
  GlobePick pick{.object = &struck, .place = ToLonLat(Normalized(local))};
  // One collider may stand for many places, so a surface picker on it replaces the struck object
  // with its own answer for that place. That answer may be null, which Released passes on as no
  // hit.
  if (auto* picker = struck.Get<GlobeSurfacePicker>()) pick.object = picker->ObjectAt(pick.place);
  return pick;
}

namespace {

constexpr float kTapSlop = 10;  // pixels a tap may move: more is a drag that turns the view

}  // namespace

// Must run every frame, because the press is remembered for a later release. Whether the press
// began over the UI is settled once, at the press, so dragging off a control and letting go picks
// nothing.
Object* GlobeTap::Released(World& world) {
  Input& input = world.input();
  if (input.GetMouseButtonDown(0)) {
    pressed_at_ = input.mousePosition();
    // A press on a control or the card is theirs, not the globe's behind them.
    over_ui_ = world.Service<UiSystem>().IsPointerOverUi(pressed_at_);
  }
  if (!input.GetMouseButtonUp(0) || over_ui_) return nullptr;
  // A move of 6 by 8 pixels is exactly 10 and already counts as a drag; 3 by 4 is 5 and still a
  // tap.
  if (glm::distance(pressed_at_, input.mousePosition()) >= kTapSlop) return nullptr;
  auto pick = PickAt(world, input.mousePosition());
  return pick ? pick->object : nullptr;
}

namespace {

void Trigger(const Handle<Animator>& aim, const std::string& name) {
  if (aim) aim->SetTrigger(name);
}

// The animator step: choosing the chosen one again resets.
void Choose(const Handle<Animator>& aim, std::string& chosen, const std::string& name) {
  // Compared before the name is cleared. A first tap stores the name and fires the trigger of that
  // name; a second tap on it leaves the name empty and fires Reset.
  const bool again = chosen == name;
  chosen.clear();
  if (again) {
    Trigger(aim, "Reset");
    return;
  }
  chosen = name;
  Trigger(aim, name);
}

// The highlight step: a new highlight loads its item, the same one again clears the panel.
void Highlight(Handle<Object>& shown, Object* effect, const std::string& item,
               Globe_LoadAssetControl* loader) {
  if (shown) {
    // Read before the handle is emptied, or the repeat tap could not be told from a new one. A
    // null effect lights nothing, but its item is still loaded.
    const bool differs = shown.get() != effect;
    shown->SetActive(false);
    shown = {};
    if (!differs) {
      if (loader) loader->ClearItems();
      return;
    }
  }
  if (effect) effect->SetActive(true);
  shown = effect;
  if (loader) loader->LoadAssetsRequest(item);
}

void OpenPanel(const Handle<Globe_InfoPanelControl>& panel) {
  // The arrow's handler is called only while the panel is closed, so further picks leave an open
  // panel alone.
  if (panel && !panel->isShow) panel->ArrowBtnClickEvent();
}

}  // namespace

void Globe_CountryControl::OnFrame() {
  if (Object* hit = tap_.Released(world())) Pick(*hit);
}

void Globe_CountryControl::Pick(Object& hit) {
  auto* country = hit.Get<WorldMap_CountryControl>();
  if (!country) return;  // something that is no country: nothing to show
  Choose(aim, selectCountry, hit.name);
  Highlight(selectCountryObj, country->countryEffect.get(), country->assetsName, loadControl.get());
  OpenPanel(infoControl);
}

void Globe_PlateControl::OnFrame() {
  if (Object* hit = tap_.Released(world())) Pick(*hit);
}

void Globe_PlateControl::Pick(Object& hit) {
  auto* region = hit.Get<WorldMap_PlateControl>();
  if (!region) return;
  // Land and ocean exclude each other: choosing one drops the other's highlight. The dropped side
  // doesn't clear the loaded items, since the new choice deals with the panel itself.
  if (hit.Get<LandPlateTag>()) {
    Choose(aim, selectPlate, hit.name);
    if (selectOcean) {
      if (auto* ocean = selectOcean->Get<WorldMap_PlateControl>(); ocean && ocean->plateObjEffect) {
        ocean->plateObjEffect->SetActive(false);
      }
      selectOcean = {};
    }
    Highlight(selectPlateObj, region->plateObjEffect.get(), region->assetsName, loadControl.get());
  } else {
    ShowTargetOcean(hit);
    if (!selectPlate.empty()) {
      // Emptying the name makes the next tap on that plate a fresh choice rather than a repeat.
      // Reset fires only if a plate was chosen.
      selectPlate.clear();
      Trigger(aim, "Reset");
    }
    if (selectPlateObj) selectPlateObj->SetActive(false);
    selectPlateObj = {};
  }
  OpenPanel(infoControl);
}

void Globe_PlateControl::ShowTargetOcean(Object& ocean) {
  auto* region = ocean.Get<WorldMap_PlateControl>();
  if (!region) return;
  if (selectOcean) {
    auto* chosen = selectOcean->Get<WorldMap_PlateControl>();
    if (chosen && chosen->plateObjEffect) chosen->plateObjEffect->SetActive(false);
    // Tapping the chosen ocean again turns its effect off, clears the items and leaves no ocean
    // selected. A different ocean falls through to be lit and loaded.
    const bool same = selectOcean.get() == &ocean;
    selectOcean = {};
    if (same) {
      if (loadControl) loadControl->ClearItems();
      return;
    }
  }
  selectOcean = &ocean;
  if (region->plateObjEffect) region->plateObjEffect->SetActive(true);
  if (loadControl) loadControl->LoadAssetsRequest(region->assetsName);
}

}  // namespace geo
