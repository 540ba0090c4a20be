#pragma once

#include <memory>

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {
class Animator;
class AudioClip;
class AudioSource;
class AvatarItem;
class Camera;
class Object;
}  // namespace geo

namespace geo::QA {

// The show: the studio, its cameras and lights. Showing it plays the camera's opening flight,
// whose end calls QAGameCameraEvent::Ready; the trigger "Ranking" turns the camera to the
// podium.
class GameSceneController : public Component {
 public:
  Handle<Camera> gameCamera;
  Handle<Camera> canvasTagCamera;  // the tags' canvas camera; none: drawn over the screen
  Handle<Object> topGroup;         // shown during the opening flight
  Handle<Animator> animator;       // the camera and the lights
  Handle<Object> winSet_1, winSet_2, winSet_3;  // the podium's places 1 to 3

  void ShowGameScene();
  void ShowRankScene();
  void Close();
  // The podium place for 1, 2 or 3; none for any other.
  Object* WinSet(int index) const;
};

// On the show camera: the opening flight's last frame calls Ready, which raises `ready`; the
// state machine listens and hides the top group and fades the name tags in.
class QAGameCameraEvent : public Component {
 public:
  Signal<> ready;
  void Ready() { ready.Emit(); }
};

// The matching room: the pupil's avatar alone, with the room's music.
class MathSceneController : public Component {
 public:
  Handle<AvatarItem> avatar;
  Handle<AudioSource> audioSource;
  std::shared_ptr<AudioClip> clip_UserIn;
  std::shared_ptr<AudioClip> clip_Confirm;

  void FadeBGAudio();  // to silence in 1 s, still playing
  void Close();
  void PlayAudio_UserIn();
  void PlayAudio_Confirm();

 protected:
  void OnBegin() override;

 private:
  Tween fade_;
};

}  // namespace geo::QA
