#include "models/solar/solar_labels.h"

#include <algorithm>

#include "foundation/kit/ui_geometry.h"
#include "models/rig/rig_controls.h"
#include "models/solar/solar_main_control.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// The camera on the rig's first child (the camera holder), when that child is shown.
Camera* RigCamera(const Handle<Object>& rig) {
  if (!rig || rig->childCount() == 0) return nullptr;
  Object& holder = rig->child(0);
  Camera* camera = holder.Get<Camera>();
  return camera && holder.activeInHierarchy() ? camera : nullptr;
}

Camera* ArCamera() {
  Globe_CameraControl* views = Globe_CameraControl::instance.get();
  return views && views->arCamera ? views->arCamera->Get<Camera>() : nullptr;
}

}  // namespace

void Globe_SolarSystemTagFaceCamera::OnBegin() { direction = FromToRotation(kUp, Normal); }

void Globe_SolarSystemTagFaceCamera::OnLateFrame() {
  Camera* camera = nullptr;
  if (isSolarSystem) {
    if (auto* control = Globe_SolarSystemMainControl::instance.get()) {
      camera = RigCamera(control->normalCamera);
    }
  } else if (Globe_CameraControl* views = Globe_CameraControl::instance.get()) {
    camera = RigCamera(views->normalCamera);
  }
  if (!camera) camera = Camera::main();
  normalCamera = camera;
  if (camera) transform().SetRotation(camera->transform().rotation() * direction);
}

bool HUDText::Chosen() const {
  if (!shownWith) return true;
  Globe_SolarSystemMainControl* control = solarMainControl.get();
  if (!control) control = Globe_SolarSystemMainControl::instance.get();
  if (!control) return true;
  const Object* chosen = control->selectStar.get();
  return chosen == &object() || chosen == shownWith.get();
}

Camera* HUDText::ViewCamera(bool& normal_view) const {
  Globe_SolarSystemMainControl* control = solarMainControl.get();
  if (!control) control = Globe_SolarSystemMainControl::instance.get();
  Camera* rig = nullptr;
  if (isSolarSystem && control) {
    rig = RigCamera(control->normalCamera);
  } else if (Globe_CameraControl* views = Globe_CameraControl::instance.get()) {
    rig = RigCamera(views->normalCamera);
  }
  normal_view = rig != nullptr;
  return rig ? rig : ArCamera();
}

bool HUDText::InView(const Camera& camera, Vec3 point) const {
  const Vec3 offset = point - camera.transform().position();
  const float length = glm::length(offset);
  const Vec3 direction = length > 0.00001f ? offset / length : Vec3(0);
  if (glm::dot(direction, camera.transform().forward()) <= 0) return false;
  const Vec4 rect = camera.PixelRect();
  const Vec3 screen = camera.WorldToScreenPoint(point);
  const float x = rect.z > 0 ? (screen.x - rect.x) / rect.z : -1;
  const float y = rect.w > 0 ? (screen.y - rect.y) / rect.w : -1;
  return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

void HUDText::OnLateFrame() {
  if (!hud) return;
  bool normal_view = false;
  Camera* camera = ViewCamera(normal_view);
  objectCamera = camera;
  const Vec3 point = transform().position();
  if (!camera || !InView(*camera, point) || !Chosen()) {
    hud->SetActive(false);
    return;
  }
  if (!hud->activeSelf()) hud->SetActive(true);
  if (!hud->rect() || !hud->parent()) return;
  // Screen pixels to the labels' parent's units; the offset is in those units.
  const Vec3 offset = normal_view ? normalOffset : aroffset;
  Vec3 pixel = camera->WorldToScreenPoint(point);
  if (radius > 0) {
    const float world_radius = radius * glm::length(Vec3(transform().localToWorld()[0]));
    const Vec3 edge = camera->WorldToScreenPoint(point - camera->transform().up() * world_radius);
    pixel.y = std::min(pixel.y, edge.y);
  }
  if (auto local = ScreenToLocal(*hud->parent(), Vec2(pixel))) {
    const Vec2 place = *local + Vec2(offset);
    if (hud->rect()->anchoredPosition != place) {
      hud->rect()->anchoredPosition = place;
      world().MarkChanged();
    }
  }
}

}  // namespace geo
