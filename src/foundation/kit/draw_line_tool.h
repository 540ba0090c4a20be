#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Image;
class LineRenderer;
class Object;

// The layer of the strokes, which nothing casts rays against: a stroke is never drawn on.
inline constexpr int kStrokeLayer = 2;

// Free-hand lines on the surfaces under the pointer: each press while drawing is on starts a
// stroke, a line laid over whatever collider the ray from `lineCamera` meets, in the chosen
// colour and width (world units). Each stroke lies a step nearer the camera than the one
// before, so later strokes cover earlier ones. Palette, width and undo controls are pressed
// like the map, so their press has itself started a stroke: each of them removes that stroke
// again, and the pupil's own strokes stay.
class DrawLineTool : public Component {
 public:
  Color paintColor{1, 0, 0, 1};
  float paintSize = 0.05f;  // world units
  Handle<LineRenderer> currentLine;
  std::vector<Vec3> positions;
  std::vector<Handle<Object>> lines;  // oldest first
  bool isMouseDown = false;
  Vec3 lastMousePostion{0, 0, 0};
  float lineDistance = 0.01f;  // the depth offset of the next stroke, towards the camera
  Handle<Camera> lineCamera;
  // The UI picture that `lineCamera` draws into, when it draws into a texture; none: the
  // camera's viewport on the screen.
  Handle<Object> viewImage;
  bool canDraw = false;
  bool canDraw2 = false;

  static constexpr float kStep = 0.01f;  // the least distance between stored points

  void SetCanDraw(bool value);
  void OnClearBtnClick();      // every stroke
  void OnClearLastBtnClick();  // undo: the press's own stroke and the pupil's last
  void OnClearLastClick();     // the newest stroke
  void OnRedColorChanged(bool on);
  void OnGreenColorChanged(bool on);
  void OnBlueColorChanged(bool on);
  void OnYellowColorChanged(bool on);
  void OnPurpleColorChanged(bool on);
  void OnBlueGreenColorChanged(bool on);
  void OnSize01Changed(bool on);
  void OnSize02Changed(bool on);
  void OnSize03Changed(bool on);
  void OnSize04Changed(bool on);
  void OnSizeChanged(float value);

  // The point under a screen pixel: the nearest hit of the ray, or the origin when none.
  Vec3 PointerPoint(Vec2 pixel) const;
  // The screen rectangle the camera's picture covers, in pixels.
  Rect ViewRect() const;

 protected:
  void OnShown() override;
  void OnFrame() override;

 private:
  void BeginStroke(Vec2 pixel);
  void AddPoint(Vec3 point);
  void PickColor(bool on, Color color);
  void PickSize(bool on, float size);
  float PixelWidth(Vec3 at) const;
};

// Switches a screen between drawing (the drawing panel shown, other objects hidden, panning
// off) and viewing (the reverse).
class DrawLineToolControl : public Component {
 public:
  Handle<Image> BtnDrawLine;
  std::string down, up;  // the switch's icons: drawing, viewing
  std::vector<Handle<Object>> OtherObj;
  Handle<DrawLineTool> _DrawLineTool;
  Handle<Component> _TexturesMoveZoom;  // the pan-and-zoom, optional
  Handle<Object> DrawLine;              // the drawing panel: palette, widths, undo, clear
  Handle<Button> Btn_DrawLine;

  void Btn_DrawLineTool();
  void Hid_DrawLineTool();
  void IsEnableTexturesMoveZoom(bool on);
  void IsEnableBtn_DrawLine();

 private:
  void SetIcon(const std::string& path);
};

}  // namespace geo
