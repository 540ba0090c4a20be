/*
 * Builds the basic widgets in code: each maker creates an object, adds its components, sets them
 * from the options or the theme, and returns the part a caller is likely to adjust. Child is the
 * common first step for all but the canvas, which is a root without a parent. MakeButton is put
 * together from the label and icon makers, and LabelOf relies on the order in which it adds them.
 */
#include "foundation/ui/widgets.h"

#include "foundation/ui/click_sounds.h"
#include "platform/ui/canvas.h"

namespace geo::ui {

// Gives the anchor as fractions of a rectangle, x from the left and y from the bottom: TopRight is
// {1, 1}, Bottom is {0.5, 0}.
Vec2 PointOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::TopLeft:
      return {0, 1};
    case Anchor::Top:
      return {0.5f, 1};
    case Anchor::TopRight:
      return {1, 1};
    case Anchor::Left:
      return {0, 0.5f};
    case Anchor::Center:
      return {0.5f, 0.5f};
    case Anchor::Right:
      return {1, 0.5f};
    case Anchor::BottomLeft:
      return {0, 0};
    case Anchor::Bottom:
      return {0.5f, 0};
    case Anchor::BottomRight:
      return {1, 0};
  }
  // Reached only by a value outside the enumerators, which is treated as the centre.
  return {0.5f, 0.5f};
}

void Place(Object& object, Anchor anchor, Vec2 size, Vec2 offset) {
  object.MakeRect().Place(PointOf(anchor), size, offset);
}

void Fill(Object& object, float left, float bottom, float right, float top) {
  object.MakeRect().Fill(left, bottom, right, top);
}

// Creates the child in the parent's own scene and gives it a rectangle at once. The makers set no
// size unless they call Fill or Place, so placing the result is left to the caller.
Object& Child(Object& parent, std::string name) {
  Object& child = parent.scene().Create(std::move(name), &parent);
  child.MakeRect();
  return child;
}

Object& MakeCanvas(Scene& scene, std::string name, CanvasOptions options) {
  Object& root = scene.Create(std::move(name));
  root.MakeRect();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = options.sortingOrder;
  canvas.matchWidthOrHeight = options.match;
  return root;
}

Image& MakeBackdrop(Object& parent, std::string name) {
  Object& backdrop = Child(parent, std::move(name));
  Fill(backdrop);
  Image& image = backdrop.Add<Image>();
  image.color = theme::kBackdropTop;
  image.gradient = true;
  image.bottomColor = theme::kBackdropBottom;
  return image;
}

Image& MakePanel(Object& parent, std::string name, PanelOptions options) {
  Object& panel = Child(parent, std::move(name));
  Image& image = panel.Add<Image>();
  image.color = options.color;
  image.SetRadius(options.radius);
  image.borderWidth = options.edgeWidth;
  image.borderColor = options.edge;
  // Without the option the image's shadow fields keep their defaults.
  if (options.shadow) {
    image.shadowBlur = 28;
    image.shadowOffset = {0, -8};
    image.shadowColor = theme::kShadow;
  }
  return image;
}

Text& MakeLabel(Object& parent, std::string name, std::string text, LabelOptions options) {
  Object& label = Child(parent, std::move(name));
  Text& shown = label.Add<Text>();
  shown.text = std::move(text);
  shown.fontSize = options.size;
  shown.color = options.color;
  shown.bold = options.bold;
  shown.alignment = options.align;
  shown.verticalAlignment = options.vertical;
  shown.wrap = options.wrap;
  shown.maxLines = options.maxLines;
  shown.lineSpacing = options.lineSpacing;
  return shown;
}

Image& MakeIcon(Object& parent, std::string name, std::string path, Color color) {
  Object& icon = Child(parent, std::move(name));
  Image& image = icon.Add<Image>();
  image.source.path = std::move(path);
  image.color = color;
  // The icon takes no pointer hits, so a press on it reaches what lies behind, such as the
  // button's face.
  image.raycastTarget = false;
  image.preserveAspect = true;
  // Icons are taken as square, so in an oblong rectangle the picture keeps equal sides instead of
  // stretching.
  image.sourceAspect = 1;
  return image;
}

// The kind picks the face and the text colour, and the icon is tinted with that same colour.
// Secondary and Round share one face and differ here only in icon size, 40 against 44. The corner
// radius is half of kTouch, 44, so a button 88 high has fully rounded ends.
Button& MakeButton(Object& parent, std::string name, ButtonOptions options) {
  Object& object = Child(parent, std::move(name));
  Image& face = object.Add<Image>();
  Color text_color = theme::kText;
  switch (options.kind) {
    case ButtonKind::Primary:
      face.color = theme::kAccent;
      face.SetRadius(theme::kTouch / 2);
      text_color = theme::kAccentText;
      break;
    case ButtonKind::Secondary:
      face.color = theme::kControl;
      face.SetRadius(theme::kTouch / 2);
      face.borderWidth = theme::kEdge;
      face.borderColor = theme::kCardEdge;
      break;
    case ButtonKind::Round:
      face.color = theme::kControl;
      face.SetRadius(theme::kTouch / 2);
      face.borderWidth = theme::kEdge;
      face.borderColor = theme::kCardEdge;
      break;
    case ButtonKind::Ghost:
      face.color = Color::Clear();
      face.SetRadius(theme::kTouch / 2);
      text_color = theme::kTextSoft;
      break;
  }
  Button& button = object.Add<Button>();
  button.targetGraphic = &face;
  object.Add<UIClickAudio>();  // every control answers a press with a soft click
  // Made even when the text is empty, and before the icon, so that it is child 0, where LabelOf
  // looks.
  Text& label = MakeLabel(object, "label", options.label,
                          {.size = options.textSize,
                           .color = text_color,
                           .bold = options.kind == ButtonKind::Primary,
                           .align = TextAlign::Centre,
                           .wrap = false});
  Fill(label.object(), 24, 0, 24, 0);
  if (!options.icon.empty()) {
    const float icon_size = options.kind == ButtonKind::Round ? 44 : 40;
    Image& icon = MakeIcon(object, "icon", options.icon, text_color);
    if (options.label.empty()) {
      Place(icon.object(), Anchor::Center, {icon_size, icon_size});
    } else {
      Place(icon.object(), Anchor::Left, {icon_size, icon_size}, {28, 0});
      // Replaces the even insets set above so the text starts clear of the icon: 28 + 40 + 12
      // leaves 80 units on the left, or 84 for a Round button.
      Fill(label.object(), 28 + icon_size + 12, 0, 24, 0);
    }
  }
  return button;
}

// Looks only at the first child, whatever its name. The result is null when there is no child or
// the first one has no Text, so an object put in front of the label hides it from this function.
Text* LabelOf(Button& button) {
  Object& object = button.object();
  return object.childCount() > 0 ? object.child(0).Get<Text>() : nullptr;
}

}  // namespace geo::ui
