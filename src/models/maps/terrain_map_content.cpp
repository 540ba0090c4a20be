/*
 * Keeps the state of a relief map: the topic and highlight on show, the colour or grey mode, and
 * whether a topic plays. The rules decide through played() whether playing acts on selectObj or
 * selectEffect. A selection is made first, PlayAim then toggles between play and pause, and
 * CloseAim or the end of the narration in OnFrame brings it to rest. These share isPlay, which has
 * to change together with the button's face. A mode change starts in ModeChange and is finished by
 * TerrainMapAim.
 */
#include "models/maps/terrain_map_content.h"

#include <array>

#include "models/maps/terrain_map_ui.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/motion/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

constexpr std::string_view kPlateStructure = "PlateStructure";

void Show(const Handle<Button>& button, bool on) {
  if (button) button->object().SetActive(on);
}

}  // namespace

bool TerrainMapContent::KeepsItsEnd(std::string_view name) {
  constexpr std::array<std::string_view, 3> kNames = {"Four_geographic_Areas", "WuYue",
                                                      "ZhongGuoZhiZui"};
  for (std::string_view kept : kNames) {
    if (name == kept) return true;
  }
  return false;
}

// Leaves the object shown even if it was hidden before. Clearing the trigger first keeps a pending
// "Play" from starting the animation again out of the first state.
void TerrainMapContent::Restart(Object& object) {
  object.SetActive(false);
  object.SetActive(true);
  if (Animator* animator = object.Get<Animator>(); animator && animator->controller) {
    animator->ResetTrigger("Play");
    animator->Play(animator->controller->defaultState(), 0);
  }
}

Object* TerrainMapContent::played() const {
  return rules_.playsEffect ? selectEffect.get() : selectObj.get();
}

bool TerrainMapContent::IsPlate(const Object* object) const {
  return rules_.world && object && object->name == kPlateStructure;
}

void TerrainMapContent::RestartPlayed() {
  Object* object = played();
  if (!object) return;
  if (rules_.keepsNamedEnds && KeepsItsEnd(object->name)) return;
  Restart(*object);
}

void TerrainMapContent::ShowTargetObj(Object& object) {
  if (rules_.reselectRestarts) {
    if (selectObj) selectObj->SetActive(false);
    selectObj = &object;
    object.SetActive(true);
    return;
  }
  // The object already shown is left alone, so its animation and narration run on.
  if (selectObj.get() == &object) return;
  if (selectObj) selectObj->SetActive(false);
  selectObj = &object;
  object.SetActive(true);
  // An animated topic waits at its first frame for PlayAim; one of the three kept names gets its
  // "Play" trigger here at once.
  if (Animator* animator = object.Get<Animator>(); animator && !KeepsItsEnd(object.name)) {
    if (ui) ui->InfoPanelAudioReset(true);  // the pupil starts it
  } else {
    if (animator) animator->SetTrigger("Play");
    if (ui) ui->InfoPanelAudioReset(false);
  }
  isPlay = false;
  if (ui) Show(ui->btn_InfoPanelCloseAim, false);
}

void TerrainMapContent::HideSelectObj() {
  if (!selectObj) return;
  // CloseAim comes first: it finds the object through selectObj, and its Restart ends by showing
  // the object, which the next line then hides.
  if (!rules_.world) CloseAim();
  selectObj->SetActive(false);
  selectObj = nullptr;
}

void TerrainMapContent::ShowModularEffect(Object& effect) {
  if (selectEffect) selectEffect->SetActive(false);
  effect.SetActive(true);
  selectEffect = &effect;
}

void TerrainMapContent::HideSelectEffect() {
  if (!selectEffect) return;
  CloseAim();
  selectEffect->SetActive(false);
  selectEffect = nullptr;
}

