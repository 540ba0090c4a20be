/*
 * Builds two puzzle scenes and two teaching templates from shared builders, steered by a
 * PuzzleRules and by the game, piece and panel classes passed as template arguments.
 * RegisterPuzzleScenes is the entry: it registers the scenes and one template per piece under a
 * folder plus the spot's name, and StockGame later lists those same names in the game. Both sides
 * read LayoutOf, so pieces and board places agree in name and size. The builders store the board,
 * tray and panels in the game's handles and leave the panels hidden; button handlers then call the
 * game or its panels through handles.
 */
#include "topics/puzzles/puzzle_scenes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "topics/puzzles/puzzle_faces.h"
#include "topics/rankings/ranking_scenes.h"

namespace geo {

namespace {

constexpr Vec2 kBoard{1320, 920};  // the board's pictures are baked at this size
constexpr Vec2 kSlot{436, 196};
constexpr float kShapeBox = 172;  // the most a waiting shape takes in its slot
constexpr float kGrabMin = 120;   // the least a waiting piece offers the finger
constexpr const char* kSparkle = "Prefabs/Puzzle/Sparkle";

// Where each piece lies on the board, as the bake wrote it.
struct Spot {
  std::string name;
  Rect rect;  // canvas units from the board's top left, y down
  Vec2 label;
};

struct Layout {
  std::vector<Spot> spots;
  std::optional<Vec2> homeLabel;  // where "中国" goes on the neighbours' board
};

const Layout& LayoutOf(const PuzzleRules& rules) {
  // The key is the layout's resource name, so a regular puzzle and its teaching aid, which name
  // the same layout, parse it once. A map's nodes stay put as it grows, which keeps the returned
  // references valid while other layouts are added.
  static std::map<std::string, Layout, std::less<>> cache;
  if (auto found = cache.find(rules.layout); found != cache.end()) return found->second;
  Layout layout;
  const auto text = LoadResourceText(rules.layout);
  auto json = text ? ParseJson(*text) : Result<Json>(Failure{"missing"});
  // A failed read still goes into the cache as an empty layout: it is logged once and not tried
  // again, and that puzzle then has no piece templates and no places on its board.
  if (!json) {
    Log::Error("puzzle: the layout {} could not be read", rules.layout);
  } else {
    for (const Json& piece : json->value("pieces", Json::array())) {
      // Each entry needs a rect of four numbers and a label of two, since they are read by
      // position without a check.
      const Json& rect = piece["rect"];
      const Json& label = piece["label"];
      layout.spots.push_back(
          {StringAt(piece, "name"),
           {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()},
           {label[0].get<float>(), label[1].get<float>()}});
    }
    // Only a layout that carries this key gets the home label; for the others the optional stays
    // empty and BuildBoard leaves the text out.
    if (json->contains("home_label")) {
      const Json& at = (*json)["home_label"];
      layout.homeLabel = Vec2{at[0].get<float>(), at[1].get<float>()};
    }
  }
  return cache.emplace(rules.layout, std::move(layout)).first->second;
}

// From the board's top left (y down) to its centre (y up).
Vec2 BoardPoint(Vec2 top_left) { return {top_left.x - kBoard.x / 2, kBoard.y / 2 - top_left.y}; }

// Hue, saturation and value 0..1 to an opaque colour.
Color FromHsv(float hue, float saturation, float value) {
  // The wheel is cut into six sectors, with f the way through the current one. A hue of 1 gives h
  // = 6, which the remainder brings back to sector 0, the same as hue 0. Hue 0.5 with saturation
  // 0.6 and value 0.95 gives sector 3 and f = 0, so p = 0.38, q = 0.95 and the colour is (0.38,
  // 0.95, 0.95).
  const float h = hue * 6;
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = value * (1 - saturation), q = value * (1 - saturation * f),
              t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p, 1};
    case 1:
      return {q, value, p, 1};
    case 2:
      return {p, value, t, 1};
    case 3:
      return {p, q, value, 1};
    case 4:
      return {t, p, value, 1};
    default:
      return {value, p, q, 1};
  }
}

// Fills that tell neighbours apart: hues round the wheel by the golden angle, soft and bright.
std::vector<Color> Palette(int count) {
  std::vector<Color> colours;
  for (int i = 0; i < count; ++i) {
    // The remainder keeps the hue below 1: i = 0, 1, 2, 3 give about 0.08, 0.46, 0.84 and 0.23,
    // the last from 1.226. Saturation alternates by twos and value goes by threes, so their
    // pairing repeats after six colours while the hue moves on.
    const float hue = std::fmod(0.08f + i * 0.381966f, 1.f);
    const float saturation = i % 2 ? 0.45f : 0.6f, value = i % 3 == 0 ? 0.95f : 0.86f;
    colours.push_back(FromHsv(hue, saturation, value));
  }
  return colours;
}

