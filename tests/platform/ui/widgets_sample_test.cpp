// Draws a panel of the controls, after a pupil has used them, into build/widgets_sample.png for
// a person to look at; checks that the scroll view clips its rows to its viewport.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/link_text.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "pointer_fixture.h"
#include "support/ui_painter.h"

namespace geo {
namespace {

// The card's colour is also what the pixel check at the end of the test expects, as literal bytes.
const Color kCard = Color::Hex(0x1A335E), kEdge = Color::Hex(0x2F5590);
const Color kControl = Color::Hex(0x22406F), kAccent = Color::Hex(0xFFC43D);
const Color kText = Color::Hex(0xF4F8FF), kQuiet = Color::Hex(0xA9C0E4);

class WidgetsSample : public PointerTest {
 protected:
  // The full design size gives a scale of 1, so canvas units and screen pixels are the same
  // length, and the canvas centre lies at pixel (960, 540).
  WidgetsSample() { world.SetScreenSize({1920, 1080}); }

  // The corner radius follows the size passed in: 16 when the shorter side is at least 88,
  // otherwise half that side, which rounds the ends fully. A 16-high bar gets 8 and a 96-high row
  // gets 16. Callers that want another radius set it afterwards.
  Object& Card(std::string name, Object& parent, Vec2 size, Vec2 position, Color color) {
    Object& box = Box(std::move(name), parent, size, position);
    Image& image = *box.Get<Image>();
    image.color = color;
    image.SetRadius(std::min(size.x, size.y) >= 88 ? 16 : std::min(size.x, size.y) / 2);
    return box;
  }
  Text& Label(Object& parent, std::string text, float size, Color color,
              TextAlign align = TextAlign::Left) {
    Object& object = world.activeScene().Create("label", &parent);
    object.MakeRect().Fill(24, 0, 24, 0);
    Text& label = object.Add<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = align;
    return label;
  }
  Slider& MakeSlider(Object& parent, Vec2 position) {
    Object& bar = Card("slider", parent, {700, 16}, position, kControl);
    Slider& slider = bar.Add<Slider>();
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    slider.fillRect = &Card("fillRect", bar, {0, 0}, {0, 0}, kAccent);
    // The 40 is added to the bar's own height of 16, which makes the 56. Card works its radius out
    // from the 40, so the next line replaces it with half of 56 to make a circle.
    Object& handle = Card("handleRect", bar, {56, 40}, {0, 0}, kText);  // 56 tall on the bar
    handle.Get<Image>()->SetRadius(28);
    slider.handleRect = &handle;
    slider.targetGraphic = handle.Get<Image>();
    return slider;
  }
  InputField& MakeField(Object& parent, Vec2 position, std::string hint) {
    Object& box = Card("field", parent, {700, 88}, position, kControl);
    box.Get<Image>()->borderWidth = 2;
    box.Get<Image>()->borderColor = kEdge;
    InputField& field = box.Add<InputField>();
    // Both labels fill the same box: one holds what is typed, the other the hint.
    field.textComponent = &Label(box, "", 32, kText);
    field.placeholder = &Label(box, std::move(hint), 32, kQuiet);
    field.caretColor = kAccent;
    return field;
  }
};

TEST_F(WidgetsSample, DrawsTheControlsAfterUse) {
  canvas->Add<Image>().color = Color::Hex(0x0A1630);
  canvas->Get<Image>()->gradient = true;
  canvas->Get<Image>()->bottomColor = Color::Hex(0x14305C);
  Object& card = Card("card", *canvas, {1700, 900}, {0, 0}, kCard);
  card.Get<Image>()->SetRadius(32);
  card.Get<Image>()->borderWidth = 2;
  card.Get<Image>()->borderColor = kEdge;

  // Left: a slider, two fields and a text with links.
  Object& left = Box("left", card, {760, 820}, {-430, 0});
  // Box gives every object an Image; a clear colour keeps those that only group others from
  // covering the card.
  left.Get<Image>()->color = Color::Clear();
  Object& title = Box("title", left, {760, 70}, {0, 360});
  title.Get<Image>()->color = Color::Clear();
  Label(title, "音量", 36, kText).bold = true;
  Slider& slider = MakeSlider(left, {0, 260});
  Object& read = Box("read", left, {760, 60}, {0, 190});
  read.Get<Image>()->color = Color::Clear();
  Text& value = Label(read, "", 28, kQuiet);
  // The label starts empty and is first filled when the slider's value changes. It is captured by
  // reference, which holds as long as the world keeps the label.
  slider.onValueChanged.Add([&value](float v) { value.SetText(fmt::format("{:.0f} 分", v)); });
  InputField& name = MakeField(left, {0, 60}, "请输入你的名字");
  // The limit counts characters and not bytes: the four characters typed below take 12 bytes in
  // UTF-8 and must still all fit within 8.
  name.characterLimit = 8;
  MakeField(left, {0, -60}, "手机号码").contentType = ContentType::Phone;
  Object& links = Box("links", left, {760, 160}, {0, -250});
  links.Get<Image>()->color = Color::Clear();
  Text& link_text = Label(links, "", 30, kText);
  link_text.richText = true;
  link_text.text =
      "先看<link=\"map.china\"><color=#FFC43D>中国地图</color></link>，再看"
      "<link=\"map.world\"><color=#FFC43D>世界地图</color></link>。";
  std::string clicked;
  link_text.object().Add<LinkText>().onLinkClicked.Add(
      [&clicked](const std::string& id) { clicked = id; });

  // Right: a list of lessons in a scroll view with its bar.
  Object& view = Card("scroll", card, {640, 640}, {420, 0}, kControl);
  // The view is 640 units high around the centre of the screen, so the mask's edges are at y 220
  // and 860.
  view.Add<Mask>();
  ScrollRect& scroll = view.Add<ScrollRect>();
  scroll.horizontal = false;
  Object& column = world.activeScene().Create("content", &view);
  RectTransform& rect = column.MakeRect();
  // Anchored to the top edge over the full width, with the pivot on that edge, the content hangs
  // down from the top of the view.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  // Each row takes 112 units, 96 for itself and 16 for the gap. With 24 above the first row, the
  // last ends at 24 + 11 * 112 + 96 = 1352 of the 1368, which leaves one gap below it.
  rect.sizeDelta = {0, 12 * 112 + 24};
  scroll.content = &column;
  const char* lessons[] = {"地球的形状",     "经线和纬线",   "地球的自转", "地球的公转",
                           "四季的形成",     "五带的划分",   "地图的阅读", "等高线地形图",
                           "世界的海陆分布", "七大洲四大洋", "板块的运动", "天气与气候"};
  int taps = 0;
  for (int i = 0; i < 12; ++i) {
    Object& row = Card("row", column, {560, 96}, {0, 0}, kCard);
    row.rect()->anchorMin = row.rect()->anchorMax = {0.5f, 1};
    // The position is that of the row's centre: 24 of margin and half the row's 96. The first
    // centre is 72 below the content's top, the second 184.
    row.rect()->anchoredPosition = {0, -24 - 48 - 112.f * i};
    row.Get<Image>()->borderWidth = 2;
    row.Get<Image>()->borderColor = kEdge;
    row.Add<Button>().onClick.Add([&taps] { ++taps; });
    Label(row, fmt::format("第{}课　{}", i + 1, lessons[i]), 30, kText);
  }
  Object& bar = Card("scrollbar", card, {16, 640}, {770, 0}, kControl);
  Scrollbar& scrollbar = bar.Add<Scrollbar>();
  scrollbar.handleRect = &Card("handleRect", bar, {0, 0}, {0, 0}, kQuiet);
  scroll.verticalScrollbar = &scrollbar;
  Start();

  // Pixels: the card's middle is the screen's; the slider runs x 180..880 at y 800.
  Drag({200, 800}, {650, 800});
  // The field is centred on (530, 600) and reaches from x 180 to 880. The tap gives it the focus,
  // without which the text event that follows would have nowhere to go.
  Tap({715, 600});
  world.input().Feed({.type = WindowEvent::Type::Text, .text = "小明同学"});
  Frame();
  DragHeld({1380, 300}, {1380, 600});  // the list, 300 units down, held so that it stays
  Frames(30);
  Release({1380, 600});
  // The links' box begins at x 150 and its label 24 further in. Two characters of about 30 units
  // come before the first link, so it covers roughly x 234..354.
  Tap({300, 300});  // the first link (pixels y 245..405 for the links' box)
  Tap({715, 600});  // back in the name field, so its caret shows
  // The drag ended at x 650, and (650 - 180) / 700 is 0.671, which whole numbers make 67.
  ASSERT_EQ(slider.value(), 67);
  EXPECT_EQ(name.text(), "小明同学");
  EXPECT_EQ(clicked, "map.china");
  // The list was pressed on its fifth row and the row moved along with the pointer, so the release
  // came over the same button; the drag alone keeps it from counting as a tap.
  EXPECT_EQ(taps, 0);
  // The content can move by 1368 - 640 = 728 units. A shift of 300 is about 0.41 of that, or 0.59
  // counted from the other end, and both lie within the bounds.
  EXPECT_GT(scroll.normalizedPosition().y, 0.2f);
  EXPECT_LT(scroll.normalizedPosition().y, 0.9f);

  // SDL reads this variable when its video part starts, so it must be set before the window is
  // opened. It lets the test draw without a display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto window = Window::Open({.width = 1920, .height = 1080, .vsync = false});
  ASSERT_TRUE(window) << window.error();
  // Declared after the window, so it is destroyed before it.
  Renderer renderer;
  renderer.SetTarget(nullptr, (*window)->DrawableSize());
  renderer.Clear(Color::Black());
  testing::UiPainter().Paint(world.Service<UiSystem>().drawList(), 1920, 1080);
  const Picture shot = renderer.ReadPixels();
  std::ofstream("widgets_sample.png", std::ios::binary) << EncodePng(shot);
  // Rows scrolled above the viewport are cut at its top edge (y 860 from the bottom): just
  // above it lies the card's colour, not a row's border.
  const std::uint8_t* above = shot.At(1380, 1080 - 870);
  // The picture's rows count from the top, hence the 1080 - 870 above. These are the red and blue
  // bytes of the card's colour.
  EXPECT_NEAR(above[0], 0x1A, 3);
  EXPECT_NEAR(above[2], 0x5E, 3);
}

}  // namespace
}  // namespace geo
