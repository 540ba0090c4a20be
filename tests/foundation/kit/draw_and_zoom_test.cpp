/*
 * Drives the drawing tool and the pan-and-zoom picture in small worlds without a real screen.
 * Sheet feeds mouse events to the world, and the tool turns them into strokes on the surface under
 * the pointer. Zoomed puts a picture on a canvas, and its tests set positions and call the
 * component's Step with a chosen time, so the results can be worked out by hand. The control test
 * joins both tools, since drawing and zooming must not be active together.
 */
#include <gtest/gtest.h>

#include "foundation/kit/draw_line_tool.h"
#include "foundation/kit/textures_move_zoom.h"
#include "foundation/ui/widgets.h"
#include "platform/input/window_event.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

using T = WindowEvent::Type;

// A flat map 10 units before an orthographic camera, with or without a collider behind it.
struct Sheet {
  explicit Sheet(bool backstop = true) {
    world.SetScreenSize({1000, 500});
    Object& eye = world.activeScene().Create("camera");
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.Add<Camera>();
    camera->orthographic = true;
    // This is half the height of the view: 500 pixels show 10 units, so 50 pixels make one unit
    // and pixel 100 lies at x = (100 - 500) / 50 = -8.
    camera->orthographicSize = 5;
    if (backstop) {
      auto& wall = world.activeScene().Create("wall").Add<BoxCollider>();
      // With a depth of 0.1 around 0.05 the front face lies exactly at z = 0, the plane from which
      // the stroke heights are measured.
      wall.centre = {0, 0, 0.05f};
      wall.size = {100, 100, 0.1f};
    }
    tool = &world.activeScene().Create("tool").Add<DrawLineTool>();
    tool->lineCamera = camera;
    tool->SetCanDraw(true);
    world.WakePending();
    Step();
  }
  void Step() { world.Step(1 / 60.f); }
  // One frame follows each event, so a press and its release are never handled in the same frame.
  void Send(WindowEvent event) {
    world.input().Feed(event);
    Step();
  }
  // The pointer goes to the start before the button goes down, then moves in equal parts: from 100
  // to 600 in four steps it stops at 225, 350, 475 and 600. With 0 steps the loop does not run, so
  // nothing is divided by zero.
  void Stroke(Vec2 from, Vec2 to, int steps = 4) {
    Send({.type = T::MouseMove, .position = from});
    Send({.type = T::MouseDown, .position = from});
    for (int i = 1; i <= steps; ++i) {
      Send(
          {.type = T::MouseMove, .position = from + (to - from) * (static_cast<float>(i) / steps)});
    }
    Send({.type = T::MouseUp, .position = to});
  }
  // A press without movement still begins a stroke, just as a click on a control does while
  // drawing is on.
  void Press(Vec2 at) { Stroke(at, at, 0); }
  // Entries whose object is gone stay in the list until the next frame, so the live ones are
  // counted instead of taking the size.
  std::size_t Strokes() {
    std::size_t alive = 0;
    for (auto& line : tool->lines) alive += line ? 1 : 0;
    return alive;
  }

  World world;
  Camera* camera = nullptr;
  DrawLineTool* tool = nullptr;
};

TEST(DrawLineTool, ControlsRemoveTheStrokeTheirPressBeganAndThePupilsStay) {
  Sheet sheet;
  for (float y : {100.f, 200.f, 300.f}) sheet.Stroke({100, y}, {600, y});
  ASSERT_EQ(sheet.Strokes(), 3u);
  sheet.Press({900, 450});  // a colour swatch
  // The click on the swatch began a fourth stroke, and the colour change removes that one, which
  // leaves the pupil's three.
  sheet.tool->OnGreenColorChanged(true);
  EXPECT_EQ(sheet.Strokes(), 3u);
  EXPECT_EQ(sheet.tool->paintColor, (Color{0, 1, 0, 1}));
  sheet.tool->OnSize03Changed(false);  // switching a width off changes nothing
  EXPECT_EQ(sheet.Strokes(), 3u);
  sheet.Press({900, 450});  // undo
  // Undo takes away two strokes, the one begun by its own click and the last real one, so four
  // become two.
  sheet.tool->OnClearLastBtnClick();
  EXPECT_EQ(sheet.Strokes(), 2u);
  sheet.world.Step(1 / 60.f);
  EXPECT_EQ(sheet.tool->lines.size(), 2u);
}

TEST(DrawLineTool, StrokesLieOnTheSurfaceEachNearerTheCameraAndStartOverAfterClearing) {
  Sheet sheet;
  sheet.Stroke({500, 250}, {700, 250});
  sheet.Stroke({500, 350}, {700, 350});
  const auto first = sheet.tool->lines[0]->Get<LineRenderer>()->points();
  const auto second = sheet.tool->lines[1]->Get<LineRenderer>()->points();
  ASSERT_FALSE(first.empty());
  EXPECT_NEAR(first.front().x, 0, 1e-3f);  // the middle of the screen
  EXPECT_NEAR(first.front().z, -0.01f, 1e-5f);
  // The camera looks from z = -10, so a smaller z is nearer to it and a later stroke covers an
  // earlier one.
  EXPECT_LT(second.front().z, first.front().z);
  sheet.tool->OnClearBtnClick();
  // Clearing sets the distance back to its start; otherwise the strokes would move towards the
  // camera with every new drawing.
  EXPECT_FLOAT_EQ(sheet.tool->lineDistance, 0.01f);
  sheet.Stroke({500, 250}, {600, 250});
  EXPECT_NEAR(sheet.tool->lines.back()->Get<LineRenderer>()->points().front().z, -0.01f, 1e-5f);
}

