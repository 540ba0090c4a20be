/*
 * Builds the info card as a tree of UI objects and hands the caller pointers to the parts it has
 * to wire further. Vertical places are worked out from the top down (title row, picture pager,
 * dots, text), so a change to one height moves what lies below it. The loader is given the title,
 * text, flag and page strip to work with. A small layout component looks at the title, flag and
 * pager each late frame and rearranges the rest to suit; it reads the state of those objects and
 * never calls the loader.
 */
#include "models/globe/info_card.h"

#include <algorithm>

#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/globe_load_asset_control.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr int kDots = 6;
constexpr float kPictureAspect = 16.f / 9;  // the baked pictures are 800 x 450

// Lets the text take the pager's room while the item has no pictures, shows the hint while the
// card is empty, and starts the title where the flag would stand when there is none.
class InfoCardLayout : public Component {
 public:
  // Any of these may stay unset: the late frame checks a handle before it uses it, so a card
  // without a flag or a hint of its own needs no special case.
  Handle<Object> pager, dots, words, hint, flag;
  Handle<Text> title;
  float withPictures = 0, withoutPictures = 0;  // the text's top, down from the card's top
  float titleX = 0, titleXWithFlag = 0;
  float padding = 0;

 protected:
  // Polls instead of being told, so whoever fills the title or switches the pager need not know of
  // this component. Values are written only when they differ from what stands, so a card at rest
  // is left alone.
  void OnLateFrame() override {
    if (hint && title) {
      const bool empty = title->text.empty();
      if (hint->activeSelf() != empty) hint->SetActive(empty);
    }
    if (flag && title && title->object().rect()) {
      const float x = flag->activeSelf() ? titleXWithFlag : titleX;
      if (title->object().rect()->anchoredPosition.x != x) {
        title->object().rect()->anchoredPosition.x = x;
      }
    }
    // The hint and the title do not depend on the pager, so they are settled before this way out.
    if (!pager || !words || !words->rect()) return;
    const bool pictures = pager->activeSelf();
    if (dots && dots->activeSelf() != pictures) dots->SetActive(pictures);
    const float top = pictures ? withPictures : withoutPictures;
    // The text runs from `top` down to the card's bottom padding.
    if (top != shownTop_) {
      words->rect()->Fill(padding, padding, padding, top);
      shownTop_ = top;
    }
  }

 private:
  // Differs from any real top, so the first late frame places the text whether or not the pager is
  // on.
  float shownTop_ = -1;
};

}  // namespace

