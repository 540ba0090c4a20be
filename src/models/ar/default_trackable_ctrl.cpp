/*
 * Turns a tracker's found and lost signals into what the user sees. With a host present, the first
 * target found becomes its chosen one and others are turned away. From then on a loss hides the
 * content and pauses the host, and a new sighting undoes both. isFound marks a target that has
 * been accepted and gates the loss path.
 */
#include "models/ar/default_trackable_ctrl.h"

#include "models/ar/ar_ctrl.h"
#include "platform/ar/target_controllers.h"
#include "platform/base/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace geo {

void DefaultTrackable_Ctrl::OnBegin() {
  if (auto* image = object().Get<ImageTargetController>()) AddTargetControllerEvents(*image);
  if (auto* cube = object().Get<ObjectTargetController>()) AddTargetControllerEvents(*cube);
}

void DefaultTrackable_Ctrl::AddTargetControllerEvents(TargetController& controller) {
  // The callbacks reach the component through a handle, so a signal that comes after it is gone
  // does nothing.
  Handle<DefaultTrackable_Ctrl> self = this;
  found_ = controller.targetFound.Connect([self](TargetController& target) {
    if (!self) return;
    self->FoundTargetCheck(target.object());
    Log::Info("Found target name =====> {}", target.object().name);
  });
  lost_ = controller.targetLost.Connect([self](TargetController& target) {
    if (!self) return;
    self->Lost(target.object());
    Log::Info("Lost target name =====> {}", target.object().name);
  });
}

void DefaultTrackable_Ctrl::Lost(Object&) {
  // A target turned away keeps isFound false, so losing it neither pauses the host nor raises the
  // lost hint.
  if (!lost_autoDisableObject || !isFound) return;
  SetRenderAndColider(false);
  AR_Ctrl* host = AR_Ctrl::Instance();
  if (!host) return;
  host->Pause(true);
  if (host->panel_TrackingLostTips) host->panel_TrackingLostTips->SetActive(true);
}

bool DefaultTrackable_Ctrl::CheckFoundTarget(Object& obj) {
  AR_Ctrl* host = AR_Ctrl::Instance();
  if (host && !host->crrent_Select_Obj) host->crrent_Select_Obj = &obj;
  return true;
}

void DefaultTrackable_Ctrl::FoundTargetCheck(Object& obj) {
  CheckFoundTarget(obj);
  AR_Ctrl* host = AR_Ctrl::Instance();
  // Only the chosen target shows anything; another one found in the same frame before its
  // tracker was let go stays empty.
  if (host && host->crrent_Select_Obj.get() != &obj) return;
  // Runs once per target, since nothing here sets isFound back. A later sighting skips to the
  // lines below, which undo what Lost did.
  if (!isFound) {
    isFound = true;
    if (host) {
      host->Set_Buttons_Enable(button_CloseEnable, button_CameraEnable);
      host->UnLoadTargets_NotSelect();
    }
    if (obj.childCount() > 0) obj.child(0).SetActive(true);
  }
  SetRenderAndColider(true);
  if (host) {
    host->Pause(false);
    if (host->panel_TrackingLostTips) host->panel_TrackingLostTips->SetActive(false);
  }
}

void DefaultTrackable_Ctrl::SetRenderAndColider(bool showOrClose) {
  // Switches components and leaves the objects active. No earlier state is remembered: showing
  // enables even a part that was disabled before the loss.
  for (Canvas* canvas : object().GetAllInChildren<Canvas>(true)) canvas->SetEnabled(showOrClose);
  for (MeshRenderer* renderer : object().GetAllInChildren<MeshRenderer>(true)) {
    renderer->SetEnabled(showOrClose);
  }
  for (Collider* collider : object().GetAllInChildren<Collider>(true)) {
    collider->SetEnabled(showOrClose);
  }
}

}  // namespace geo
