/*
 * Switches between the two places of the quiz, the studio and the matching room, by turning their
 * root objects on and off. The studio's camera work is left to its animator, and the matching room
 * looks after its own avatar and music.
 */
#include "quiz/show/stage/show_scenes.h"

#include "account/api/user.h"
#include "account/avatar/avatar_item.h"
#include "foundation/core/tools.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/scene/object.h"

namespace geo::QA {

// ---- the show

void GameSceneController::ShowGameScene() { object().SetActive(true); }

void GameSceneController::ShowRankScene() {
  // The name must match the trigger declared in the animator's controller, which CameraController
  // builds.
  if (animator) animator->SetTrigger("Ranking");
}

void GameSceneController::Close() { object().SetActive(false); }

Object* GameSceneController::WinSet(int index) const {
  switch (index) {
    case 1:
      return winSet_1.get();
    case 2:
      return winSet_2.get();
    case 3:
      return winSet_3.get();
    default:
      return nullptr;
  }
}

// ---- the matching room

void MathSceneController::OnBegin() {
  if (avatar) {
    if (const auto& user = User::CurrentUser()) {
      avatar->SetFace(user->Avatar_Face);
      // A user without chosen clothes gets body "001". With no current user the figure keeps the
      // look it was built with.
      avatar->SetBody(user->Avatar_Clothes.empty() ? "001" : user->Avatar_Clothes);
    }
  }
  if (!audioSource) return;
  // Silent at first, then up to full in 0.1 s after 1.5 s; the music starts when it is up.
  audioSource->volume = 0;
  Handle<AudioSource> source = audioSource;
  // The source starts about 1.6 s after the room begins: 1.5 s of delay and 0.1 s of fade.
  fade_ = Tween::Float(audioSource->life(), 0, 1, 0.1f,
                       [source](float value) {
                         if (source) source->volume = value;
                       })
              .SetEase(Ease::Linear)
              .SetDelay(1.5f)
              .OnComplete([source] {
                if (source) source->Play();
              });
}

void MathSceneController::FadeBGAudio() {
  if (!audioSource) return;
  // The opening fade drives the same volume, so it has to stop before this one starts from the
  // present value.
  fade_.Kill();
  Handle<AudioSource> source = audioSource;
  fade_ = Tween::Float(audioSource->life(), audioSource->volume, 0, 1, [source](float value) {
            if (source) source->volume = value;
          }).SetEase(Ease::Linear);
}

void MathSceneController::Close() { object().SetActive(false); }

void MathSceneController::PlayAudio_UserIn() {
  if (audioSource && clip_UserIn) audioSource->PlayOneShot(clip_UserIn);
}

void MathSceneController::PlayAudio_Confirm() {
  if (audioSource && clip_Confirm) audioSource->PlayOneShot(clip_Confirm);
}

}  // namespace geo::QA
