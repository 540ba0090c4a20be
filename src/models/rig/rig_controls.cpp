/*
 * Passes requests on to the orbit rig, the two skies, the AR camera and the AR host, skipping
 * whichever is absent, and sets the ambient light.
 */
#include "models/rig/rig_controls.h"

#include "models/ar/ar_ctrl.h"
#include "models/host/scene_ambient.h"
#include "models/rig/around_camera_controller.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"

namespace geo {

void CameraReset::Reset() {
  Object* parent = object().parent();
  if (!parent) return;
  // Only the direct parent is searched, so this component must sit exactly one level below the
  // rig.
  if (auto* rig = parent->Get<AroundCameraController>()) rig->ResetCameraPos();
}

void Globe_CameraControl::CameraControl(bool isAR) {
  if (normalSkyBox) normalSkyBox->SetActive(isAR);
  if (starSkyBox) starSkyBox->SetActive(!isAR);
  SetArCameraOn(isAR);
  if (AR_Ctrl* host = AR_Ctrl::Instance()) host->ResetCurrentTracker(isAR);
}

void Globe_CameraControl::SetArCameraOn(bool on) {
  if (!arCamera) return;
  if (auto* camera = arCamera->Get<Camera>()) camera->SetEnabled(on);
}

void Globe_SceneLigtingSettingControl::OnShown() { SetAmbientColor(world(), flatColor); }

}  // namespace geo
