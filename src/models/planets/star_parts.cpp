/*
 * Small components for the star models: a cloud switch, labels timed to an opening animation, a
 * shadow mask that follows a body's turn, tags that face the camera and a touch-driven orbit
 * camera. They work independently, except that the opening animation hides and later shows the
 * labels held by the event component on its own object. The orbit camera gathers touches in
 * OnFrame and writes its pose in OnLateFrame.
 */
#include "models/planets/star_parts.h"

#include <cmath>

#include "models/planets/star_main_control.h"
#include "models/rig/rig_controls.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace geo {

void Globe_StarVenusControl::RemoveCloud() {
  if (venusRenderer) venusRenderer->material = mat_Normal;
  if (btn_Change) {
    if (auto* face = btn_Change->object().Get<Image>()) face->SetSource(spr_Normal);
  }
  world().MarkChanged();
}

void Globe_StarVenusControl::VenusReset() {
  if (venusRenderer) venusRenderer->material = mat_Cloud;
  if (btn_Change) {
    if (auto* face = btn_Change->object().Get<Image>()) face->SetSource(spr_Cloud);
  }
  world().MarkChanged();
}

void Globe_StarProfileEventControl::ShowTags() {
  if (tags) tags->SetActive(true);
}

void Globe_StarProfileEventControl::OnHidden() {
  if (tags) tags->SetActive(false);
}

void ProfileOpening::OnShown() {
  transform().SetLocalScale(0.05f);
  Handle<Globe_StarProfileEventControl> event = Get<Globe_StarProfileEventControl>();
  if (event && event->tags) event->tags->SetActive(false);
  // The labels stay off during the 0.6 s of growth. The callback tests its handle because the
  // component may be gone by the time the tween ends.
  Tween::ScaleTo(transform(), Vec3(1), 0.6f).OnComplete([event] {
    if (event) event->ShowTags();
  });
}

Vec2 Globe_StarRingShadow::MaskScale(float z) {
  // sin takes the quotient as radians: z = 90 gives 1 + 0.06 * sin(2), about 1.055. The result
  // stays within 0.94 and 1.06, and z and -z give the same scale.
  return {1, 1 + 0.06f * std::sin(std::abs(z) / 45)};
}

void Globe_StarRingShadow::OnFrame() {
  if (!center) return;
  const float z = center->transform().localEulerAngles().z;
  transform().SetLocalEulerAngles({-z, -90, 90});
  const Vec2 scale = MaskScale(z);
  // The material is written only when the scale differs from the last one, kept in vec2.
  if (mat && scale != vec2) mat->SetTextureScale(scale);
  vec2 = scale;
}

void Globe_StarTagControl::OnBegin() {
  direction = FromToRotation({0, 1, 0}, Normal);
  Globe_CameraControl* views = Globe_CameraControl::instance.get();
  if (views && views->normalCamera && views->normalCamera->childCount() > 0) {
    normalCamera = views->normalCamera->child(0).Get<Camera>();
  }
}

void Globe_StarTagControl::OnLateFrame() {
  const bool rig = starMainControl && starMainControl->isNormalModle && normalCamera;
  const Camera* camera = rig ? normalCamera.get() : Camera::main();
  // `direction` is applied first, then the camera's rotation. With the default Normal of (0, 1, 0)
  // it is no rotation at all, and the tag takes the camera's own.
  if (camera) transform().SetRotation(camera->transform().rotation() * direction);
}

void Globe_StarCameraMove::OnBegin() {
  // Yaw and pitch start from the present pose, so the first late frame does not jump to another
  // angle.
  x = transform().eulerAngles().y;
  y = transform().eulerAngles().x;
}

void Globe_StarCameraMove::OnFrame() {
  const Input& input = world().input();
  const int count = input.touchCount();
  if (count > 0) {
    const UiSystem* ui = world().FindService<UiSystem>();
    // This latches until the button is released, so a drag that began on the UI cannot turn the
    // camera after sliding off it.
    if (ui && ui->IsPointerOverUi(input.GetTouch(0).position)) clickUI = true;
  }
  if (count == 1 && input.GetTouch(0).phase == TouchPhase::Moved && !clickUI) {
    x += input.GetAxis("Mouse X") * 0.6f;
    y -= input.GetAxis("Mouse Y") * 0.6f;
  }
  if (count > 1) {
    const Touch& first = input.GetTouch(0);
    const Touch& second = input.GetTouch(1);
    if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
      const bool spreading = glm::distance(oldPosition1, oldPosition2) <
                             glm::distance(first.position, second.position);
      if (spreading && sensiblity > mixFieldView) sensiblity -= sensiblitySpeed * 0.05f;
      if (!spreading && sensiblity < maxFieldView) sensiblity += sensiblitySpeed * 0.05f;
      oldPosition1 = first.position;
      oldPosition2 = second.position;
    }
  }
  if (input.GetMouseButtonUp(0)) clickUI = false;
}

void Globe_StarCameraMove::OnLateFrame() {
  if (!target) return;
  const Quat rotation = Euler({y, x, 0});
  transform().SetRotation(rotation);
  // Stepping back along the rotated z axis keeps the target straight ahead at any angle.
  transform().SetPosition(target->transform().position() + rotation * Vec3(0, 0, -sensiblity));
}

}  // namespace geo
