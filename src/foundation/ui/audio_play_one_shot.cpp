/*
 * Plays given clips once through an audio source on an object of the active scene, which the first
 * call of Instance makes.
 */
#include "foundation/ui/audio_play_one_shot.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

AudioPlayOneShot& AudioPlayOneShot::Instance() {
  if (!_instance) {
    Object& made = World::Current().activeScene().Create("AudioMain");
    _instance = &made.Add<AudioPlayOneShot>();
    made.Awaken();  // its creation hook adds the source
  }
  return *_instance;
}

void AudioPlayOneShot::OnCreate() {
  // A component that got into the scene another way registers here too, so Instance finds it and
  // makes no second.
  _instance = this;
  audioSource = &object().GetOrAdd<AudioSource>();
}

void AudioPlayOneShot::Play(std::shared_ptr<AudioClip> clip) {
  if (audioSource && clip) audioSource->PlayOneShot(std::move(clip));
}

}  // namespace geo
