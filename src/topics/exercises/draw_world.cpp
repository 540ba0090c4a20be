/*
 * Builds the scene for drawing on a world map and runs its panel. BuildSimpleDrawWorld creates the
 * camera, map, line tool and canvas, then hands the panel handles to the parts it controls. From
 * then on the panel switches drawing and the toolbar on and off with its own visibility, and the
 * explain and reset buttons call back into it. FitMapToView works apart from the panel, adjusting
 * the camera to the screen's shape.
 */
#include "topics/exercises/draw_world.h"

#include <algorithm>

#include "foundation/core/names.h"
#include "foundation/kit/draw_line_tool.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/widgets.h"
#include "platform/render/lazy_mesh.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "topics/exercises/draw_toolbar.h"

namespace geo {

using ui::Anchor;

void Gavo_SpecialDrawWorld::OnBegin() {
  // Wired only if the handle is already set when this runs. The explain and reset buttons get
  // their callbacks in BuildSimpleDrawWorld instead.
  if (back) {
    back->onClick.Add([] { SceneLoader::Instance().LoadAsyncScene(SceneName::GameMenu); });
  }
}

void Gavo_SpecialDrawWorld::OnShown() {
  if (toolControl) toolControl->SetActive(true);
  if (drawTool) drawTool->SetCanDraw(true);
}

// Puts everything back to the starting state, so the next showing begins with the explanation
// closed and no strokes left. showExplain, the panel and the icon have to change together, or the
// next press on explain would go the wrong way.
void Gavo_SpecialDrawWorld::OnHidden() {
  showExplain = false;
  if (explainPanel) explainPanel->SetActive(false);
  SetExplainIcon(false);
  if (drawTool) {
    drawTool->OnClearBtnClick();
    drawTool->SetCanDraw(false);
  }
  if (toolControl) toolControl->SetActive(false);
}

void Gavo_SpecialDrawWorld::SetExplainIcon(bool open) {
  if (!btn_Explain) return;
  // Looks the picture up by name among the button's parts; a button without an "icon" that carries
  // an Image is left as it is.
  Object* icon = btn_Explain->object().Find("icon");
  auto* image = icon ? icon->Get<Image>() : nullptr;
  if (!image) return;
  ImageSource source;
  // While the explanation is open the button shows the cross, as the next press closes it.
  source.path = open ? image_ExplainDown : image_ExplainNormal;
  image->SetSource(source);
}

void Gavo_SpecialDrawWorld::ExlainBtnOnClickEvent() {
  showExplain = !showExplain;
  if (explainPanel) explainPanel->SetActive(showExplain);
  SetExplainIcon(showExplain);
  // The press on the button began a stroke of its own.
  if (drawTool) drawTool->OnClearLastClick();
}

void Gavo_SpecialDrawWorld::BtnResetOnClickEvent() {
  if (drawTool) drawTool->OnClearBtnClick();
}

void FitMapToView::OnLateFrame() {
  auto* camera = Get<Camera>();
  if (!camera) return;
  const Vec2 screen = world().screenSize();
  // Avoids dividing by zero while the screen has no size.
  if (screen.x <= 0 || screen.y <= 0) return;
  const float aspect = screen.x / screen.y;
  // orthographicSize is half the view's height. At 1920 x 1080 the aspect is 1.78, so the map's
  // width needs a height of 11.25, more than its own 10, and the size is 11.25 * 1.3 / 2 = 7.31.
  // At 2400 x 1080 the width needs only 9, so the height decides and the size is 6.5.
  const float size = std::max(height, width / aspect) * margin / 2;
  // The same screen gives exactly the same float, so the world is marked changed only when the
  // view really differs and not on every frame.
  if (camera->orthographicSize != size) {
    camera->orthographicSize = size;
    world().MarkChanged();
  }
}

void BuildSimpleDrawWorld(Scene& scene) {
  scene.Create("Start").Add<CanvasMatchStart>();
  Object& eye = scene.Create("Main Camera");
  // Looking from slightly below the map's centre puts the map a little above the middle of the
  // view, away from the toolbar at the bottom.
  eye.transform().SetPosition({0, -0.3f, -10});
  auto& camera = eye.Add<Camera>();
  camera.orthographic = true;
  camera.backgroundColor = theme::kBackdropTop;
  eye.Add<FitMapToView>();

  // The world's relief, 2 : 1 as its picture, with a collider over all the view behind it.
  Object& map = scene.Create("WorldMap");
  map.Add<MeshRenderer>().material = Material::Make(MaterialKind::Unlit);
  map.Get<MeshRenderer>()->material->SetTexture("Textures/Relief/World");
  // Must agree with width and height in FitMapToView, which doesn't read the mesh.
  map.Add<LazyMesh>().data = Quad({20, 10});
  Object& backstop = scene.Create("backstop");
  auto& wall = backstop.Add<BoxCollider>();
  // With a depth of 0.1 around z = 0.05 the box's front face lies at z = 0, in the plane of the
  // map. Its 400 x 400 units reach far past the map, so a pointer beside the map still meets a
  // collider.
  wall.centre = {0, 0, 0.05f};
  wall.size = {400, 400, 0.1f};

  Object& tools = scene.Create("drawTool");
  auto& tool = tools.Add<DrawLineTool>();
  tool.lineCamera = camera;

  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  canvas.Add<CanvasMatch>();
  canvas.Add<EscapeManager>().type = 2;
  auto& panel = canvas.Add<Gavo_SpecialDrawWorld>();
  panel.drawTool = tool;
  Button& back =
      ui::MakeButton(canvas, "back", {.icon = "Icons/arrow-left", .kind = ui::ButtonKind::Round});
  ui::Place(back.object(), Anchor::TopLeft, {theme::kTouch, theme::kTouch}, {theme::kMargin, -28});
  panel.back = back;
  Text& title = ui::MakeLabel(canvas, "title", "画世界",
                              {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(title.object(), Anchor::TopLeft, {520, 88}, {theme::kMargin + 112, -28});
  Button& explain = ui::MakeButton(canvas, "btn_Explain",
                                   {.icon = "Icons/help-circle", .kind = ui::ButtonKind::Round});
  ui::Place(explain.object(), Anchor::TopRight, {theme::kTouch, theme::kTouch},
            {-theme::kMargin, -28});
  panel.btn_Explain = explain;
  Button& reset =
      ui::MakeButton(canvas, "btn_Reset", {.label = "重新画", .kind = ui::ButtonKind::Secondary});
  ui::Place(reset.object(), Anchor::TopRight, {220, theme::kTouch}, {-theme::kMargin - 120, -28});

  // The panel keeps the returned card and switches it on and off along with itself.
  panel.toolControl = &BuildDrawToolbar(canvas, tool);

  Image& card = ui::MakePanel(canvas, "explainPanel");
  ui::Place(card.object(), Anchor::Center, {1100, 560});
  Text& heading = ui::MakeLabel(card.object(), "heading", "怎样画",
                                {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(heading.object(), Anchor::Top, {980, 70}, {0, -40});
  Text& body = ui::MakeLabel(
      card.object(), "body",
      "用手指或鼠标在世界地图上画一画：描出七大洲的轮廓，画出赤道（0°纬线）和本初子午线"
      "（0°经线），或者连起你想去的城市。\n下面一排换颜色和粗细；↺ 撤销上一笔，× 擦掉全部。",
      {.size = theme::kBodySize, .color = theme::kTextSoft, .lineSpacing = 1.4f});
  ui::Place(body.object(), Anchor::Top, {980, 380}, {0, -130});
  // Closed at the start, to agree with showExplain being false.
  card.object().SetActive(false);
  panel.explainPanel = card.object();

  // The callbacks test this handle, so a click after the panel is gone does nothing.
  Handle<Gavo_SpecialDrawWorld> held(&panel);
  explain.onClick.Add([held] {
    if (held) held->ExlainBtnOnClickEvent();
  });
  reset.onClick.Add([held] {
    if (held) held->BtnResetOnClickEvent();
  });
}

}  // namespace geo
