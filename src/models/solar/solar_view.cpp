#include "models/solar/solar_view.h"

#include "fmt/core.h"
#include "models/host/model_camera_controller.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/solar/solar_main_control.h"
#include "models/solar/solar_motion.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace geo {

void SolarViewerCamera::OnShown() {
  Switch(false);
  // Back from a planet's model, which titled the viewer with its own name.
  ModelMainUICtrl* ui = ModelMainUICtrl::Instance();
  if (ui && ui->titleText) ui->titleText->SetText(kTitle);
}

void SolarViewerCamera::Switch(bool viewer) {
  if (ModelCameraController* orbit = ModelCameraController::Instance()) {
    if (Camera* camera = orbit->Get<Camera>()) camera->SetEnabled(viewer);
  }
  if (Object* sky = world().FindObject("Stars")) sky->SetActive(viewer);
}

std::string SolarSpeedLabel::Describe(float factor) {
  if (factor < 0.05f) return "停";
  return fmt::format("×{:.1f}", factor);
}

void SolarSpeedLabel::OnFrame() {
  if (!text) return;
  Globe_SolarSystemMainControl* control = Globe_SolarSystemMainControl::instance.get();
  Object* earth = control ? control->object().Find("Orbit_Earth") : nullptr;
  Globe_MotionParameter* orbit = earth ? earth->Get<Globe_MotionParameter>() : nullptr;
  if (!orbit || orbit->starSpeed == 0) return;
  // The slider's share alone: the zoom changes the speed a little too, which is not the
  // slider's doing.
  const float factor = orbit->SpeedFor(SliderValue(orbit->slider_Speed.get()), false);
  const std::string words = Describe(factor / orbit->starSpeed);
  if (words == shown_) return;
  shown_ = words;
  text->SetText(words);
}

}  // namespace geo