std::string TemplateFolder(const PuzzleRules& rules) {
  // The four folders keep the template names apart: the same province has one template for the
  // regular game and one for the teaching aid, each with its own piece class.
  if (rules.teachingAid)
    return rules.countries ? "Prefabs/Puzzle/JiaoFuNeighbours/" : "Prefabs/Puzzle/JiaoFuProvinces/";
  return rules.countries ? "Prefabs/Puzzle/Neighbours/" : "Prefabs/Puzzle/Provinces/";
}

// A piece: a label beside the shape in its slot. Children in order: the label, the body that
// pops in, and under the body the shape with its grab area and the picture shown without
// outline.
template <class Piece>
void BuildPiece(Object& root, const PuzzleRules& rules, const Spot& spot) {
  root.MakeRect().Place({0.5f, 0.5f}, kSlot);
  auto& piece = root.Add<Piece>();
  // GetScale turns this into 100 / 100 = 1, so a right drop undoes the shrinking or enlarging that
  // the shape gets below to fit its slot.
  piece.deltaScale = 100;  // placed at the board's own size

  Text& label = ui::MakeLabel(root, "label", "",
                              {.size = theme::kBodySize,
                               .bold = true,
                               .align = TextAlign::Centre,
                               .wrap = true,
                               .maxLines = 2});
  // The label takes what the shape leaves of the slot's width: 436 - 172 - 40 = 224 units.
  ui::Place(label.object(), ui::Anchor::Right, {kSlot.x - kShapeBox - 40, kSlot.y}, {-8, 0});
  piece.img_Text = &label;

  // The body has to be made right after the label, because PuzzlePiece reaches it as child 1 when
  // it pops in, flies home or locks in place.
  Object& body = ui::Child(root, "body");
  ui::Place(body, ui::Anchor::Left, {kShapeBox, kShapeBox}, {kShapeBox / 2 + 12, 0});
  // With the pivot in the middle the body pops in around its own centre, and a drop can centre it
  // on its place by setting only anchors and position. The position is set again to go with this
  // pivot: 86 + 12 = 98 units from the slot's left edge.
  body.rect()->pivot = {0.5f, 0.5f};
  body.rect()->anchoredPosition = {kShapeBox / 2 + 12, 0};

  Object& shape = ui::Child(body, "shape");
  ui::Place(shape, ui::Anchor::Center, spot.rect.size());
  Image& picture = shape.Add<Image>();
  // The file name is the spot's name, as are the template's last part and the place on the board,
  // so a renamed spot needs its pictures renamed too.
  picture.source.path = std::string(rules.art) + "pieces/" + spot.name;
  // The seas take no colour from the palette: they keep this water blue of their own.
  if (rules.countries && spot.name.find("Hai") != std::string::npos) {
    picture.color = Color::Hex(0x4A9BE0);
  }
  const float longest = std::max(spot.rect.width, spot.rect.height);
  // The longer side is brought to 172 units: a shape 344 long gets 0.5. The limits win at the
  // ends: one 20 long would need 8.6 but gets 6 and shows 120 long, and one over 860 stays at 0.2
  // and shows larger than the box. The inner max keeps an empty rect from dividing by zero.
  const float fit = std::clamp(kShapeBox / std::max(1.f, longest), 0.2f, 6.f);
  // PuzzlePiece records this scale as startScale when it is shown, and returns the shape to it
  // after a miss.
  shape.transform().SetLocalScale(fit);
  piece.img_Transfrom = &shape;

  // Small pieces get a larger, clear area to take hold of.
  Object& grab = ui::Child(shape, "grab");
  // The grab area is a child of the shape and is scaled with it, hence the division by fit. A
  // shape 10 long has fit 6 and gets a side of max(10, 120 / 6) = 20, which is 120 units in the
  // slot.
  const float grab_side = std::max(longest, kGrabMin / fit);
  ui::Place(grab, ui::Anchor::Center, {grab_side, grab_side});
  grab.Add<Image>().color = Color::Clear();

  Object& fixed = ui::Child(shape, "fixed");
  // Dividing by fit cancels the shape's scale, so the picture measures 172 by 129 in the slot
  // whatever the piece's size, before the 0.7 that SetOutlineEnable puts on it. The radius, edge
  // and text size below are divided for the same reason.
  const Vec2 fixed_size = Vec2{kShapeBox, kShapeBox * 0.75f} / fit;
  ui::Place(fixed, ui::Anchor::Center, fixed_size);
  Image& card = fixed.Add<Image>();
  if (rules.countries && spot.name.find("Hai") == std::string::npos) {
    card.source.path = std::string(rules.art) + "flags/" + spot.name;
    card.SetRadius(8 / fit);
  } else {
    // A province, or a sea: a plain card, so that only the name tells the place.
    card.color =
        spot.name.find("Hai") != std::string::npos ? Color::Hex(0x2A6FB0) : theme::kControl;
    card.SetRadius(theme::kSmallCorner / fit);
    card.borderWidth = theme::kEdge / fit;
    card.borderColor = theme::kCardEdge;
    Text& mark = ui::MakeLabel(fixed, "mark", "?",
                               {.size = 64 / fit, .bold = true, .align = TextAlign::Centre});
    ui::Fill(mark.object());
  }
  card.raycastTarget = false;
  // The shape is the starting view; SetOutlineEnable swaps the two when the piece is shown.
  fixed.SetActive(false);
  piece.imgFixed_Transfrom = &fixed;
}

