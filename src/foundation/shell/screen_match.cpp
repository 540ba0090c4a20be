#include "foundation/shell/screen_match.h"

#include "foundation/core/global.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace geo {

float CanvasMatchStart::ScreenRate() const {
  const Vec2 screen = world().screenSize();
  return screen.y > 0 ? screen.x / screen.y : 1;
}

void CanvasMatchStart::OnCreate() {
  rateWidth = 1.7777778f;
  rateHeight = 1.6f;
  const float rate = ScreenRate();
  if (rate > rateWidth) {
    Global::canvasMatch = 1;
  } else if (rate < rateHeight) {
    Global::canvasMatch = 0;
  }
}

void CanvasMatch::OnBegin() {
  if (Canvas* canvas = Get<Canvas>()) {
    canvas->matchWidthOrHeight = Global::canvasMatch;
    world().MarkChanged();
  }
}

void CameraMatch::OnBegin() {
  Camera* camera = Get<Camera>();
  const Vec2 screen = world().screenSize();
  if (!camera || screen.x <= 0) return;
  const float a = baseWidth * screen.y / screen.x;
  if (a > baseHeight) camera->SetFieldOfView(camera->fieldOfView * (1 + (a - baseHeight) / a));
}

}  // namespace geo
