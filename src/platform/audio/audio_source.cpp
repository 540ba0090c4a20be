#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/scene/world.h"

namespace geo {

MixerSource& AudioSource::Source() {
  if (!source_) source_ = MixerSource(world().Service<AudioSystem>().mixer());
  if (clip != applied_clip_) {
    source_.SetClip(clip);
    applied_clip_ = clip;
  }
  // Cheap enough to set each time: each is one short lock, and a ramp hides a change.
  if (source_.loop() != loop) source_.SetLoop(loop);
  if (source_.volume() != volume) source_.SetVolume(volume);
  if (source_.mute() != mute) source_.SetMute(mute);
  return source_;
}

void AudioSource::Play() { Source().Play(); }
void AudioSource::Pause() { Source().Pause(); }
void AudioSource::UnPause() { Source().UnPause(); }
void AudioSource::Stop() { Source().Stop(); }
bool AudioSource::IsPlaying() { return Source().IsPlaying(); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale) {
  if (one_shot) Source().PlayOneShot(std::move(one_shot), volume_scale);
}

double AudioSource::time() { return Source().time(); }
void AudioSource::SetTime(double seconds) { Source().SetTime(seconds); }

void AudioSource::OnShown() {
  // A script may have started it before its object woke: that start stands.
  if (playOnAwake && clip && !Source().IsPlaying()) Play();
}

void AudioSource::OnHidden() {
  if (source_) source_.Stop();
}

void AudioSource::OnLateFrame() {
  if (source_) Source();
}

}  // namespace geo
