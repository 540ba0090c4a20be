/*
 * Runs the menus and the info panel of both relief maps from one class, with rules_ choosing where
 * the China and world maps differ. BindMenus wires the menu buttons at creation, and their clicks
 * go through the virtual MenuButtonEvent, which slides and fades two panels at once. Button lists
 * are locked before a slide, and the list that ends up in use is unlocked when it finishes. Each
 * frame the pointer is watched to place the outline behind a topic button. InfoPanelReset empties
 * the info panel, stops the narration and covers the panel again.
 */
#include "models/maps/terrain_map_ui.h"

#include <cmath>

#include "models/globe/globe_load_asset_control.h"
#include "models/maps/terrain_map_content.h"
#include "models/maps/terrain_map_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

// Zero levels gives the object itself; null comes back when there are fewer ancestors than
// `levels`.
Object* Up(Object& object, int levels) {
  Object* at = &object;
  for (int i = 0; i < levels && at; ++i) at = at->parent();
  return at;
}

// An empty path leaves the present icon alone. The picture sits on the button's child named
// "icon", not on the button itself.
void SetIcon(const Handle<Button>& button, const std::string& icon) {
  if (!button || icon.empty()) return;
  if (Object* found = button->object().Find("icon")) {
    if (auto* image = found->Get<Image>()) image->source.path = icon;
  }
}

// `done` runs when the panel has arrived, which is where the callers unlock buttons.
void Slide(Object& panel, Vec2 to, std::function<void()> done = {}) {
  Tween tween = AnchorPosTo(panel, to, TerrainMapUi::kSlide);
  if (done) tween.OnComplete(std::move(done));
}

void FadeGroup(Object& object, float alpha) {
  FadeTo(object.GetOrAdd<CanvasGroup>(), alpha, TerrainMapUi::kSlide);
}

