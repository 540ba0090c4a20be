/*
 * Builds the quiz show's 2D interface in code: widgets are created under one canvas, placed by
 * anchor, size and offset, and stored in the fields of the controller that runs their panel.
 * BuildShowPanels runs the builders in turn and hands four controllers back through ShowPanels;
 * two further views are built but not returned. Every panel but the start panel is left inactive.
 * Ranking rows and player rows are not built along with their lists: they are registered as
 * templates and made by name, so RegisterShowPanelTemplates has to run before the first row is
 * instantiated.
 */
#include "quiz/show/show_panels.h"

#include <array>
#include <string>

#include "account/api/user.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/show/home_panel.h"
#include "quiz/show/idle_views.h"
#include "quiz/show/match_panel.h"
#include "quiz/show/question_panel.h"
#include "quiz/show/rank_panel.h"

namespace geo {
namespace {

using ui::Anchor;

// The ranking list and the idle player list write this 6 out as a number, and the confirm text
// starts at "0/6", so another room size has to be carried there by hand.
constexpr int kSlots = 6;    // players in a room
constexpr int kOptions = 4;  // option buttons
// The containers work out their own size from these three, so a change carries through to the slot
// row, the option grid and the ranking list. The cards around them and the x positions inside a
// row are plain numbers and have to be adjusted separately.
constexpr Vec2 kSlot{200, 210};
constexpr Vec2 kOption{720, 104};
constexpr Vec2 kRankRow{1160, 92};
// Needs one letter for each option: if kOptions grew alone, the added entries would be null
// pointers, and the builders turn these entries into strings.
constexpr const char* kLetters[kOptions] = {"A", "B", "C", "D"};

// Creates a label and places it in one step. The reference belongs to an object owned by the scene
// tree; callers store it in a controller field or drop it when the text never changes.
Text& Label(Object& parent, const char* name, std::string text, Anchor anchor, Vec2 size,
            Vec2 offset, ui::LabelOptions options = {}) {
  Text& label = ui::MakeLabel(parent, name, std::move(text), options);
  ui::Place(label.object(), anchor, size, offset);
  return label;
}

// A small rounded badge with a bold label, such as "我" or "最后一题".
Object& Badge(Object& parent, const char* name, std::string text, Anchor anchor, Vec2 size,
              Vec2 offset, Color face = theme::kAccent, Color ink = theme::kAccentText) {
  // Half the height as radius gives fully round ends: a badge 52 high gets a radius of 26.
  Image& badge = ui::MakePanel(
      parent, name, {.color = face, .radius = size.y / 2, .edgeWidth = 0, .shadow = false});
  ui::Place(badge.object(), anchor, size, offset);
  // The name "label" is relied on outside this function: BuildQuestion finds the number's text by
  // it, since Badge returns the badge object and not its text.
  Text& label = ui::MakeLabel(badge.object(), "label", std::move(text),
                              {.size = theme::kSmallSize,
                               .color = ink,
                               .bold = true,
                               .align = TextAlign::Centre,
                               .wrap = false});
  ui::Fill(label.object());
  // Returning the whole badge lets a caller hide face and text together with one SetActive.
  return badge.object();
}

// A dimmed layer over the whole canvas that takes the taps.
Object& Shade(Object& parent, const char* name) {
  // The layer is filled first and gets its image after; contents are added by the caller as
  // children, so deactivating the returned layer hides them as well.
  Object& layer = ui::Child(parent, name);
  ui::Fill(layer);
  layer.Add<Image>().color = theme::kShade;
  return layer;
}

// Builds the start panel: an introduction card on the left with the player's name, the round match
// button on the right, and the back button. This is the one panel that is not deactivated at the
// end, so it is what the scene opens with.
void BuildHome(Object& canvas, ShowPanels& panels) {
  Object& panel = ui::Child(canvas, "HomePanel");
  ui::Fill(panel);
  auto& home = panel.Add<HomePanelController>();

  Image& intro = ui::MakePanel(panel, "intro");
  ui::Place(intro.object(), Anchor::Left, {620, 520}, {theme::kMargin, -80});
  home.intro = intro.object();
  Image& art = ui::MakeIcon(intro.object(), "art", "Art/Trophy", Color::White());
  ui::Place(art.object(), Anchor::TopLeft, {120, 120}, {40, -40});
  Label(intro.object(), "title", "知识竞赛", Anchor::TopLeft, {400, 70}, {184, -50},
        {.size = theme::kTitleSize, .bold = true, .wrap = false});
  Label(intro.object(), "subtitle", "六人同场 · 五道地理题", Anchor::TopLeft, {400, 44},
        {184, -118}, {.size = theme::kSmallSize, .color = theme::kTextSoft, .wrap = false});
  Label(intro.object(), "rules",
        "主持人读题后出现选项，在倒计时结束前选出答案。答对越快得分越高，第五题分数翻倍。"
        "前三名登上领奖台！",
        Anchor::TopLeft, {540, 170}, {40, -184},
        {.size = theme::kBodySize, .color = theme::kText, .vertical = VerticalAlign::Top});
  Image& me = ui::MakePanel(intro.object(), "player",
                            {.color = theme::kControl, .radius = 44, .shadow = false});
  ui::Place(me.object(), Anchor::Bottom, {540, 88}, {0, 40});
  Image& icon = ui::MakeIcon(me.object(), "icon", "Icons/user", theme::kAccent);
  ui::Place(icon.object(), Anchor::Left, {44, 44}, {28, 0});
  // "同学" is the text shown until a name is written into this field.
  home.text_Name = Label(me.object(), "text_Name", "同学", Anchor::Left, {440, 60}, {88, 0},
                         {.size = theme::kBodySize, .bold = true, .wrap = false, .maxLines = 1});

  // Centred on the right edge: at x -198 its edge keeps the margin, at 200 it is off the screen.
  Button& match = ui::MakeButton(
      panel, "btn_Math",
      {.label = "开始匹配", .kind = ui::ButtonKind::Primary, .textSize = theme::kHeadingSize});
  // The rect is set by hand and not through ui::Place, because the button is moved by its centre.
  // With a width of 300, the position 200 puts its left edge 200 - 150 = 50 units beyond the right
  // edge of the screen.
  RectTransform& rect = *match.object().rect();
  rect.anchorMin = rect.anchorMax = {1, 0.5f};
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {300, 300};
  rect.anchoredPosition = {HomePanelController::kButtonShownX, 0};
  // Half of the 300 side turns the square button into a circle; a new size needs a new radius.
  if (auto* face = match.object().Get<Image>()) face->SetRadius(150);
  if (Text* label = ui::LabelOf(match)) ui::Fill(label->object(), 20, 40, 20, 120);
  Image& play = ui::MakeIcon(match.object(), "icon", "Icons/users", theme::kAccentText);
  ui::Place(play.object(), Anchor::Top, {84, 84}, {0, -64});
  home.btn_Math = match;

  // A child of the canvas and not of the start panel, so hiding the start panel does not hide it.
  Button& back =
      ui::MakeButton(canvas, "back", {.icon = "Icons/arrow-left", .kind = ui::ButtonKind::Round});
  ui::Place(back.object(), Anchor::TopLeft, {theme::kTouch, theme::kTouch}, {theme::kMargin, -28});
  // The click handler keeps a handle and not the reference: the button and the controller sit on
  // different objects, and the handle is tested before the call in case the controller has gone
  // first.
  Handle<HomePanelController> owner(&home);
  back.onClick.Add([owner] {
    if (owner) owner->Buttn_Back();
  });
  panels.home = &home;
}

// Builds one player's place in the waiting room, with avatar, name and the "我" badge. The name
// starts empty and the badge hidden, so an untouched slot shows just the default icon.
void BuildSlot(Object& row, int index) {
  Object& slot = ui::Child(row, "slot" + std::to_string(index));
  ui::Place(slot, Anchor::TopLeft, kSlot);
  auto& item = slot.Add<UserItem>();
  Image& picture = ui::MakeAvatarPicture(slot, "frame", 124);
  // The picture sits inside a frame, which is its parent, so the frame is what gets placed; moving
  // the picture itself would shift it within the frame.
  ui::Place(*picture.object().parent(), Anchor::Top, {124, 124}, {0, -8});
  item.defaultIcon = {.path = "Icons/user"};
  // The default icon is both stored in the item and shown at once, so the slot has a picture
  // before any player is assigned.
  picture.SetSource(item.defaultIcon);
  item.userIcon = picture;
  item.userName =
      Label(slot, "userName", "", Anchor::Bottom, {kSlot.x, 48}, {0, 14},
            {.size = theme::kSmallSize, .align = TextAlign::Centre, .wrap = false, .maxLines = 1});
  Object& me = Badge(slot, "isMeTag", "我", Anchor::TopRight, {60, 40}, {-18, -4});
  me.SetActive(false);
  item.isMeTag = me;
}

// Builds the dialog that asks the players to confirm. The controller gets both layers:
// confirmPanel is the dimmed background that covers the panel, confirmPanelInfos the card on it.
// Deactivating the background hides the card too.
void BuildConfirm(Object& panel, MatchPanelController& match) {
  Object& box = Shade(panel, "confirmPanel");
  Image& card = ui::MakePanel(box, "confirmPanelInfos");
  ui::Place(card.object(), Anchor::Center, {860, 560});
  Label(card.object(), "title", "房间已满，比赛即将开始", Anchor::Top, {780, 70}, {0, -44},
        {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  Label(card.object(), "hint", "请在倒计时结束前确认参赛", Anchor::Top, {780, 44}, {0, -118},
        {.size = theme::kSmallSize,
         .color = theme::kTextSoft,
         .align = TextAlign::Centre,
         .wrap = false});
  match.text_Countdown =
      Label(card.object(), "text_Countdown", "10s", Anchor::Center, {300, 110}, {0, 30},
            {.size = 88,
             .color = theme::kAccent,
             .bold = true,
             .align = TextAlign::Centre,
             .wrap = false});
  match.text_confirm =
      Label(card.object(), "text_confirm", "已确认 0/6", Anchor::Center, {500, 50}, {0, -56},
            {.size = theme::kBodySize, .align = TextAlign::Centre, .wrap = false});
  Button& refuse = ui::MakeButton(card.object(), "btn_Refuse", {.label = "拒 绝"});
  // Both buttons are 300 wide with centres 180 to either side of the middle, so each begins 180 -
  // 150 = 30 from it and the gap between them is 60.
  ui::Place(refuse.object(), Anchor::Bottom, {300, 96}, {-180, 44});
  Button& confirm = ui::MakeButton(card.object(), "btn_Confirm",
                                   {.label = "确认参赛", .kind = ui::ButtonKind::Primary});
  ui::Place(confirm.object(), Anchor::Bottom, {300, 96}, {180, 44});
  match.btn_Refuse = refuse;
  match.btn_Confirm = confirm;
  match.confirmPanel = box;
  match.confirmPanelInfos = card.object();
  box.SetActive(false);
}

// Builds the waiting room: a strip at the bottom with the six slots and the cancel button, then
// the confirm dialog, which is a child of this panel and so is visible only while the panel is.
void BuildMatch(Object& canvas, ShowPanels& panels) {
  Object& panel = ui::Child(canvas, "MatchPanel");
  ui::Fill(panel);
  auto& match = panel.Add<MatchPanelController>();

  Image& room = ui::MakePanel(panel, "room");
  ui::Place(room.object(), Anchor::Bottom, {1420, 330}, {0, theme::kMargin});
  Label(room.object(), "title", "正在等待同学加入…", Anchor::TopLeft, {800, 60}, {48, -28},
        {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  Button& close =
      ui::MakeButton(room.object(), "btn_Close", {.label = "取消匹配", .icon = "Icons/x"});
  ui::Place(close.object(), Anchor::TopRight, {260, theme::kTouch}, {-36, -20});
  match.btn_Close = close;

  Object& list = ui::Child(room.object(), "userList");
  // Six slots and the five gaps between them: 6 × 200 + 5 × 20 = 1300, which fits the 1420 of the
  // room strip. The 20 has to match layout.spacing below.
  ui::Place(list, Anchor::Bottom, {kSlots * kSlot.x + (kSlots - 1) * 20, kSlot.y}, {0, 20});
  auto& layout = list.Add<HorizontalLayoutGroup>();
  layout.spacing = 20;
  // The slots are made in index order under the list, so the child position of a slot equals its
  // index.
  for (int i = 0; i < kSlots; ++i) BuildSlot(list, i);
  match.userList = list;

  BuildConfirm(panel, match);
  panel.SetActive(false);
  panels.match = &match;
}

// Builds one answer button with its letter, text and tick. The index must lie in 0..3, as it picks
// the letter from kLetters and is also stored as the item's own number.
OptionItem& BuildOption(Object& grid, int index) {
  Button& button = ui::MakeButton(grid, "option" + std::to_string(index), {.label = ""});
  ui::Place(button.object(), Anchor::TopLeft, kOption);
  Image& face = *button.object().Get<Image>();
  face.SetRadius(kOption.y / 2);
  auto& item = button.object().Add<OptionItem>();
  item.index = index;
  item.btn_Answer = button;
  item.img = face;
  // Each state is a pair of colours and the item holds all four, so a change of state is a change
  // of colours on the same image. The border of 4 set below gives the edge a width to be seen
  // with.
  item.defaultState = {theme::kControl, theme::kCardEdge};
  item.selectState = {Color::Hex(0x3A5F9A), theme::kAccent};
  item.correctState = {theme::kRight, Color::Hex(0xB8F5D3)};
  item.wrongState = {theme::kWrong, Color::Hex(0xFFC9C4)};
  face.borderWidth = 4;

  Image& letter =
      ui::MakePanel(button.object(), "letter",
                    {.color = theme::kCard, .radius = 36, .edgeWidth = 0, .shadow = false});
  ui::Place(letter.object(), Anchor::Left, {72, 72}, {16, 0});
  item.text_Option =
      Label(letter.object(), "text_Option", kLetters[index], Anchor::Center, {72, 72}, {},
            {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  // The button is made with an empty label so that this text exists; it is then restyled from a
  // button caption to a left-aligned answer of up to two lines.
  if (Text* label = ui::LabelOf(button)) {
    label->alignment = TextAlign::Left;
    label->wrap = true;
    label->maxLines = 2;
    label->fontSize = theme::kBodySize;
    // The side insets keep long answers off the neighbours: the letter ends at 16 + 72 = 88 from
    // the left, inside the 108, and the tick begins 20 + 56 = 76 from the right, inside the 84.
    ui::Fill(label->object(), 108, 6, 84, 6);
    item.text_OptionContent = label;
  }
  Image& tag =
      ui::MakePanel(button.object(), "correctTag",
                    {.color = Color::White(), .radius = 28, .edgeWidth = 0, .shadow = false});
  ui::Place(tag.object(), Anchor::Right, {56, 56}, {-20, 0});
  Image& check = ui::MakeIcon(tag.object(), "check", "Icons/check", theme::kRight);
  ui::Place(check.object(), Anchor::Center, {40, 40});
  // Hiding the tag also hides the tick, which is its child.
  tag.object().SetActive(false);
  item.correctTag = tag.object();
  return item;
}

// Builds the countdown line at the foot of the question card: a bar on a track, a clock icon and
// the remaining time. It starts inactive on its own, so the card can be shown without a running
// countdown.
void BuildTimer(Object& card, QuestionPanelController& question) {
  Object& timer_object = ui::Child(card, "timer");
  ui::Place(timer_object, Anchor::Bottom, {1320, 56}, {0, 18});
  auto& timer = timer_object.Add<AnswerTimer>();
  Image& track =
      ui::MakePanel(timer_object, "track",
                    {.color = theme::kCard, .radius = 10, .edgeWidth = 0, .shadow = false});
  // The track takes 1150 of the 1320 units; the remaining 170 hold the clock and the number.
  ui::Place(track.object(), Anchor::Left, {1150, 18});
  Image& bar =
      ui::MakePanel(track.object(), "timeBg",
                    {.color = theme::kAccent, .radius = 10, .edgeWidth = 0, .shadow = false});
  ui::Fill(bar.object());
  // A filled image is cut to a share of its width, so the countdown can change that share while
  // the bar's rect keeps covering the track.
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  timer.timeBg = bar;
  Image& clock = ui::MakeIcon(timer_object, "clock", "Icons/clock", theme::kAccent);
  ui::Place(clock.object(), Anchor::Right, {40, 40}, {-84, 0});
  timer.text_Time = Label(timer_object, "text_Time", "", Anchor::Right, {90, 56}, {0, 0},
                          {.size = theme::kHeadingSize,
                           .color = theme::kAccent,
                           .bold = true,
                           .align = TextAlign::Right,
                           .wrap = false});
  timer_object.SetActive(false);
  question.timer = timer;
}

// Builds the question card and the grid of answers below it. Panel, timer, options and the
// last-question badge each have their own active flag, which lets the question stand on screen
// before the options appear.
void BuildQuestion(Object& canvas, ShowPanels& panels) {
  Object& panel = ui::Child(canvas, "QuestionPanel");
  ui::Fill(panel);
  auto& question = panel.Add<QuestionPanelController>();

  Image& card = ui::MakePanel(panel, "questionPanel");
  // Narrow enough to leave the latency label in the top right corner clear.
  ui::Place(card.object(), Anchor::Top, {1400, 270}, {0, -28});
  Object& number = Badge(card.object(), "index", "", Anchor::TopLeft, {170, 52}, {40, -24},
                         theme::kControl, theme::kAccent);
  // The controller needs the text inside the badge, to write the question's number into it, so it
  // is looked up by the name Badge gives it.
  question.text_Index = number.Find("label")->Get<Text>();
  // Begins at 226, just right of the number badge, which ends at 40 + 170 = 210.
  Object& last = Badge(card.object(), "lastScore", "最后一题 · 双倍得分", Anchor::TopLeft,
                       {300, 52}, {226, -24});
  last.SetActive(false);
  question.lastScore = last;
  question.text_Question =
      Label(card.object(), "text_Question", "", Anchor::Top, {1320, 112}, {0, -84},
            {.size = theme::kHeadingSize, .bold = true, .maxLines = 2, .lineSpacing = 1.2f});
  question.questionPanel = card.object();
  BuildTimer(card.object(), question);

  Object& grid = ui::Child(panel, "optionsPanel");
  // Two columns and two rows with their gaps: 2 × 720 + 24 = 1464 wide and 2 × 104 + 20 = 228
  // high. The 24 and 20 must equal the layout's spacing, or the cells no longer fit the grid
  // exactly.
  ui::Place(grid, Anchor::Bottom, {2 * kOption.x + 24, 2 * kOption.y + 20}, {0, theme::kMargin});
  auto& layout = grid.Add<GridLayoutGroup>();
  layout.cellSize = kOption;
  layout.spacing = {24, 20};
  layout.constraintCount = 2;
  // Pushed in index order, so optionsItems[i] is the button whose index is i.
  for (int i = 0; i < kOptions; ++i) question.optionsItems.push_back(&BuildOption(grid, i));
  grid.SetActive(false);
  question.optionsPanel = grid;
  panel.SetActive(false);
  panels.question = &question;
}

// Builds the final ranking: header, an empty list for the rows, a marker for the player's own row,
// and the two closing buttons. The panel itself is the dimmed layer, so showing it also covers the
// other panels' area.
void BuildRank(Object& canvas, ShowPanels& panels) {
  Object& panel = Shade(canvas, "RoomRankPanel");
  auto& rank = panel.Add<RoomRankPanelController>();
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), Anchor::Center, {1260, 960});
  Image& trophy = ui::MakeIcon(card.object(), "trophy", "Art/Trophy", Color::White());
  ui::Place(trophy.object(), Anchor::TopLeft, {84, 84}, {48, -28});
  Label(card.object(), "title", "本场排名", Anchor::TopLeft, {600, 84}, {148, -28},
        {.size = theme::kTitleSize, .bold = true, .wrap = false});

  Object& head = ui::Child(card.object(), "header");
  ui::Place(head, Anchor::Top, {kRankRow.x, 44}, {0, -130});
  // The x positions repeat those of the cells in BuildRankRow (40, 170, 600, 760), so a column has
  // to be moved in both places. The score title stands at 960, a little left of the pill at 990.
  const std::array<std::pair<const char*, float>, 5> columns = {
      {{"名次", 40}, {"选手", 170}, {"答题分", 600}, {"用时(秒)", 760}, {"得分", 960}}};
  for (const auto& [title, x] : columns) {
    Label(head, title, title, Anchor::Left, {180, 44}, {x, 0},
          {.size = theme::kSmallSize, .color = theme::kTextSoft, .wrap = false});
  }

  Object& list = ui::Child(card.object(), "rankListRoot");
  // Room for six rows and five gaps: 6 × 92 + 5 × 12 = 612 units high, as wide as a row.
  ui::Place(list, Anchor::Top, {kRankRow.x, 6 * kRankRow.y + 5 * 12}, {0, -182});
  auto& layout = list.Add<VerticalLayoutGroup>();
  layout.spacing = 12;
  rank.rankListRoot = list;
  // Four background colours; the last is the same as the face a row is built with.
  rank.rankItems_Bg = {Color::Hex(0x3B3A2A), Color::Hex(0x2E3550), Color::Hex(0x3A3026),
                       theme::kControl};

  // Clear inside with an accent edge, and with the radius of a row, so it frames a row of kRankRow
  // size without covering its colour.
  Image& marker = ui::MakePanel(card.object(), "rankItem_Me",
                                {.color = Color::Clear(),
                                 .edge = theme::kAccent,
                                 .radius = kRankRow.y / 2,
                                 .edgeWidth = 4,
                                 .shadow = false});
  ui::Fill(marker.object());
  // The marker must not catch taps meant for what lies beneath it.
  marker.raycastTarget = false;
  // Keeps a layout group from counting the marker as one more entry when it sits among or under
  // laid-out objects.
  marker.object().Add<LayoutElement>().ignoreLayout = true;
  // Between the name and the scores, which the marker's place under the row's texts leaves clear.
  Badge(marker.object(), "me", "我", Anchor::Left, {64, 44}, {516, 0});
  marker.object().SetActive(false);
  rank.rankItem_Me = marker.object();

  Button& quit =
      ui::MakeButton(card.object(), "btn_Quit", {.label = "返回", .icon = "Icons/house"});
  ui::Place(quit.object(), Anchor::Bottom, {300, 96}, {-190, 40});
  Button& again = ui::MakeButton(
      card.object(), "btn_Restart",
      {.label = "再来一局", .icon = "Icons/rotate-ccw", .kind = ui::ButtonKind::Primary});
  ui::Place(again.object(), Anchor::Bottom, {300, 96}, {190, 40});
  rank.btn_Quit = quit;
  rank.btn_Restart = again;
  panel.SetActive(false);
  panels.rank = &rank;
}

// Fills the root of a new ranking row. The object is empty when it arrives: MakeRect has to come
// first because the size is set on its rect right after.
void BuildRankRow(Object& root) {
  root.MakeRect();
  root.rect()->sizeDelta = kRankRow;
  auto& element = root.Add<LayoutElement>();
  // The list arranges its children by their layout elements, so the size is given here as well as
  // on the rect.
  element.preferredWidth = kRankRow.x;
  element.preferredHeight = kRankRow.y;
  Image& face = root.Add<Image>();
  face.color = theme::kControl;
  face.SetRadius(kRankRow.y / 2);
  auto& item = root.Add<RankItem>();
  item.imgBg = face;
  // Makes one text cell of full row height, forced to a single line so that a long name cannot
  // grow into a second one. The options are taken by value, so these changes stay inside the cell.
  // A pointer is returned for the item's fields.
  const auto cell = [&root](const char* name, float x, float width, ui::LabelOptions options) {
    options.wrap = false;
    options.maxLines = 1;
    return &Label(root, name, "", Anchor::Left, {width, kRankRow.y}, {x, 0}, options);
  };
  item.text_Index = cell("text_Index", 40, 90,
                         {.size = theme::kHeadingSize, .color = theme::kAccent, .bold = true});
  // The name ends at 170 + 330 = 500, which leaves 500 to 600 free for the marker's badge at 516
  // to 580.
  item.text_UserName = cell("text_UserName", 170, 330, {.size = theme::kBodySize, .bold = true});
  item.text_Correct = cell("text_Correct", 600, 140, {.size = theme::kBodySize});
  item.text_Time = cell("text_Time", 760, 180, {.size = theme::kBodySize});
  // The place colours are dark: the score sits on a light pill so that it reads.
  Image& pill =
      ui::MakePanel(root, "scorePill",
                    {.color = Color::Hex(0xF4F8FF), .radius = 30, .edgeWidth = 0, .shadow = false});
  ui::Place(pill.object(), Anchor::Left, {130, 60}, {990, 0});
  item.text_Score =
      &Label(pill.object(), "text_Score", "", Anchor::Center, {130, 60}, {},
             {.size = theme::kBodySize, .bold = true, .align = TextAlign::Centre, .wrap = false});
}

// Fills the root of a new row for the idle player list: avatar, name, count and a lamp. Like the
// ranking row, it needs MakeRect before its size can be set.
void BuildUserStateRow(Object& root) {
  root.MakeRect();
  root.rect()->sizeDelta = {420, 96};
  auto& element = root.Add<LayoutElement>();
  element.preferredWidth = 420;
  element.preferredHeight = 96;
  Image& face = root.Add<Image>();
  face.color = theme::kControl;
  face.SetRadius(48);
  auto& item = root.Add<UserItemState>();
  Image& picture = ui::MakeAvatarPicture(root, "frame", 72);
  ui::Place(*picture.object().parent(), Anchor::Left, {72, 72}, {12, 0});
  item.userIcon = picture;
  item.defaultIcon = {.path = "Icons/user"};
  item.userName = &Label(root, "userName", "", Anchor::Left, {200, 60}, {100, 0},
                         {.size = theme::kSmallSize, .wrap = false, .maxLines = 1});
  item.text_Count = &Label(root, "text_Count", "0", Anchor::Right, {60, 60}, {-70, 0},
                           {.size = theme::kBodySize,
                            .color = theme::kAccent,
                            .bold = true,
                            .align = TextAlign::Right,
                            .wrap = false});
  Image& lamp = ui::MakePanel(
      root, "lamp", {.color = Color::White(), .radius = 14, .edgeWidth = 0, .shadow = false});
  // The lamp takes up the last 24 + 28 = 52 units on the right; the count ends 70 from the edge
  // and so stays clear of it.
  ui::Place(lamp.object(), Anchor::Right, {28, 28}, {-24, 0});
  lamp.object().SetActive(false);
  item.lamp = lamp;
  Object& me = Badge(root, "isMeTag", "我", Anchor::TopLeft, {52, 34}, {56, 4});
  me.SetActive(false);
  item.isMeTag = me;
}

// The views that nothing shows: a list of the players and a row of pop-in answer buttons.
void BuildIdleViews(Object& canvas) {
  // Both views are deactivated as soon as they are complete, and neither controller goes into
  // ShowPanels.
  Object& answers = ui::Child(canvas, "AnswerPanel");
  ui::Place(answers, Anchor::Bottom, {4 * 200 + 3 * 24, 110}, {0, 200});
  answers.Add<AnswerPanelController>();
  auto& row = answers.Add<HorizontalLayoutGroup>();
  row.spacing = 24;
  for (int i = 0; i < kOptions; ++i) {
    Button& button = ui::MakeButton(answers, std::string("answer") + kLetters[i],
                                    {.label = kLetters[i], .textSize = theme::kHeadingSize});
    ui::Place(button.object(), Anchor::TopLeft, {200, 110});
    auto& item = button.object().Add<AnswerItem>();
    // The index and the letter come from the same counter, so 0 is A and 3 is D, as on the real
    // option buttons.
    item.index = i;
    item.button = button;
    item.text = ui::LabelOf(button);
    Object& mark = Badge(button.object(), "clickTag", "✓", Anchor::TopRight, {44, 44}, {4, 4});
    mark.SetActive(false);
    item.clickTag = mark;
  }
  answers.SetActive(false);

  Object& players = ui::Child(canvas, "UserStatePanel");
  ui::Place(players, Anchor::Left, {420, 6 * 96 + 5 * 12}, {theme::kMargin, 0});
  auto& list = players.Add<UserStatePanelController>();
  auto& column = players.Add<VerticalLayoutGroup>();
  column.spacing = 12;
  // The controller's root is its own object, the one with the column layout, so rows added under
  // it are stacked by that layout.
  list.root = players;
  players.SetActive(false);
}

}  // namespace

// Each builder fills its own field of the result. The pointers do not own anything: the
// controllers belong to the canvas tree and must not be used after it is destroyed.
ShowPanels BuildShowPanels(Object& canvas) {
  ShowPanels panels;
  BuildHome(canvas, panels);
  BuildMatch(canvas, panels);
  BuildQuestion(canvas, panels);
  BuildIdleViews(canvas);
  BuildRank(canvas, panels);
  return panels;
}

void RegisterShowPanelTemplates(World& world) {
  // Only the builder functions are stored here; a row comes into being when its template name is
  // instantiated.
  world.RegisterTemplate(RoomRankPanelController::kRowTemplate, BuildRankRow);
  world.RegisterTemplate(UserStatePanelController::kRowTemplate, BuildUserStateRow);
}

}  // namespace geo
