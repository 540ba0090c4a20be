/*
 * Projects its object's position onto the screen each frame and moves the label there, writing
 * only what has changed.
 */
#include "models/planets/planet_label.h"

#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace geo {

void PlanetLabel::OnLateFrame() {
  if (!label || !label->rect()) return;
  Camera* eye = camera && camera->isShown() ? camera.get() : Camera::main();
  Canvas* canvas = label->GetInParent<Canvas>();
  if (!eye || !canvas) return;
  const Vec3 point = transform().position();
  const Vec3 screen = eye->WorldToScreenPoint(point);
  const Vec2 size = world().screenSize();
  const bool seen =
      screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
  if (label->activeSelf() != seen) label->SetActive(seen);
  if (!seen) return;
  // Pixels become canvas units: at scale 2, pixel 960 lies at 480, before `offset` is added.
  const float scale = canvas->ScaleFor(size);
  if (scale <= 0) return;
  const Vec2 at = Vec2(screen.x, screen.y) / scale + offset;
  if (label->rect()->anchoredPosition != at) {
    label->rect()->anchoredPosition = at;
    world().MarkChanged();
  }
}

// The label hangs under a canvas, so it is hidden here explicitly.
void PlanetLabel::OnHidden() {
  if (label) label->SetActive(false);
}

}  // namespace geo