// A burst of eight amber stars, gone in 0.6 s.
class Sparkle : public Component {
 protected:
  // Position, scale and opacity are set back before the tweens start, so the burst plays from the
  // beginning each time the object is shown.
  void OnShown() override {
    for (int i = 0; i < object().childCount(); ++i) {
      Object& star = object().child(i);
      // The step is an eighth of a turn in radians. Star 2 gets about 1.57 and flies straight up
      // to (0, 90).
      const float angle = i * 0.785398f;
      star.rect()->anchoredPosition = {0, 0};
      star.transform().SetLocalScale(0.4f);
      if (auto* image = star.Get<Image>()) {
        image->SetAlpha(1);
        FadeTo(*image, 0, 0.6f).SetDelay(0.15f);
      }
      AnchorPosTo(star, {std::cos(angle) * 90, std::sin(angle) * 90}, 0.6f);
      Tween::ScaleTo(star.transform(), Vec3(1), 0.3f);
    }
  }
};

void BuildSparkle(Object& root) {
  root.MakeRect().Place({0.5f, 0.5f}, {10, 10});
  // Eight stars at an eighth of a turn each close the circle; another count would need another
  // step in Sparkle.
  for (int i = 0; i < 8; ++i) {
    Image& star = ui::MakeIcon(root, "star", "Icons/star", theme::kAccent);
    ui::Place(star.object(), ui::Anchor::Center, {36, 36});
  }
  root.Add<Sparkle>();
}

// The board: the map, its border, and an empty place for every piece.
Object& BuildBoard(Object& parent, MapPuzzle& game, const PuzzleRules& rules, const Layout& layout,
                   Vec2 offset) {
  Object& board = ui::Child(parent, "board");
  ui::Place(board, ui::Anchor::TopLeft, kBoard, offset);
  // Later siblings are drawn over earlier ones, so the order here matters: the map, its border,
  // the home label, then the places. Locked pieces become children of the places and so cover the
  // border.
  Image& map = ui::MakeIcon(board, "boardImage", std::string(rules.art) + "board", Color::White());
  map.preserveAspect = false;
  // The map is opaque: its own rounded edge frames it, with nothing drawn beneath.
  map.SetRadius(theme::kSmallCorner);
  map.borderWidth = theme::kEdge;
  map.borderColor = theme::kCardEdge;
  ui::Fill(map.object());
  Image& border = ui::MakeIcon(board, "border", std::string(rules.art) + "border", Color::White());
  border.preserveAspect = false;
  ui::Fill(border.object());
  // The border is an object of its own so that the game can show or hide it without touching the
  // map.
  game.border = &border.object();
  if (layout.homeLabel) {
    Text& home = ui::MakeLabel(board, "homeLabel", "中国",
                               {.size = 48,
                                .color = theme::kAccent,
                                .bold = true,
                                .align = TextAlign::Centre,
                                .wrap = false});
    ui::Place(home.object(), ui::Anchor::Center, {240, 70}, BoardPoint(*layout.homeLabel));
  }
  Object& targets = ui::Child(board, "targetImages");
  // The holder covers the whole board and shares its centre, which lets the places use the
  // centre-based points from BoardPoint.
  ui::Fill(targets);
  for (const Spot& spot : layout.spots) {
    // The place carries the piece's name, which PuzzlePiece::OnBegin searches for. It has no
    // picture and marks only a position. A rect at (100, 200) sized 60 by 40 has its middle at
    // (130, 220), which becomes (-530, 240) from the board's centre.
    Object& place = ui::Child(targets, spot.name);
    ui::Place(place, ui::Anchor::Center, spot.rect.size(),
              BoardPoint(spot.rect.min() + spot.rect.size() / 2.f));
  }
  game.targetImages = &targets;
  // The board itself is the canvas of the drag: a grabbed shape becomes its last child, above map
  // and places, and drop distances start from points on it.
  game.canvas = &board;
  return board;
}

Object& BuildTray(Object& parent, MapPuzzle& game, Vec2 offset, float height) {
  Image& tray = ui::MakePanel(parent, "tray", {.shadow = false});
  // The 36 extra units are the two side margins of 18 given to the slots' holder below, which
  // leaves it exactly one slot wide.
  ui::Place(tray.object(), ui::Anchor::TopRight, {kSlot.x + 36, height}, offset);
  Text& title = ui::MakeLabel(tray.object(), "trayTitle", "拖到地图上",
                              {.size = theme::kSmallSize,
                               .color = theme::kTextSoft,
                               .align = TextAlign::Centre,
                               .wrap = false});
  ui::Place(title.object(), ui::Anchor::Top, {kSlot.x, 56}, {0, -10});
  Object& slots = ui::Child(tray.object(), "targetSpawn");
  ui::Fill(slots, 18, 10, 18, 70);
  const int count = 4;
  // The 80 is the holder's margins of 10 and 70. At the height of 936 that both callers pass, (936
  // - 80 - 784) / 3 = 24 units lie between slots, and the slots start at 0, -220, -440 and -660.
  const float gap = (height - 80 - count * kSlot.y) / (count - 1);
  for (int i = 0; i < count; ++i) {
    Object& slot = ui::Child(slots, "slot" + std::to_string(i + 1));
    ui::Place(slot, ui::Anchor::Top, kSlot, {0, -i * (kSlot.y + gap)});
    Image& well = slot.Add<Image>();
    well.color = theme::kControl.WithAlpha(0.45f);
    well.SetRadius(theme::kSmallCorner);
    // The well is only a backdrop, so it lets the pointer through.
    well.raycastTarget = false;
  }
  // The game is given the holder of the slots, not the tray, so the title is not among its
  // children.
  game.targetSpawn = &slots;
  return tray.object();
}