// `options.size` is already in canvas units, while the theme's sizes belong to the design and are
// multiplied by `unit`: a touch size of 88 at a unit of 1334/1920 becomes about 61. Mixing the two
// would break the sums below.
InfoCard BuildInfoCard(Object& parent, const InfoCardOptions& options) {
  const float u = options.unit;
  const float pad = theme::kGap * u;
  const float touch = theme::kTouch * u;
  const Vec2 size = options.size;
  InfoCard card;

  Object& root = ui::Child(parent, "infoPanel");
  root.rect()->sizeDelta = size;
  card.root = &root;
  ui::MakePanel(root, "card", {.radius = theme::kCorner * u});
  // The root is new, so its first child is the panel just made. Adding another child before it
  // would stretch that one instead.
  ui::Fill(root.child(0));

  // The title row: the flag, the title, and the narration's buttons at the right.
  const float row = touch;
  // Room kept free at the right of the title; zero without narration, so the title may then run on
  // to the card's padding.
  const float buttons = options.narration ? 2 * touch + pad / 2 : 0;
  const float flag_width = 44 * 1.5f * u;
  Image* flag = nullptr;
  if (options.flag) {
    flag = &ui::MakeIcon(root, "flag", "", Color::White());
    // The flag is 4:3 and centred in the title row: half the height left over goes above it.
    ui::Place(flag->object(), ui::Anchor::TopLeft, {flag_width, flag_width * 0.75f},
              {pad, -(pad / 2 + (row - flag_width * 0.75f) / 2)});
    flag->object().SetActive(false);
  }
  const float title_x = pad, title_x_flag = pad + flag_width + pad / 2;
  Text& title =
      ui::MakeLabel(root, "features", "",
                    {.size = theme::kHeadingSize * u, .bold = true, .wrap = false, .maxLines = 1});
  // The flag's width is taken off even while the flag is hidden, because the layout moves the
  // title without resizing it. With the flag shown, the title starts `flag_width + pad / 2`
  // further right and still ends `pad / 2` inside the card, or inside the buttons' room.
  ui::Place(title.object(), ui::Anchor::TopLeft,
            {size.x - pad - title_x - buttons - (options.flag ? flag_width : 0), row},
            {title_x, -pad / 2});
  if (options.narration) {
    // `right` is the gap from the card's right edge to the button's right edge. Both buttons start
    // hidden, and nothing here shows them again: that is left to the caller, who gets them in the
    // returned card.
    auto round = [&](const char* name, const char* icon, float right) -> Button& {
      Button& button = ui::MakeButton(root, name, {.icon = icon, .kind = ui::ButtonKind::Round});
      if (Object* face = button.object().Find("icon")) {
        ui::Place(*face, ui::Anchor::Center, {touch * 0.5f, touch * 0.5f});
      }
      ui::Place(button.object(), ui::Anchor::TopRight, {touch, touch}, {-right, -pad / 2});
      button.object().SetActive(false);
      return button;
    };
    // Play stands one button and a quarter gap to the left of close. Together they take `2 * touch
    // + 0.75 * pad` from the edge, which the title, ending at `2 * touch + pad`, stays clear of.
    card.play = &round("btn_InfoPanelAudio", "Icons/play", pad / 2 + touch + pad / 4);
    card.close = &round("btn_InfoPanelCloseAim", "Icons/x", pad / 2);
  }

  // The picture pager, as wide as the card inside its padding, in the pictures' shape.
  const float picture_width = size.x - 2 * pad;
  // A width of 320 gives a height of 180.
  const float picture_height = picture_width / kPictureAspect;
  // Also the top of the text while there are no pictures, and of the small mask.
  const float pager_top = pad / 2 + row + pad / 4;
  Object& view = ui::Child(root, "pictures");
  view.rect()->Place({0.5f, 1}, {picture_width, picture_height}, {0, -pager_top});
  Image& frame = view.Add<Image>();
  frame.color = theme::kControl;
  frame.SetRadius(theme::kSmallCorner * u);
  view.Add<Mask>();
  Object& content = ui::Child(view, "content");
  content.rect()->anchorMin = {0, 0};
  content.rect()->anchorMax = {0, 1};
  // Pinned to the pager's left edge, so that the strip grows to the right as the fitter widens it
  // for more pages.
  content.rect()->pivot = {0, 0.5f};
  content.rect()->sizeDelta = {picture_width, 0};
  auto& layout = content.Add<HorizontalLayoutGroup>();
  // Pages keep the width they are given; the group only sets them side by side.
  layout.childControlWidth = false;
  content.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
  ScrollRect& scroll = view.Add<ScrollRect>();
  scroll.content = &content;
  scroll.vertical = false;
  Globe_PagedScroll& pager = view.Add<Globe_PagedScroll>();
  pager.scrollRect = &scroll;
  view.SetActive(false);  // it stands only while the item has pictures

  const float dots_top = pager_top + picture_height + pad / 3;
  const float dot = 12 * u * 1.4f;
  Object& dots = ui::Child(root, "dots");
  dots.rect()->Place({0.5f, 1}, {kDots * dot * 2, dot}, {0, -dots_top});
  for (int i = 0; i < kDots; ++i) {
    Object& one = ui::Child(dots, "dot" + std::to_string(i));
    // Centres the dots about the middle of the row: with six, `i - 2.5` runs from -2.5 to 2.5, so
    // the centres lie from -4.5 to 4.5 dot widths. The whole takes 10 dot widths of the row's 12.
    one.rect()->Place({0.5f, 0.5f}, {dot, dot}, {(i - (kDots - 1) / 2.f) * dot * 1.8f, 0});
    one.Add<Image>().SetRadius(dot / 2);
    one.SetActive(false);
  }
  pager.dots = &dots;

  // The explanation scrolls when it is longer than its room.
  const float words_top = dots_top + dot + pad / 3;
  Object& words = ui::Child(root, "words");
  // A first placing for a card with pictures; the layout component moves the top up to the pager's
  // on its first late frame if the pager is off.
  ui::Fill(words, pad, pad, pad, words_top);
  words.Add<Image>().color = Color::Clear();
  words.Add<Mask>();
  Object& column = ui::Child(words, "column");
  column.rect()->anchorMin = {0, 1};
  column.rect()->anchorMax = {1, 1};
  // Hung from the top edge, so longer text grows downwards and its first line stays put.
  column.rect()->pivot = {0.5f, 1};
  column.rect()->sizeDelta = {0, 0};
  auto& stack = column.Add<VerticalLayoutGroup>();
  stack.childControlWidth = true;
  stack.childControlHeight = true;
  column.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  Text& text = ui::MakeLabel(column, "infoText", "",
                             {.size = theme::kSmallSize * u,
                              .color = theme::kText,
                              .vertical = VerticalAlign::Top,
                              .lineSpacing = 1.3f});
  ScrollRect& reading = words.Add<ScrollRect>();
  reading.content = &column;
  reading.horizontal = false;
  // A line cut by the card's bottom fades out instead, saying there is more below; the column
  // ends with room for the fade, so its last line reads clearly once scrolled to.
  const float fade = theme::kSmallSize * u * 1.6f;
  stack.padding.bottom = fade;
  // A child of the window, not of the scrolled column, so the fade stays at the bottom while the
  // text moves under it.
  Object& veil = ui::Child(words, "fade");
  veil.rect()->anchorMin = {0, 0};
  veil.rect()->anchorMax = {1, 0};
  veil.rect()->pivot = {0.5f, 0};
  veil.rect()->sizeDelta = {0, fade};
  Image& shade = veil.Add<Image>();
  shade.gradient = true;
  // The card's own colour at zero alpha, so the fade passes through no other tint on its way to
  // solid.
  shade.color = theme::kCard.WithAlpha(0);
  shade.bottomColor = theme::kCard;
  // Lets a drag that starts on the fade reach the text behind it.
  shade.raycastTarget = false;

  // Sits on the root because the pager, the dots and the hint are switched off in turn; on one of
  // them it would go off with it.
  auto& arrange = root.Add<InfoCardLayout>();
  arrange.pager = &view;
  arrange.dots = &dots;
  arrange.words = &words;
  arrange.title = &title;
  arrange.withPictures = words_top;
  arrange.withoutPictures = pager_top;
  arrange.titleX = title_x;
  arrange.titleXWithFlag = title_x_flag;
  arrange.padding = pad;
  if (flag) arrange.flag = &flag->object();

  // With masks the hint belongs to the big mask and is not handed to the layout component, so the
  // caller shows and hides it by switching that mask. Without them the hint follows the title:
  // shown while the title is empty.
  if (options.masks) {
    // The small mask covers the text; the big one the whole card, with the hint.
    Image& small =
        ui::MakePanel(root, "small_Mask", {.radius = theme::kSmallCorner * u, .shadow = false});
    // Starts below the title row, so the title stays readable while the pictures and the text are
    // covered.
    ui::Fill(small.object(), pad / 2, pad / 2, pad / 2, pager_top);
    Image& big = ui::MakePanel(root, "big_Mask", {.radius = theme::kCorner * u, .shadow = false});
    ui::Fill(big.object());
    Text& hint = ui::MakeLabel(
        big.object(), "hint", options.hint,
        {.size = theme::kBodySize * u, .color = theme::kTextSoft, .align = TextAlign::Centre});
    ui::Fill(hint.object(), pad, pad, pad, pad);
    card.bigMask = &big.object();
    card.smallMask = &small.object();
  } else if (!options.hint.empty()) {
    Text& hint = ui::MakeLabel(
        root, "hint", options.hint,
        {.size = theme::kSmallSize * u, .color = theme::kTextSoft, .align = TextAlign::Centre});
    ui::Place(hint.object(), ui::Anchor::Center, {size.x - 2 * pad, size.y / 3});
    arrange.hint = &hint.object();
  }

  Globe_LoadAssetControl& loader = root.Add<Globe_LoadAssetControl>();
  loader.content = &content;
  // Must be the name registered in RegisterInfoCardTemplates below.
  loader.item = "Prefabs/Info/Page";
  loader.modlePath = options.modlePath;
  loader.infoJsonPath = options.infoJsonPath;
  loader.modleName = options.modleName;
  loader.isGlobe = options.isGlobe;
  loader.isChinese = options.isChinese;
  loader.isWorld = options.isWorld;
  loader.clearsTitle = options.clearsTitle;
  // The same text object the layout component watches: emptying it brings back a hint that stands
  // without masks.
  loader.features = &title;
  loader.infoText = &text;
  loader.flag = flag;
  AudioSource& voice = root.Add<AudioSource>();
  // The voice waits to be played instead of starting with the card.
  voice.playOnAwake = false;
  loader.audio = &voice;
  card.loader = &loader;
  card.audio = &voice;
  // Null when the card was built without a flag, as are the buttons and masks of options not
  // chosen.
  card.flag = flag;
  return card;
}

void RegisterInfoCardTemplates(World& world) {
  // The loader gives a page the pager's size.
  world.RegisterTemplate("Prefabs/Info/Page", [](Object& root) {
    root.MakeRect();
    auto& image = root.Add<RawImage>();
    // A picture that is not 16:9 is fitted inside the page, not stretched to it.
    image.preserveAspect = true;
    root.Add<LayoutElement>();
  });
}

}  // namespace geo
