/*
 * Builds the tips canvas in code: four holders, each carrying one component whose handles are
 * filled with the objects made beneath it. The holders stay active, and what the user sees is a
 * child that starts hidden and is switched on by the component's Show calls. CanvasTips gets a
 * handle to each component, which the Instance methods read. Sizes and parentage here are relied
 * on by the runtime code, so the two change together.
 */
#include <cmath>

#include "foundation/shell/screen_match.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/shell/spinner.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"

namespace geo {
namespace {

using ui::Anchor;

Image& Shade(Object& parent, std::string name) {
  Object& shade = ui::Child(parent, std::move(name));
  ui::Fill(shade);
  Image& image = shade.Add<Image>();
  image.color = theme::kShade;  // takes the pointer, so nothing below can be tapped
  return image;
}

void BuildSpinner(Object& parent, LoadingPanel& loading) {
  Object& ring = ui::Child(parent, "loadingImage");
  ui::Place(ring, Anchor::Top, {120, 120}, {0, -56});
  Spinner& spinner = ring.Add<Spinner>();
  constexpr int kDots = 10;
  for (int i = 0; i < kDots; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kDots;
    Object& dot = ui::Child(ring, "dot");
    // Sine for x and cosine for y put dot 0 at the top, (0, 46), and each next one 36 degrees
    // further clockwise: dot 1 is near (27, 37). The brightness runs in the order of spinner.dots,
    // so it turns clockwise too.
    ui::Place(dot, Anchor::Center, {18, 18}, {std::sin(angle) * 46, std::cos(angle) * 46});
    Image& image = dot.Add<Image>();
    image.color = theme::kAccent;
    // Half of the 18-unit side, which makes the square a round dot.
    image.SetRadius(9);
    image.raycastTarget = false;
    spinner.dots.push_back(&image);
  }
  loading.loadingImage = &ring;
}

void BuildProgress(Object& parent, LoadingPanel& loading) {
  Object& track = ui::Child(parent, "progress");
  ui::Place(track, Anchor::Top, {520, 20}, {0, -110});
  Image& back = track.Add<Image>();
  back.color = theme::kControl;
  back.SetRadius(10);
  // The fill has to be a direct child of the track, because SetProgressShown hides the bar by
  // switching off the fill's parent.
  Object& fill = ui::Child(track, "progressImage");
  ui::Fill(fill);
  Image& bar = fill.Add<Image>();
  bar.color = theme::kAccent;
  bar.SetRadius(10);
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.fillAmount = 0;
  loading.progressImage = &bar;
  Text& percent = ui::MakeLabel(parent, "progressText", "",
                                {.size = theme::kSmallSize,
                                 .color = theme::kTextSoft,
                                 .align = TextAlign::Centre,
                                 .wrap = false});
  ui::Place(percent.object(), Anchor::Top, {520, 40}, {0, -146});
  loading.progressText = &percent;
}

void BuildLoading(Object& root, CanvasTips& tips) {
  Object& holder = ui::Child(root, "LoadingPanel");
  ui::Fill(holder);
  LoadingPanel& loading = holder.Add<LoadingPanel>();
  tips.loadingPanel = &loading;

  Object& panel = ui::Child(holder, "panel");
  ui::Fill(panel);
  Shade(panel, "shade");
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), Anchor::Center, {600, 300});
  // The spinner and the bar share the upper part of the card; SetProgressShown shows one of them
  // at a time.
  BuildSpinner(card.object(), loading);
  BuildProgress(card.object(), loading);
  Text& line = ui::MakeLabel(card.object(), "loadingText", "请稍候...",
                             {.size = theme::kBodySize, .align = TextAlign::Centre, .wrap = false});
  ui::Place(line.object(), Anchor::Bottom, {560, 60}, {0, 40});
  loading.loadingText = &line;
  loading.panel = &panel;
  panel.SetActive(false);

  // A sibling of the panel, not its child, so that the curtain can show while the overlay is
  // closed; coming later, it covers the overlay when both are open.
  Object& curtain = ui::Child(holder, "fullScreenPanel");
  ui::Fill(curtain);
  ui::MakeBackdrop(curtain, "curtain");
  loading.fullScreenPanel = &curtain.Add<CanvasGroup>();
  curtain.SetActive(false);
}

