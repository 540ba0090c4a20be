#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/core/scene_singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace geo {

// The app's player of click sounds and background music, made on first use on an object
// "AudioManager" that survives every scene change. Sounds are resources under "Audios/Sounds/",
// music under "Audios/Musics/", each loaded once and kept for the life of the process, a
// missing one as none. It does not look at Global::IsOpenAudio: its callers do.
class AudioManager : public PersistentSingleton<AudioManager> {
 public:
  Handle<AudioSource> audioSource;  // the player's own, for its sounds and its music
  std::map<std::string, std::shared_ptr<AudioClip>> list_Sound;  // by resource path
  std::map<std::string, std::shared_ptr<AudioClip>> list_Music;

  // Once, over whatever plays: the clip "Audios/Sounds/" + name, or the given one.
  void PlaySound(const std::string& name);
  void PlaySound(std::shared_ptr<AudioClip> clip);

  // PlayMusic on the player's own object.
  void PlayMusicBG(const std::string& name);
  // The clip "Audios/Musics/" + name on the object's source (added when missing), from its
  // start; looping is the source's own setting.
  void PlayMusic(Object& obj, const std::string& name);
  // Pause or stop the object's source; nothing when it has none.
  void PauseMusic(Object& obj);
  void StopMusic(Object& obj);
  // The object's source, added when missing.
  AudioSource& GetAudioSource(Object& obj);

 protected:
  void OnCreate() override;

 private:
  static std::shared_ptr<AudioClip> Cached(std::map<std::string, std::shared_ptr<AudioClip>>& cache,
                                           const std::string& path);
};

}  // namespace geo
