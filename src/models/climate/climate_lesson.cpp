#include "models/climate/climate_lesson.h"

#include "models/climate/climate_chart.h"
#include "models/host/lesson_host.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/host/model_manager.h"
#include "models/host/scene_ambient.h"
#include "models/lessons/lesson_common.h"
#include "platform/picture/picture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

void Show(Handle<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

// The model viewer's pause button: the climate lesson speaks to the model host itself, and in
// a scene without one these steps do nothing.
Object* ModelPauseButton() {
  ModelMainUICtrl* ui = ModelMainUICtrl::Instance();
  return ui && ui->button_Pause ? &ui->button_Pause->object() : nullptr;
}

}  // namespace

Material* ClimateRegion::material() const {
  auto* renderer = object().Get<MeshRenderer>();
  return renderer ? renderer->material.get() : nullptr;
}

void ClimateRegion::OnShown() {
  if (painted_ || pending_.valid() || !paint) return;
  auto work = paint;
  pending_ = RunInBackground<std::shared_ptr<const Picture>>(
      [work]() -> Result<std::shared_ptr<const Picture>> {
        return std::make_shared<const Picture>(work());
      });
}

void ClimateRegion::OnFrame() {
  if (!pending_.done()) return;
  auto& result = pending_.result();
  if (result) {
    if (Material* surface = material()) surface->SetTexture(*result);
    painted_ = true;
  }
  pending_ = {};
}

void ClimateRegion::OnLateFrame() {
  // Unpainted, the shell would cover the whole globe in its colour: it stays clear until then.
  if (painted_) return;
  if (Material* surface = material(); surface && surface->color().a != 0) {
    surface->SetColor(surface->color().WithAlpha(0));
  }
}

void Gavo_ClimateControl::OnShown() { Show(Interaction, false); }

void Gavo_ClimateControl::OnBegin() {
  if (aim) aimAnimator = aim->Get<Animator>();
  if (qianyanAni) introAnimator = qianyanAni->Get<Animator>();
  if (climateHistogram) chartScale_ = climateHistogram->transform().localScale();
}

void Gavo_ClimateControl::ChangeState(const std::string& stateName) {
  if (anim) anim->SetTrigger(stateName);
}

void Gavo_ClimateControl::ShowClimateRegion(const std::string& regionName) {
  for (Tween& flash : flashes_) flash.Kill();
  flashes_.clear();
  for (auto& region : climateRegions) {
    if (!region) continue;
    const bool chosen = region->name == regionName;
    region->SetActive(chosen);
    if (chosen) Flash(*region);
  }
}

void Gavo_ClimateControl::Flash(Object& region) {
  auto* face = region.Get<ClimateRegion>();
  Material* surface = face ? face->material() : nullptr;
  if (!surface) return;
  const Color color = face->color;
  surface->SetColor(color.WithAlpha(0));
  // In and out three times, then it stays lit: the pupil sees where the climate lies.
  Handle<ClimateRegion> target = face;
  flashes_.push_back(Tween::Float(face->life(), 0, 1, kFlashSeconds, [target, color](float alpha) {
                       if (Material* m = target ? target->material() : nullptr)
                         m->SetColor(color.WithAlpha(alpha));
                     }).SetLoops(2 * kFlashLoops - 1, LoopType::Yoyo));
}

void Gavo_ClimateControl::ShowInteractionModle() {
  Show(Interaction, true);
  Show(upRightPanel, false);
  if (UI) world().Destroy(*UI);
  if (climateUI && UICanvas) {
    Object& panel = climateUI(*UICanvas);
    if (RectTransform* rect = panel.rect()) rect->anchoredPosition = {0, 77};
    UI = &panel;
  }
  // The quiz asks which climate a chart shows: neither its name on the chart nor a region on
  // the globe gives the answer away.
  if (auto* chart = climateHistogram ? climateHistogram->Get<ClimateChart>() : nullptr) {
    chart->revealName = false;
    chart->shown.clear();
  }
  for (auto& region : climateRegions) {
    if (region) region->SetActive(false);
  }
  if (climateHistogram) {
    chartTween_ = Tween::ScaleTo(climateHistogram->transform(), Vec3(kQuizChartScale), 1.5f);
  }
}

