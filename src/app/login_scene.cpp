/*
 * Builds the login scene in three layers: the start object with its start-up components, the 3D
 * view of stars, sun and earth, then the UI. BuildLoginUi is handed the start object, so that has
 * to exist first. The title and subtitle go on a canvas made here.
 */
#include "app/login_scene.h"

#include "account/screens/login_ui.h"
#include "foundation/core/analytics_start.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"

namespace geo {
namespace {

// The earth fills the lower part of the screen, its limb curving under the title.
void BuildView(Scene& scene) {
  Object& eye = scene.Create("Main Camera");
  eye.transform().SetPosition({0, 0, -4.6f});
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = 38;
  camera.backgroundColor = Color::Hex(0x02060F);
  eye.Add<CameraMatch>();
  BuildStarField(scene);
  BuildSun(scene, Normalized(Vec3(0.55f, -0.25f, 0.8f)));
  // The sphere's top lies at -1.45 + 1.25 = -0.2, just below the camera's height of 0, which
  // leaves the upper half free for the title.
  BuildEarth(scene,
             {.position = {0, -1.45f, 0}, .radius = 1.25f, .turnSpeed = 4, .startLongitude = 108});
}

}  // namespace

void BuildLoginScene(Scene& scene) {
  Object& start = scene.Create("Start");
  start.Add<CanvasMatchStart>();
  start.Add<AnalyticsStart>();  // counts usage only once the pupil has agreed to it
  BuildView(scene);
  BuildLoginUi(scene, start);

  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  canvas.Add<CanvasMatch>();
  Text& title =
      ui::MakeLabel(canvas, "title", "地理课堂",
                    {.size = 120, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), ui::Anchor::Top, {1200, 170}, {0, -120});
  Text& subtitle = ui::MakeLabel(
      canvas, "subtitle", "转动地球，探索我们的家园",
      {.size = 44, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
  // The offset is the title's 120 plus its height of 170; change them together.
  ui::Place(subtitle.object(), ui::Anchor::Top, {1200, 70}, {0, -290});
}

}  // namespace geo
