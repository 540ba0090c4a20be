#include "app/login_scene.h"

#include "foundation/shell/screen_match.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/scene.h"

namespace geo {

void BuildLoginScene(Scene& scene) {
  scene.Create("CanvasMatchStart").Add<CanvasMatchStart>();

  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  canvas.Add<CanvasMatch>();
  Text& title =
      ui::MakeLabel(canvas, "title", "地理课堂",
                    {.size = 112, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), ui::Anchor::Top, {1200, 160}, {0, -150});
  Text& subtitle = ui::MakeLabel(
      canvas, "subtitle", "转动地球，探索我们的家园",
      {.size = 40, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
  ui::Place(subtitle.object(), ui::Anchor::Top, {1200, 64}, {0, -300});
}

}  // namespace geo
