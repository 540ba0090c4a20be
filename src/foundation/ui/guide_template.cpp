#include "foundation/ui/guide_template.h"

#include "foundation/shell/screen_match.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"

namespace geo {
namespace {

// Canvas units of the 1920-wide design.
constexpr float kBubbleCorner = 40;
constexpr float kTailCorner = 12;  // the corner that points at the mascot
constexpr float kBubbleTextSize = 30;
constexpr Padding kBubblePadding{.left = 20, .right = 20, .top = 22, .bottom = 22};  // 1540 - 1500
constexpr float kMascotSize = 112;
constexpr float kMascotGap = 16;
constexpr float kBubbleRaise = 36;  // the bubble's bottom above the mascot's

void BuildMascot(Object& bubble) {
  Object& mascot = ui::Child(bubble, "mascot");
  mascot.Add<LayoutElement>().ignoreLayout = true;
  // Hangs from the bubble's bottom left, out to its left and below it.
  ui::Place(mascot, ui::Anchor::BottomLeft, {kMascotSize, kMascotSize},
            {-(kMascotSize + kMascotGap), -kBubbleRaise});
  Image& disc = mascot.Add<Image>();  // a tap on the mascot is a tap on the bubble
  disc.color = theme::kBubble;
  disc.SetRadius(kMascotSize / 2);
  disc.borderWidth = 4;
  disc.borderColor = theme::kAccent;
  disc.shadowBlur = 20;
  disc.shadowOffset = {0, -6};
  disc.shadowColor = theme::kShadow;
  Image& art = ui::MakeIcon(mascot, "icon", "Art/Compass", Color::White());
  ui::Place(art.object(), ui::Anchor::Center, {kMascotSize - 24, kMascotSize - 24});
}

}  // namespace

void BuildGuide(Object& root) {
  root.MakeRect();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = kGuideCanvasOrder;  // above the scenes, below the tips canvas
  // It follows the width unless the screen is wider than 16:9, like the scenes' canvases: so it
  // is always at least 1920 units wide and the 1540-unit bubble fits beside the mascot.
  canvas.matchWidthOrHeight = 0;
  root.Add<CanvasMatch>();
  GuideManager& guide = root.Add<GuideManager>();

  Object& slide = ui::Child(root, "rectPanel");
  ui::Fill(slide);
  slide.rect()->anchoredPosition.x = GuideManager::kHiddenX;

  Image& face = ui::MakePanel(
      slide, "panel",
      {.color = theme::kBubble, .edge = Color::Clear(), .radius = kBubbleCorner, .edgeWidth = 0});
  face.radii = {kTailCorner, kBubbleCorner, kBubbleCorner, kBubbleCorner};
  Object& bubble = face.object();
  ui::Place(bubble, ui::Anchor::BottomLeft, {400, 80},
            {theme::kMargin + kMascotSize + kMascotGap, theme::kMargin + kBubbleRaise});
  Button& button = bubble.Add<Button>();
  button.targetGraphic = &face;
  bubble.Add<CanvasGroup>();        // for its fade as it appears
  bubble.Add<ContentSizeFitter>();  // the guide sets its fit for each text
  auto& column = bubble.Add<VerticalLayoutGroup>();
  column.padding = kBubblePadding;
  column.childControlWidth = column.childControlHeight = true;

  Text& text =
      ui::MakeLabel(bubble, "content", "", {.size = kBubbleTextSize, .color = theme::kBubbleText});
  text.object().Add<LayoutElement>();
  BuildMascot(bubble);
  bubble.SetActive(false);
  slide.SetActive(false);  // until the first SetShow

  guide.content = &text;
  guide.panel = &bubble;
  guide.btn_content = &button;
  guide.rectPanel = &slide;
}

void RegisterGuideTemplate(World& world) { world.RegisterTemplate(kGuideTemplate, BuildGuide); }

GuideManager& PlaceGuide(Scene& scene) {
  if (!GuideManager::Exists()) {
    Object& root = scene.Create("Guide(Clone)");  // as the template's instance is named
    BuildGuide(root);
    root.Awaken();
  }
  return GuideManager::Instance();
}

}  // namespace geo
