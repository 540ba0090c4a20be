/*
 * Switches the globe module between two views: the craft circling the earth, and one craft close
 * up beside its video. Globe_SatelliteControl sets the bool "Hide" on the animators of the orbit
 * group and the earth, asks Space_Satellite for the close model and loads the video into the
 * panel. Sliding the panel away leads back to the orbits. Space_Satellite is reached through its
 * static instance, tested before use, so the switch also runs without a close view.
 */
#include "models/space/satellites.h"

#include "foundation/core/path_info.h"
#include "models/lessons/lesson_common.h"
#include "models/space/space_video_panel.h"
#include "models/space/spacecraft.h"
#include "platform/motion/animator.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"

namespace geo {

void Space_Satellite::OnCreate() { instance = this; }

void Space_Satellite::ShowSatellite(int index) {
  // Hiding all of them first keeps at most one active, and an index out of range leaves none.
  HideSatellite();
  if (index >= 0 && index < static_cast<int>(satellite.size()) && satellite[index]) {
    satellite[index]->SetActive(true);
  }
}

void Space_Satellite::HideSatellite() {
  for (auto& craft : satellite) {
    if (craft) craft->SetActive(false);
  }
}

void Space_Satellite::HideSatelliteCollider() {
  for (auto& collider : colliders) {
    if (collider) collider->SetEnabled(false);
  }
}

void Space_Satellite::ShowSatelliteCollider() {
  for (auto& collider : colliders) {
    if (collider) collider->SetEnabled(true);
  }
}

// The step isn't scaled by time: 0.25 gives 15 degrees a second at 60 frames a second, a full turn
// in 24 seconds.
void Space_SatelliteRotate::OnFrame() { transform().Rotate(Vec3{0, speed, 0}); }

std::string SatelliteVideoPath(const std::string& file) {
  return PathInfo::streamingAssetPath() + "/Movies/Spaces/Satellite/" + file;
}

void OpenPanelVideo(VideoPlayer& player, const std::string& path) {
  if (player.targetImage) player.targetImage->color = Color::White();
  player.Open(path, false);
}

Animator& AddHideAnimator(Object& object, float seconds, std::function<void(Object&)> hidden) {
  // Read once, here, so the object must already have its full size; both clips scale from this
  // value. With 0.6 seconds, SmoothStep(0.3 / 0.6) is 0.5, so each passes half size midway.
  const Vec3 shown = object.transform().localScale();
  AnimatorController controller;
  controller.Parameter("Hide", ParameterType::Bool);
  controller.State(
      "Show", AnimationClip::Function("Show", seconds, false, [shown, seconds](Object& o, float t) {
        o.transform().SetLocalScale(shown * SmoothStep(t / seconds));
      }));
  AnimationClip hide =
      AnimationClip::Function("Hide", seconds, false, [shown, seconds](Object& o, float t) {
        o.transform().SetLocalScale(shown * (1 - SmoothStep(t / seconds)));
      });
  if (hidden) hide.Event(seconds, std::move(hidden));
  controller.State("Hide", std::move(hide));
  controller.OnConditions("Show", "Hide", {Condition::IsTrue("Hide")});
  controller.OnConditions("Hide", "Show", {Condition::IsFalse("Hide")});
  Animator& animator = object.Add<Animator>();
  animator.SetController(std::move(controller));
  return animator;
}

void Globe_SatelliteControl::OnCreate() {
  instance = this;
  Handle<Globe_SatelliteControl> self = this;
  if (btn_Arrow) {
    btn_Arrow->onClick.Add([self] {
      if (self) self->SatelliteMoviePanelControl();
    });
  }
}

void Globe_SatelliteControl::OnShown() {
  if (satellite) satellite->SetActive(true);
}

void Globe_SatelliteControl::ShowTargetSatellite(int index, const std::string& file,
                                                 const std::string& title) {
  // Without this return, a repeated call would reset the panel and reopen the video each time.
  if (index == shown_ && moviePanel && moviePanel->activeSelf() && isShow) return;
  shown_ = index;
  if (moviePanel) {
    moviePanel->SetActive(true);
    // A choice made while the panel is away brings it back, so that its video can be seen.
    if (!isShow) SatelliteMoviePanelControl();
  }
  if (movieUI) {
    // Reset clears the title and the error note and connects the player's events, so it has to run
    // before the video is opened and the title set.
    movieUI->Reset();
    movieUI->object().SetActive(true);
  }
  if (aim_Satellite) aim_Satellite->SetBool("Hide", true);
  if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->ShowSatellite(index);
  if (aim_Earth) aim_Earth->SetBool("Hide", true);
  if (satelliteMovie) OpenPanelVideo(*satelliteMovie, SatelliteVideoPath(file));
  if (movieUI) movieUI->SetTitle(title);
}

void Globe_SatelliteControl::ShowOrbit() {
  shown_ = -1;
  if (aim_Satellite) aim_Satellite->SetBool("Hide", false);
  if (aim_Earth) aim_Earth->SetBool("Hide", false);
  if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->HideSatellite();
}

void Globe_SatelliteControl::SatelliteMoviePanelControl() {
  if (!moviePanel) return;
  // Blocked for the one second of the slide, so the arrow can't be pressed again until it ends.
  if (btn_Arrow) btn_Arrow->interactable = false;
  const bool hide = isShow;
  isShow = !hide;
  if (image_Arrow) image_Arrow->transform().SetLocalEulerAngles({0, 0, hide ? -180.f : 0.f});
  Handle<Globe_SatelliteControl> self = this;
  // The card is 520 wide, placed by its centre from the canvas's right edge: at -281 its right
  // side ends 21 units inside, at 281 its left side lies 21 units outside.
  AnchorPosTo(*moviePanel, {hide ? panelHiddenX : panelShownX, panelY}, 1).OnComplete([self] {
    if (self && self->btn_Arrow) self->btn_Arrow->interactable = true;
  });
  if (movieUI) movieUI->PauseMovie();
  if (hide) ShowOrbit();
}

}  // namespace geo
