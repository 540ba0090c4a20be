/*
 * Runs the show's music and effects on two sources, so that fading or changing the music leaves
 * the effects alone. Play replaces the music and may set a timer for what follows; PlayOneShot
 * adds a sound on the other source; SetVolume moves the music's loudness.
 */
#include "quiz/show/stage/scene_audio_controller.h"

#include "foundation/core/tools.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/log.h"

namespace geo::QA {

std::shared_ptr<AudioClip> SceneAudioController::Load(const std::string& audioName) const {
  const std::string path = kFolder + audioName;
  Log::Info("播放场景音效：{}", path);
  return LoadAudioClip(path);
}

void SceneAudioController::Play(const std::string& audioName, std::function<void()> finish) {
  last_music_ = audioName;
  Play(Load(audioName), std::move(finish));
}

void SceneAudioController::Play(std::shared_ptr<AudioClip> clip, std::function<void()> finish) {
  // New music drops the callback of the music it replaces, even when it brings none of its own.
  finish_.Kill();
  const float seconds = clip ? static_cast<float>(clip->length()) : 0.f;
  if (audioBG) {
    audioBG->Pause();
    audioBG->clip = std::move(clip);
    audioBG->Play();
  }
  if (finish) finish_ = Tools::DelayInvoke(std::move(finish), seconds);
}

void SceneAudioController::PlayOneShot(const std::string& audioName) {
  last_one_shot_ = audioName;
  auto clip = Load(audioName);
  if (clip && audioEffect) audioEffect->PlayOneShot(std::move(clip));
}

void SceneAudioController::SetVolume(float volume, float time) {
  fade_.Kill();
  if (!audioBG) return;
  Handle<AudioSource> source = audioBG;
  // Starting from the present volume lets a new fade take over from an unfinished one without a
  // jump.
  const float from = audioBG->volume;
  fade_ = Tween::Float(audioBG->life(), from, volume, time, [source](float value) {
            if (source) source->volume = value;
          }).SetEase(Ease::Linear);
}

void SceneAudioController::PlayAudio_GameEnd() {
  SetVolume(0.2f, 1);
  Handle<SceneAudioController> self = *this;
  fade_.OnComplete([self] {
    if (!self) return;
    // Full volume is set in one step before the closing music, which would otherwise play at 0.2.
    if (self->audioBG) self->audioBG->volume = 1;
    self->Play(self->EndFinish);
  });
}

}  // namespace geo::QA
