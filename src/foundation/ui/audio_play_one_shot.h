#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

// A player of given clips that belongs to the scene: made on first use on an object
// "AudioMain" in the active scene and gone with it, so each scene that plays makes its own.
class AudioPlayOneShot : public Component {
 public:
  static AudioPlayOneShot& Instance();

  Handle<AudioSource> audioSource;

  // Once, over whatever plays.
  void Play(std::shared_ptr<AudioClip> clip);

 protected:
  void OnCreate() override;

 private:
  static inline Handle<AudioPlayOneShot> _instance;
};

}  // namespace geo
