/*
 * Runs the AR scene's search for one target. OnCreate takes the trackers from the session and puts
 * up the loading overlay; OnBegin starts the routine that closes it. The other methods turn on
 * crrent_Select_Obj: it decides which trackers are let go, whether the aiming hint may stay and
 * what the free view moves. Closing clears it and, half a second later, hands the trackers back to
 * the targets. Pausing touches the whole world's time and sound, so Buttton_Close, Button_BackHome
 * and OnDestroyed each set them running again.
 */
#include "models/ar/ar_ctrl.h"

#include "foundation/core/names.h"
#include "foundation/shell/tips_canvas.h"
#include "models/ar/default_trackable_ctrl.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/motion/clock.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace geo {
namespace {

constexpr const char* kLoading = "正在加载...";

void SetShown(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A missing group counts as one without targets, so the loops over it do nothing.
std::vector<Object*> ChildrenOf(const Handle<Object>& group) {
  return group ? group->children() : std::vector<Object*>{};
}

// The words of the camera dialog, each beginning with the dialog's indent.
const char* ProblemText(CameraProblem problem) {
  // None, and a value without a case here, leaves the switch and gets the general sentence at the
  // end, so the dialog still has words.
  switch (problem) {
    case CameraProblem::NoCamera:
      return "　　没有找到摄像头。请接上摄像头后再打开“AR”。";
    case CameraProblem::Busy:
      return "　　摄像头正被别的程序使用。请关掉那个程序后再打开“AR”。";
    case CameraProblem::NotReadable:
      return "　　这个文件不是视频，也不是图片，无法当作摄像头画面。";
    case CameraProblem::Broken:
      return "　　摄像头的画面中断了。请检查摄像头后再打开“AR”。";
    case CameraProblem::None:
      break;
  }
  return "　　摄像头暂时无法使用。";
}

}  // namespace

void AR_Ctrl::OnCreate() {
  // A host that cannot claim the instance stops here, before it listens to the session or touches
  // the overlay.
  if (!ClaimInstance()) return;
  if (Session) {
    imageTracker = Session->imageTracker();
    objectTracker = Session->objectTracker();
    // The callback holds a handle rather than a bare pointer, so a failure reported after the host
    // is gone does nothing.
    Handle<AR_Ctrl> self = this;
    Session->cameraFailed.Add([self](const CameraFailure& failure) {
      if (self) self->ShowCameraProblem(failure);
    });
  }
  LoadingPanel::Show(kLoading);
}

void AR_Ctrl::OnBegin() {
  if (Instance() != this) return;
  StartRoutine(WaitForObjectTargets());
  // A camera that failed before this host listened still gets its dialog.
  if (Session && Session->cameraFailure().problem != CameraProblem::None) {
    ShowCameraProblem(Session->cameraFailure());
  }
}

Routine AR_Ctrl::WaitForObjectTargets() {
  // With two cube targets and a count of 1 the overlay is shown again and the check waits a frame;
  // at 2 the loop ends. A missing or empty group needs no wait at all.
  while (objectTrackerCount < static_cast<int>(ChildrenOf(objectTarget_Groups).size())) {
    LoadingPanel::Show(kLoading);
    co_await NextFrame();
  }
  LoadingPanel::Close();
}

void AR_Ctrl::Set_Buttons_Enable(bool button_CloseEnable, bool button_CameraEnable) {
  SetShown(buttonClose, button_CloseEnable);
  SetShown(button_Camera, button_CameraEnable);
  // The hint is only left as it is or hidden here, not turned on. With no chosen target, or one
  // without children, it is hidden.
  const bool keep_hint = crrent_Select_Obj && crrent_Select_Obj->childCount() > 0 &&
                         crrent_Select_Obj->child(0).name == "Pimsor";
  if (!keep_hint) SetShown(panel_TrackingArea, false);
}

void AR_Ctrl::UnLoadTargets_NotSelect() {
  for (Object* target : ChildrenOf(imageTarget_Groups)) {
    // With nothing chosen the handle gives null, which matches no target, so the trackers of all
    // targets are let go.
    if (target == crrent_Select_Obj.get()) continue;
    if (auto* controller = target->Get<ImageTargetController>()) controller->SetTracker(nullptr);
  }
  for (Object* target : ChildrenOf(objectTarget_Groups)) {
    if (target == crrent_Select_Obj.get()) continue;
    if (auto* controller = target->Get<ObjectTargetController>()) controller->SetTracker(nullptr);
  }
}

void AR_Ctrl::Buttton_Close() {
  StartRoutine(RestartFoundTarget());
  if (myAudio && myAudio->IsPlaying()) {
    myAudio->Stop();
    myAudio->clip.reset();
  }
  // Closing while paused or while the target is lost lets time and sound run again.
  Pause(false);
  SetShown(panel_TrackingArea, true);
  SetShown(panel_TrackingLostTips, false);
  SetShown(buttonClose, false);
  SetShown(button_Camera, false);
}

Routine AR_Ctrl::RestartFoundTarget() {
  if (crrent_Select_Obj) {
    Object& chosen = *crrent_Select_Obj;
    // Hiding the content root makes its AR_LoadTarget destroy the content, so the next showing
    // builds it anew.
    if (chosen.childCount() > 0) chosen.child(0).SetActive(false);
    if (auto* image = chosen.Get<ImageTargetController>()) {
      image->SetTracker(nullptr);
    } else if (auto* cube = chosen.Get<ObjectTargetController>()) {
      cube->SetTracker(nullptr);
    }
    // Cleared before the wait, so that during the half second no method still takes the closed
    // target for the chosen one.
    crrent_Select_Obj = nullptr;
  }
  co_await WaitSeconds(0.5);
  for (Object* target : ChildrenOf(imageTarget_Groups)) {
    if (auto* controller = target->Get<ImageTargetController>()) {
      controller->SetTracker(imageTracker.get());
    }
    if (auto* trackable = target->Get<DefaultTrackable_Ctrl>()) trackable->isFound = false;
  }
  for (Object* target : ChildrenOf(objectTarget_Groups)) {
    if (auto* trackable = target->Get<DefaultTrackable_Ctrl>()) trackable->isFound = false;
    if (auto* controller = target->Get<ObjectTargetController>()) {
      controller->SetTracker(objectTracker.get());
    }
  }
}

void AR_Ctrl::Button_BackHome() {
  Pause(false);
  if (AudioSystem* audio = world().FindService<AudioSystem>()) audio->UnloadUnusedClips();
  LoadScene(SceneName::Home);
  LoadingPanel::Show();
}

void AR_Ctrl::PlaceInFreeView(Object& target) {
  if (!Session || !Session->arCamera) return;
  if (auto* trackable = target.Get<DefaultTrackable_Ctrl>()) trackable->SetRenderAndColider(true);
  const Transform& eye = Session->arCamera->object().transform();
  // In front of the camera, the picture's face turned towards the camera as from 55° above,
  // the way a pupil looks at a picture on the desk, so the content shows as it did on it.
  target.transform().SetPosition(eye.TransformPoint({0, -0.1f, kFreeViewDistance}));
  target.transform().SetRotation(eye.rotation() * Euler({35, 0, 0}));
}

void AR_Ctrl::ResetCurrentTracker(bool state) {
  if (!crrent_Select_Obj) return;
  auto* image = crrent_Select_Obj->Get<ImageTargetController>();
  if (image) {
    // The 3D view tracks nothing: the content stays where it is put, whatever the camera sees.
    image->SetTracker(nullptr);
    if (state) image->SetTracker(imageTracker.get());
  }
  if (auto* trackable = crrent_Select_Obj->Get<DefaultTrackable_Ctrl>()) {
    trackable->lost_autoDisableObject = state;
  }
  if (graphicRaycaster) graphicRaycaster->blocksRaycasts = state;
  if (!state) {
    Pause(false);  // the free view is never held by a lost picture
    SetShown(panel_TrackingLostTips, false);
    PlaceInFreeView(*crrent_Select_Obj);
  }
}

Routine AR_Ctrl::EnvironmentLightingSetDelay(float value) {
  co_await WaitSeconds(3);
  EnvironmentLightingSet(value);
}

Routine AR_Ctrl::Close() {
  co_await WaitSeconds(0.1);
  Buttton_Close();
}

void AR_Ctrl::ShowCameraProblem(const CameraFailure& failure) {
  Log::Warning("camera: {}", failure.detail);
  LoadingPanel::Close();
  SetShown(panel_TrackingArea, false);
  Handle<AR_Ctrl> self = this;
  MessagesPanel::Show("摄像头无法使用", ProblemText(failure.problem), [self] {
    if (self) self->Button_BackHome();
  });
}

// The face shows what a press will do: play while paused, pause while running.
void AR_Ctrl::ShowPaused(bool paused) {
  if (pauseBtn) pauseBtn->SetSource(paused ? start : stop);
}

void AR_Ctrl::OnDestroyed() {
  // A duplicate that never became the instance must not restart time under the living host. An
  // empty handle does not stop the reset.
  if (instance.get() != this && instance) return;
  // However the scene is left, the next one neither stands still nor stays silent.
  world().clock().SetScale(1);
  if (AudioSystem* audio = world().FindService<AudioSystem>()) audio->mixer().SetPaused(false);
}

}  // namespace geo
