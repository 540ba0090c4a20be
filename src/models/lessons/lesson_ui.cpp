/*
 * Assembles the lessons' screen furniture from the shared ui widgets. Each builder puts what it
 * makes under the object it is given and hands back the parts the caller has to wire up or switch
 * on and off. There are two kinds of canvas here: one laid out at a design size and matched to the
 * screen, and one measured in raw pixels. The labels that ride 3D points belong on the pixel kind,
 * because every late frame they project their anchor through the main camera and use the resulting
 * pixels directly as their position.
 */
#include "models/lessons/lesson_ui.h"

#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace geo::lesson_ui {
namespace {

constexpr float kSubtitleWidth = 1180, kSubtitleHeight = 104;
// Clear of the globe's menu along the bottom (94 units of its 1334-wide canvas, about 135
// here) and of the host's skip button at the bottom right.
constexpr float kSubtitleY = 176;
constexpr float kCardWidth = 520, kCardHeight = 430;

}  // namespace

Object& Canvas(Object& parent, const char* name, Vec2 design) {
  Object& canvas = ui::MakeCanvas(parent.scene(), name, {.sortingOrder = 2});
  canvas.SetParent(&parent);
  // Inside lesson_ui the function Canvas hides the component type of the same name, so the
  // component has to be written geo::Canvas.
  canvas.Get<geo::Canvas>()->referenceResolution = design;
  canvas.Add<CanvasMatch>();
  return canvas;
}

Subtitle MakeSubtitle(Object& canvas) {
  Image& box = ui::MakePanel(canvas, "subtitleBox",
                             {.color = theme::kShade, .edge = theme::kCardEdge, .shadow = false});
  // The box is only there to be read, so it takes no presses and leaves them to whatever lies
  // under it.
  box.raycastTarget = false;
  ui::Place(box.object(), ui::Anchor::Bottom, {kSubtitleWidth, kSubtitleHeight}, {0, kSubtitleY});
  Text& text = ui::MakeLabel(box.object(), "subtitle", "",
                             {.size = 34, .align = TextAlign::Centre, .maxLines = 2});
  ui::Fill(text.object(), 32, 8, 32, 8);
  box.object().SetActive(false);
  return {&box.object(), &text};
}