template <class Combo>
Combo& BuildCombo(Object& parent, Vec2 offset) {
  Object& root = ui::Child(parent, "comboPanel");
  ui::Place(root, ui::Anchor::Top, {420, 170}, offset);
  auto& combo = root.Add<Combo>();
  Text& word = ui::MakeLabel(root, "lianji", "连击",
                             {.size = 64,
                              .color = theme::kAccent,
                              .bold = true,
                              .align = TextAlign::Centre,
                              .wrap = false});
  ui::Place(word.object(), ui::Anchor::Right, {180, 110}, {-20, 0});
  combo.lianji = &word.object();
  Object& digits = ui::Child(root, "Num");
  ui::Place(digits, ui::Anchor::Center, {180, 150}, {-100, 0});
  // The group gives both digits one opacity, so they can fade together.
  digits.Add<CanvasGroup>();
  combo.Num = &digits;
  auto& numbers = root.Add<GetImageNumber>();
  // The pictures are stored by digit, so index 7 has to hold the picture of 7; GetSprite relies on
  // that order.
  for (int i = 0; i < 10; ++i) numbers.numImg[i] = "Art/Puzzle/Digits/" + std::to_string(i);
  combo.numImg = &numbers;
  Image& tens = ui::MakeIcon(digits, "Num0", numbers.numImg[0], Color::White());
  ui::Place(tens.object(), ui::Anchor::Center, {70, 150}, {-38, 0});
  Image& units = ui::MakeIcon(digits, "Num1", numbers.numImg[0], Color::White());
  ui::Place(units.object(), ui::Anchor::Center, {70, 150}, {38, 0});
  // The digits' width to height is given here as 0.44 for both, so they keep the same shape
  // whichever picture is set.
  tens.sourceAspect = units.sourceAspect = 0.44f;
  // Num0 is the left digit and Num1 the right one. Two are enough for a game that ends after 34
  // right drops at most.
  combo.Num0 = &tens;
  combo.Num1 = &units;
  return combo;
}

template <class Ready>
Ready& BuildReady(Object& parent, MapPuzzle& game) {
  Object& panel = ui::Child(parent, "readyPanel");
  ui::Fill(panel);
  auto& ready = panel.Add<Ready>();
  ready.game = &game;
  auto& sound = panel.Add<AudioSource>();
  // The sound is not to start by itself when the panel is shown; it waits to be played.
  sound.playOnAwake = false;
  sound.clip = LoadAudioClip("Audios/Sounds/BtnClick2");
  const auto banner = [&](const char* name, const char* text, Vec2 at) -> Object& {
    Image& card = ui::MakePanel(panel, name, {.color = theme::kAccent, .edge = theme::kAccent});
    ui::Place(card.object(), ui::Anchor::Center, {520, 180}, at);
    Text& word = ui::MakeLabel(card.object(), "text", text,
                               {.size = 96,
                                .color = theme::kAccentText,
                                .bold = true,
                                .align = TextAlign::Centre,
                                .wrap = false});
    ui::Fill(word.object());
    return card.object();
  };
  // The first banner waits far to the left, from where it slides in. The second stands at the
  // centre but hidden, since it has its turn after the first.
  ready.ready = &banner("ready", "准备", {-1400, 0});
  ready.go = &banner("go", "开始！", {0, 0});
  ready.go->SetActive(false);
  // The panel is hidden once everything in it is set. Showing it is what starts the banners and
  // then the clock, so it must not be shown before the game is ready to run.
  panel.SetActive(false);
  game.readyPanel = &panel;
  return ready;
}

