// The globe's two exercises, as modules: the map scale ("Prefabs/Globe/Earth_BiLiChi") and the
// order of China's mountain ranges ("Prefabs/Globe/Earth_ShanMai").
#include "models/practice/practice_modules.h"

#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_ui.h"
#include "models/maps/relief_surface.h"
#include "models/practice/map_scale.h"
#include "models/practice/mountain_game.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr float kCentimetre = 120;  // canvas units of the segment that stands for 1 cm
constexpr float kScaleCardWidth = 760, kScaleCardHeight = 720;

// A label kept on one line, for the short texts here whose boxes have a fixed size; longer or
// multi-line texts call ui::MakeLabel directly.
Text& Label(Object& parent, const std::string& name, const std::string& text, float size,
            Color color = theme::kText, TextAlign align = TextAlign::Left, bool bold = false) {
  return ui::MakeLabel(parent, name, text,
                       {.size = size, .color = color, .bold = bold, .align = align, .wrap = false});
}

// A plain coloured rectangle, measured from the parent's bottom left corner and deaf to taps.
Image& Bar(Object& parent, const std::string& name, Color color, Vec2 size, Vec2 at) {
  Object& object = ui::Child(parent, name);
  ui::Place(object, ui::Anchor::BottomLeft, size, at);
  Image& image = object.Add<Image>();
  image.color = color;
  image.raycastTarget = false;
  return image;
}

// Builds the globe, still and upright, and beside it the card on which the pupil types a number.
// All the figures are made once with empty texts; the control added near the end fills them in and
// shows or hides them as the field changes.
void BuildMapScale(Object& root) {
  Object& axis =
      BuildEarth(root.scene(), {.tilt = 0, .turnSpeed = 0, .startLongitude = 105}, &root);
  (void)axis;
  Object& canvas = lesson_ui::Canvas(root, "scaleCanvas");
  Image& card = ui::MakePanel(canvas, "scaleCard");
  ui::Place(card.object(), ui::Anchor::Left, {kScaleCardWidth, kScaleCardHeight},
            {theme::kMargin, 20});
  Object& body = card.object();
  Label(body, "title", "比例尺", theme::kHeadingSize, theme::kText, TextAlign::Left, true)
      .object()
      .MakeRect()
      .Place({0, 1}, {kScaleCardWidth - 64, 60}, {32, -28});
  Text& prompt = ui::MakeLabel(body, "prompt", "图上1厘米代表实地多少米？输入米数：",
                               {.size = theme::kBodySize, .color = theme::kTextSoft});
  ui::Place(prompt.object(), ui::Anchor::TopLeft, {kScaleCardWidth - 64, 44}, {32, -100});
  // The pupil types metres, but both sides of a scale are in centimetres, so the control
  // multiplies by 100: the hint's 50 becomes 1:5000.
  InputField& field = ui::MakeInputField(body, "InputField", "例如 50");
  field.contentType = ContentType::Phone;  // digits only
  ui::Place(field.object(), ui::Anchor::TopLeft, {360, theme::kTouch}, {32, -160});
  Text& unit = Label(body, "unit", "米", theme::kBodySize, theme::kText);
  ui::Place(unit.object(), ui::Anchor::TopLeft, {60, theme::kTouch}, {408, -160});

  // The three ways to write it: a ratio, a fraction and a line segment.
  Object& figures = ui::Child(body, "shuzi");
  ui::Place(figures, ui::Anchor::TopLeft, {kScaleCardWidth - 64, 230}, {32, -276});
  Label(figures, "ratioName", "数字式", theme::kSmallSize, theme::kTextSoft)
      .object()
      .MakeRect()
      .Place({0, 1}, {200, 40}, {0, 0});
  Text& ratio =
      Label(figures, "text_shuzi0", "", theme::kTitleSize, theme::kAccent, TextAlign::Left, true);
  ui::Place(ratio.object(), ui::Anchor::TopLeft, {360, 80}, {0, -44});
  Label(figures, "fractionName", "分数式", theme::kSmallSize, theme::kTextSoft)
      .object()
      .MakeRect()
      .Place({0, 1}, {200, 40}, {400, 0});
  // The control writes the fraction as three lines, the 1, a dash rule and the figure, so this
  // label needs centring and tight line spacing, which Label does not offer.
  Text& fraction = ui::MakeLabel(figures, "text_shuzi1", "",
                                 {.size = theme::kBodySize,
                                  .color = theme::kAccent,
                                  .bold = true,
                                  .align = TextAlign::Centre,
                                  .lineSpacing = 1.0f});
  ui::Place(fraction.object(), ui::Anchor::TopLeft, {260, 170}, {400, -44});

  Object& segment = ui::Child(body, "xianduan");
  ui::Place(segment, ui::Anchor::BottomLeft, {kScaleCardWidth - 64, 150}, {32, 40});
  Label(segment, "segmentName", "线段式", theme::kSmallSize, theme::kTextSoft)
      .object()
      .MakeRect()
      .Place({0, 1}, {200, 40}, {0, 0});
  // The line runs from x = 20 to 140. The ticks are 4 wide and start at 18 and 138, which centres
  // them on its two ends.
  Bar(segment, "line", theme::kText, {kCentimetre, 6}, {20, 40});
  Bar(segment, "tick0", theme::kText, {4, 26}, {18, 40});
  Bar(segment, "tick1", theme::kText, {4, 26}, {18 + kCentimetre, 40});
  Text& zero = Label(segment, "zero", "0", theme::kSmallSize, theme::kText, TextAlign::Centre);
  // The box is 40 wide from x = 0, so the centred zero stands right over the first tick at 20.
  ui::Place(zero.object(), ui::Anchor::BottomLeft, {40, 36}, {0, 72});
  // Only this text follows the input. The drawn segment keeps its length, since it stands for one
  // centimetre on the map whatever the scale.
  Text& length =
      Label(segment, "text_xianduan", "", theme::kBodySize, theme::kAccent, TextAlign::Left, true);
  ui::Place(length.object(), ui::Anchor::BottomLeft, {420, 40}, {kCentimetre + 30, 34});
  Text& note = Label(segment, "note", "（线段长1厘米）", theme::kSmallSize, theme::kTextSoft);
  ui::Place(note.object(), ui::Anchor::BottomLeft, {300, 36}, {0, 0});

  // The arrow from the field down to the figures.
  Image& arrow = ui::MakeIcon(body, "jiantou", "Icons/chevron-down", theme::kAccent);
  ui::Place(arrow.object(), ui::Anchor::TopLeft, {48, 48}, {490, -180});

  auto& scale = card.object().Add<Gavo_HuDongBiLiChiControl>();
  scale.InputField = &field;
  scale.text_shuzi0 = &ratio;
  scale.text_shuzi1 = &fraction;
  scale.text_xianduan = &length;
  scale.shuzi = &figures;
  scale.xianduan = &segment;
  scale.jiantou = &arrow.object();
  // The three parts must start in the same state: the control looks only at `shuzi` to decide
  // whether to switch all of them.
  figures.SetActive(false);
  segment.SetActive(false);
  arrow.object().SetActive(false);
  root.Add<AlignToWorld>();
}

