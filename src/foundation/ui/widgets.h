#pragma once

#include <string>

#include "foundation/ui/theme.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

// The shared widgets: every screen is built from these, so the look lives here and in the
// theme. Sizes are canvas units of the 1920 x 1080 design.
namespace geo::ui {

// Where a rectangle sits in its parent: the point of the parent it hangs from, which is also
// its own pivot.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

Vec2 PointOf(Anchor anchor);
// Anchors the object at the point with the size and an offset from there.
void Place(Object& object, Anchor anchor, Vec2 size, Vec2 offset = {0, 0});
// Stretches the object over its parent, inset by the margins.
void Fill(Object& object, float left = 0, float bottom = 0, float right = 0, float top = 0);
Object& Child(Object& parent, std::string name);

struct CanvasOptions {
  int sortingOrder = 0;
  float match = 0.5f;  // between following the width (0) and the height (1)
};
// A screen-sized canvas designed at 1920 x 1080.
Object& MakeCanvas(Scene& scene, std::string name, CanvasOptions options = {});

// The course's deep-blue gradient over the whole parent.
Image& MakeBackdrop(Object& parent, std::string name = "backdrop");

struct PanelOptions {
  Color color = theme::kCard;
  Color edge = theme::kCardEdge;
  float radius = theme::kCorner;
  float edgeWidth = theme::kEdge;
  bool shadow = true;
};
// A card: a rounded panel with a soft edge and shadow.
Image& MakePanel(Object& parent, std::string name, PanelOptions options = {});

struct LabelOptions {
  float size = theme::kBodySize;
  Color color = theme::kText;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = true;
  int maxLines = 0;
  float lineSpacing = 1.25f;
};
Text& MakeLabel(Object& parent, std::string name, std::string text, LabelOptions options = {});

enum class ButtonKind {
  Primary,    // the accent: the one thing to do next
  Secondary,  // a quiet control
  Round,      // a circular icon button, as "back"
  Ghost,      // text on nothing, for dialogs' second choice
};

struct ButtonOptions {
  std::string label;
  std::string icon;  // a resource path such as "Icons/arrow-left"
  ButtonKind kind = ButtonKind::Secondary;
  float textSize = theme::kBodySize;
};
// A button whose first child holds its label text.
Button& MakeButton(Object& parent, std::string name, ButtonOptions options);
Text* LabelOf(Button& button);

Image& MakeIcon(Object& parent, std::string name, std::string path, Color color = theme::kText);

}  // namespace geo::ui