TEST(DrawLineTool, APointerOverNothingGivesTheOrigin) {
  // Without the wall the pointer has no collider to hit, and the origin is the answer for that
  // case.
  Sheet sheet(false);
  EXPECT_EQ(sheet.tool->PointerPoint({100, 100}), Vec3(0, 0, 0));
  Sheet covered;
  EXPECT_NEAR(covered.tool->PointerPoint({100, 100}).x, -8, 1e-3f);
}

TEST(DrawLineToolControl, SwitchesBetweenDrawingAndViewing) {
  Sheet sheet;
  Object& panel = sheet.world.activeScene().Create("panel");
  Object& other = sheet.world.activeScene().Create("other");
  auto& zoom = sheet.world.activeScene().Create("zoom").Add<TexturesMoveZoom>();
  auto& control = sheet.world.activeScene().Create("control").Add<DrawLineToolControl>();
  auto& button = control.object().Add<Button>();
  control.DrawLine = panel;
  control.OtherObj = {&other};
  control._DrawLineTool = sheet.tool;
  control._TexturesMoveZoom = &zoom;
  control.Btn_DrawLine = button;
  // The test begins in viewing mode, with the panel hidden and drawing off, so every check after
  // the click shows a real change.
  panel.SetActive(false);
  sheet.tool->SetCanDraw(false);
  control.Btn_DrawLineTool();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(other.activeSelf());
  EXPECT_TRUE(sheet.tool->canDraw);
  EXPECT_FALSE(zoom.enabled());
  // This stroke gives the way back something to clear.
  sheet.Stroke({100, 100}, {400, 100});
  control.IsEnableBtn_DrawLine();  // hides the panel first, clearing the strokes
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(other.activeSelf());
  EXPECT_EQ(sheet.Strokes(), 0u);
  EXPECT_FALSE(sheet.tool->canDraw);
  EXPECT_TRUE(zoom.enabled());
  EXPECT_FALSE(button.interactable);
}

// The picture of a pan-and-zoom on a screen of the given size.
struct Zoomed {
  explicit Zoomed(Vec2 screen) {
    world.SetScreenSize(screen);
    Object& canvas = ui::MakeCanvas(world.activeScene(), "Canvas");
    Object& picture = ui::Child(canvas, "picture");
    picture.rect()->sizeDelta = {1340, 740};
    zoom = &picture.Add<TexturesMoveZoom>();
    world.WakePending();
    world.Step(1 / 60.f);
  }
  // A reference is returned, so a test can move the picture by assigning to it.
  Vec2& position() { return zoom->object().rect()->anchoredPosition; }
  World world;
  TexturesMoveZoom* zoom = nullptr;
};

TEST(TexturesMoveZoom, BoundsFollowTheZoomAndTheScreensShape) {
  Zoomed design({1334, 750});
  design.zoom->UpdateBounds(1);
  EXPECT_FLOAT_EQ(design.zoom->minX, -5);
  EXPECT_FLOAT_EQ(design.zoom->maxX, 5);
  EXPECT_FLOAT_EQ(design.zoom->minY, -5);
  EXPECT_FLOAT_EQ(design.zoom->maxY, 315);
  // Doubling the scale moves the right bound by 670, half the picture's width, from 5 to 675.
  design.zoom->UpdateBounds(2);
  EXPECT_FLOAT_EQ(design.zoom->maxX, 675);
  EXPECT_FLOAT_EQ(design.zoom->maxY, 995);
  Zoomed square({1024, 768});
  square.zoom->UpdateBounds(1);
  // A screen less wide in shape adds the same amount on both sides: 0.65 * 250.5 = 162.825, which
  // puts the bounds at about 167.8 and -167.8.
  EXPECT_NEAR(square.zoom->maxX, 5 + 0.65f * 250.5f, 1e-3f);
  EXPECT_NEAR(square.zoom->minX, -5 - 0.65f * 250.5f, 1e-3f);
}

TEST(TexturesMoveZoom, LetGoBeyondABoundItDriftsBackAndAnOverZoomSpringsToTwo) {
  Zoomed left({1334, 750});
  // The left bound is -5, so the picture is 95 units too far out. In 0.1 seconds it covers 30 of
  // them and does not reach the bound yet.
  left.position() = {-100, 0};
  left.zoom->Step(0.1f);
  EXPECT_NEAR(left.position().x, -70, 1e-3f);  // 300 units a second
  // Now x is above its bound of 5 and y above 315. Both axes move back in the same step, 50 units
  // each.
  left.position() = {100, 400};
  left.zoom->Step(0.1f);
  EXPECT_NEAR(left.position().x, 50, 1e-3f);  // 500 units a second the other way
  EXPECT_NEAR(left.position().y, 350, 1e-3f);

  Zoomed over({1334, 750});
  over.zoom->transform().SetLocalScale(2.3f);
  // The spring is set up by hand: it runs from maxscale and maxpos back to a scale of 2 and to
  // firstpos, so x goes from 40 to 10.
  over.zoom->isZoom = true;
  over.zoom->maxscale = Vec3(2.3f);
  over.zoom->maxpos = {40, 0};
  over.zoom->firstpos = {10, 0};
  // Sixteen frames are about 0.27 seconds, enough to arrive at the target; the flag is cleared by
  // the frame after that.
  for (int i = 0; i < 16; ++i) over.zoom->Step(1 / 60.f);
  EXPECT_FLOAT_EQ(over.zoom->transform().localScale().x, 2);
  EXPECT_NEAR(over.position().x, 10, 1e-3f);
  over.zoom->Step(1 / 60.f);
  EXPECT_FALSE(over.zoom->isZoom);
}

}  // namespace
}  // namespace geo
