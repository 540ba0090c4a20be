/*
 * Builds the study menu and the game menu in code and registers the account's scene builders with
 * the world. Each menu builder makes a screen, adds the controller to its canvas, then makes the
 * tiles and stores them in the controller's handles, which the controller's OnBegin binds to
 * clicks. A tile that leads to an optional scene asks the world whether that scene exists and is
 * marked available or not to match.
 */
#include "account/menus/explore_menu.h"
#include "account/menus/menu_scenes.h"
#include "account/screens/login_manager.h"
#include "account/screens/login_ui.h"
#include "account/screens/xieyi_panel.h"
#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/ui/menu_widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/layout.h"

namespace geo {
namespace {

using ui::Anchor;

constexpr Vec2 kExploreTile{500, 370};
constexpr Vec2 kGameTile{540, 500};

// A row of tiles centred in its parent; hidden tiles leave no gap.
Object& TileRow(Object& parent, const char* name, Anchor anchor, float width, float height) {
  Object& row = ui::Child(parent, name);
  ui::Place(row, anchor, {width, height});
  auto& layout = row.Add<HorizontalLayoutGroup>();
  layout.spacing = theme::kGap;
  layout.lineAlignment = Alignment::Center;
  layout.childAlignment = Alignment::Center;
  return row;
}

// Takes the options by value and moves them on, so a caller can write them as a braced list. The
// size is set on the tile itself; its place along the row is left to the row's layout.
Button& Tile(Object& row, const char* name, Vec2 size, ui::TileOptions options) {
  Button& tile = ui::MakeTile(row, name, std::move(options));
  ui::Place(tile.object(), Anchor::Center, size);
  return tile;
}

// Gives the scene an object of its own for the EscapeManager. The study menu passes type 1 and the
// game menu type 2.
void AddEscape(Scene& scene, int type) {
  scene.Create("EscapeManager").Add<EscapeManager>().type = type;
}

}  // namespace

void BuildExploreMenuScene(Scene& scene) {
  World& world = scene.world();
  ui::Screen screen = ui::MakeScreen(scene, {.title = "学习探索"});
  auto& menu = screen.canvas->Add<ExploreMenuController>();
  menu.back = screen.back;
  AddEscape(scene, 1);

  // Both rows together in the middle, however tall the screen is.
  const float width = 3 * kExploreTile.x + 2 * theme::kGap;
  Object& rows = ui::Child(*screen.body, "rows");
  // Two rows of 370 make 740, plus one gap. With one row held to the top and the other to the
  // bottom, exactly that gap stays between them, so a change of tile height needs no other edit
  // here.
  ui::Place(rows, Anchor::Center, {4 * kExploreTile.x, 2 * kExploreTile.y + theme::kGap});
  Object& explore = TileRow(rows, "models", Anchor::Top, width, kExploreTile.y);
  menu.btnEarth =
      &Tile(explore, "btnEarth", kExploreTile,
            {.label = "地球仪", .caption = "转动地球，认识国家和大洲", .art = "Art/Globe"});
  menu.btnChinaMap =
      &Tile(explore, "btnChinaMap", kExploreTile,
            {.label = "中国地形", .caption = "祖国的山脉、高原和河流", .art = "Art/ChinaMap"});
  menu.btnWorldMap =
      &Tile(explore, "btnWorldMap", kExploreTile,
            {.label = "世界地形", .caption = "七大洲的高山与平原", .art = "Art/WorldMap"});

  // Four tiles are made in this row, but the controller shows two at level 0 (btnGame, btnBasics)
  // and three otherwise (btnGame, btnElite, btnExtend). Three tiles take 3 * 500 = 1500 of the
  // 2000 units, which leaves 500 for the gaps.
  Object& practise = TileRow(rows, "practise", Anchor::Bottom, 4 * kExploreTile.x, kExploreTile.y);
  menu.btnGame =
      &Tile(practise, "btnGame", kExploreTile,
            {.label = "地理游戏", .caption = "拼图、画图，动手玩", .art = "Art/GameController"});
  // One test serves both quiz tiles, since both open the same scene.
  const bool quiz = world.HasScene(SceneName::SingelQA);
  menu.btnBasics = &Tile(
      practise, "btnBasics", kExploreTile,
      {.label = "基础训练", .caption = "一课一练，闯关答题", .art = "Art/Memo", .available = quiz});
  menu.btnElite = &Tile(practise, "btnElite", kExploreTile,
                        {.label = "进阶训练",
                         .caption = "更难的题，更多的星",
                         .art = "Art/Medal",
                         .available = quiz});
  menu.btnExtend = &Tile(practise, "btnExtend", kExploreTile,
                         {.label = "专题拓展",
                          .caption = "看视频，学专题",
                          .art = "Art/Clapper",
                          .available = world.HasScene(SceneName::ZhuanTiScene)});
}

void BuildGameMenuScene(Scene& scene) {
  World& world = scene.world();
  ui::Screen screen = ui::MakeScreen(scene, {.title = "地理游戏"});
  auto& menu = screen.canvas->Add<GameMenuController>();
  menu.back = screen.back;
  AddEscape(scene, 2);

  const float width = 3 * kGameTile.x + 2 * theme::kGap;
  Object& row = TileRow(*screen.body, "games", Anchor::Center, width, kGameTile.y);
  // The puzzle tile in the menu is available if at least one puzzle scene exists; inside the panel
  // each puzzle is then marked by its own flag. With provinces alone, btn_game1 opens the panel
  // and btn_puzzle2 is the unavailable one.
  const bool provinces = world.HasScene(SceneName::Gavo_ProvincesGame);
  const bool neighbours = world.HasScene(SceneName::Gavo_NeighboursGame);
  menu.btn_game1 = &Tile(row, "btn_game1", kGameTile,
                         {.label = "地图拼图",
                          .caption = "拼出省份和邻国",
                          .art = "Art/Puzzle",
                          .available = provinces || neighbours});
  menu.btn_game2 = &Tile(row, "btn_game2", kGameTile,
                         {.label = "画世界",
                          .caption = "在地图上画一画",
                          .art = "Art/Pencil",
                          .available = world.HasScene(SceneName::SimpleDrawWorld)});
  menu.btn_game3 = &Tile(row, "btn_game3", kGameTile,
                         {.label = "平面到球面",
                          .caption = "地图怎样变成地球仪",
                          .art = "Art/Compass",
                          .available = world.HasScene(SceneName::PlaneToSphere)});

  // A child of the canvas, not of the body, so that it fills the whole canvas, with the card in
  // its middle.
  Object& panel = ui::Child(*screen.canvas, "puzzlePanel");
  ui::Fill(panel);
  panel.Add<Image>().color = theme::kShade;
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), Anchor::Center, {1240, 700});
  Text& title = ui::MakeLabel(
      card.object(), "title", "选一个拼图",
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), Anchor::Top, {900, 80}, {0, -44});
  Button& close =
      ui::MakeButton(card.object(), "close", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(close.object(), Anchor::TopRight, {theme::kTouch, theme::kTouch}, {-32, -36});
  // The click holds a handle rather than a reference to the panel, so a call after the panel is
  // gone does nothing.
  Handle<Object> shown(&panel);
  close.onClick.Add([shown] {
    if (shown) shown->SetActive(false);
  });
  Object& choices = ui::Child(card.object(), "choices");
  // Measured up from the card's bottom, the choices reach 52 + 480 = 532 of 700, which leaves 168
  // at the top. The title ends at 44 + 80 = 124, so 44 units stay free. Across, two tiles of 544
  // in 1120 leave 32 between them.
  ui::Place(choices, Anchor::Bottom, {1120, 480}, {0, 52});
  Button& first = ui::MakeTile(choices, "btn_puzzle1",
                               {.label = "省份拼图",
                                .caption = "把省级行政区放回原位",
                                .art = "Art/ChinaMap",
                                .available = provinces});
  ui::Place(first.object(), Anchor::Left, {544, 480});
  Button& second = ui::MakeTile(choices, "btn_puzzle2",
                                {.label = "邻国拼图",
                                 .caption = "认识中国的邻国",
                                 .art = "Art/WorldMap",
                                 .available = neighbours});
  ui::Place(second.object(), Anchor::Right, {544, 480});
  menu.btn_puzzle1 = &first;
  menu.btn_puzzle2 = &second;
  menu.puzzlePanel = &panel;
  // Hidden last, once the handles are stored; BtnGame1 shows it through puzzlePanel.
  panel.SetActive(false);
}

// The names given here are the ones the menus pass to the scene loader, so a name and its builder
// have to change together. The builders are handed over as functions.
void RegisterAccountScenes(World& world) {
  world.RegisterScene(XieYiPanel::kScene, BuildStartScene);
  world.RegisterScene(SceneName::Home, BuildHomeScene);
  world.RegisterScene(SceneName::ExploreMenu, BuildExploreMenuScene);
  world.RegisterScene(SceneName::GameMenu, BuildGameMenuScene);
  world.RegisterTemplate(LoginManager::kWindowTemplate, BuildLoginWindow);
}

}  // namespace geo
