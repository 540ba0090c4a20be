/*
 * Ties objects in a model template to the orbit camera and the ambient light. The parts find the
 * camera and the host through their singleton instances; labels and tags then follow the camera
 * frame by frame, while presses and drags only switch its canControl flag.
 */
#include "models/host/model_scene_parts.h"

#include "models/host/model_camera_controller.h"
#include "models/host/model_manager.h"
#include "models/host/scene_ambient.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

constexpr Color kAmbientSky{60 / 255.f, 60 / 255.f, 60 / 255.f, 1};

Camera* OrbitCamera() {
  ModelCameraController* orbit = ModelCameraController::Instance();
  return orbit ? orbit->Get<Camera>() : nullptr;
}

// This is a plain flag, not a count: a drag may hold twice, yet the first release already frees
// the camera.
void HoldOrbitCamera(bool hold) {
  if (ModelCameraController* orbit = ModelCameraController::Instance()) {
    orbit->canControl = !hold;
  }
}

}  // namespace

void ModelEnvironmentLighting::OnShown() {
  SetAmbientColor(world(), kAmbientSky);
  if (ModelManager::Instance()) SetAmbientIntensity(world(), intensity);
}

bool ModelHUDText::IsInView(Vec3 point) const {
  Camera* camera = objectCamera.get();
  if (!camera) return false;
  const Vec4 rect = camera->PixelRect();
  const Vec3 screen = camera->WorldToScreenPoint(point);
  // Turns pixels into a share of the view: x 500 in a view 1000 wide starting at 0 gives 0.5. A
  // view without width gives -1, which counts as outside.
  const float x = rect.z > 0 ? (screen.x - rect.x) / rect.z : -1;
  const float y = rect.w > 0 ? (screen.y - rect.y) / rect.w : -1;
  if (x < 0 || x > 1 || y < 0 || y > 1) return false;
  // A point behind the camera can project onto the screen too, so its direction must also agree
  // with forward.
  const Vec3 to_point = Normalized(point - camera->transform().position());
  return glm::dot(to_point, camera->transform().forward()) > 0;
}

void ModelHUDText::OnFrame() {
  if (!objectCamera) objectCamera = OrbitCamera();
  if (!objectCamera || !hud) return;
  const Vec3 point = transform().position();
  const Vec3 screen = objectCamera->WorldToScreenPoint(point);
  const Vec3 place = uiCamera ? uiCamera->ScreenToWorldPoint(screen) : screen;
  if (!IsInView(point)) {
    hud->SetActive(false);
    return;
  }
  hud->SetActive(true);
  // Only x and y follow the point; z is normalOffset.z alone, which keeps the label at a fixed
  // depth.
  hud->transform().SetPosition(
      {place.x + normalOffset.x, place.y + normalOffset.y, normalOffset.z});
}

void ModelTagFaceCamera::OnBegin() {
  // Computed once, so a later change to Normal has no effect. With the default Normal this is no
  // rotation, and the tag takes the camera's as it is.
  direction = FromToRotation(kUp, Normal);
  normalCamera = OrbitCamera();
}

void ModelTagFaceCamera::OnFrame() {
  if (!normalCamera) return;
  transform().SetRotation(normalCamera->transform().rotation() * direction);
}

void ModelCameraToggle::OnPointerUp(PointerEventData&) { HoldOrbitCamera(false); }
void ModelCameraToggle::OnPointerDown(PointerEventData&) { HoldOrbitCamera(true); }
void ModelCameraToggle::OnBeginDrag(PointerEventData&) { HoldOrbitCamera(true); }
void ModelCameraToggle::OnEndDrag(PointerEventData&) { HoldOrbitCamera(false); }

}  // namespace geo