// The sixteen ranges in the rhymes' order, with their names on the map of China's labels.
struct Range {
  const char* shown;  // on its plate once found
  const char* label;  // in maps/labels_china.json, where it lies
  Vec2 moved{0, 0};   // degrees along the range, where its neighbour's ring stands too near
};
// The position in this table is the button's name, its place in the game's list and its step in
// the order, so moving an entry changes the answer. The rhymes take entries 0 to 6, 7 to 11 and 12
// to 15. The second name must match the label file exactly: 太行山 is shown, but 太行山脉 is looked up.
constexpr Range kRanges[Gavo_MountainsMainControl::kSteps] = {{"大兴安岭", "大兴安岭"},
                                                              {"太行山", "太行山脉"},
                                                              {"巫山", "巫山", {0.3f, -0.3f}},
                                                              {"雪峰山", "雪峰山", {0.2f, -0.4f}},
                                                              {"长白山", "长白山"},
                                                              {"武夷山", "武夷山脉"},
                                                              {"台湾山脉", "台湾山脉"},
                                                              {"天山", "天山山脉"},
                                                              {"阴山", "阴山"},
                                                              {"昆仑山", "昆仑山脉"},
                                                              {"秦岭", "秦岭", {-1.8f, 0.2f}},
                                                              {"南岭", "南岭", {1.2f, -0.3f}},
                                                              {"阿尔泰山", "阿尔泰山"},
                                                              {"祁连山", "祁连山脉"},
                                                              {"横断山", "横断山脉"},
                                                              {"喜马拉雅山", "喜马拉雅山脉"}};