// The heading is a single unwrapped line, the text below it wraps, and the button is pinned to the
// card's bottom edge. No handler is attached to the button: the caller adds one through the
// returned `start`.
Card MakeLessonCard(Object& canvas, const std::string& title, const std::string& about,
                    const std::string& start_label) {
  Image& card = ui::MakePanel(canvas, "lessonCard");
  ui::Place(card.object(), ui::Anchor::Left, {kCardWidth, kCardHeight}, {theme::kMargin, 0});
  Text& heading = ui::MakeLabel(card.object(), "title", title,
                                {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(heading.object(), ui::Anchor::TopLeft, {kCardWidth - 2 * theme::kGap, 64},
            {theme::kGap, -theme::kGap});
  Text& words = ui::MakeLabel(card.object(), "about", about,
                              {.size = theme::kBodySize,
                               .color = theme::kTextSoft,
                               .vertical = VerticalAlign::Top,
                               .lineSpacing = 1.35f});
  // 84 is the heading's height of 64 and 20 more of space, so a change to the heading's box has to
  // be carried over here.
  ui::Place(words.object(), ui::Anchor::TopLeft, {kCardWidth - 2 * theme::kGap, 200},
            {theme::kGap, -theme::kGap - 84});
  Button& start =
      ui::MakeButton(card.object(), "btn_Play",
                     {.label = start_label, .icon = "Icons/play", .kind = ui::ButtonKind::Primary});
  ui::Place(start.object(), ui::Anchor::BottomLeft, {kCardWidth - 2 * theme::kGap, theme::kTouch},
            {theme::kGap, theme::kGap});
  return {&card.object(), &start};
}

Text& MakeTitle(Object& canvas, const std::string& title) {
  Text& text = ui::MakeLabel(
      canvas, "lessonTitle", title,
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(text.object(), ui::Anchor::Top, {900, 90}, {0, -theme::kMargin});
  return text;
}

Object& MakeEndButton(Object& root, const char* canvas_name, std::function<void()> end) {
  Object& canvas = Canvas(root, canvas_name);
  Button& button =
      ui::MakeButton(canvas, "btn_EndLesson", {.label = "结束动画", .icon = "Icons/x"});
  // Beside the host's pause and reset buttons, clear of the globe card's arrow below them.
  ui::Place(button.object(), ui::Anchor::TopRight, {250, theme::kTouch},
            {-theme::kMargin - 2 * (theme::kTouch + theme::kGap), -theme::kMargin});
  button.onClick.Add(std::move(end));
  canvas.SetActive(false);
  return canvas;
}

// With `button` = 100 the arrow is 80 across and placed at x = -108: its own width and 28 more,
// left of the panel's left edge.
Button& MakeSideArrow(Object& panel, float button) {
  Button& arrow = ui::MakeButton(panel, "jiantou", {.kind = ui::ButtonKind::Round});
  ui::Place(arrow.object(), ui::Anchor::Left, {button * 0.8f, button * 0.8f},
            {-button * 0.8f - 28, 0});  // whole on the screen while the panel waits
  Image& chevron = ui::MakeIcon(arrow.object(), "chevron", "Icons/chevron-right");
  ui::Place(chevron.object(), ui::Anchor::Center, {26, 26});
  return arrow;
}

}  // namespace geo::lesson_ui

namespace geo {

Object& PixelCanvas(Object& parent, const char* name) {
  Object& canvas = ui::MakeCanvas(parent.scene(), name, {.sortingOrder = 2});
  canvas.SetParent(&parent);
  geo::Canvas& pixels = *canvas.Get<geo::Canvas>();
  // One canvas unit is one screen pixel. PointLabel depends on this, since it writes projected
  // screen coordinates straight into a label's anchoredPosition.
  pixels.scaleWithScreen = false;
  pixels.constantScale = 1;
  return canvas;
}

void PointLabel::OnLateFrame() {
  Camera* camera = Camera::main();
  if (!camera || !anchor || !object().rect()) return;
  const Vec3 at = anchor->transform().position();
  const Vec3 screen = camera->WorldToScreenPoint(at);
  bool seen = screen.z > 0 && anchor->activeInHierarchy();  // a hidden place has no label
  // The cut is at a cosine of 0.2, about 78 degrees between the outward normal and the direction
  // to the camera, so a label goes shortly before its point reaches the rim. At 60 degrees (0.5)
  // it shows, at 80 (about 0.17) it does not.
  if (hasNormal) {
    const Vec3 outward = Normalized(anchor->transform().TransformDirection(normal));
    seen = seen && glm::dot(outward, Normalized(camera->transform().position() - at)) > 0.2f;
  }
  // Hiding goes through alpha and leaves the label's object active. Each graphic is set to exactly
  // 0 or 1, so a translucent one under a label does not keep its own alpha; the comparison avoids
  // setting a value that is already there.
  for (Graphic* graphic : object().GetAllInChildren<Graphic>(true)) {
    if (graphic->color.a != (seen ? 1.f : 0.f)) graphic->SetAlpha(seen ? 1.f : 0.f);
  }
  object().rect()->anchoredPosition = Vec2(screen.x, screen.y) + offset;
}

Object& MakePointLabel(Object& canvas, Object& anchor, const std::string& text, Vec2 offset) {
  Text& label = ui::MakeLabel(
      canvas, text, text, {.size = 24, .bold = true, .align = TextAlign::Centre, .wrap = false});
  // Both anchors sit in the canvas's bottom left corner, so anchoredPosition counts from the same
  // origin as the screen point.
  label.object().rect()->anchorMin = label.object().rect()->anchorMax = {0, 0};
  // size() counts bytes, and a Chinese character takes three in UTF-8: "北京" has 6 bytes, giving 24
  // * (2 + 2) = 96 units, two characters and two more of room.
  label.object().rect()->sizeDelta = {24.f * (text.size() / 3 + 2), 36};
  // hasNormal stays false here; a caller that wants the label hidden on the far side of a sphere
  // sets it, and `normal`, on this component.
  auto& rider = label.object().Add<PointLabel>();
  rider.anchor = &anchor;
  rider.offset = offset;
  return label.object();
}

}  // namespace geo
