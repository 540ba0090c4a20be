#pragma once

#include <memory>
#include <string>

#include "platform/motion/routine.h"
#include "platform/scene/handle.h"

namespace geo {

class AudioClip;
class AudioSource;
class Button;
class Component;
class Object;

// What the earth-science lessons and the model components ask of the scene they run in: the
// model viewer's host here, the AR scene's host there. Both share this body; each says only
// what differs (whether pausing stops time, which controls it has).
//
// A lesson opens by showing pauseControl(), hiding backControl(), setting the intro's ambient
// light and calling AddSkipQianYanClickEvent(intro, main, light after the intro); it closes by
// hiding the skip button and pauseControl(), showing backControl() and calling Pause(false).
class LessonHost {
 public:
  virtual ~LessonHost() = default;

  // The AR host when the scene has one, else the model viewer's; none in other scenes.
  static LessonHost* Current();

  // True: time stops (where the host does that), the pause control shows "play" and every
  // sound holds. False: time runs at scale 1, the control shows "pause", sound resumes.
  void Pause(bool isStop);
  // The pause control's handler: pauses while time runs, else resumes.
  void PauseOfAni();
  // The scene's ambient light intensity, 0 (dark) upwards.
  void EnvironmentLightingSet(float value);
  // Shows the skip button with one job only: SkipQianYan with these.
  void AddSkipQianYanClickEvent(Handle<Object> qianyanAni, Handle<Object> nextAni, float value);
  // Ends the intro: hides it, shows the next animation, sets the light, hides the skip button.
  void SkipQianYan(Handle<Object> qianyanAni, Handle<Object> nextAni, float value);
  // The lesson's narration, from its start; it replaces whatever the host was saying.
  void PlayAudio(std::shared_ptr<AudioClip> clip);
  void BtnClickAudioPlay();
  // Pauses after 0.5 s of game time, so a photo of the lesson shows it still.
  void PauseOfTakePhoto();
  // Loads the scene and closes the loading overlay once it is active.
  void LoadScene(std::string name);

  // The controls the lesson shows and hides.
  virtual Object* pauseControl() const = 0;
  virtual Object* backControl() const = 0;
  virtual Button* skipButton() const = 0;

 protected:
  // Whether Pause(true) stops game time.
  virtual bool stopsTime() const = 0;
  // Shows the pause control's face for the state: "play" while paused.
  virtual void ShowPaused(bool paused) = 0;
  virtual AudioSource* lessonAudio() const = 0;
  virtual std::shared_ptr<AudioClip> clickClip() const = 0;
  // The component whose routines do the host's waiting.
  virtual Component& hostComponent() = 0;
  // The AR host answers true, so that it wins where both are found.
  virtual bool isAR() const { return false; }

 private:
  Routine TakePhoto();
  Routine Load(std::string name);
};

}  // namespace geo
