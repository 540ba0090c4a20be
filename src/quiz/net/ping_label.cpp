/*
 * Builds the pill as one object carrying a PingManager, with a panel behind, then gives the icon
 * and label to the manager, which sets their text and colour from then on.
 */
#include "quiz/net/ping_label.h"

namespace geo::QA {

namespace {
constexpr Vec2 kPill{196, 64};
constexpr float kIcon = 34;
}  // namespace

PingManager& BuildPingLabel(Object& parent, ui::Anchor anchor, Vec2 offset) {
  Object& pill = ui::Child(parent, "PingManager");
  ui::Place(pill, anchor, kPill, offset);
  // Half the height as radius, 64 / 2 = 32, makes the ends round.
  Image& back = ui::MakePanel(
      pill, "back",
      {.color = theme::kCard.WithAlpha(0.85f), .radius = kPill.y / 2, .shadow = false});
  ui::Fill(back.object());

  auto& ping = pill.Add<PingManager>();
  Image& icon = ui::MakeIcon(pill, "image", "Icons/signal", theme::kTextSoft);
  ui::Place(icon.object(), ui::Anchor::Left, {kIcon, kIcon}, {22, 0});
  Text& label = ui::MakeLabel(pill, "text", "测速中",
                              {.size = theme::kSmallSize,
                               .color = theme::kTextSoft,
                               .bold = true,
                               .align = TextAlign::Left,
                               .wrap = false,
                               .maxLines = 1});
  // The icon's offset of 22, its width of 34 and 12 more put the text's start at 68.
  ui::Fill(label.object(), 22 + kIcon + 12, 0, 16, 0);
  ping.image = &icon;
  ping.text = &label;
  return ping;
}

}  // namespace geo::QA