void BuildToast(Object& root, CanvasTips& tips) {
  Object& holder = ui::Child(root, "Messages");
  ui::Fill(holder);
  Messages& toast = holder.Add<Messages>();
  tips.message = &toast;

  Image& pill =
      ui::MakePanel(holder, "toast", {.color = theme::kCard.WithAlpha(0.96f), .radius = 44});
  pill.raycastTarget = false;  // a toast never takes a tap
  Object& group_object = pill.object();
  ui::Place(group_object, Anchor::Bottom, {400, 88}, {0, 180});
  auto& row = group_object.Add<HorizontalLayoutGroup>();
  row.padding = {.left = 56, .right = 56, .top = 22, .bottom = 22};
  row.childControlWidth = row.childControlHeight = true;
  auto& fitter = group_object.Add<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = FitMode::PreferredSize;
  Text& text = ui::MakeLabel(group_object, "text", "",
                             {.size = theme::kBodySize, .align = TextAlign::Centre, .wrap = false});
  toast.text = &text;
  toast.group = &group_object.Add<CanvasGroup>();
  group_object.SetActive(false);
}

void BuildDialog(Object& root, CanvasTips& tips) {
  Object& holder = ui::Child(root, "MessagesPanel");
  ui::Fill(holder);
  MessagesPanel& dialog = holder.Add<MessagesPanel>();
  tips.messagePanel = &dialog;

  Object& panel = ui::Child(holder, "panel");
  ui::Fill(panel);
  Shade(panel, "shade");
  Image& card = ui::MakePanel(panel, "card");
  Object& box = card.object();
  // The height equals kLeastHeight in FitCardToText, which raises it for long texts; the width
  // stays and sets where the text wraps, at 1000 - 160 = 840.
  ui::Place(box, Anchor::Center, {1000, 480});
  Text& title = ui::MakeLabel(
      box, "title", "消息",
      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), Anchor::Top, {900, 72}, {0, -44});
  Text& content = ui::MakeLabel(
      box, "content", "",
      {.size = 34, .color = theme::kText, .vertical = VerticalAlign::Top, .lineSpacing = 1.45f});
  // These insets must agree with FitCardToText: 80 + 80 is its kSides, 168 its kBelow and 136 its
  // kAbove. If only one place changes, the card is sized for a text area it doesn't have.
  ui::Fill(content.object(), 80, 168, 80, 136);

  Object& buttons = ui::Child(box, "buttons");
  ui::Place(buttons, Anchor::Bottom, {900, 104}, {0, 40});
  auto& row = buttons.Add<HorizontalLayoutGroup>();
  row.spacing = theme::kGap;
  row.lineAlignment = Alignment::Center;
  row.childAlignment = Alignment::Center;
  Button& cancel = ui::MakeButton(buttons, "BtnClose", {.label = "取 消"});
  ui::Place(cancel.object(), Anchor::Center, {340, 100});
  Button& ok =
      ui::MakeButton(buttons, "BtnOK", {.label = "确 定", .kind = ui::ButtonKind::Primary});
  ui::Place(ok.object(), Anchor::Center, {340, 100});
  // Hidden until Open is given an actionClose, so a plain notice offers OK alone.
  cancel.object().SetActive(false);

  dialog.panel = &panel;
  dialog.title = &title;
  dialog.content = &content;
  dialog.BtnOK = &ok;
  // MessagesPanel::OnCreate reads the default cancel label through this handle, so it must be set
  // before OnCreate runs; otherwise Open would restore an empty label.
  dialog.BtnClose = &cancel;
  panel.SetActive(false);
}

void BuildWatermark(Object& root, CanvasTips& tips) {
  Object& holder = ui::Child(root, "WaterMarkPanel");
  ui::Fill(holder);
  WaterMarkPanel& mark = holder.Add<WaterMarkPanel>();
  tips.watermarkPanel = &mark;
  Object& panel = ui::Child(holder, "panel");
  ui::Fill(panel);
  // There is no shade behind this text, and its alpha of 0.14 leaves the scene readable through
  // it.
  Text& content = ui::MakeLabel(panel, "content", "",
                                {.size = theme::kHeadingSize,
                                 .color = theme::kText.WithAlpha(0.14f),
                                 .align = TextAlign::Centre});
  content.richText = true;  // the course's own text, never a server's
  ui::Fill(content.object());
  mark.panel = &panel;
  mark.content = &content;
  panel.SetActive(false);
}

}  // namespace

void BuildCanvasTips(Object& root) {
  root.MakeRect();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = kTipsCanvasOrder;
  root.Add<CanvasMatch>();
  // Added before the builders run, since each of them stores its component in one of the handles
  // of tips.
  CanvasTips& tips = root.Add<CanvasTips>();
  // Later siblings draw on top: watermark, overlay and curtain, toast, dialog.
  BuildWatermark(root, tips);
  BuildLoading(root, tips);
  BuildToast(root, tips);
  BuildDialog(root, tips);
}

}  // namespace geo