// This gives a map 1000 wide and 750 high.
constexpr float kMapHeight = 750, kMapWidth = kMapHeight * 4 / 3;  // the relief picture is 4:3
constexpr float kMarker = 72;

// Where each named place of the map's labels lies, lon/lat.
std::map<std::string, Vec2, std::less<>> RangePlaces() {
  std::map<std::string, Vec2, std::less<>> places;
  auto text = LoadResourceText("maps/labels_china.json");
  // A file that cannot be read or parsed gives an empty map, and the caller then falls back to the
  // middle of the picture for each range.
  if (!text) return places;
  auto json = ParseJson(*text);
  if (!json) return places;
  for (const Json& label : ArrayAt(*json, "labels")) {
    const Json& at = Member(label, "at");
    // Labels without a pair of coordinates are skipped. If a name occurs twice, the later place
    // replaces the earlier one.
    if (at.is_array() && at.size() == 2) {
      places[StringAt(label, "name")] = {at[0].get<float>(), at[1].get<float>()};
    }
  }
  return places;
}

// A range's button: a ring on the map; its plate with the name grows when found (first
// child), a wrong mark (second) and a right mark (third).
Button& RangeButton(Object& parent, int index, const Range& range, Vec2 at) {
  // The index becomes the object's name, which OnClick parses back into a number; a name that is
  // not a plain number would be refused there.
  Button& button = ui::MakeButton(parent, std::to_string(index), {.kind = ui::ButtonKind::Round});
  // `at` is the ring's centre, while the button is placed by its top left corner. With y growing
  // upwards, half of 72 comes off x and is added to y: (500, -300) becomes (464, -264).
  ui::Place(button.object(), ui::Anchor::TopLeft, {kMarker, kMarker},
            at - Vec2{kMarker / 2, -kMarker / 2});
  Image* face = button.object().Get<Image>();
  face->color = theme::kAccent.WithAlpha(0.35f);
  face->borderWidth = 4;
  face->borderColor = theme::kAccent;
  face->SetRadius(kMarker / 2);
  // The plate over the ring, with the shared button's label as its name: the first child.
  const float width = static_cast<float>(std::string_view(range.shown).size() / 3) * 28 + 32;
  Text& name = *ui::LabelOf(button);
  Image& plate =
      ui::MakePanel(button.object(), "bar", {.color = theme::kCard, .radius = 12, .shadow = false});
  // The width counts UTF-8 bytes, three to a Chinese character: 太行山 has 9 bytes, so 3 * 28 + 32 =
  // 116 units. A name with other characters would need another count. The plate sits 4 units above
  // the ring.
  ui::Place(plate.object(), ui::Anchor::Bottom, {width, 44}, {0, kMarker + 4});
  // With the pivot on the bottom edge, scaling the height from 0 to 1 makes the plate rise from
  // the ring instead of spreading both ways.
  plate.object().rect()->pivot = {0.5f, 0};
  plate.raycastTarget = false;
  // The game finds the plate and marks by child position: plate 0, wrong 1, right 2. The plate is
  // made after the button's own label, so it has to be moved to the front.
  plate.object().SetSiblingIndex(0);
  // Moving the label under the plate makes the name grow with it, and also frees its place among
  // the button's children for the marks that follow.
  name.object().SetParent(&plate.object());
  name.SetText(range.shown);
  name.fontSize = theme::kSmallSize;
  name.bold = true;
  ui::Fill(name.object());
  // Hidden until found: then it shows and grows.
  plate.object().transform().SetLocalScale({1, 0, 1});
  // Zero height and inactive is also how Rest leaves a plate, so the first round and later ones
  // start alike.
  plate.object().SetActive(false);

  // Must be made before the right mark, since the order of creation sets their child positions.
  // Neither mark takes taps, which leaves them to the ring.
  Image& wrong = ui::MakeIcon(button.object(), "wrong", "Icons/x", theme::kWrong);
  ui::Place(wrong.object(), ui::Anchor::Center, {56, 56});
  wrong.raycastTarget = false;
  wrong.object().SetActive(false);
  Image& right = ui::MakeIcon(button.object(), "right", "Icons/check", theme::kRight);
  ui::Place(right.object(), ui::Anchor::Center, {56, 56});
  right.raycastTarget = false;
  right.object().SetActive(false);
  return button;
}

