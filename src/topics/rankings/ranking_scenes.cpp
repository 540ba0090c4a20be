/*
 * Builds the ranking panels and rows in code, for the map puzzles and for the teaching list.
 * BuildListCard makes the card both panels share and hands back pointers to its parts, which the
 * callers wire into their own list component; the row builders share BuildRowFrame in the same
 * way. Rows are registered as templates, whose names are given to the puzzle or the control. The
 * panels start hidden, and the close button hides them again.
 */
#include "topics/rankings/ranking_scenes.h"

#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "topics/puzzles/map_puzzle.h"
#include "topics/rankings/jiaofu_rank_control.h"
#include "topics/rankings/ranking_list.h"

namespace geo {
namespace {

constexpr Vec2 kCard{1180, 940};
// The columns below must fit this width: the combo column ends at 900 + 130 = 1030 of 1040.
constexpr float kRowWidth = 1040, kRowHeight = 92;
constexpr float kViewHeight = 600;

// Where each column of a row starts (its left edge) and how wide it is, canvas units.
struct Column {
  const char* caption;
  float x, width;
};
// In the puzzle list, captions and cells are placed from the same column, so a change here moves
// both. The teaching list repeats its own numbers in BuildTeachingRow and
// RegisterRankingTemplates.
constexpr Column kPlace{"名次", 16, 96};
constexpr Column kIcon{"", 124, 76};
constexpr Column kName{"昵称", 216, 330};
constexpr Column kScore{"得分", 556, 170};
constexpr Column kTime{"用时", 736, 160};
constexpr Column kCombo{"最高连击", 900, 130};

Text& Cell(Object& row, const char* name, const Column& column, ui::LabelOptions options) {
  // These two hold whatever the caller asks for: a long name must not run into a second line, as
  // the rows have one fixed height.
  options.wrap = false;
  options.maxLines = 1;
  Text& text = ui::MakeLabel(row, name, "", options);
  ui::Place(text.object(), ui::Anchor::Left, {column.width, kRowHeight - 8}, {column.x, 0});
  return text;
}

// The row's back, place, medal and picture; the texts are the caller's.
void BuildRowFrame(Object& root, Handle<Image>& back, Handle<Text>& place, Handle<Image>& medal,
                   Handle<Image>& icon) {
  // The handles belong to the row's component, so that component must be added before this runs.
  // The pictures set here stand until the row is filled.
  root.MakeRect().Place({0.5f, 1}, {kRowWidth, kRowHeight});
  root.Add<LayoutElement>().preferredHeight = kRowHeight;
  Image& bg = root.Add<Image>();
  bg.source.path = "Texture/Game/RowBG";
  bg.preserveAspect = false;
  bg.SetRadius(theme::kSmallCorner);
  bg.raycastTarget = false;
  back = &bg;
  Text& number = Cell(root, "index", kPlace,
                      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre});
  place = &number;
  Image& badge = ui::MakeIcon(root, "indexSprite", "Texture/Game/Rank0", Color::White());
  // Centred over the number: 28 + 36 = 64, the middle of a column that starts at 16 and is 96
  // wide.
  ui::Place(badge.object(), ui::Anchor::Left, {72, 72}, {kPlace.x + 12, 0});
  medal = &badge;
  Image& face = ui::MakeIcon(root, "icon", "Texture/Game/DefautIcon", Color::White());
  ui::Place(face.object(), ui::Anchor::Left, {72, 72}, {kIcon.x, 0});
  face.SetRadius(36);
  icon = &face;
}

void BuildPuzzleRow(Object& root) {
  auto& item = root.Add<RankingListItem>();
  BuildRowFrame(root, item.imageBG, item.index, item.indexSprite, item.icon);
  item.userName = &Cell(root, "userName", kName, {});
  item.score = &Cell(root, "score", kScore,
                     {.color = theme::kAccent, .bold = true, .align = TextAlign::Centre});
  item.time = &Cell(root, "time", kTime, {.align = TextAlign::Centre});
  item.maxCombo = &Cell(root, "maxCombo", kCombo, {.align = TextAlign::Centre});
}

void BuildTeachingRow(Object& root) {
  auto& item = root.Add<JiaoFuRankItem>();
  BuildRowFrame(root, item.imageBG, item.index, item.indexSprite, item.icon);
  for (int i = 0; i < 3; ++i) item.indexSprites[i] = "Texture/Game/Rank" + std::to_string(i);
  item.defautIcon = "Texture/Game/DefautIcon";
  // Start and width here must match the captions passed to BuildListCard for the teaching list, or
  // the texts stand beside their headings.
  item.userName = &Cell(root, "userName", {"", kName.x, 400}, {});
  item.score = &Cell(root, "score", {"", 626, 170},
                     {.color = theme::kAccent, .bold = true, .align = TextAlign::Centre});
  item.address = &Cell(root, "address", {"", 806, 220}, {.color = theme::kTextSoft});
}

struct ListParts {
  Object* card = nullptr;
  Object* content = nullptr;
  Scrollbar* bar = nullptr;
  ScrollRect* scroll = nullptr;
  Text* title = nullptr;
  Text* myRank = nullptr;
  Button* close = nullptr;
};

// A card with a title, column captions, a scrolling column of rows with its bar, and the
// my-rank line; hidden until a list arrives.
ListParts BuildListCard(Object& panel, const std::vector<Column>& columns) {
  // The parts are plain pointers into the panel's tree, good as long as its objects live. Hiding
  // the panel is left to the caller.
  ListParts parts;
  ui::Fill(panel);
  panel.Add<Image>().color = theme::kShade;
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), ui::Anchor::Center, kCard);
  parts.card = &card.object();

  Text& title = ui::MakeLabel(
      card.object(), "titleText", "排行",
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), ui::Anchor::Top, {640, 90}, {0, -30});
  parts.title = &title;
  Button& close =
      ui::MakeButton(card.object(), "close", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(close.object(), ui::Anchor::TopRight, {80, 80}, {-28, -28});
  parts.close = &close;

  // The view starts at (1180 - 1040) / 2 - 14 = 56. The shift leaves room for the bar, which runs
  // from 56 + 1040 + 12 = 1108 to 1122 and so stays 58 from the card's right edge. The header,
  // anchored at the top middle, is moved by the same -14 to stay above the columns.
  const float left = (kCard.x - kRowWidth) / 2 - 14;
  Object& header = ui::Child(card.object(), "header");
  ui::Place(header, ui::Anchor::Top, {kRowWidth, 50}, {-14, -136});
  for (const Column& column : columns) {
    Text& caption = ui::MakeLabel(header, column.caption, column.caption,
                                  {.size = theme::kSmallSize,
                                   .color = theme::kTextSoft,
                                   .align = TextAlign::Centre,
                                   .wrap = false});
    ui::Place(caption.object(), ui::Anchor::Left, {column.width, 50}, {column.x, 0});
  }

  Object& view = ui::Child(card.object(), "view");
  ui::Place(view, ui::Anchor::TopLeft, {kRowWidth, kViewHeight}, {left, -196});
  view.Add<Image>().color = Color::Clear();
  view.Add<Mask>();
  Object& content = ui::Child(view, "listRoot");
  // Pinned to the view's top edge and stretched to its width, so the column grows downwards as
  // rows are added.
  content.rect()->anchorMin = {0, 1};
  content.rect()->anchorMax = {1, 1};
  content.rect()->pivot = {0.5f, 1};
  content.rect()->sizeDelta = {0, 0};
  auto& stack = content.Add<VerticalLayoutGroup>();
  stack.spacing = 8;
  stack.childControlWidth = true;
  stack.childControlHeight = true;
  // The content is as tall as its rows, which is what gives the view something to scroll: six rows
  // take 6 * 92 + 5 * 8 = 592 and fit in 600, seven take 692 and do not.
  content.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  ScrollRect& scroll = view.Add<ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  parts.content = &content;
  parts.scroll = &scroll;

  Object& track = ui::Child(card.object(), "scrollbar");
  ui::Place(track, ui::Anchor::TopLeft, {14, kViewHeight}, {left + kRowWidth + 12, -196});
  Image& groove = track.Add<Image>();
  groove.color = theme::kControl;
  groove.SetRadius(7);
  Scrollbar& bar = track.Add<Scrollbar>();
  Object& handle = ui::Child(track, "handleRect");
  ui::Place(handle, ui::Anchor::Center, {14, 0});
  Image& grip = handle.Add<Image>();
  grip.color = theme::kTextSoft;
  grip.SetRadius(7);
  bar.handleRect = &handle;
  scroll.verticalScrollbar = &bar;
  parts.bar = &bar;

  Text& mine = ui::MakeLabel(card.object(), "myRanking", "我的排名：",
                             {.size = theme::kBodySize, .bold = true, .wrap = false});
  ui::Place(mine.object(), ui::Anchor::BottomLeft, {600, 80}, {left + 8, 34});
  parts.myRank = &mine;
  return parts;
}

