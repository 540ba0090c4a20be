/*
 * Builds the drawing bar from two tables, one of colours and one of widths, whose entries name the
 * DrawLineTool method to call. Both loops make their toggles through RoundToggle and lay them out
 * from the left with a running x, while undo and clear are placed from the right edge. The bar
 * keeps no drawing state: each callback holds a Handle to the tool and forwards the change to it.
 */
#include "topics/exercises/draw_toolbar.h"

#include <array>
#include <string>

#include "foundation/kit/draw_line_tool.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

using ui::Anchor;

struct Swatch {
  const char* name;
  Color color;
  // Called with the toggle's new state, so the tool hears of a colour going off as well as of one
  // coming on.
  void (DrawLineTool::*pick)(bool);
};

const std::array<Swatch, 6> kSwatches{{
    {"red", {1, 0, 0, 1}, &DrawLineTool::OnRedColorChanged},
    {"green", {0, 1, 0, 1}, &DrawLineTool::OnGreenColorChanged},
    {"blue", {0, 0, 1, 1}, &DrawLineTool::OnBlueColorChanged},
    {"yellow", {1, 0.92156863f, 0.015686275f, 1}, &DrawLineTool::OnYellowColorChanged},
    {"purple", {1, 0, 1, 1}, &DrawLineTool::OnPurpleColorChanged},
    {"cyan", {0, 1, 1, 1}, &DrawLineTool::OnBlueGreenColorChanged},
}};

// The position sets both the name and the look of the toggle: entry 0 becomes size01 with the
// thinnest line, entry 3 size04 with the thickest.
constexpr std::array<void (DrawLineTool::*)(bool), 4> kWidths{
    &DrawLineTool::OnSize01Changed, &DrawLineTool::OnSize02Changed, &DrawLineTool::OnSize03Changed,
    &DrawLineTool::OnSize04Changed};

// A round toggle of the touch size: its face, and an accent ring while on.
Toggle& RoundToggle(Object& parent, const std::string& name, float x, ToggleGroup& group) {
  Object& holder = ui::Child(parent, name);
  ui::Place(holder, Anchor::Left, {theme::kTouch, theme::kTouch}, {x, 0});
  auto& back = holder.Add<Image>();
  back.color = theme::kControl;
  // Half the side as radius turns the square into a circle.
  back.SetRadius(theme::kTouch / 2);
  Object& ring = ui::Child(holder, "on");
  ui::Fill(ring);
  auto& ring_image = ring.Add<Image>();
  ring_image.color = Color::Clear();
  ring_image.borderWidth = 5;
  ring_image.borderColor = theme::kAccent;
  ring_image.SetRadius(theme::kTouch / 2);
  // The ring covers the whole face; as a raycast target it would take the presses meant for the
  // toggle beneath.
  ring_image.raycastTarget = false;
  auto& toggle = holder.Add<Toggle>();
  toggle.graphic = ring;
  toggle.group = group;
  toggle.targetGraphic = back;
  return toggle;
}

}  // namespace

Object& BuildDrawToolbar(Object& parent, DrawLineTool& tool) {
  Image& card = ui::MakePanel(parent, "DrawLine");
  ui::Place(card.object(), Anchor::Bottom, {1400, 120}, {0, 24});
  Object& bar = card.object();
  // The callbacks may outlive the tool, so they capture this handle and test it before each call
  // instead of keeping the reference.
  Handle<DrawLineTool> drawn(&tool);

  auto& colours = ui::Child(bar, "colours").Add<ToggleGroup>();
  float x = 24;
  for (std::size_t i = 0; i < kSwatches.size(); ++i) {
    const Swatch& swatch = kSwatches[i];
    Toggle& toggle = RoundToggle(bar, swatch.name, x, colours);
    Object& dot = ui::Child(toggle.object(), "dot");
    ui::Place(dot, Anchor::Center, {56, 56});
    auto& face = dot.Add<Image>();
    face.color = swatch.color;
    face.SetRadius(28);
    face.raycastTarget = false;
    // Set before the listener is added, so building the bar makes no call to the tool about the
    // first colour.
    toggle.SetIsOn(i == 0, false);
    auto pick = swatch.pick;
    toggle.onValueChanged.Add([drawn, pick](bool on) {
      if (drawn) (drawn.get()->*pick)(on);
    });
    x += theme::kTouch + 16;
  }
  // Added to the 16 already left after the last swatch, this makes a gap of 40 between colours and
  // widths.
  x += 24;
  auto& widths = ui::Child(bar, "widths").Add<ToggleGroup>();
  for (std::size_t i = 0; i < kWidths.size(); ++i) {
    Toggle& toggle = RoundToggle(bar, "size0" + std::to_string(i + 1), x, widths);
    Object& line = ui::Child(toggle.object(), "line");
    // Gives 6, 14, 22 and 30 design units for the four widths. This is only the picture on the
    // toggle; the stroke's real width is up to the tool.
    const float thickness = 6 + 8 * static_cast<float>(i);
    ui::Place(line, Anchor::Center, {48, thickness});
    auto& face = line.Add<Image>();
    face.color = theme::kText;
    face.SetRadius(thickness / 2);
    face.raycastTarget = false;
    toggle.SetIsOn(i == 0, false);
    auto pick = kWidths[i];
    toggle.onValueChanged.Add([drawn, pick](bool on) {
      if (drawn) (drawn.get()->*pick)(on);
    });
    x += theme::kTouch + 16;
  }
  Button& undo =
      ui::MakeButton(bar, "undo", {.icon = "Icons/rotate-ccw", .kind = ui::ButtonKind::Round});
  // Sits one button and a gap of 16 to the left of clear, which is 24 from the edge.
  ui::Place(undo.object(), Anchor::Right, {theme::kTouch, theme::kTouch},
            {-24 - theme::kTouch - 16, 0});
  undo.onClick.Add([drawn] {
    if (drawn) drawn->OnClearLastBtnClick();
  });
  Button& clear = ui::MakeButton(bar, "clear", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(clear.object(), Anchor::Right, {theme::kTouch, theme::kTouch}, {-24, 0});
  clear.onClick.Add([drawn] {
    if (drawn) drawn->OnClearBtnClick();
  });
  // The card's own object, so that a caller can show or hide the whole bar through it.
  return bar;
}

}  // namespace geo