template <class Score>
Score& BuildScore(Object& parent, MapPuzzle& game, bool leave) {
  Object& panel = ui::Child(parent, "scorePanel");
  ui::Fill(panel);
  panel.Add<Image>().color = theme::kShade;
  auto& score = panel.Add<Score>();
  score.game = &game;
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), ui::Anchor::Center, {900, 640});
  Text& title = ui::MakeLabel(
      card.object(), "title", "拼图完成！",
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), ui::Anchor::Top, {800, 90}, {0, -40});
  Text& points = ui::MakeLabel(card.object(), "scoreText", "0",
                               {.size = 110,
                                .color = theme::kAccent,
                                .bold = true,
                                .align = TextAlign::Centre,
                                .wrap = false});
  ui::Place(points.object(), ui::Anchor::Top, {800, 150}, {0, -140});
  score.scoreText = &points;
  // Makes one row of caption and value and returns the value for the score panel to fill. Both
  // boxes are 300 wide and centred 170 to either side, so the caption ends at -20 and the value
  // begins at 20, with 40 units between them.
  const auto line = [&](const char* name, const char* caption, float y) -> Text& {
    Text& left =
        ui::MakeLabel(card.object(), std::string(name) + "Caption", caption,
                      {.color = theme::kTextSoft, .align = TextAlign::Right, .wrap = false});
    ui::Place(left.object(), ui::Anchor::Top, {300, 56}, {-170, y});
    Text& value = ui::MakeLabel(card.object(), name, "", {.bold = true, .wrap = false});
    ui::Place(value.object(), ui::Anchor::Top, {300, 56}, {170, y});
    return value;
  };
  score.timeText = &line("timeText", "用时", -300);
  score.comboText = &line("comboText", "最高连击", -360);

  // The buttons shown sit together in the middle: a ranked game has no replay here.
  Object& row = ui::Child(card.object(), "buttons");
  // Three buttons of 250 with two gaps of 30 take 810 of the 820 units. With one hidden, the other
  // two take 530 and the layout group centres them.
  ui::Place(row, ui::Anchor::Bottom, {820, 100}, {0, 44});
  auto& buttons = row.Add<HorizontalLayoutGroup>();
  buttons.spacing = 30;
  buttons.childAlignment = Alignment::Center;
  buttons.lineAlignment = Alignment::Center;
  Button& again =
      ui::MakeButton(row, "buttonBack", {.label = "再玩一次", .kind = ui::ButtonKind::Primary});
  ui::Place(again.object(), ui::Anchor::Left, {250, 96});
  Button& rank =
      ui::MakeButton(row, "buttonCom", {.label = "排行榜", .kind = ui::ButtonKind::Primary});
  ui::Place(rank.object(), ui::Anchor::Center, {250, 96});
  Button& back = ui::MakeButton(row, "leave", {.label = leave ? "返回" : "关闭"});
  ui::Place(back.object(), ui::Anchor::Right, {250, 96});
  score.buttonBack = &again;
  score.buttonCom = &rank;
  // The handlers outlive this function, so they capture handles by value and test them at each
  // click; the references used here would not tell them that the panel or game is gone.
  Handle<ScoreCountUp> self(&score);
  Handle<MapPuzzle> game_handle(&game);
  // A teaching aid's replay button replays; the regular panel's buttons both go through
  // ButtonEvent: the replay of a practice game, the ranking of a ranked one.
  again.onClick.Add([self, game_handle] {
    if (!self || !game_handle) return;
    // The choice is made at the click from the game's own rules, so one builder serves both kinds
    // of puzzle.
    if (game_handle->rules().teachingAid) {
      game_handle->Reset();
    } else {
      self->ButtonEvent();
    }
  });
  rank.onClick.Add([self] {
    if (self) self->ButtonEvent();
  });
  Handle<MapPuzzle> puzzle(&game);
  // A teaching aid stays on its screen: closing the panel leaves the finished map in view.
  Handle<Object> panel_handle(&panel);
  back.onClick.Add([puzzle, panel_handle] {
    if (!puzzle) return;
    // Only a teaching aid hides the panel here; LoadScene is called in both cases.
    if (puzzle->rules().teachingAid && panel_handle) panel_handle->SetActive(false);
    puzzle->LoadScene();
  });
  panel.SetActive(false);
  game.scorePanel = &panel;
  return score;
}

Object& BuildToolbar(Object& parent, MapPuzzle& game, Vec2 offset) {
  Object& bar = ui::Child(parent, "praticeButtons");
  // The width is three buttons of 240 and two gaps of 12, which is why the buttons' centres lie
  // 252 apart.
  ui::Place(bar, ui::Anchor::Top, {744, 88}, offset);
  // One toolbar class serves both regular puzzles; what differs between them comes from the game
  // it is given.
  auto& toolbar = bar.Add<PraticeButtons_Provinces>();
  toolbar.game = &game;
  const bool countries = game.rules().countries;
  const auto button = [&](const char* name, const char* caption, float x) -> Button& {
    Button& made = ui::MakeButton(bar, name, {.label = caption, .textSize = theme::kSmallSize});
    ui::Place(made.object(), ui::Anchor::Center, {240, 88}, {x, 0});
    return made;
  };
  Button& type = button("type", "", -252);
  toolbar.typeText = ui::LabelOf(type);
  // The first text is written with its full caption, in the same form that the click handler below
  // restores after each change.
  toolbar.typeText->SetText(fmt::format("标签【{}】", game.GetTypeNameString(game.typeName)));
  Button& edge = button("buttonBorder", "边界", 0);
  toolbar.buttonBorder = &ui::MakeIcon(edge.object(), "state", "Icons/check", theme::kAccent);
  ui::Place(toolbar.buttonBorder->object(), ui::Anchor::Right, {40, 40}, {-24, 0});
  toolbar.on = "Icons/check";
  toolbar.off = "Icons/x";
  Button& outline = button("outline", "", 252);
  toolbar.outlineText = ui::LabelOf(outline);
  toolbar.outlineText->SetText(countries ? "轮廓【形状】" : "轮廓【开】");
  Handle<PracticeToolbar> self(&toolbar);
  type.onClick.Add([self] {
    if (!self) return;
    self->SetType();
    // The caption is put before whatever SetType has left in the label. SetType therefore has to
    // write the label afresh on each click, or the caption would pile up. The outline button
    // depends on SetOutLineEnable in the same way.
    self->typeText->SetText("标签" + self->typeText->text);
  });
  edge.onClick.Add([self] {
    // The new state is the opposite of the game's own flag, not of the picture on the button, so
    // the game remains the one place that holds it.
    if (self && self->game) self->SetBorderEnable(!self->game->borderEnable);
  });
  outline.onClick.Add([self] {
    if (!self || !self->game) return;
    self->SetOutLineEnable(!self->game->outlineEnable);
    self->outlineText->SetText("轮廓" + self->outlineText->text);
  });
  // Hidden for ranked games; the practice button of the level choice shows it.
  bar.SetActive(false);
  return bar;
}