// The end of a drag on the provinces list asks for its next page.
class RankListDragEnd : public Component, public EndDragHandler {
 public:
  Handle<MapPuzzle> game;
  void OnEndDrag(PointerEventData&) override {
    if (game) game->EndDragRankEvent();
  }
};

// The icon column has no caption, so it is left out; its space stays open between place and name.
std::vector<Column> PuzzleColumns() { return {kPlace, kName, kScore, kTime, kCombo}; }

}  // namespace

void BuildPuzzleRankingPanel(Object& parent, MapPuzzle& game) {
  Object& panel = ui::Child(parent, "rankingListPanel");
  const ListParts parts = BuildListCard(panel, PuzzleColumns());
  // The two list types are siblings, so one branch is cast to the base to give the conditional a
  // common type.
  GameRankingList& list =
      game.rules().pagedRanking
          ? static_cast<GameRankingList&>(panel.Add<GameRankingList_Provinces>())
          : panel.Add<GameRankingList_Neighbours>();
  list.game = &game;
  list.listRoot = parts.content;
  list.titleText = parts.title;
  list.myRanking = parts.myRank;
  if (game.rules().pagedRanking) {
    list.scrollbar_rank = parts.bar;
    // Placed on the same object as the ScrollRect, where the drag happens. A list without pages
    // gets neither this nor scrollbar_rank.
    parts.scroll->object().Add<RankListDragEnd>().game = &game;
  }
  for (int level = 0; level < 3; ++level) {
    list.sp[level] = "Texture/Game/Level" + std::to_string(level);
  }
  Image& badge = ui::MakeIcon(*parts.card, "imgTitle", list.sp[0], Color::White());
  badge.preserveAspect = false;
  ui::Place(badge.object(), ui::Anchor::TopLeft, {210, 70}, {36, -40});
  list.imgTitle = &badge;

  // The callbacks hold handles and test them, so a click after the panel or puzzle is gone does
  // nothing.
  Handle<Object> self(&panel);
  parts.close->onClick.Add([self] {
    if (self) self->SetActive(false);
  });
  Button& again =
      ui::MakeButton(*parts.card, "again", {.label = "再玩一次", .kind = ui::ButtonKind::Primary});
  ui::Place(again.object(), ui::Anchor::BottomRight, {250, 90}, {-56, 30});
  Handle<MapPuzzle> puzzle(&game);
  again.onClick.Add([puzzle] {
    if (puzzle) puzzle->Reset();
  });
  game.rankButtonPrefab = kPuzzleRankRow;
  game.rankingListPanel = &panel;
  panel.SetActive(false);
}

void RegisterRankingTemplates(World& world) {
  world.RegisterTemplate(kPuzzleRankRow, BuildPuzzleRow);
  world.RegisterTemplate(kTeachingRankRow, BuildTeachingRow);
  // Unlike the puzzle panel, this one is wired inside the template, so each instance has its own
  // control, panel and close handler.
  world.RegisterTemplate(kTeachingRankList, [](Object& root) {
    root.MakeRect().Place({0.5f, 0.5f}, {1920, 1080});
    Object& panel = ui::Child(root, "rankingListPanel");
    const ListParts parts = BuildListCard(
        panel, {kPlace, {"昵称", kName.x, 400}, {"得分", 626, 170}, {"地区", 806, 220}});
    auto& control = root.Add<JiaoFuRankControl>();
    control.listRoot = parts.content;
    control.myRanking = parts.myRank;
    control.title = parts.title;
    control.rankingListPanel = &panel;
    control.rankButtonPrefab = kTeachingRankRow;
    Handle<Object> self(&panel);
    parts.close->onClick.Add([self] {
      if (self) self->SetActive(false);
    });
    panel.SetActive(false);
  });
}

}  // namespace geo