void Gavo_ClimateControl::CloseInteraction() {
  if (UI) world().Destroy(*UI);
  UI = {};
  Show(Interaction, false);
  Show(upRightPanel, true);
  if (auto* chart = climateHistogram ? climateHistogram->Get<ClimateChart>() : nullptr) {
    chart->revealName = true;
    chart->shown.clear();
  }
  // Back to the carousel's type, on the chart and the globe.
  if (auto* carousel = object().GetInChildren<UI_Control_ScrollFlow>(true);
      carousel && carousel->current()) {
    ChangeState(carousel->current()->object().name);
    ShowClimateRegion(carousel->current()->object().name);
  }
  if (climateHistogram)
    chartTween_ = Tween::ScaleTo(climateHistogram->transform(), chartScale_, 0.5f);
}

void Gavo_ClimateControl::OpenAimation() {
  if (Interaction && Interaction->activeSelf()) CloseInteraction();
  Show(upRightPanel, false);
  // The intro plays first where there is one; the host's skip button ends it early.
  Show(qianyanAni, true);
  Show(aim, !qianyanAni);
  Show(backBtn, true);
  if (Object* pause = ModelPauseButton()) pause->SetActive(true);
  Show(idle, false);
  Show(openAimBtn, false);
  if (LessonHost* host = LessonHost::Current()) {
    if (Object* back = host->backControl()) {
      backWasShown_ = back->activeSelf();
      back->SetActive(false);
    }
    if (qianyanAni)  // The globe's light stays as it is: the lesson needs no night side.
      ambient_ = SceneAmbient(world()).ambientIntensity;
    host->AddSkipQianYanClickEvent(qianyanAni, aim, ambient_);
  }
}

void Gavo_ClimateControl::OnFrame() {
  if (aimAnimator) aimInfo = aimAnimator->GetCurrentStateInfo(0);
  if (AnimationFinished(qianyanAni.get(), introAnimator.get())) {
    IntroEnded(*qianyanAni, aim.get(), ambient_);
  }
  if (AnimationFinished(aim.get(), aimAnimator.get())) {
    Show(aim, false);
    Show(upRightPanel, true);
    CloseAnimation();
  }
}

void Gavo_ClimateControl::CloseAnimation() {
  Show(upRightPanel, true);
  Show(qianyanAni, false);
  Show(aim, false);
  Show(idle, true);
  Show(backBtn, false);
  Show(openAimBtn, true);
  if (Object* pause = ModelPauseButton()) pause->SetActive(false);
  if (LessonHost* host = LessonHost::Current()) {
    if (Object* back = host->backControl()) back->SetActive(backWasShown_);
    if (Button* skip = host->skipButton()) skip->object().SetActive(false);
  }
  if (ModelManager* host = ModelManager::Instance()) host->Pause(false);
}

void Gavo_ClimateControl::OnHidden() {
  // Switched away or left in mid-lesson: no pause, voice or lesson control stays behind.
  if ((aim && aim->activeSelf()) || (qianyanAni && qianyanAni->activeSelf())) CloseAnimation();
  for (Tween& flash : flashes_) flash.Kill();
  flashes_.clear();
}

void UI_Control_ScrollManager::OnShown() {
  // The lesson that holds the carousel, however deep the template puts it.
  for (Object* up = object().parent(); up && !climateControl; up = up->parent()) {
    climateControl = up->Get<Gavo_ClimateControl>();
  }
}

void UI_Control_ScrollManager::OnBegin() {
  if (!scroll) return;
  Handle<UI_Control_ScrollManager> self = this;
  moved_ = scroll->MoveEnd.Connect([self](UI_Control_ScrollFlow_Item* item) {
    if (self) self->MoveEnd(item);
  });
  // The carousel may have centred its first card before this heard it.
  if (scroll->current()) MoveEnd(scroll->current());
}

void UI_Control_ScrollManager::MoveEnd(UI_Control_ScrollFlow_Item* item) {
  if (!item) return;
  if (title) title->SetText(item->m_name);
  if (!climateControl) return;
  climateControl->ChangeState(item->object().name);
  climateControl->ShowClimateRegion(item->object().name);
}

}  // namespace geo
