/*
 * Plays sounds as one-shots on the manager's own source, and music as the clip of the source on a
 * given object, added if it has none. Clips come from caches keyed by path, one for sounds and one
 * for music.
 */
#include "foundation/ui/audio_manager.h"

#include "platform/audio/audio_system.h"

namespace geo {

void AudioManager::OnCreate() {
  if (!ClaimInstance()) return;
  audioSource = &GetAudioSource(object());
}

std::shared_ptr<AudioClip> AudioManager::Cached(
    std::map<std::string, std::shared_ptr<AudioClip>>& cache, const std::string& path) {
  auto found = cache.find(path);
  // Whatever the load returns is kept, null included, so a path is loaded once per cache.
  if (found == cache.end()) found = cache.emplace(path, LoadAudioClip(path)).first;
  return found->second;
}

void AudioManager::PlaySound(const std::string& name) {
  PlaySound(Cached(list_Sound, "Audios/Sounds/" + name));
}

void AudioManager::PlaySound(std::shared_ptr<AudioClip> clip) {
  if (audioSource && clip) audioSource->PlayOneShot(std::move(clip));
}

void AudioManager::PlayMusicBG(const std::string& name) { PlayMusic(object(), name); }

void AudioManager::PlayMusic(Object& obj, const std::string& name) {
  AudioSource& source = GetAudioSource(obj);
  source.Pause();
  source.clip = Cached(list_Music, "Audios/Musics/" + name);
  source.Play();
}

void AudioManager::PauseMusic(Object& obj) {
  // Uses Get, not GetAudioSource, so that pausing an object without a source doesn't add one.
  if (auto* source = obj.Get<AudioSource>()) source->Pause();
}

void AudioManager::StopMusic(Object& obj) {
  if (auto* source = obj.Get<AudioSource>()) source->Stop();
}

AudioSource& AudioManager::GetAudioSource(Object& obj) { return obj.GetOrAdd<AudioSource>(); }

}  // namespace geo