// Lays out the title, the relief picture with a ring for each range, and a side panel with the
// restart button. The game component sits on the canvas and knows the rings only through their
// parent `patent`.
void BuildMountains(Object& root) {
  Object& canvas = lesson_ui::Canvas(root, "mountainCanvas");
  Text& title = ui::MakeLabel(
      canvas, "title", "", {.size = 36, .bold = true, .align = TextAlign::Centre, .maxLines = 2});
  ui::Place(title.object(), ui::Anchor::Top, {1100, 100}, {60, -theme::kMargin});

  Image& map =
      ui::MakePanel(canvas, "chinaMap", {.color = theme::kCard, .radius = theme::kSmallCorner});
  ui::Place(map.object(), ui::Anchor::Top, {kMapWidth, kMapHeight}, {-180, -150});
  Object& picture = ui::Child(map.object(), "relief");
  ui::Fill(picture, 4, 4, 4, 4);
  Image& relief = picture.Add<Image>();
  relief.SetSource({.path = "Textures/Relief/China"});
  relief.raycastTarget = false;

  Object& buttons = ui::Child(map.object(), "patent");
  // The same insets as the picture's, so a fraction of the picture and a fraction of this object
  // mean the same point. The inner area is 992 by 742, hence the 8 taken off each side below.
  ui::Fill(buttons, 4, 4, 4, 4);
  // Its OnBegin lists the children of `patent`, so the rings have to exist before that runs.
  auto& game = canvas.Add<Gavo_MountainsMainControl>();
  game.patent = &buttons;
  game.title = &title;
  game.rightClip = LoadAudioClip("Audios/Sounds/Right");
  game.wrongClip = LoadAudioClip("Audios/Sounds/Wrong");
  // The heights file serves here only to turn longitude and latitude into a place on the picture.
  // Without it the game still works in order, but the rings all lie at the centre.
  auto surface = ReliefSurface::Load("Data/Relief/China.heights");
  if (!surface) Log::Warning("the map of China's relief is missing: {}", surface.error());
  const auto places = RangePlaces();
  Handle<Gavo_MountainsMainControl> self = &game;
  for (int i = 0; i < Gavo_MountainsMainControl::kSteps; ++i) {
    const Range& range = kRanges[i];
    auto found = places.find(range.label);
    // A range whose place is unknown still gets its ring, at the centre; leaving it out would
    // shift the list against the names of the rings after it.
    Vec2 uv{0.5f, 0.5f};
    // The shift is added in degrees before the conversion: 秦岭 moves 1.8 west and 0.2 north of its
    // label.
    if (surface && found != places.end()) uv = surface->UvOf(found->second + range.moved);
    // v runs down the picture while the canvas's y runs up, hence the minus sign: uv (0.5, 0.5)
    // lands at (496, -371).
    Button& button =
        RangeButton(buttons, i, range, {uv.x * (kMapWidth - 8), -uv.y * (kMapHeight - 8)});
    Handle<Object> pressed = &button.object();
    // Each callback keeps a handle to its own ring, whose name tells OnClick which range was
    // tapped. Both handles are tested because either object may be gone by then.
    button.onClick.Add([self, pressed] {
      if (self && pressed) self->OnClick(*pressed);
    });
  }

  // Beside the map: what to do and the way to start again.
  Image& side = ui::MakePanel(canvas, "side");
  ui::Place(side.object(), ui::Anchor::TopRight, {360, 420}, {-theme::kMargin, -300});
  ui::MakeLabel(
      side.object(), "how", "口诀里每个字是一条山脉的头一个字。按顺序点出它们在地图上的位置。",
      {.size = theme::kSmallSize, .color = theme::kTextSoft, .vertical = VerticalAlign::Top})
      .object()
      .MakeRect()
      .Fill(28, 140, 28, 28);
  Button& reset =
      ui::MakeButton(side.object(), "btn_Rest", {.label = "重新开始", .icon = "Icons/rotate-ccw"});
  ui::Place(reset.object(), ui::Anchor::Bottom, {300, theme::kTouch}, {0, 28});
  // Restarting keeps the rings and their callbacks; Rest only puts back the step, plates and
  // buttons.
  reset.onClick.Add([self] {
    if (self) self->Rest();
  });
}

}  // namespace

// Both builders need just a root object and hang their canvases under it, so they can be handed
// over as plain functions.
void RegisterPracticeModules(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_BiLiChi", BuildMapScale);
  world.RegisterTemplate("Prefabs/Globe/Earth_ShanMai", BuildMountains);
}

}  // namespace geo
