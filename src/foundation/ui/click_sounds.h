#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"
#include "platform/ui/selectable.h"

namespace geo {

// The click sounds; each one's name is its resource under "Audios/Sounds/".
enum class BtnSound : std::int32_t { BtnClick1 = 0, BtnClick2 = 1 };
std::string_view SoundName(BtnSound sound);

// Plays its clip through the scene's AudioPlayOneShot when the button on its object is
// clicked, while the click sounds are on (Global::IsOpenAudio).
class ButtonAudioPlay : public Component {
 public:
  std::shared_ptr<AudioClip> audioClip;
  Handle<Button> button;  // taken from its own object

  void PlayAudio();

 protected:
  void OnCreate() override;
  void OnBegin() override;

 private:
  Connection clicked_;
};

// Plays a click sound through the AudioManager as soon as the pointer goes down on its UI
// element, while the click sounds are on (Global::IsOpenAudio) and the control on its object,
// if any, can be pressed.
class UIClickAudio : public Component, public PointerDownHandler {
 public:
  BtnSound sound = BtnSound::BtnClick1;

  void OnPointerDown(PointerEventData& event) override;
};

}  // namespace geo