// Any state other than "Color" counts as grey. The chosen mode's button takes its down icon and
// the other its up icon.
void TerrainMapContent::ModeChange(std::string_view state) {
  const bool colour = state == "Color";
  if (mapAim) mapAim->SetTrigger(colour ? "Color" : "Gray");
  if (!ui) return;
  auto face = [](const Handle<Button>& button, const std::string& icon) {
    if (!button) return;
    if (Object* found = button->object().Find("icon")) {
      if (auto* image = found->Get<Image>()) image->source.path = icon;
    }
    button->SetInteractable(false);  // until the mode animation ends
  };
  face(ui->btn_Color, colour ? ui->image_ColorDown : ui->image_ColorUp);
  face(ui->btn_Gray, colour ? ui->image_GrayUp : ui->image_GrayDown);
}

void TerrainMapContent::PlayAim() {
  Object* object = played();
  if (IsPlate(object)) return;
  if (!ui) return;
  Show(ui->btn_InfoPanelCloseAim, true);
  Animator* animator = object ? object->Get<Animator>() : nullptr;
  AudioSource* narration = ui->infoPanelAudio.get();
  if (isPlay) {
    // Speed 0 holds the current frame, so the next press goes on from there.
    if (animator) animator->speed = 0;
    if (narration) narration->Pause();
    ui->SetPlayFace(false);
    isPlay = false;
    if (!rules_.world) Log::Info("PauseAim");
    return;
  }
  if (animator) animator->speed = 1;
  if (narration) {
    // A position past zero on a silent source means a pause, so it resumes; otherwise the
    // narration starts from its beginning.
    if (narration->time() > 0 && !narration->IsPlaying()) {
      narration->UnPause();
    } else {
      narration->Play();
    }
  }
  ui->SetPlayFace(true);
  isPlay = true;
  if (animator) {
    animator->SetTrigger("Play");
  } else {
    Log::Info("NoIdle");
  }
}

void TerrainMapContent::CloseAim() {
  // With nothing selected the empty name is not a kept one, and the inner test then skips the
  // restart.
  if (rules_.world || !KeepsItsEnd(played() ? played()->name : std::string_view{})) {
    if (Object* object = played()) Restart(*object);
  }
  if (!ui) return;
  if (ui->infoPanelAudio) ui->infoPanelAudio->Stop();
  Show(ui->btn_InfoPanelCloseAim, false);
  ui->SetPlayFace(false);
  isPlay = false;
}

void TerrainMapContent::PlayPlateAudio() {
  Object* object = selectEffect.get();
  if (!IsPlate(object)) return;
  AudioSource* sound = object->Get<AudioSource>();
  if (!sound || !ui) return;
  if (isPlay) {
    sound->Pause();
    ui->SetPlayFace(false);
    Log::Info("BBBBBB");
  } else {
    if (sound->time() > 0) {
      sound->UnPause();
    } else {
      sound->Play();
    }
    ui->SetPlayFace(true);
    Log::Info("AAAAAA");
  }
  isPlay = !isPlay;
}

// The end of a narration: back to the play face, and the topic to its first frame.
void TerrainMapContent::OnFrame() {
  // PlayAim clears isPlay on a pause, so a paused source is not taken below for one that has
  // ended.
  if (!isPlay || !ui || !ui->infoPanelAudio) return;
  if (IsPlate(played())) return;  // its own sound plays instead
  // With no narration to wait for, the animation plays on to its end.
  if (!ui->infoPanelAudio->clip || ui->infoPanelAudio->IsPlaying()) return;
  ui->SetPlayFace(false);
  Show(ui->btn_InfoPanelCloseAim, false);
  isPlay = false;
  RestartPlayed();
}

void TerrainMapAim::ModeBtnStateChange(std::string_view state) {
  if (!ui) return;
  // Here the state names the button to free, whereas in ModeChange it names the mode to enter.
  const bool colour = state == "Color";
  if (ui->btn_Color) ui->btn_Color->SetInteractable(colour);
  if (ui->btn_Gray) ui->btn_Gray->SetInteractable(!colour);
}

void TerrainMapAim::OnLateFrame() {
  if (pinned) transform().SetLocalPosition({0, 0, 0});
}

}  // namespace geo