void SetShown(const Handle<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

bool TerrainMapTag::Has(const Object* object, std::string_view tag) {
  const TerrainMapTag* mark = object ? object->Get<TerrainMapTag>() : nullptr;
  return mark && mark->tag == tag;
}

void TerrainMapUi::OnCreate() { BindMenus(); }

void TerrainMapUi::BindMenus() {
  // The slides use firstLevelUI and mainMenu unchecked, so without all three objects no button is
  // bound.
  if (!firstLevelUI || !expandUI || !mainMenu) return;
  Handle<TerrainMapUi> self(this);
  Object* teach = Up(*firstLevelUI, rules_.teachPanelUp);
  // The panel that slides lies above the button list: its grandparent on the world map, its parent
  // on the China map.
  Object* expand = Up(*expandUI, rules_.world ? 2 : 1);
  Handle<Object> teach_panel(teach), expand_panel(expand), first(firstLevelUI.get()),
      more(expandUI.get());
  auto bind = [self](const Handle<Button>& button, Handle<Object> target, Handle<Object> btns,
                     bool show) {
    if (!button) return;
    // Handles are captured, not references, since a click may come after a panel is gone; the call
    // is then dropped.
    button->onClick.Add([self, target, btns, show] {
      if (self && target && btns) self->MenuButtonEvent(*target, *btns, show);
    });
  };
  bind(btn_Teach, teach_panel, first, true);
  bind(btn_Expand, expand_panel, more, true);
  bind(btn_TeachBack, teach_panel, first, false);
  bind(btn_ExpandBack, expand_panel, more, false);
}

// Only direct children are touched; a Button nested deeper keeps its state.
void TerrainMapUi::BtnsInteractableControl(Object& target, bool on) {
  for (Object* child : target.children()) {
    if (auto* control = child->Get<Button>()) control->SetInteractable(on);
  }
}

void TerrainMapUi::BtnsGradualEffect(Object& target, float duration, float alpha) {
  for (Object* child : target.children()) {
    if (child->childCount() == 0) continue;
    // What fades is the last child of each button, so anything added to a button must not be
    // placed last.
    if (auto* graphic = child->child(child->childCount() - 1).Get<Graphic>()) {
      // `alpha` runs from 0 to 255, so 255 fades to 1 and 0 to 0.
      FadeTo(*graphic, alpha / 255, duration);
    }
  }
}

void TerrainMapUi::FirstMenuBtnEvent(Object& target, Object& btns, bool show) {
  // The main menu's buttons are the children of its first child.
  Object* main_buttons = mainMenu && mainMenu->childCount() > 0 ? &mainMenu->child(0) : nullptr;
  if (main_buttons) BtnsInteractableControl(*main_buttons, false);
  // Both lists are locked now, so that clicks on either do nothing while the panels move. Each
  // branch later unlocks just the list left on screen.
  BtnsInteractableControl(btns, false);
  Handle<Object> btns_handle(&btns), main_handle(main_buttons);
  if (show) {
    BtnsGradualEffect(btns, kSlide, 255);
    FadeGroup(*mainMenu, 0);
    // Opening moves the menu out to x = -340 and the panel in to 0; closing sends the panel to x =
    // 2000 and the menu back to 0.
    Slide(*mainMenu, {-340, 0}, [btns_handle] {
      if (btns_handle) BtnsInteractableControl(*btns_handle, true);
    });
    Slide(target, {0, 0});
  } else {
    BtnsGradualEffect(btns, kSlide, 0);
    FadeGroup(*mainMenu, 1);
    Slide(target, {2000, 0}, [main_handle] {
      if (main_handle) BtnsInteractableControl(*main_handle, true);
    });
    Slide(*mainMenu, {0, 0});
  }
  if (rules_.menuHidesOutline) SetShown(btnOutLine, false);
}

Object* TerrainMapUi::ExpandPanelOf(Object& target) const {
  // The tag is tested before the kind of map, so a tagged menu moves its grandparent on either.
  // Untagged, the world's menu is itself the panel, while China's moves its parent.
  if (TerrainMapTag::Has(&target, "ExpandUI")) return Up(target, 2);
  return rules_.world ? &target : target.parent();
}

void TerrainMapUi::ShowTargetExpandMenu(Object& target) {
  // Where the rules ask for the guard, a call during a running slide is ignored; the slide's end
  // clears changeStart again.
  if (rules_.expandGuarded && changeStart) return;
  changeStart = true;
  BtnsInteractableControl(*firstLevelUI, false);
  BtnsInteractableControl(target, false);
  Handle<TerrainMapUi> self(this);
  Handle<Object> shown(&target);
  // The first-level list is only moved aside to expandSlideX and stays locked until it is brought
  // back, as HideTargetExpandMenu does.
  Slide(*Up(*firstLevelUI, rules_.teachPanelUp), {rules_.expandSlideX, 0}, [self, shown] {
    if (shown) BtnsInteractableControl(*shown, true);
    if (self) self->changeStart = false;
  });
  if (Object* panel = ExpandPanelOf(target)) Slide(*panel, {0, 0});
  BtnsGradualEffect(target, kSlide, 255);
  BtnsGradualEffect(*firstLevelUI, kSlide, 0);
}

// Reverses ShowTargetExpandMenu: the first-level list returns to x = 0 and is unlocked on arrival,
// while the target's buttons stay locked.
void TerrainMapUi::HideTargetExpandMenu(Object& target) {
  BtnsInteractableControl(*firstLevelUI, false);
  BtnsInteractableControl(target, false);
  BtnsGradualEffect(target, kSlide, 0);
  BtnsGradualEffect(*firstLevelUI, kSlide, 255);
  Handle<Object> first(firstLevelUI.get());
  Slide(*Up(*firstLevelUI, rules_.teachPanelUp), {0, 0}, [first] {
    if (first) BtnsInteractableControl(*first, true);
  });
  if (Object* panel = ExpandPanelOf(target)) Slide(*panel, {2000, 0});
  // The rest is for maps where leaving an expand menu also empties the info panel; on the others
  // its contents stay.
  if (!rules_.expandHideClearsPanel) return;
  if (loadControl) loadControl->ClearItems();
  InfoPanelMaskControl("OpenAll");
  InfoPanelAudioReset(false);
  SetShown(btnOutLine, false);
}

// Sets the end state at once, without a tween. A child with both a Button and an Image gets both
// changes.
void TerrainMapUi::ResetBtnState(Object& target, bool active, Color colour, Vec2 position) {
  for (Object* child : target.children()) {
    if (auto* control = child->Get<Button>()) control->SetInteractable(active);
    if (auto* image = child->Get<Image>()) image->SetColor(colour);
  }
  if (RectTransform* rect = target.rect()) rect->anchoredPosition = position;
}

void TerrainMapUi::ResetBtnState() {
  if (content) content->HideSelectEffect();
  if (loadControl) loadControl->ClearItems();
  SetShown(mask, true);
  SetShown(btnOutLine, false);
  if (content && content->selectObj) content->selectObj->SetActive(false);
  InfoPanelAudioReset(false);
}

// China: only from a first-level button under the pointer. World: always.
void TerrainMapUi::ChangeFirstLevelModle(std::string_view title) {
  if (!rules_.world) {
    if (!FirstLevelUnder(world().input().mousePosition())) return;
    if (loadControl && loadControl->features) loadControl->features->text = std::string(title);
    InfoPanelAudioReset(false);
    if (loadControl) loadControl->ClearItems();
    InfoPanelMaskControl("OpenAll");
    return;
  }
  if (loadControl) {
    loadControl->ClearItems();
    if (loadControl->features) loadControl->features->text = std::string(title);
  }
  SetShown(mask, true);
  if (content) content->HideSelectEffect();
}

void TerrainMapUi::InfoPanelMaskControl(std::string_view state) {
  // "1" uncovers the panel, "2" leaves only the small mask on, and "OpenAll" puts both back. Any
  // other text changes nothing.
  if (state == "1") {
    SetShown(big_Mask, false);
    SetShown(small_Mask, false);
  } else if (state == "2") {
    SetShown(big_Mask, false);
    SetShown(small_Mask, true);
  } else if (state == "OpenAll") {
    SetShown(big_Mask, true);
    SetShown(small_Mask, true);
  }
}

void TerrainMapUi::InfoPanelMaskControl(bool show) { SetShown(mask, show); }

void TerrainMapUi::SetPlayFace(bool playing) {
  SetIcon(btn_InfoPanelAudio, playing ? image_PauseAudio : image_PlayAudio);
}

void TerrainMapUi::InfoPanelAudioControl() {
  if (!infoPanelAudio) return;
  if (infoPanelAudio->IsPlaying()) {
    infoPanelAudio->Pause();
    SetPlayFace(false);
  } else {
    infoPanelAudio->Play();
    SetPlayFace(true);
  }
}

// Keeps the narration's clip: the info loader puts the item's clip in before this runs, and
// a panel that dropped it would have nothing left to play.
void TerrainMapUi::InfoPanelAudioReset(bool show) {
  // The icon returns to play even when there is no audio source; `show` decides only whether the
  // button is visible.
  if (infoPanelAudio) infoPanelAudio->Stop();
  SetPlayFace(false);
  if (btn_InfoPanelAudio) btn_InfoPanelAudio->object().SetActive(show);
}

void TerrainMapUi::OpenInfoPanelAudio() {
  InfoPanelAudioReset(true);
  if (btn_InfoPanelCloseAim) btn_InfoPanelCloseAim->object().SetActive(false);
  if (content) content->isPlay = false;
}

void TerrainMapUi::InfoPanelReset() {
  if (loadControl) loadControl->ClearItems();
  InfoPanelAudioReset(false);
  if (rules_.world) {
    SetShown(mask, true);
  } else {
    InfoPanelMaskControl("OpenAll");
  }
}

void TerrainMapUi::ShowSelectEffect(Object& parent) {
  if (!selectEffect) return;
  // The local position is copied, so the marker lands on `parent` only if both are placed in the
  // same space.
  selectEffect->transform().SetLocalPosition(parent.transform().localPosition());
  if (auto* follower = selectEffect->Get<TerrainMapTag3D>()) follower->ResetOrigin();
  selectEffect->SetActive(true);
}

void TerrainMapUi::SetValue(float value) {
  if (!selectEffect) return;
  if (auto* follower = selectEffect->Get<TerrainMapTag3D>()) follower->ratio = value;
}

void TerrainMapUi::HideSelectEffect() { SetShown(selectEffect, false); }

Object* TerrainMapUi::FirstLevelUnder(Vec2 pixel) const {
  UiSystem* ui = world().FindService<UiSystem>();
  // The ray may hit a label or icon inside a button, so the search climbs to the tagged ancestor.
  // Without a UI system, or away from the topic buttons, the result is null.
  Object* hit = ui ? ui->Raycast(pixel) : nullptr;
  for (Object* at = hit; at; at = at->parent()) {
    if (TerrainMapTag::Has(at, "FirstLevelUI")) return at;
  }
  return nullptr;
}

void TerrainMapUi::OnFrame() { WatchOutline(); }

// The outline goes behind the topic button released less than 10 pixels from its press.
void TerrainMapUi::WatchOutline() {
  const Input& input = world().input();
  if (input.GetMouseButtonDown(0)) {
    origin = input.mousePosition().x;
    if (Object* pressed = FirstLevelUnder(input.mousePosition())) button = pressed;
  }
  if (!input.GetMouseButtonUp(0) || !btnOutLine || !button) return;
  // Only x is compared: a press at 100 released at 109 counts, one released at 110 does not.
  // Vertical movement is limited by the next test, that the pointer is still over the same button.
  if (std::abs(origin - input.mousePosition().x) >= kOutlineSlop) return;
  if (FirstLevelUnder(input.mousePosition()) != button.get()) return;
  btnOutLine->SetParent(button.get());
  btnOutLine->SetActive(true);
  // Both positions are cleared after the change of parent, so that no offset from the former
  // button is left.
  btnOutLine->transform().SetLocalPosition({0, 0, 0});
  if (RectTransform* rect = btnOutLine->rect()) rect->anchoredPosition = {0, 0};
  // As first sibling the outline also leaves the button's last child in place, the one
  // BtnsGradualEffect fades.
  btnOutLine->SetAsFirstSibling();
}

}  // namespace geo