struct LevelInfo {
  const char* title;
  const char* provinces;
  const char* countries;
};
// The entries are indexed by level, 0 to 2, and describe hints that are chosen elsewhere. The
// second country entry, for example, matches Neighbours1, which draws the name or the capital, and
// shape or flag. A change to a level's hints needs its text changed here as well.
constexpr LevelInfo kLevels[] = {
    {"第一关", "名称随机 · 有边界 · 显示形状", "显示国名 · 有边界 · 显示形状"},
    {"第二关", "名称随机 · 有边界 · 隐藏形状", "国名或首都 · 有边界 · 形状或国旗"},
    {"第三关", "名称随机 · 无边界 · 隐藏形状", "随机提示 · 无边界 · 形状或国旗"},
};

template <class Choose>
void BuildChoice(Object& parent, MapPuzzle& game, Object& toolbar) {
  Object& panel = ui::Child(parent, "selectionPanel");
  ui::Fill(panel);
  panel.Add<Image>().color = theme::kShade;
  auto& choose = panel.Add<Choose>();
  choose.game = &game;
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), ui::Anchor::Center, {1240, 700});
  Text& title = ui::MakeLabel(
      card.object(), "title", "选择关卡",
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), ui::Anchor::Top, {1000, 90}, {0, -36});
  Text& hint =
      ui::MakeLabel(card.object(), "hint", "闯关成绩会进入排行榜；练习不计时排行，可随时调整提示。",
                    {.size = theme::kSmallSize,
                     .color = theme::kTextSoft,
                     .align = TextAlign::Centre,
                     .wrap = false});
  ui::Place(hint.object(), ui::Anchor::Top, {1160, 50}, {0, -124});
  Handle<LevelChoice> self(&choose);
  for (int level = 0; level < 3; ++level) {
    const LevelInfo& info = kLevels[level];
    Button& tile = ui::MakeButton(
        card.object(), "Button0" + std::to_string(level + 1),
        {.label = info.title, .kind = ui::ButtonKind::Primary, .textSize = theme::kHeadingSize});
    // Levels 0, 1 and 2 sit at x = -390, 0 and 390. With tiles of 360 that leaves 30 between them
    // and 50 to the card's edge on either side.
    ui::Place(tile.object(), ui::Anchor::Top, {360, 120}, {(level - 1) * 390.f, -210});
    Text& about = ui::MakeLabel(card.object(), "about" + std::to_string(level + 1),
                                game.rules().countries ? info.countries : info.provinces,
                                {.size = theme::kSmallSize,
                                 .color = theme::kTextSoft,
                                 .align = TextAlign::Centre,
                                 .maxLines = 2});
    ui::Place(about.object(), ui::Anchor::Top, {360, 90}, {(level - 1) * 390.f, -345});
    // The level's national list, before or between games.
    Button& ranks = ui::MakeButton(card.object(), "rank" + std::to_string(level + 1),
                                   {.label = "查看排行",
                                    .icon = "Icons/trophy",
                                    .kind = ui::ButtonKind::Ghost,
                                    .textSize = theme::kSmallSize});
    ui::Place(ranks.object(), ui::Anchor::Top, {240, 64}, {(level - 1) * 390.f, -446});
    ranks.onClick.Add([self, level] {
      // The list is asked for by the level's number from 0, and the choice panel is left open.
      if (self && self->game) self->game->GetRankList(level);
    });
    tile.onClick.Add([self, level] {
      if (!self) return;
      // Each tile goes through the panel's public method for its level, because Choose itself is
      // private. The level is captured by value, so each handler keeps its own.
      if (level == 0) self->Button01(true);
      if (level == 1) self->Button02(true);
      if (level == 2) self->Button03(true);
    });
  }
  Button& practice = ui::MakeButton(card.object(), "practice", {.label = "练习"});
  ui::Place(practice.object(), ui::Anchor::Bottom, {360, 96}, {0, 48});
  Handle<MapPuzzle> puzzle(&game);
  Handle<Object> bar(&toolbar);
  // Practice: the pupil's own hints, no ranking; the toolbar changes them as the game runs.
  practice.onClick.Add([self, puzzle, bar] {
    if (!self || !puzzle) return;
    self->object().SetActive(false);
    // Practice is set before the ready panel is shown, since showing that panel starts the run and
    // the game should know its kind by then.
    puzzle->SelectGameTypeIsPractice(true);
    if (bar) bar->SetActive(true);
    if (puzzle->readyPanel) puzzle->readyPanel->SetActive(true);
  });
  // The choice starts hidden like the other panels and is opened through the game's selectionPanel
  // handle.
  panel.SetActive(false);
  game.selectionPanel = &panel;
}

