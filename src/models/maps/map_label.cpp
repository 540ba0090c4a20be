/*
 * Converts this object's world position to a screen pixel through the main camera, then to canvas
 * units, in the late frame step.
 */
#include "models/maps/map_label.h"

#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace geo {

void MapLabel::OnLateFrame() {
  Camera* camera = Camera::main();
  if (!camera || !label || !canvas || !label->rect()) return;
  const Vec3 screen = camera->WorldToScreenPoint(transform().position());
  const bool seen = screen.z > 0;
  label->SetActive(seen);
  if (!seen) return;
  const float scale = canvas->ScaleFor(world().screenSize());
  // Pixel 960 at scale 1.5 becomes 640 canvas units.
  label->rect()->anchoredPosition = Vec2{screen.x, screen.y} / scale;
}

}  // namespace geo
