/*
 * Builds the pieces that menu screens share: a screen with a title bar and body, picture tiles,
 * input fields, check boxes, sliders and round avatar pictures. Each function makes its objects
 * under the given parent, lays them out, wires the control to its parts and returns a reference
 * for the caller to place and bind. Pure decoration is mostly kept out of raycasts, so a press
 * lands on the control's own face or hit area. Child names matter, because tiles are updated later
 * by looking their parts up.
 */
#include "foundation/ui/menu_widgets.h"

#include "foundation/shell/screen_match.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"

namespace geo::ui {
namespace {

// The body's top inset and the back button's place both derive from this, so a change moves them
// together.
constexpr float kTitleBarHeight = 136;
constexpr float kFieldHeight = 104;
// The guide's mascot and bubble take the bottom left of every screen.
constexpr float kGuideHeight = 150;

}  // namespace

Screen MakeScreen(Scene& scene, ScreenOptions options) {
  Screen screen;
  Object& canvas = MakeCanvas(scene, "Canvas");
  canvas.Add<CanvasMatch>();
  MakeBackdrop(canvas);
  screen.canvas = &canvas;
  const bool bar = !options.title.empty();
  // The insets run left, bottom, right, top. The bottom one keeps the body clear of the guide; the
  // top one clears the title bar only when there is one.
  Object& body = Child(canvas, "body");
  Fill(body, theme::kMargin, kGuideHeight, theme::kMargin,
       bar ? kTitleBarHeight + theme::kGap / 2 : theme::kMargin);
  screen.body = &body;
  // Without a title there is no back button either, even when the options ask for one.
  if (!bar) return screen;

  Text& title = MakeLabel(
      canvas, "title", options.title,
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  Place(title.object(), Anchor::Top, {1100, kTitleBarHeight}, {0, -8});
  screen.title = &title;
  if (options.backButton) {
    Button& back =
        MakeButton(canvas, "back", {.icon = "Icons/arrow-left", .kind = ButtonKind::Round});
    // Centres the button in the bar, 8 units lower like the title: 136 / 2 + 8 puts both centres
    // 76 below the top, whatever the touch size.
    Place(back.object(), Anchor::TopLeft, {theme::kTouch, theme::kTouch},
          {theme::kMargin, -(kTitleBarHeight - theme::kTouch) / 2 - 8});
    screen.back = &back;
  }
  return screen;
}

Button& MakeTile(Object& parent, std::string name, TileOptions options) {
  Image& card = MakePanel(parent, std::move(name), {.radius = theme::kCorner});
  Object& tile = card.object();
  Button& button = tile.Add<Button>();
  button.targetGraphic = &card;
  button.pressedScale = 0.97f;

  // The label first, so that LabelOf finds it.
  const bool captioned = !options.caption.empty();
  Text& label = MakeLabel(
      tile, "label", options.label,
      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  // Anchored along the tile's bottom edge, so sizeDelta.x is added to the tile's width: minus two
  // gaps leaves one gap free at each side.
  RectTransform& label_rect = *label.object().rect();
  label_rect.anchorMin = {0, 0};
  label_rect.anchorMax = {1, 0};
  label_rect.pivot = {0.5f, 0};
  label_rect.sizeDelta = {-2 * theme::kGap, 60};
  // The caption takes 34 to 78 above the bottom edge, so the label sits on it at 78; alone it
  // starts at 40.
  label_rect.anchoredPosition = {0, captioned ? 78.f : 40.f};

  Image& art = MakeIcon(tile, "art", options.art, Color::White());
  RectTransform& art_rect = *art.object().rect();
  art_rect.anchorMin = {0, 0};
  art_rect.anchorMax = {1, 1};
  art_rect.pivot = {0.5f, 0.5f};
  // The picture fills what the label leaves, keeping its square.
  const float below = captioned ? 148 : 110;
  // Together with the offset below, this leaves exactly the label's share at the bottom, (below +
  // gap) / 2 + (below - gap) / 2 = below, and one gap at the top. With a caption the label ends at
  // 78 + 60 = 138 and the picture starts at 148.
  art_rect.sizeDelta = {-2 * theme::kGap, -(below + theme::kGap)};
  art_rect.anchoredPosition = {0, (below - theme::kGap) / 2};

  if (captioned) {
    Text& caption = MakeLabel(tile, "caption", options.caption,
                              {.size = theme::kSmallSize,
                               .color = theme::kTextSoft,
                               .align = TextAlign::Centre,
                               .wrap = false});
    RectTransform& rect = *caption.object().rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {-2 * theme::kGap, 44};
    rect.anchoredPosition = {0, 34};
  }

  // The "not yet" badge, shown on tiles whose screen is still to come.
  Image& badge = MakePanel(tile, "soon",
                           {.color = theme::kBackdropTop.WithAlpha(0.9f),
                            .edge = theme::kCardEdge,
                            .radius = 26,
                            .shadow = false});
  // A press on the badge goes through to the card beneath it.
  badge.raycastTarget = false;
  Place(badge.object(), Anchor::TopRight, {190, 52}, {-20, -20});
  Image& lock = MakeIcon(badge.object(), "icon", "Icons/lock", theme::kTextSoft);
  Place(lock.object(), Anchor::Left, {28, 28}, {18, 0});
  Text& soon = MakeLabel(badge.object(), "text", "敬请期待",
                         {.size = 26, .color = theme::kTextSoft, .wrap = false});
  // The lock ends at 18 + 28 = 46, so the text begins 8 units after it.
  Fill(soon.object(), 54, 0, 12, 0);
  // Comes last because it looks up "soon" and "art", which have to exist by then.
  SetTileAvailable(button, options.available);
  return button;
}

void SetTileAvailable(Button& tile, bool available) {
  tile.SetInteractable(available);
  // Dimmer than a plain disabled control: the whole card, picture and all, steps back.
  tile.disabledTint = {0.55f, 0.58f, 0.66f, 0.75f};
  // Found by name, so the state can be changed at any time after building; a tile without these
  // children only changes its control state. A child called "art" must carry an Image, as it is
  // used unchecked.
  if (Object* badge = tile.object().Find("soon")) badge->SetActive(!available);
  if (Object* art = tile.object().Find("art")) {
    art->Get<Image>()->SetColor(available ? Color::White() : Color{1, 1, 1, 0.45f});
  }
}

InputField& MakeInputField(Object& parent, std::string name, std::string placeholder,
                           std::string icon) {
  Object& object = Child(parent, std::move(name));
  Place(object, Anchor::Center, {720, kFieldHeight});
  Image& face = object.Add<Image>();
  face.color = theme::kBackdropTop;
  face.SetRadius(kFieldHeight / 2);
  face.borderWidth = theme::kEdge;
  face.borderColor = theme::kCardEdge;
  // Cuts off text that runs past the field, since it does not wrap.
  object.Add<Mask>();
  // The icon spans 40 to 80, so the text starts at 100, 20 units after it. The placeholder gets
  // the same insets and stands just where typed text will appear.
  const float left = icon.empty() ? 40 : 100;
  Text& text = MakeLabel(object, "text", "", {.size = 38, .wrap = false});
  Fill(text.object(), left, 0, 40, 0);
  Text& hint = MakeLabel(object, "placeholder", std::move(placeholder),
                         {.size = 34, .color = theme::kTextSoft.WithAlpha(0.75f), .wrap = false});
  Fill(hint.object(), left, 0, 40, 0);
  if (!icon.empty()) {
    Image& mark = MakeIcon(object, "icon", std::move(icon), theme::kTextSoft);
    Place(mark.object(), Anchor::Left, {40, 40}, {40, 0});
  }
  InputField& field = object.Add<InputField>();
  field.targetGraphic = &face;
  field.textComponent = &text;
  field.placeholder = &hint;
  field.caretColor = theme::kAccent;
  // Keeps the field at its size while pressed, unlike a tile, which shrinks to 0.97.
  field.pressedScale = 1;
  return field;
}

Toggle& MakeCheckBox(Object& parent, std::string name, std::string label, float width) {
  Object& object = Child(parent, std::move(name));
  Place(object, Anchor::Left, {width, theme::kTouch});
  Image& hit = object.Add<Image>();
  // Invisible, but it takes presses over the whole row, label included, and not just on the small
  // box.
  hit.color = Color::Clear();
  Image& box = MakePanel(object, "box",
                         {.color = theme::kBackdropTop,
                          .edge = theme::kTextSoft,
                          .radius = 10,
                          .edgeWidth = 3,
                          .shadow = false});
  box.raycastTarget = false;
  Place(box.object(), Anchor::Left, {48, 48}, {8, 0});
  Image& tick_face =
      MakePanel(box.object(), "checked",
                {.color = theme::kAccent, .edge = theme::kAccent, .radius = 10, .shadow = false});
  tick_face.raycastTarget = false;
  Fill(tick_face.object());
  Image& tick = MakeIcon(tick_face.object(), "icon", "Icons/check", theme::kAccentText);
  Fill(tick.object(), 6, 6, 6, 6);
  Text& text = MakeLabel(object, "label", std::move(label),
                         {.size = theme::kSmallSize, .color = theme::kTextSoft});
  // The box spans 8 to 56, which leaves 20 units before the label.
  Fill(text.object(), 76, 0, 0, 0);
  Toggle& toggle = object.Add<Toggle>();
  toggle.targetGraphic = &box;
  // The check icon is a child of this face, so the two appear and vanish together.
  toggle.graphic = &tick_face.object();
  toggle.pressedScale = 1;
  return toggle;
}

Slider& MakeSlider(Object& parent, std::string name, float width) {
  Object& object = Child(parent, std::move(name));
  Place(object, Anchor::Left, {width, theme::kTouch});
  Image& hit = object.Add<Image>();
  hit.color = Color::Clear();
  Object& track = Child(object, "track");
  // Shorter than the touch area by a quarter of kTouch at each end, which gives the knob room when
  // it stands at either limit.
  Place(track, Anchor::Center, {width - theme::kTouch / 2, 12});
  Image& back = track.Add<Image>();
  back.color = theme::kControl;
  back.SetRadius(6);
  back.raycastTarget = false;
  Object& fill = Child(track, "fill");
  fill.rect()->sizeDelta = {0, 0};  // the slider sets its anchors
  Image& filled = fill.Add<Image>();
  filled.color = theme::kAccent;
  filled.SetRadius(6);
  filled.raycastTarget = false;
  Object& handle_area = Child(track, "handleArea");
  // The knob moves in an area as long as the track, so its position and the end of the fill follow
  // the same scale.
  Fill(handle_area);
  Object& handle = Child(handle_area, "handle");
  Image& knob = handle.Add<Image>();
  knob.color = theme::kText;
  // Half of the knob's 0.6 kTouch side, which makes it a circle; the two factors have to change
  // together.
  knob.SetRadius(theme::kTouch * 0.3f);
  knob.shadowBlur = 10;
  knob.shadowColor = theme::kShadow;
  knob.raycastTarget = false;
  handle.rect()->sizeDelta = {theme::kTouch * 0.6f, theme::kTouch * 0.6f};
  Slider& slider = object.Add<Slider>();
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  return slider;
}

Image& MakeAvatarPicture(Object& parent, std::string name, float size) {
  Image& frame = MakePanel(
      parent, std::move(name),
      {.color = theme::kControl, .edge = theme::kAccent, .radius = size / 2, .edgeWidth = 4});
  Place(frame.object(), Anchor::Center, {size, size});
  frame.object().Add<Mask>();
  Image& picture = MakeIcon(frame.object(), "picture", "", Color::White());
  // The picture is stretched over the whole square, so one of other proportions leaves no empty
  // bands inside the ring.
  picture.preserveAspect = false;
  Fill(picture.object(), 6, 6, 6, 6);
  // Follows the inset of 6 to stay a circle: at size 120 the picture is 108 wide and its radius 60
  // - 6 = 54. The ring's edge is 4 wide, so 2 units of the frame's colour show between them.
  picture.SetRadius(size / 2 - 6);
  return picture;
}

}  // namespace geo::ui
