#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/signal.h"

namespace geo {

class World;

// The sound of one world: its mixer, moved on once a frame by the frame's unscaled time, and the
// clips loaded from the resources. Made on first use through World::Service<AudioSystem>().
class AudioSystem {
 public:
  // How the mixers of worlds made from now on reach the speakers. Manual unless the app asks for
  // the device before its first sound: tests and the driver then hear only what they render or
  // capture, and their sound follows simulated time.
  static void SetOutput(MixerOptions options);
  static MixerOptions output();

  explicit AudioSystem(World& world);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  Mixer& mixer() { return mixer_; }

  // The clip at a resource path such as "Audios/Sounds/BtnClick1", decoded once and shared;
  // none (logged) when the file is missing or is not a sound.
  std::shared_ptr<AudioClip> LoadClip(std::string_view path);
  // Forgets the loaded clips that nothing else holds; every scene change does it.
  void UnloadUnusedClips();
  size_t loadedClipCount() const { return clips_.size(); }

 private:
  Mixer mixer_;
  World& world_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  Connection advance_, scene_changed_;
};

// AudioSystem::LoadClip on the running world.
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);

}  // namespace geo
