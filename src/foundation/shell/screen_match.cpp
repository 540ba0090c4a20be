/*
 * Turns the screen's width-to-height ratio into Global::canvasMatch, which each CanvasMatch copies
 * to the canvas on its own object; CameraMatch separately widens a camera's angle. The work is
 * done at the start and repeated from the resize signal. CameraMatch works from the angle stored
 * at its start, so resizes don't accumulate.
 */
#include "foundation/shell/screen_match.h"

#include "foundation/core/global.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace geo {

void DecideCanvasMatch(Vec2 screen, float rate_width, float rate_height) {
  const float rate = screen.y > 0 ? screen.x / screen.y : 1;
  if (rate > rate_width) {
    Global::canvasMatch = 1;
  } else if (rate < rate_height) {
    Global::canvasMatch = 0;
  }
}

float CanvasMatchStart::ScreenRate() const {
  const Vec2 screen = world().screenSize();
  return screen.y > 0 ? screen.x / screen.y : 1;
}

void CanvasMatchStart::OnCreate() {
  rateWidth = 1.7777778f;
  rateHeight = 1.6f;
  Decide();
  resized_ = world().screenResized.Connect([this](Vec2) { Decide(); });
}

void CanvasMatchStart::Decide() { DecideCanvasMatch(world().screenSize(), rateWidth, rateHeight); }

void CanvasMatch::OnBegin() {
  Apply();
  resized_ = world().screenResized.Connect([this](Vec2 screen) {
    DecideCanvasMatch(screen);  // whichever hears the resize first decides; the rule is the same
    Apply();
  });
}

void CanvasMatch::Apply() {
  if (Canvas* canvas = Get<Canvas>()) {
    canvas->matchWidthOrHeight = Global::canvasMatch;
    world().MarkChanged();
  }
}

void CameraMatch::OnBegin() {
  if (Camera* camera = Get<Camera>()) base_fov_ = camera->fieldOfView;
  Apply();
  resized_ = world().screenResized.Connect([this](Vec2) { Apply(); });
}

void CameraMatch::Apply() {
  Camera* camera = Get<Camera>();
  const Vec2 screen = world().screenSize();
  if (!camera || screen.x <= 0) return;
  // a is the height a view baseWidth wide has at this screen's shape. At 1024 x 768 it is 1334 *
  // 768 / 1024 = 1000.5, so the angle grows by 1 + 250.5 / 1000.5, about 1.25 times.
  const float a = baseWidth * screen.y / screen.x;
  camera->SetFieldOfView(a > baseHeight ? base_fov_ * (1 + (a - baseHeight) / a) : base_fov_);
}

}  // namespace geo
