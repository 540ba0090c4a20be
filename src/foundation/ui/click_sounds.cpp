#include "foundation/ui/click_sounds.h"

#include <string>

#include "foundation/core/global.h"
#include "foundation/ui/audio_manager.h"
#include "foundation/ui/audio_play_one_shot.h"
#include "platform/scene/object.h"

namespace geo {

std::string_view SoundName(BtnSound sound) {
  switch (sound) {
    case BtnSound::BtnClick1:
      return "BtnClick1";
    case BtnSound::BtnClick2:
      return "BtnClick2";
  }
  return "BtnClick1";
}

void ButtonAudioPlay::OnCreate() { button = Get<Button>(); }

void ButtonAudioPlay::OnBegin() {
  if (button) clicked_ = button->onClick.Connect([this] { PlayAudio(); });
}

void ButtonAudioPlay::PlayAudio() {
  if (Global::IsOpenAudio && audioClip) AudioPlayOneShot::Instance().Play(audioClip);
}

void UIClickAudio::OnPointerDown(PointerEventData&) {
  // A control that cannot be pressed gives no click: the sound would say that it took the press.
  if (auto* control = Get<Selectable>(); control && !control->IsInteractable()) return;
  if (Global::IsOpenAudio) AudioManager::Instance().PlaySound(std::string(SoundName(sound)));
}

}  // namespace geo
