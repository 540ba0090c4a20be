/*
 * Slides an info card in and out with its arrow button, and separately keeps a 3D panel pitched
 * with the main camera.
 */
#include "models/globe/globe_info_panel.h"

#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {
constexpr float kSlide = 1;          // seconds
constexpr float kClickBlock = 0.5f;  // seconds after a press in which presses are ignored
}  // namespace

void Globe_InfoPanelControl::OnCreate() {
  if (!btn_Arrow) return;
  // The click listener and the delay can run after this control is gone, so they hold a handle and
  // test it.
  Handle<Globe_InfoPanelControl> self = this;
  btn_Arrow->onClick.Add([self] {
    if (!self) return;
    // The slide must come before the block is raised, as ArrowBtnClickEvent itself returns while
    // isOnClick is set. A press during the block does not lengthen it.
    self->ArrowBtnClickEvent();
    if (self->isOnClick) return;
    self->isOnClick = true;
    Tween::Delay(kClickBlock, [self] {
      if (self) self->isOnClick = false;
    });
  });
}

void Globe_InfoPanelControl::ArrowBtnClickEvent() {
  if (isOnClick || !infoPanel) return;
  isShow = !isShow;
  // The button stays off for the whole 1 s slide, longer than the 0.5 s block, so a slide is not
  // reversed halfway by a press.
  if (btn_Arrow) btn_Arrow->SetInteractable(false);
  if (image_Arrow) image_Arrow->transform().SetLocalEulerAngles({0, 0, isShow ? 0.f : 180.f});
  Handle<Button> arrow = btn_Arrow;
  AnchorPosTo(*infoPanel, {isShow ? -posX : posX, posY}, kSlide).OnComplete([arrow] {
    if (arrow) arrow->SetInteractable(true);
  });
}

// Worked out once, so a later change of Normal has no effect; the default Normal equals up and
// gives no rotation.
void Globe_InfoPanelFaceToCamera::OnBegin() { direction = FromToRotation(kUp, Normal); }

void Globe_InfoPanelFaceToCamera::OnFrame() {
  Camera* camera = Camera::main();
  if (!camera) return;
  transform().SetRotation(camera->transform().rotation() * direction);
  // Keeps the pitch alone from the camera's rotation; yaw and roll go back to 0.
  transform().SetEulerAngles({transform().eulerAngles().x, 0, 0});
}

}  // namespace geo
