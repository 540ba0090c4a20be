#pragma once

#include <memory>
#include <string>

#include "foundation/core/scene_singleton.h"
#include "models/host/lesson_host.h"
#include "platform/motion/routine.h"
#include "platform/scene/handle.h"
#include "platform/ui/draw_list.h"

namespace geo {

class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class ImageTracker;
class ObjectTracker;
class Session;
struct CameraFailure;

// The host of the scene "AR": it keeps one tracked target at a time. The first target found is
// the chosen one and the trackers of all the others are let go, until the pupil closes it and
// the search starts over. It is also the lessons' host in this scene (LessonHost): pausing
// always stops game time here, since losing the picture pauses like the pause button.
//
// However the scene is left (home button, back key, another scene loaded), and whatever state
// it is in (paused, the target lost), the next scene starts with time at scale 1 and the
// listener running.
class AR_Ctrl : public SingletonMono<AR_Ctrl>, public LessonHost {
 public:
  Handle<geo::Session> Session;  // the tracking root, whose children hold the trackers
  Handle<ObjectTracker> objectTracker;
  Handle<ImageTracker> imageTracker;
  Handle<Object> crrent_Select_Obj;                        // the chosen target, or none
  Handle<Object> imageTarget_Groups, objectTarget_Groups;  // their children are the targets
  Handle<Image> pauseBtn;                                  // the pause button's face
  ImageSource stop, start;     // its faces while running and while paused
  Handle<Object> buttonBack;   // home: the lessons' back control
  Handle<Object> buttonClose;  // closes the chosen target
  Handle<Object> pausePanel;   // the lessons' pause control
  Handle<Object> button_Camera;
  Handle<Button> skipBtn;
  Handle<Object> panel_TrackingArea;      // the hint to aim at a picture
  Handle<Object> panel_TrackingLostTips;  // shown while the chosen target is lost
  Handle<AudioSource> myAudio;
  std::shared_ptr<AudioClip> btnClick;
  Handle<CanvasGroup> graphicRaycaster;  // lets the scene's controls take taps
  // The loading overlay closes once this reaches the number of object targets.
  int objectTrackerCount = 0;

  // Shows the close and camera buttons as the chosen target asks; the aiming hint stays only
  // for a target whose content root is named "Pimsor".
  void Set_Buttons_Enable(bool button_CloseEnable, bool button_CameraEnable);
  // Lets go the tracker of every target but the chosen one.
  void UnLoadTargets_NotSelect();
  // The close button: hides the chosen target's content, and after 0.5 s looks for every
  // target again.
  void Buttton_Close();
  Routine RestartFoundTarget();
  // The home button.
  void Button_BackHome();
  // True: the chosen target is tracked afresh in the AR view. False: the free 3D view, where
  // tracking is off, losing the picture neither hides nor pauses, and the scene's controls
  // take no taps.
  void ResetCurrentTracker(bool state);
  Routine EnvironmentLightingSetDelay(float value);
  Routine Close();  // waits 0.1 s, then Buttton_Close

  // The camera gives no pictures: a dialog that says why, whose OK goes home.
  void ShowCameraProblem(const CameraFailure& failure);

  Object* pauseControl() const override { return pausePanel.get(); }
  Object* backControl() const override { return buttonBack.get(); }
  Button* skipButton() const override { return skipBtn.get(); }

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnDestroyed() override;

  bool stopsTime() const override { return true; }
  void ShowPaused(bool paused) override;
  AudioSource* lessonAudio() const override { return myAudio.get(); }
  std::shared_ptr<AudioClip> clickClip() const override { return btnClick; }
  Component& hostComponent() override { return *this; }
  bool isAR() const override { return true; }

 private:
  // Picture widths from the camera in the free 3D view.
  static constexpr float kFreeViewDistance = 1.3f;
  Routine WaitForObjectTargets();
  void PlaceInFreeView(Object& target);
};

}  // namespace geo
