/*
 * Carries out the lesson actions that the hosts share, reaching the controls, the sounds and the
 * running component through virtual calls that each host answers. The pause control and the
 * delayed photo pause both end in Pause, which keeps the clock, the control's face and the sound
 * in step. Waiting is done in routines started on hostComponent(), so the callers return at once.
 */
#include "models/host/lesson_host.h"

#include "foundation/shell/tips_canvas.h"
#include "models/host/scene_ambient.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"

namespace geo {

LessonHost* LessonHost::Current() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  LessonHost* found = nullptr;
  // An AR host returns at once wherever it stands in the list; otherwise the first host found is
  // kept.
  for (LessonHost* host : world->FindAll<LessonHost>()) {
    if (host->isAR()) return host;
    if (!found) found = host;
  }
  return found;
}

void LessonHost::Pause(bool isStop) {
  World& world = hostComponent().world();
  if (isStop) {
    if (stopsTime()) world.clock().SetScale(0);
  } else {
    world.clock().SetScale(1);
  }
  ShowPaused(isStop);
  AudioListener::SetPause(isStop);
}

// The clock itself is the state: a scale of 0 resumes, any other scale pauses.
void LessonHost::PauseOfAni() { Pause(hostComponent().world().clock().scale() != 0); }

void LessonHost::EnvironmentLightingSet(float value) {
  SetAmbientIntensity(hostComponent().world(), value);
}

void LessonHost::AddSkipQianYanClickEvent(Handle<Object> qianyanAni, Handle<Object> nextAni,
                                          float value) {
  Button* skip = skipButton();
  if (!skip) return;
  skip->object().SetActive(true);
  // Without this, a second call would leave the earlier intro's handler on the button beside the
  // new one.
  skip->onClick.Clear();
  Handle<Component> host = &hostComponent();
  skip->onClick.Add([this, host, qianyanAni, nextAni, value] {
    // The click can come after the host's component is gone, so the handle is tested before this
    // is used.
    if (host) SkipQianYan(qianyanAni, nextAni, value);
  });
}

void LessonHost::SkipQianYan(Handle<Object> qianyanAni, Handle<Object> nextAni, float value) {
  if (qianyanAni) qianyanAni->SetActive(false);
  if (nextAni) nextAni->SetActive(true);
  EnvironmentLightingSet(value);
  if (Button* skip = skipButton()) skip->object().SetActive(false);
}

void LessonHost::PlayAudio(std::shared_ptr<AudioClip> clip) {
  AudioSource* audio = lessonAudio();
  if (!audio) return;
  audio->Stop();
  audio->clip = std::move(clip);
  audio->Play();
}

void LessonHost::BtnClickAudioPlay() {
  if (AudioSource* audio = lessonAudio(); audio && clickClip()) audio->PlayOneShot(clickClip());
}

void LessonHost::PauseOfTakePhoto() { hostComponent().StartRoutine(TakePhoto()); }

Routine LessonHost::TakePhoto() {
  co_await WaitSeconds(0.5);
  Pause(true);
}

void LessonHost::LoadScene(std::string name) {
  hostComponent().StartRoutine(Load(std::move(name)));
}

Routine LessonHost::Load(std::string name) {
  auto load = hostComponent().world().LoadScene(std::move(name));
  co_await WaitUntil([load] { return load->done; });
  LoadingPanel::Close();
}

}  // namespace geo
