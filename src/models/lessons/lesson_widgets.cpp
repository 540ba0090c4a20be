/*
 * Drives the lessons' side panel, a canvas that must stay enabled, a switch between two views and
 * a slider that turns an object. The panel keeps its state in two flags: RightPanelIsShow flips as
 * a slide starts, and isAni decides, as the slide ends, whether the panel is also switched off.
 * The other components read a slider or a canvas and act on it directly.
 */
#include "models/lessons/lesson_widgets.h"

#include "models/host/lesson_host.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tweens.h"

namespace geo {

void Gavo_DengGaoXianUI::OnCreate() {
  if (!jiantou) return;
  // The listener holds a handle and checks it, so a click after this component has gone does
  // nothing.
  Handle<Gavo_DengGaoXianUI> self = this;
  jiantou->onClick.Add([self] {
    if (self) self->ShowRightPanel();
  });
}

void Gavo_DengGaoXianUI::OnShown() {
  if (!RightPanelIsShow) ShowRightPanel();
}

// The arrow is disabled until the slide completes, so a press cannot reverse the panel halfway.
void Gavo_DengGaoXianUI::ShowRightPanel() {
  if (jiantou) jiantou->SetInteractable(false);
  RightPanelIsShow = !RightPanelIsShow;
  // The chevron points the way the panel will go next: turned half round in the screen's plane
  // once the panel is in (a turn about y would leave a flat picture as it is).
  Object* chevron = jiantou ? jiantou->object().Find("chevron") : nullptr;
  if (!chevron && jiantou && jiantou->object().childCount() > 0)
    chevron = &jiantou->object().child(0);
  if (chevron) chevron->transform().SetLocalEulerAngles({0, 0, RightPanelIsShow ? 0.f : 180.f});
  if (!rightPanel || !rightPanel->rect()) return;
  // OpenAni may have left the panel switched off, so it is switched on before it slides.
  rightPanel->SetActive(true);
  Vec2 to = rightPanel->rect()->anchoredPosition;
  to.x = RightPanelIsShow ? kShownX : kHiddenX;
  Handle<Gavo_DengGaoXianUI> self = this;
  AnchorPosTo(*rightPanel, to, kSlide).OnComplete([self] {
    if (!self) return;
    if (self->jiantou) self->jiantou->SetInteractable(true);
    // isAni is read when the slide ends. After an ordinary press the panel stays active at
    // kHiddenX, because its arrow must remain on the screen to bring it back.
    if (!self->RightPanelIsShow && self->isAni && self->rightPanel) {
      self->rightPanel->SetActive(false);
    }
  });
}

void Gavo_DengGaoXianUI::OpenAni() {
  // Set before the slide starts, since the slide's completion checks it to switch the panel off.
  isAni = true;
  if (RightPanelIsShow) {
    ShowRightPanel();
  } else if (rightPanel) {
    rightPanel->SetActive(false);
  }
}

void Gavo_DengGaoXianUI::CloseAni() {
  // This switches the panel on without sliding it: after OpenAni RightPanelIsShow is false, so it
  // waits at kHiddenX until the arrow is pressed.
  if (rightPanel) rightPanel->SetActive(true);
  isAni = false;
  if (jiantou) jiantou->SetInteractable(true);
  if (LessonHost* host = LessonHost::Current()) host->Pause(false);
}

void Gavo_CanvasControl::OnBegin() { _canvas = object().Get<Canvas>(); }

void Gavo_CanvasControl::OnFrame() {
  if (_canvas && !_canvas->enabled()) _canvas->SetEnabled(true);
}

void Gavo_JiDiHuDongUIShowControl::OnFrame() {
  if (!slider || !obj_2d || !obj_3d) return;
  const float value = slider->value();
  // The activeSelf checks limit the switching to the frames where something changes. At 0.4 both
  // views go off; at exactly 1 obj_3d comes on.
  if (value == 0 && !obj_2d->activeSelf()) {
    obj_2d->SetActive(true);
    obj_3d->SetActive(false);
  } else if (value == 1 && !obj_3d->activeSelf()) {
    obj_2d->SetActive(false);
    obj_3d->SetActive(true);
  }
  if (value > 0 && value < 1 && (obj_2d->activeSelf() || obj_3d->activeSelf())) {
    obj_2d->SetActive(false);
    obj_3d->SetActive(false);
  }
}

void Gavo_JiZhouJiYeCameraControl::OnCreate() {
  if (auto* slider = object().Get<Slider>()) {
    Handle<Gavo_JiZhouJiYeCameraControl> self = this;
    slider->onValueChanged.Add([self](float) {
      if (self) self->SliderEvent();
    });
  }
  for (auto& button : list_Btns) {
    // A missing button still gets an entry, white, so that faces_ keeps the same indices as
    // list_Btns.
    auto* face = button ? button->object().Get<Graphic>() : nullptr;
    faces_.push_back(face ? face->color : Color::White());
  }
}

void Gavo_JiZhouJiYeCameraControl::OnShown() {
  // Setting the value without notice does not run SliderEvent, so the target is turned back
  // separately.
  if (auto* slider = object().Get<Slider>()) slider->SetValueWithoutNotify(0);
  if (target) target->transform().SetLocalEulerAngles({0, 0, 0});
}

void Gavo_JiZhouJiYeCameraControl::SliderEvent() {
  auto* slider = object().Get<Slider>();
  if (target && slider) target->transform().SetLocalEulerAngles({0, 0, slider->value()});
}

void Gavo_JiZhouJiYeCameraControl::SetBtnState(int index) {
  for (size_t i = 0; i < list_Btns.size(); ++i) {
    auto* face = list_Btns[i] ? list_Btns[i]->object().Get<Graphic>() : nullptr;
    if (!face) continue;
    const Color own = i < faces_.size() ? faces_[i] : Color::White();
    // Starts from the saved colour and replaces only its alpha. An index that matches no button,
    // such as -1, dims them all.
    face->SetColor(own.WithAlpha(static_cast<int>(i) == index ? 1.f : 0.3f));
  }
}

}  // namespace geo
