/*
 * Draws strokes as line objects under the tool, and switches a screen in and out of drawing.
 * OnFrame reads the mouse: a press starts a stroke, movement adds points found by casting a ray
 * through the camera, and a release ends it. The strokes sit in one list, from which undo and
 * clear work. canDraw says that drawing is on, canDraw2 that the button is held, and isMouseDown
 * that a stroke is taking points.
 */
#include "foundation/kit/draw_line_tool.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"

namespace geo {

// The laid-out UI picture comes first; while it has no size, the camera's own rectangle stands in.
Rect DrawLineTool::ViewRect() const {
  if (viewImage) {
    const UiNode* node = world().Service<UiSystem>().NodeOf(*viewImage);
    if (node && node->pixels.width > 0 && node->pixels.height > 0) return node->pixels;
  }
  if (!lineCamera) return {};
  const Vec4 area = lineCamera->PixelRect();
  return {area.x, area.y, area.z, area.w};
}

Vec3 DrawLineTool::PointerPoint(Vec2 pixel) const {
  const Rect area = ViewRect();
  if (!lineCamera || area.width <= 0 || area.height <= 0) return {0, 0, 0};
  // Maps the view to -1..1 on both axes: with the area at x 100 and 800 wide, pixel 500 gives 2 *
  // 400 / 800 - 1 = 0, the middle.
  const Vec2 ndc{2 * (pixel.x - area.x) / area.width - 1, 2 * (pixel.y - area.y) / area.height - 1};
  const Mat4 unproject =
      Inverse(lineCamera->projection(area.width / area.height) * lineCamera->view());
  // The two ends of the pixel's line of sight, on the near and far planes; dividing by w undoes
  // the perspective.
  const Vec4 near_point = unproject * Vec4(ndc, -1, 1);
  const Vec4 far_point = unproject * Vec4(ndc, 1, 1);
  const Vec3 from = Vec3(near_point) / near_point.w, to = Vec3(far_point) / far_point.w;
  const Ray ray{from, glm::normalize(to - from)};
  const auto hit = Physics::Raycast(world(), ray, Physics::kNoLimit, ~(1u << kStrokeLayer));
  return hit ? hit->point : Vec3{0, 0, 0};
}

// Pixels of the picture that `paintSize` world units span at the point.
float DrawLineTool::PixelWidth(Vec3 at) const {
  const Rect area = ViewRect();
  if (!lineCamera || area.height <= 0) return 2;
  float view_height = 2 * lineCamera->orthographicSize;
  if (!lineCamera->orthographic) {
    const float distance = std::max(0.01f, glm::dot(at - lineCamera->transform().position(),
                                                    lineCamera->transform().forward()));
    // fieldOfView is the full vertical angle in degrees, so pi / 360 yields half of it in radians.
    view_height = 2 * distance * std::tan(lineCamera->fieldOfView * 3.14159265f / 360);
  }
  // An orthographic size of 5 shown 1000 pixels high turns 0.05 units into 0.05 * 1000 / 10 = 5
  // pixels.
  return std::max(1.0f, paintSize * area.height / view_height);
}

void DrawLineTool::SetCanDraw(bool value) {
  positions.clear();
  canDraw = value;
}

void DrawLineTool::OnShown() {
  isMouseDown = false;
  positions.clear();
}

void DrawLineTool::OnFrame() {
  if (!canDraw) return;
  Input& input = world().input();
  if (input.GetMouseButtonDown(0)) canDraw2 = true;
  // Handled before the canDraw2 test, so a press and release within one frame start no stroke.
  if (input.GetMouseButtonUp(0)) {
    currentLine = nullptr;
    canDraw2 = false;
    positions.clear();
    isMouseDown = false;
  }
  if (!canDraw2) return;
  const Vec2 pixel = input.mousePosition();
  if (input.GetMouseButtonDown(0)) BeginStroke(pixel);
  if (!isMouseDown) return;
  const Vec3 point = PointerPoint(pixel);
  if (glm::distance(point, lastMousePostion) > kStep) AddPoint(point);
}

void DrawLineTool::BeginStroke(Vec2 pixel) {
  Object& stroke = object().scene().Create("line", &object());
  stroke.layer = kStrokeLayer;
  auto& line = stroke.Add<LineRenderer>();
  line.useWorldSpace = false;
  line.cap = LineCap::Round;
  line.SetColor(paintColor);
  // Set before AddPoint, which adds nothing to the stroke without a line. The width is measured
  // once, at the first point, and holds for the whole stroke.
  currentLine = &line;
  const Vec3 first = PointerPoint(pixel);
  line.width = PixelWidth(first);
  AddPoint(first);
  isMouseDown = true;
  lineDistance += kStep;
  lines.push_back(&stroke);
}

void DrawLineTool::AddPoint(Vec3 point) {
  const Vec3 stored{point.x, point.y, point.z - lineDistance};
  lastMousePostion = stored;
  if (!currentLine) return;
  positions.push_back(currentLine->object().transform().InverseTransformPoint(stored));
  currentLine->SetPoints(positions);
  world().MarkChanged();
}

void DrawLineTool::OnClearLastClick() {
  while (!lines.empty() && !lines.back()) lines.pop_back();
  if (lines.empty()) return;
  // Removing the stroke in progress also ends it: with isMouseDown off, OnFrame adds no points
  // until the next press.
  if (currentLine && &currentLine->object() == lines.back().get()) {
    currentLine = nullptr;
    isMouseDown = false;
    positions.clear();
  }
  world().Destroy(*lines.back());
  lines.pop_back();
  world().MarkChanged();
}

// With strokes A and B drawn, the press on undo adds C, and the two calls remove C and then B.
void DrawLineTool::OnClearLastBtnClick() {
  OnClearLastClick();
  OnClearLastClick();
}

void DrawLineTool::OnClearBtnClick() {
  for (auto& line : lines) {
    if (line) world().Destroy(*line);
  }
  lines.clear();
  currentLine = nullptr;
  positions.clear();
  isMouseDown = false;
  // With no strokes left the depth starts over, so offsets do not pile up from one drawing to the
  // next.
  lineDistance = kStep;
  world().MarkChanged();
}

// A toggle going off is ignored, so it neither sets a colour nor costs a stroke. The colour is
// read in BeginStroke, so strokes already drawn keep theirs.
void DrawLineTool::PickColor(bool on, Color color) {
  if (!on) return;
  paintColor = color;
  OnClearLastClick();
}

void DrawLineTool::PickSize(bool on, float size) {
  if (!on) return;
  paintSize = size;
  OnClearLastClick();
}

void DrawLineTool::OnRedColorChanged(bool on) { PickColor(on, {1, 0, 0, 1}); }
void DrawLineTool::OnGreenColorChanged(bool on) { PickColor(on, {0, 1, 0, 1}); }
void DrawLineTool::OnBlueColorChanged(bool on) { PickColor(on, {0, 0, 1, 1}); }
void DrawLineTool::OnYellowColorChanged(bool on) {
  PickColor(on, {1, 0.92156863f, 0.015686275f, 1});
}
void DrawLineTool::OnPurpleColorChanged(bool on) { PickColor(on, {1, 0, 1, 1}); }
void DrawLineTool::OnBlueGreenColorChanged(bool on) { PickColor(on, {0, 1, 1, 1}); }
void DrawLineTool::OnSize01Changed(bool on) { PickSize(on, 0.05f); }
void DrawLineTool::OnSize02Changed(bool on) { PickSize(on, 0.12f); }
void DrawLineTool::OnSize03Changed(bool on) { PickSize(on, 0.19f); }
void DrawLineTool::OnSize04Changed(bool on) { PickSize(on, 0.26f); }
void DrawLineTool::OnSizeChanged(float value) { paintSize = value; }

void DrawLineToolControl::SetIcon(const std::string& path) {
  if (!BtnDrawLine || path.empty()) return;
  ImageSource source;
  source.path = path;
  BtnDrawLine->SetSource(source);
}

// The panel's active flag is itself the mode, so there is no second flag to keep in step with it.
void DrawLineToolControl::Btn_DrawLineTool() {
  if (DrawLine && DrawLine->activeSelf()) {
    Hid_DrawLineTool();
    return;
  }
  if (DrawLine) DrawLine->SetActive(true);
  SetIcon(down);
  for (auto& other : OtherObj) {
    if (other) other->SetActive(false);
  }
  if (_DrawLineTool) _DrawLineTool->SetCanDraw(true);
  IsEnableTexturesMoveZoom(false);
}

void DrawLineToolControl::Hid_DrawLineTool() {
  if (DrawLine) DrawLine->SetActive(false);
  SetIcon(up);
  for (auto& other : OtherObj) {
    if (other) other->SetActive(true);
  }
  if (_DrawLineTool) {
    _DrawLineTool->OnClearBtnClick();
    _DrawLineTool->SetCanDraw(false);
  }
  IsEnableTexturesMoveZoom(true);
}

void DrawLineToolControl::IsEnableTexturesMoveZoom(bool on) {
  if (_TexturesMoveZoom) _TexturesMoveZoom->SetEnabled(on);
}

void DrawLineToolControl::IsEnableBtn_DrawLine() {
  // Drawing is left before the button is switched, so a disabled button cannot strand the screen
  // in drawing mode.
  if (DrawLine && DrawLine->activeSelf()) Hid_DrawLineTool();
  if (Btn_DrawLine) Btn_DrawLine->SetInteractable(!Btn_DrawLine->interactable);
}

}  // namespace geo
