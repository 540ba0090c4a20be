/*
 * Turns name tags towards the camera in use and keeps screen labels beside their bodies. In the
 * late step a `HUDText` picks a camera, drops out if its body is out of view or not chosen,
 * projects the body to pixels, converts to its layer's units and then steps clear of labels
 * already placed. That list is shared by all labels and starts afresh with a new frame or another
 * layer, so the order in which labels run decides which ones keep their places.
 */
#include "models/solar/solar_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/kit/ui_geometry.h"
#include "models/rig/rig_controls.h"
#include "models/solar/solar_main_control.h"
#include "platform/motion/clock.h"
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
  // A hidden holder counts as no camera, which is what lets `ViewCamera` fall back to the AR
  // camera.
  return camera && holder.activeInHierarchy() ? camera : nullptr;
}

Camera* ArCamera() {
  Globe_CameraControl* views = Globe_CameraControl::instance.get();
  return views && views->arCamera ? views->arCamera->Get<Camera>() : nullptr;
}

}  // namespace

// Worked out once, so a later change to `Normal` has no effect on the tag.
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
  // `direction` is applied first and the camera's rotation second, so the tag's up axis ends along
  // `Normal` as measured in the camera's axes.
  if (camera) transform().SetRotation(camera->transform().rotation() * direction);
}

namespace {

// The labels placed so far in this frame, on one layer, in its units: each label moves down
// below any it would cover, so that the names of bodies that look close never lie on each
// other. The earlier ones (the Sun, then the planets outwards) keep their places.
struct Placed {
  std::int64_t frame = -1;
  const Object* layer = nullptr;
  std::vector<std::pair<Vec2, Vec2>> rects;  // top centre and size
};
Placed& PlacedLabels() {
  static Placed placed;
  return placed;
}

}  // namespace

Vec2 HUDText::Unclash(Vec2 place) const {
  Placed& placed = PlacedLabels();
  const std::int64_t frame = world().clock().frame();
  if (placed.frame != frame || placed.layer != hud->parent()) {
    placed = {frame, hud->parent(), {}};
  }
  const Vec2 size = hud->rect()->sizeDelta;
  // Moving below one label can land on another already checked in this pass, so the list is gone
  // through again until nothing moves. Three passes bound the work; in a dense crowd some overlap
  // may remain.
  for (int pass = 0; pass < 3; ++pass) {
    bool moved = false;
    for (const auto& [top, other] : placed.rects) {
      const bool across = std::abs(place.x - top.x) < (size.x + other.x) / 2;
      // `place` is the top centre and y grows upwards. With a label at top 100 and height 20, a
      // new one at 90 with the same height spans 70 to 90, overlaps, and moves to 78.
      const bool down = place.y > top.y - other.y && place.y - size.y < top.y;
      if (across && down) {
        place.y = top.y - other.y - 2;
        moved = true;
      }
    }
    if (!moved) break;
  }
  placed.rects.push_back({place, size});
  return place;
}

bool HUDText::Chosen() const {
  if (!shownWith) return true;
  Globe_SolarSystemMainControl* control = solarMainControl.get();
  if (!control) control = Globe_SolarSystemMainControl::instance.get();
  // With no controller there is no selection to compare with, so the label counts as chosen.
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
  // Tells the caller which of the two offsets fits the camera returned.
  normal_view = rig != nullptr;
  return rig ? rig : ArCamera();
}

bool HUDText::InView(const Camera& camera, Vec3 point) const {
  const Vec3 offset = point - camera.transform().position();
  const float length = glm::length(offset);
  // A point practically at the camera gets a zero direction, which the next test rejects, instead
  // of a division by almost nothing.
  const Vec3 direction = length > 0.00001f ? offset / length : Vec3(0);
  // This has to precede the projection: a point behind the camera can still project to coordinates
  // inside the picture.
  if (glm::dot(direction, camera.transform().forward()) <= 0) return false;
  const Vec4 rect = camera.PixelRect();
  const Vec3 screen = camera.WorldToScreenPoint(point);
  // An empty picture yields -1, which fails the range test below.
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
  // Hidden labels return before `Unclash`, so they take no room from the visible ones.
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
    // The lower of the centre and the body's bottom edge is used, so the label hangs under the
    // disc however large it appears: with the centre at 400 and the edge at 360, it starts from
    // 360.
    pixel.y = std::min(pixel.y, edge.y);
  }
  if (auto local = ScreenToLocal(*hud->parent(), Vec2(pixel))) {
    const Vec2 place = Unclash(*local + Vec2(offset));
    // A label that has not moved reports no change to the world.
    if (hud->rect()->anchoredPosition != place) {
      hud->rect()->anchoredPosition = place;
      world().MarkChanged();
    }
  }
}

}  // namespace geo