// What every puzzle deals from and plays: its pieces, a colour for each, the sparkle, the sounds.
void StockGame(MapPuzzle& game, const PuzzleRules& rules, const Layout& layout) {
  // These names have to equal the ones RegisterPieces registers, so both are put together from
  // TemplateFolder and the spot's name.
  for (const Spot& spot : layout.spots)
    game.preProvince.push_back(TemplateFolder(rules) + spot.name);
  // One colour is made per spot, so there are as many colours as pieces to deal.
  game.preColor = Palette(static_cast<int>(layout.spots.size()));
  game.effect_Spawn = kSparkle;
  game.right = LoadAudioClip("Audios/Sounds/Right");
  game.wrong = LoadAudioClip("Audios/Sounds/Wrong");
  game.spawn = LoadAudioClip("Audios/Sounds/Pop");
  game.finish = LoadAudioClip("Audios/Sounds/Finish");
}

template <class Game, class Piece, class Choose, class Ready, class Combo, class Score>
void BuildRegular(Scene& scene, const PuzzleRules& rules, const char* title) {
  Object& start = scene.Create("Start");
  start.Add<CanvasMatchStart>();
  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  canvas.Add<CanvasMatch>();
  canvas.Add<EscapeManager>().type = 2;
  ui::MakeBackdrop(canvas);

  // The game is added before the screens because the builders below take it by reference and fill
  // in its handles. Its own rules() should be the same rules that are passed here: the board and
  // pieces follow the argument, while the toolbar, the level texts and the handlers ask the game.
  auto& game = canvas.Add<Game>();
  const Layout& layout = LayoutOf(rules);
  StockGame(game, rules, layout);
  game.bg_Hai = LoadAudioClip("Audios/Musics/Home");

  Object& music = ui::Child(canvas, "bgAudio");
  auto& bg = music.Add<AudioSource>();
  bg.clip = LoadAudioClip("Audios/Musics/Home");
  bg.loop = true;
  bg.volume = 0.5f;
  game.bgAudio = &bg;

  Button& back =
      ui::MakeButton(canvas, "back", {.icon = "Icons/arrow-left", .kind = ui::ButtonKind::Round});
  ui::Place(back.object(), ui::Anchor::TopLeft, {88, 88}, {48, -28});
  Handle<MapPuzzle> puzzle(&game);
  back.onClick.Add([puzzle] {
    // The back button and the score panel's leave button both end in LoadScene, so there is one
    // way out of the game.
    if (puzzle) puzzle->LoadScene();
  });
  Text& heading = ui::MakeLabel(canvas, "title", title,
                                {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(heading.object(), ui::Anchor::TopLeft, {520, 88}, {160, -28});
  Text& time = ui::MakeLabel(canvas, "timeText", "时间：0",
                             {.size = theme::kBodySize, .align = TextAlign::Right, .wrap = false});
  ui::Place(time.object(), ui::Anchor::TopRight, {220, 88}, {-300, -28});
  Text& points = ui::MakeLabel(canvas, "scoreText", "得分：0",
                               {.size = theme::kBodySize,
                                .color = theme::kAccent,
                                .bold = true,
                                .align = TextAlign::Right,
                                .wrap = false});
  ui::Place(points.object(), ui::Anchor::TopRight, {240, 88}, {-48, -28});
  game.timeText = &time;
  game.scoreText = &points;

  // The board and its tray keep together in the middle of a wide screen.
  constexpr float kTop = 136;
  Object& area = ui::Child(canvas, "playArea");
  // The area has a fixed size and hangs from the top centre, so a wider canvas adds space at its
  // sides and does not pull the board and tray apart.
  ui::Place(area, ui::Anchor::Top, {1920, 1080});
  // The heading row ends at 28 + 88 = 116 units, so the board starts 20 below it and ends at 136 +
  // 920 = 1056, within the area's 1080.
  BuildBoard(area, game, rules, layout, {48, -kTop});
  // The tray is 16 taller than the board and starts 8 higher, so it stands out equally above and
  // below. The board ends at x = 1368 and the tray begins at 1920 - 48 - 472 = 1400, which leaves
  // 32 between them.
  BuildTray(area, game, {-48, -kTop + 8}, kBoard.y + 16);
  Object& toolbar = BuildToolbar(canvas, game, {-30, -28});
  game.comboPanel = &BuildCombo<Combo>(canvas, {-230, -150});
  // The panels are made after the board, tray and toolbar, and so lie over them when shown. The
  // level choice comes last and lies over the rest.
  BuildReady<Ready>(canvas, game);
  BuildScore<Score>(canvas, game, true);
  BuildPuzzleRankingPanel(canvas, game);
  BuildChoice<Choose>(canvas, game, toolbar);
}

template <class Game, class Piece>
void RegisterPieces(World& world, const PuzzleRules& rules) {
  const std::string folder = TemplateFolder(rules);
  // Registering already reads the layout, so the resources must be readable when
  // RegisterPuzzleScenes is called; a failed read here would leave the puzzle without pieces from
  // then on.
  const Layout& layout = LayoutOf(rules);
  for (const Spot& spot : layout.spots) {
    world.RegisterTemplate(folder + spot.name,
                           [&rules, spot](Object& root) { BuildPiece<Piece>(root, rules, spot); });
  }
}

// A teaching aid: the same puzzle on a template, replayed in place; no level choice.
template <class Game, class Piece, class Ready, class Combo, class Score>
void BuildTeaching(Object& root, const PuzzleRules& rules) {
  // The board's 1320 and the tray's 472 fit side by side in the 1860 and leave 68 between them.
  root.MakeRect().Place({0.5f, 0.5f}, {1860, 1000});
  auto& game = root.Add<Game>();
  const Layout& layout = LayoutOf(rules);
  StockGame(game, rules, layout);
  // Unlike a regular scene, the aid gets no music, heading, time or score text, toolbar, ranking
  // or level choice, so those handles of the game are not set here.
  BuildBoard(root, game, rules, layout, {0, -40});
  BuildTray(root, game, {0, -32}, kBoard.y + 16);
  game.comboPanel = &BuildCombo<Combo>(root, {-300, -60});
  BuildReady<Ready>(root, game);
  Score& score = BuildScore<Score>(root, game, false);
  // Without a ranking the button has nothing to show. It is hidden, not left out, so that the
  // panel's buttonCom handle still points to a button; replay and close move together in the
  // middle.
  score.buttonCom->object().SetActive(false);
}

}  // namespace

void BuildProvincesGame(Scene& scene) {
  BuildRegular<GameManager_Provinces, DragableImage, GameChoosePanel_Provinces,
               GameReadyPanel_Provinces, GameComboPanel_Provinces, GameScorePanel_Provinces>(
      scene, kProvincesRules, "中国省级行政区拼图");
}

void BuildNeighboursGame(Scene& scene) {
  BuildRegular<GameManager_Neighbours, DragableImageNeighbours, GameChoosePanel_Neighbours,
               GameReadyPanel_Neighbours, GameComboPanel_Neighbours, GameScorePanel_Neighbours>(
      scene, kNeighboursRules, "中国的邻国拼图");
}

void BuildTeachingProvinces(Object& root) {
  // The class list and the rules have to belong together: the pieces here must be of the kind that
  // the rules name, as the labels and outlines are chosen by kind.
  BuildTeaching<JiaoFu_Provinces, JiaoFu_DragableImage, JiaoFu_GameReadyPanel_Provinces,
                GameComboPanel_Provinces, JiaoFu_GameScorePanel_Provinces>(root,
                                                                           kTeachingProvincesRules);
}

void BuildTeachingNeighbours(Object& root) {
  BuildTeaching<JiaoFu_Neighbours, JiaoFu_DragableImageNeighbours, JiaoFu_GameReadyPanel_Neighbours,
                GameComboPanel_Neighbours, JiaoFu_GameScorePanel_Neighbours>(
      root, kTeachingNeighboursRules);
}

void RegisterPuzzleScenes(World& world) {
  world.RegisterScene("Gavo_ProvincesGame", BuildProvincesGame);
  world.RegisterScene("Gavo_NeighboursGame", BuildNeighboursGame);
  world.RegisterTemplate(kSparkle, BuildSparkle);
  // The ranking templates are registered along with the puzzles because the regular scenes build a
  // ranking panel of their own.
  RegisterRankingTemplates(world);
  world.RegisterTemplate("JiaoFu/Provinces", BuildTeachingProvinces);
  world.RegisterTemplate("JiaoFu/Neighbours", BuildTeachingNeighbours);
  // Each call pairs a piece class with the rules whose folder it fills. The same pairing is used
  // in the builders above, so a game deals pieces of its own class.
  RegisterPieces<GameManager_Provinces, DragableImage>(world, kProvincesRules);
  RegisterPieces<GameManager_Neighbours, DragableImageNeighbours>(world, kNeighboursRules);
  RegisterPieces<JiaoFu_Provinces, JiaoFu_DragableImage>(world, kTeachingProvincesRules);
  RegisterPieces<JiaoFu_Neighbours, JiaoFu_DragableImageNeighbours>(world,
                                                                    kTeachingNeighboursRules);
}

}  // namespace geo
