#include "models/contour_lesson/contour_lesson.h"

#include <cmath>

#include "models/host/lesson_host.h"
#include "models/host/scene_ambient.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_widgets.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

void Show(const Handle<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

bool Shown(const Handle<Object>& object) { return object && object->activeSelf(); }

// A contour line's colour, whether it is drawn as a line or as a mesh.
void SetLineColour(Object& line, Color colour) {
  if (auto* drawn = line.Get<LineRenderer>()) drawn->SetColor(colour);
  if (auto* mesh = line.Get<MeshRenderer>(); mesh && mesh->material) {
    mesh->material->SetColor(colour);
  }
}

}  // namespace

void Gavo_denggaoxian::OnShown() {
  if (kaichangAni) kaichangAni->object().SetActive(true);
  Show(shanmaiAR, false);
  StartRoutine(Kaichang());
}

void Gavo_denggaoxian::OnBegin() {
  if (shanmaiAni) shanmaiAnimator = shanmaiAni->Get<Animator>();
}

Routine Gavo_denggaoxian::Kaichang() {
  co_await WaitSeconds(kOpening);
  Show(shanmaiAR, true);
  if (kaichangAni) kaichangAni->object().SetActive(false);
  ResetMoutain();
}

void Gavo_denggaoxian::SetCaption(int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(texts.size()) || !texts[index]) return;
  const std::vector<std::string>& names = shown ? nameClose : nameOpen;
  if (index < static_cast<int>(names.size())) texts[index]->SetText(names[index]);
}

void Gavo_denggaoxian::ResetMoutain() {
  for (int i = 0; i < static_cast<int>(shanmai.size()); ++i) {
    Show(shanmai[i], i == 0);
    SetCaption(i, i == 0);
  }
  Show(shanmaiPart, false);
}

void Gavo_denggaoxian::ShanMaiControl(int index) {
  if (index < 0 || index >= static_cast<int>(shanmai.size()) || !shanmai[index]) return;
  if (shanmai[index]->activeSelf()) {
    shanmai[index]->SetActive(false);
    SetCaption(index, false);
    return;
  }
  if (index == 1) SetDengGaoxian();
  shanmai[index]->SetActive(true);
  SetCaption(index, true);
}

void Gavo_denggaoxian::SetDengGaoxian() {
  for (Tween& flash : flashes_) flash.Kill();
  flashes_.clear();
  if (shanmai.size() < 2 || !shanmai[1]) return;
  for (Object* line : shanmai[1]->children()) {
    SetLineColour(*line, Color{1, 0, 0, 1});
    Handle<Object> target = line;
    flashes_.push_back(Tween::Float(line->life(), 0, 1, kFlash, [target](float t) {
                         if (target) {
                           SetLineColour(*target, Mix(Color{1, 0, 0, 1}, Color::White(), t));
                         }
                       }).SetLoops(kFlashes, LoopType::Yoyo));
  }
}

void Gavo_denggaoxian::ShanMaiPartControl() {
  if (shanmaiPart) shanmaiPart->SetActive(!shanmaiPart->activeSelf());
}

void Gavo_denggaoxian::OpenShanMaiAnimation() {
  Show(shanmaiAni, true);
  Show(backArBtn, true);
  Show(arUpRightUi, false);
  Show(shanmaiAR, false);
  LessonHost* host = LessonHost::Current();
  if (!host) return;
  if (Object* pause = host->pauseControl()) pause->SetActive(true);
  if (Object* back = host->backControl()) {
    backWasShown_ = back->activeSelf();
    back->SetActive(false);
  }
}

void Gavo_denggaoxian::OnFrame() {
  if (shanmaiAnimator) shanmaiAniInfo = shanmaiAnimator->GetCurrentStateInfo(0);
  if (AnimationFinished(shanmaiAni.get(), shanmaiAnimator.get())) {
    shanmaiAni->SetActive(false);
    CloseShanMaiAnimation();
    Show(arUpRightUi, true);
    if (uiControl) uiControl->CloseAni();
  }
}

void Gavo_denggaoxian::CloseShanMaiAnimation() {
  Show(shanmaiAni, false);
  Show(backArBtn, false);
  Show(arUpRightUi, true);
  Show(shanmaiAR, true);
  LessonHost* host = LessonHost::Current();
  if (!host) return;
  if (Object* pause = host->pauseControl()) pause->SetActive(false);
  // The model viewer's back control is for planets: it comes back only where it was.
  if (Object* back = host->backControl()) back->SetActive(backWasShown_);
  // Ended by the module's own button while paused, the lesson leaves the host running.
  host->Pause(false);
}

void Gavo_denggaoxian::OnHidden() {
  for (Tween& flash : flashes_) flash.Kill();
  flashes_.clear();
  // Switched away or left in mid-animation: the host keeps no pause or lesson controls. The
  // next module has already set its light, which stays.
  if (Shown(shanmaiAni)) {
    const float light = SceneAmbient(world()).ambientIntensity;
    if (uiControl) uiControl->CloseAni();
    CloseShanMaiAnimation();
    SetAmbientIntensity(world(), light);
  }
}

void Gavo_MountainPartControl::OnShown() {
  closeColor = Color{1, 111.f / 255, 0, 0};
  openColor = Color{1, 111.f / 255, 0, 1};
  Shanshuo();
}

void Gavo_MountainPartControl::Shanshuo() {
  flash_.Kill();
  if (material) material->SetColor(closeColor);
  LessonHost* host = LessonHost::Current();
  if (host && clip) {
    host->PlayAudio(clip);
    speaking_ = true;
  }
  // Back and forth once a second while the words are spoken. A part whose voice is missing
  // still shows for a few seconds, so that its words on the screen can be read.
  const int passes = clip ? static_cast<int>(clip->length()) : kSilentPasses;
  Handle<Gavo_MountainPartControl> self = this;
  const auto done = [self] {
    if (!self) return;
    if (self->material) self->material->SetColor(self->closeColor);
    self->speaking_ = false;
    self->object().SetActive(false);
  };
  if (passes <= 0) {  // a clip under a second: no flash at all
    done();
    return;
  }
  flash_ = Tween::Float(life(), 0, 1, 1,
                        [self](float alpha) {
                          if (self && self->material) {
                            self->material->SetColor(self->openColor.WithAlpha(alpha));
                          }
                        })
               .SetLoops(passes, LoopType::Yoyo)
               .OnComplete(done);
}

void Gavo_MountainPartControl::OnHidden() {
  flash_.Kill();
  if (material) material->SetColor(closeColor);
  // Hidden before its words were done (another part chosen, the module left): its voice goes
  // with it, rather than talking over what comes next.
  if (speaking_) {
    speaking_ = false;
    if (LessonHost* host = LessonHost::Current()) host->PlayAudio(nullptr);
  }
  object().SetActive(false);
}

}  // namespace geo
