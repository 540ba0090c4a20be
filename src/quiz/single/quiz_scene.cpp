/*
 * Builds the quiz scene's object tree in code: BuildSingelQAScene puts the controllers on the
 * canvas, then one Build function per page creates the widgets, stores handles to them in the
 * page's controller and, except for the download layer, hands the panel to SingelQAUI. The pages
 * start hidden apart from the menu. What depends on loaded data comes from separate functions:
 * BuildMenuRows, MakePointTile, MakeStateDots and MakeReviewItems fill containers left empty here,
 * and SetReviewItemOpen animates one review card. Containers and their later contents agree on
 * sizes through the constants at the top. Offsets grow upwards and to the right, so a step down
 * from a top anchor is negative.
 */
#include <algorithm>

#include "foundation/shell/scene_loader.h"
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
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"
#include "quiz/single/course_video.h"
#include "quiz/single/download_assets.h"
#include "quiz/single/quiz_panels.h"
#include "quiz/single/quiz_scene_parts.h"

namespace geo {
namespace {

using ui::Anchor;

constexpr Vec2 kCourseTile{400, 300};
constexpr int kTilesPerLine = 3;
constexpr float kChapterHeading = 70;
// Both sizes of a review card. BuildReview takes the list's width from the closed one, and
// SetReviewItemOpen moves a card between the two, so the x values have to stay equal for a card to
// grow in height only.
constexpr Vec2 kReviewClosed{1500, 150};
constexpr Vec2 kReviewOpen{1500, 760};
// Follows from the card in BuildCoursePage: 820 wide less 40 at either side is 740. A change to
// that card or its insets has to be made here as well.
constexpr float kPointTileWidth = 740;  // the point list's width

// A row of `count` star images, right to left from its right end.
Object& MakeStars(Object& parent, const char* name, int count, float size, Anchor anchor,
                  Vec2 offset) {
  Object& row = ui::Child(parent, name);
  // The row is exactly as wide as its stars and the gaps of 8 between them: five stars of 36 give
  // 5 * 36 + 4 * 8 = 212. Star k starts k * (size + 8) from the left edge, so the last one starts
  // at 176 and ends at 212.
  ui::Place(row, anchor, {count * size + (count - 1) * 8, size}, offset);
  for (int k = 0; k < count; ++k) {
    Image& star = ui::MakeIcon(row, "star" + std::to_string(k), "Icons/star", theme::kControl);
    ui::Place(star.object(), Anchor::Left, {size, size}, {k * (size + 8), 0});
  }
  return row;
}

// The button is a square of the theme's touch size whatever its icon, so callers pass only a
// corner and an offset.
Button& RoundButton(Object& parent, const char* name, const char* icon, Anchor anchor,
                    Vec2 offset) {
  Button& button = ui::MakeButton(parent, name, {.icon = icon, .kind = ui::ButtonKind::Round});
  ui::Place(button.object(), anchor, {theme::kTouch, theme::kTouch}, offset);
  return button;
}

Text& Heading(Object& parent, const char* name, std::string text, Anchor anchor, Vec2 size,
              Vec2 offset, float font = theme::kHeadingSize, TextAlign align = TextAlign::Left) {
  // The text stays on one line, so `size` has to be wide enough for the longest text that the
  // label will be given later.
  Text& label = ui::MakeLabel(parent, name, std::move(text),
                              {.size = font, .bold = true, .align = align, .wrap = false});
  ui::Place(label.object(), anchor, size, offset);
  return label;
}

// A full-screen panel with the backdrop, hidden until its event shows it.
Object& FullPanel(Object& canvas, const char* name) {
  Object& panel = ui::Child(canvas, name);
  ui::Fill(panel);
  ui::MakeBackdrop(panel);
  // Returned still active: BuildCoursePage, BuildQuiz and BuildReview call SetActive(false)
  // themselves once the panel is filled. A new page built on this has to do the same, or it is on
  // screen from the start.
  return panel;
}

// A dimmed layer over everything that takes the taps.
Object& ShadeLayer(Object& parent, const char* name) {
  Object& layer = ui::Child(parent, name);
  ui::Fill(layer);
  // The image covers the whole layer, and the card that a caller adds as a child sits on top of
  // it.
  layer.Add<Image>().color = theme::kShade;
  return layer;
}

// The menu goes into the screen's body rather than straight onto the canvas, and it is the one
// page left active, so it is what shows first. `back` may be null; the menu's handle then stays
// unset.
void BuildMenu(Object& body, Button* back, SingelQAUI& root) {
  Object& panel = ui::Child(body, "MenuPanel");
  ui::Fill(panel);
  auto& menu = panel.Add<SingelQAMenuPanel>();
  if (back) menu.back = *back;

  // The two banners fill this same rectangle, so they are alternatives and not a pair. Neither is
  // hidden here; the menu panel holds a handle to each.
  Object& banner = ui::Child(panel, "banners");
  ui::Place(banner, Anchor::TopRight, {360, 56}, {0, 84});
  Image& basic = ui::MakePanel(banner, "baset", {.color = theme::kRight, .shadow = false});
  ui::Fill(basic.object());
  Heading(basic.object(), "label", "基础训练", Anchor::Center, {340, 50}, {}, theme::kBodySize,
          TextAlign::Centre);
  Image& advanced = ui::MakePanel(banner, "advacnced", {.color = theme::kAccent, .shadow = false});
  ui::Fill(advanced.object());
  Text& hard = Heading(advanced.object(), "label", "进阶训练", Anchor::Center, {340, 50}, {},
                       theme::kBodySize, TextAlign::Centre);
  hard.color = theme::kAccentText;
  menu.baset = basic.object();
  menu.advacnced = advanced.object();

  Object& view = ui::Child(panel, "view");
  ui::Fill(view, 0, 0, 0, 0);
  view.Add<Mask>();
  view.Add<Image>().color = Color::Clear();
  auto& scroll = view.Add<ScrollRect>();
  scroll.horizontal = false;
  Object& content = ui::Child(view, "content");
  RectTransform& rect = *content.rect();
  // Anchored and pivoted at the top centre, the content grows downwards when its height changes.
  // As the two anchors are equal, sizeDelta is the size itself: three tiles of 400 and two gaps
  // wide, and 0 high until BuildMenuRows has added up its rows.
  rect.anchorMin = {0.5f, 1};
  rect.anchorMax = {0.5f, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {kTilesPerLine * kCourseTile.x + (kTilesPerLine - 1) * theme::kGap, 0};
  scroll.content = content;
  menu.parent = content;
  root.menuPanel = panel;
}

Object& MakeCourseTile(Object& parent, const CourseInfo& course, const std::string& icon) {
  Button& tile = ui::MakeTile(parent, "course_" + course.tag,
                              {.label = course.name, .caption = " ", .art = "Art/" + icon});
  if (Object* caption = tile.object().Find("caption")) caption->SetActive(false);
  Object& stars = MakeStars(tile.object(), "stars", 5, 36, Anchor::Bottom, {0, 30});
  auto& item = tile.object().Add<CourseItem>();
  // The handles are filled before SetCourse is called, so that it finds the title, picture and
  // stars of this tile in place. The tile must have a child named "art" that carries an Image.
  item.button = tile;
  item.starts = stars;
  item.title = ui::LabelOf(tile);
  item.Icon = tile.object().Find("art")->Get<Image>();
  item.SetCourse(course, icon);
  return tile.object();
}

// Builds the page with empty texts and an empty point list; SingelQACoursePanel fills them through
// the handles stored here. The "无" of the time text is what shows as long as no time has been set.
void BuildCoursePage(Object& canvas, SingelQAUI& root) {
  Object& panel = FullPanel(canvas, "CoursePanel");
  auto& page = panel.Add<SingelQACoursePanel>();
  page.back =
      RoundButton(panel, "back", "Icons/arrow-left", Anchor::TopLeft, {theme::kMargin, -28});
  page.title = Heading(panel, "title", "", Anchor::Top, {1100, 90}, {0, -28}, theme::kTitleSize,
                       TextAlign::Centre);

  Image& info = ui::MakePanel(panel, "info");
  // The two cards side by side in the middle, however wide the screen is.
  ui::Place(info.object(), Anchor::Center, {640, 780}, {-426, -40});
  Heading(info.object(), "about", "课程介绍", Anchor::TopLeft, {560, 60}, {40, -36});
  Text& about = ui::MakeLabel(
      info.object(), "course", "",
      {.size = theme::kBodySize, .color = theme::kTextSoft, .vertical = VerticalAlign::Top});
  ui::Place(about.object(), Anchor::TopLeft, {560, 250}, {40, -110});
  page.course = about;
  Heading(info.object(), "best", "最好成绩", Anchor::TopLeft, {300, 50}, {40, -390},
          theme::kBodySize);
  page.Stars = MakeStars(info.object(), "Stars", 5, 52, Anchor::TopLeft, {40, -450});
  Heading(info.object(), "last", "上次用时", Anchor::TopLeft, {300, 50}, {40, -530},
          theme::kBodySize);
  Text& time = ui::MakeLabel(
      info.object(), "timetext", "无",
      {.size = theme::kHeadingSize, .color = theme::kAccent, .bold = true, .wrap = false});
  ui::Place(time.object(), Anchor::TopLeft, {300, 60}, {260, -525});
  page.timetext = time;
  Button& start = ui::MakeButton(
      info.object(), "btnStart",
      {.label = "开始答题", .kind = ui::ButtonKind::Primary, .textSize = theme::kHeadingSize});
  ui::Place(start.object(), Anchor::Bottom, {480, 110}, {0, 44});
  page.btnStart = start;

  Image& points = ui::MakePanel(panel, "points");
  // The offsets centre the pair as a whole. The info card spans -426 - 320 = -746 to -106, this
  // one 336 - 410 = -74 to 746, which leaves a gap of 32 between them. Widening either card means
  // moving both.
  ui::Place(points.object(), Anchor::Center, {820, 780}, {336, -40});
  Heading(points.object(), "heading", "知识点视频", Anchor::TopLeft, {600, 60}, {40, -36});
  Object& list = ui::Child(points.object(), "parent");
  // The larger last inset keeps the list clear of the heading, which ends 36 + 60 = 96 below the
  // card's top. The list itself stays empty here; it is meant for tiles from MakePointTile.
  ui::Fill(list, 40, 40, 40, 130);
  auto& layout = list.Add<VerticalLayoutGroup>();
  layout.spacing = 24;
  page.parent = list;
  panel.SetActive(false);
  root.coursePanel = panel;
}

// Creates the fixed parts of the question page: the clock, the question card, four answer buttons
// and the row for the progress dots. The number of dots depends on the questions, so they are left
// to MakeStateDots.
void BuildQuiz(Object& canvas, SingelQAUI& root) {
  Object& panel = FullPanel(canvas, "QAPanel");
  auto& quiz = panel.Add<SingelQAPanel>();
  quiz.back =
      RoundButton(panel, "back", "Icons/arrow-left", Anchor::TopLeft, {theme::kMargin, -28});
  quiz.progress = Heading(panel, "progress", "", Anchor::Top, {700, 90}, {0, -28},
                          theme::kHeadingSize, TextAlign::Centre);

  Image& clock = ui::MakePanel(panel, "timePanel", {.color = theme::kControl, .shadow = false});
  ui::Place(clock.object(), Anchor::TopRight, {220, 96}, {-theme::kMargin, -24});
  ui::MakeIcon(clock.object(), "icon", "Icons/clock", theme::kAccent);
  ui::Place(*clock.object().Find("icon"), Anchor::Left, {52, 52}, {28, 0});
  quiz.time = Heading(clock.object(), "time", "15", Anchor::Right, {110, 80}, {-24, 0},
                      theme::kTitleSize, TextAlign::Right);
  quiz.timePanel = clock.object();

  Image& card = ui::MakePanel(panel, "question");
  ui::Place(card.object(), Anchor::Top, {1500, 280}, {0, -150});
  Text& question = ui::MakeLabel(card.object(), "text_Question", "",
                                 {.size = theme::kHeadingSize, .bold = true});
  ui::Fill(question.object(), 56, 24, 56, 24);
  quiz.text_Question = question;

  Object& grid = ui::Child(panel, "options");
  // Starts 40 below the question card, which ends at 150 + 280 = 430. Two rows of 140 with 32
  // between them make the height of 312, so the lower options can hang from the bottom edge and
  // still keep that gap.
  ui::Place(grid, Anchor::Top, {1500, 2 * 140 + 32}, {0, -470});
  for (int i = 0; i < 4; ++i) {
    Image& back = ui::MakePanel(grid, "option" + std::to_string(i),
                                {.color = theme::kControl, .radius = theme::kSmallCorner});
    // Options 0 and 1 form the upper row, 2 and 3 the lower, and i % 2 picks the column. Option 3
    // thus lands bottom left plus 734 + 32 = 766, and its right edge meets the grid's: 766 + 734 =
    // 1500.
    ui::Place(back.object(), i < 2 ? Anchor::TopLeft : Anchor::BottomLeft, {734, 140},
              {(i % 2) * (734 + 32.f), 0});
    Button& button = back.object().Add<Button>();
    // The button sits on the option's own panel and uses that panel's image as its graphic, so the
    // whole 734 by 140 area answers a tap.
    button.targetGraphic = &back;
    Text& text = ui::MakeLabel(back.object(), "text", "", {.size = theme::kBodySize + 4});
    // The inset of 110 on the right keeps long answers off the marks, which take up 32 + 60 = 92
    // there.
    ui::Fill(text.object(), 40, 8, 110, 8);
    Image& right = ui::MakeIcon(back.object(), "right", "Icons/check", theme::kText);
    ui::Place(right.object(), Anchor::Right, {60, 60}, {-32, 0});
    Image& wrong = ui::MakeIcon(back.object(), "wrong", "Icons/x", theme::kText);
    ui::Place(wrong.object(), Anchor::Right, {60, 60}, {-32, 0});
    // Both marks lie on the same spot, so they start hidden and only one of them may be shown at a
    // time.
    right.object().SetActive(false);
    wrong.object().SetActive(false);
    // The index i means the same option in all four arrays. The controller gets a click as this
    // index, so the arrays must be filled in step.
    quiz.options[i] = text;
    quiz.btnOptions[i] = button;
    quiz.rightMarks[i] = right.object();
    quiz.wrongMarks[i] = wrong.object();
  }
  Object& states = ui::Child(panel, "states");
  ui::Place(states, Anchor::Bottom, {1500, 48}, {0, 64});
  auto& row = states.Add<HorizontalLayoutGroup>();
  row.spacing = 20;
  row.childAlignment = Alignment::Center;
  row.lineAlignment = Alignment::Center;
  quiz.statesRow = states;
  panel.SetActive(false);
  root.QAPanel = panel;
}

// Places one figure of the result card in a grid of two columns, by index. Index 3 gives x = 240
// and y = 60 - 1 * 80 = -20, the right column of the second row. The division is between integers
// on purpose, as it yields the row number.
Text& StatLine(Object& card, const char* name, const char* label, int index) {
  const float x = index % 2 == 0 ? -260.f : 240.f;
  const float y = 60 - (index / 2) * 80.f;
  // The joined name is a temporary that lives until the end of this statement, so the pointer is
  // good for the call and no longer.
  Heading(card, (std::string(name) + "_label").c_str(), label, Anchor::Center, {220, 60},
          {x - 60, y}, theme::kBodySize, TextAlign::Right);
  Text& value = Heading(card, name, "0", Anchor::Center, {200, 60}, {x + 176, y},
                        theme::kHeadingSize, TextAlign::Left);
  value.color = theme::kAccent;
  return value;
}

// The result is a card on a dimmed layer and not a full page. The figures start as "0" and the
// score as a dash until the controller writes into them.
void BuildFinish(Object& canvas, SingelQAUI& root) {
  Object& panel = ShadeLayer(canvas, "FinishPanel");
  auto& finish = panel.Add<SingelQAFinishPanel>();
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), Anchor::Center, {1180, 800});
  Heading(card.object(), "title", "答题完成", Anchor::Top, {800, 90}, {0, -40}, theme::kTitleSize,
          TextAlign::Centre);
  finish.Stars = MakeStars(card.object(), "Stars", 5, 84, Anchor::Top, {0, -150});
  finish.info_Correct = StatLine(card.object(), "info_Correct", "答对", 0);
  finish.info_Wrong = StatLine(card.object(), "info_Wrong", "答错", 1);
  finish.info_Combo = StatLine(card.object(), "info_Combo", "连对", 2);
  finish.info_Time = StatLine(card.object(), "info_Time", "用时", 3);
  // Continues the grid of StatLine by hand: a third row is at 60 - 2 * 80 = -100, and -320 is the
  // label's centre in the left column (-260 - 60). The value is 600 wide instead of 200, and its
  // centre of 116 keeps its left edge at -184, in line with the values above.
  Heading(card.object(), "score_label", "积分", Anchor::Center, {220, 60}, {-320, -100},
          theme::kBodySize, TextAlign::Right);
  Text& score = ui::MakeLabel(card.object(), "info_Score", "—",
                              {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(score.object(), Anchor::Center, {600, 60}, {116, -100});
  // Lets the score text carry markup, so a plain text written here must not contain characters
  // that read as tags.
  score.richText = true;
  finish.info_Score = score;
  const char* names[] = {"btn_back", "btn_Restart", "btnLook"};
  const char* labels[] = {"返回课程", "再练一次", "查看解析"};
  // The three arrays run in parallel, and the targets point at the controller's handles, so each
  // button ends up in its own handle. Reordering one array means reordering all three. Only the
  // last button, k == 2, is drawn as the primary one.
  Handle<Button>* targets[] = {&finish.btn_back, &finish.btn_Restart, &finish.btnLook};
  for (int k = 0; k < 3; ++k) {
    Button& button = ui::MakeButton(
        card.object(), names[k],
        {.label = labels[k], .kind = k == 2 ? ui::ButtonKind::Primary : ui::ButtonKind::Secondary});
    // Buttons of 320 in steps of 350 leave gaps of 30, with k = 1 in the middle: the offsets are
    // -350, 0 and 350.
    ui::Place(button.object(), Anchor::Bottom, {320, 100}, {(k - 1) * 350.f, 48});
    *targets[k] = button;
  }
  panel.SetActive(false);
  root.finishPanel = panel;
}

void BuildReview(Object& canvas, SingelQAUI& root) {
  Object& panel = FullPanel(canvas, "LookPanel");
  auto& look = panel.Add<SingelQALookPanel>();
  look.back =
      RoundButton(panel, "back", "Icons/arrow-left", Anchor::TopLeft, {theme::kMargin, -28});
  look.btnClose =
      RoundButton(panel, "btnClose", "Icons/x", Anchor::TopRight, {-theme::kMargin, -28});
  Heading(panel, "title", "答题解析", Anchor::Top, {800, 90}, {0, -28}, theme::kTitleSize,
          TextAlign::Centre);
  Object& view = ui::Child(panel, "view");
  ui::Place(view, Anchor::Top, {kReviewClosed.x + 40, 800}, {0, -140});
  RectTransform& view_rect = *view.rect();
  // Between the title bar and the restart button, whatever the screen's height.
  view_rect.anchorMin = {0.5f, 0};
  // The anchors stretch from the panel's bottom to its top, so the height in sizeDelta is
  // relative: the panel's height minus 330. Raised by 5, the view stays 160 below the top and 170
  // above the bottom. That clears the title, which ends at 28 + 90 = 118, and the restart button,
  // which reaches up to 40 + 100 = 140. These values replace the size and position given by Place.
  view_rect.anchorMax = {0.5f, 1};
  view_rect.pivot = {0.5f, 0.5f};
  view_rect.sizeDelta = {kReviewClosed.x + 40, -330};
  view_rect.anchoredPosition = {0, 5};
  view.Add<Mask>();
  view.Add<Image>().color = Color::Clear();
  auto& scroll = view.Add<ScrollRect>();
  scroll.horizontal = false;
  Object& list = ui::Child(view, "parent");
  RectTransform& rect = *list.rect();
  rect.anchorMin = {0.5f, 1};
  rect.anchorMax = {0.5f, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {kReviewClosed.x, 0};
  auto& column = list.Add<VerticalLayoutGroup>();
  column.spacing = 20;
  // The list takes its height from the preferred heights of its items, so opening a card in
  // SetReviewItemOpen lengthens the list, and with it what can be scrolled, without further
  // arithmetic.
  list.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  scroll.content = list;
  look.scroll = scroll;
  look.parent = list;
  Button& restart =
      ui::MakeButton(panel, "btnRestart", {.label = "再练一次", .kind = ui::ButtonKind::Primary});
  ui::Place(restart.object(), Anchor::Bottom, {360, 100}, {0, 40});
  look.btnRestart = restart;
  panel.SetActive(false);
  root.lookPanel = panel;
}

// Takes no root, unlike the other pages: the layer is run by DownLoadAssets alone, and SingelQAUI
// gets no handle to it from here.
void BuildDownload(Object& canvas) {
  Object& host = ui::Child(canvas, "DownLoadAssets");
  ui::Fill(host);
  auto& packages = host.Add<DownLoadAssets>();
  Object& bg = ShadeLayer(host, "bg");
  packages.bg = bg;

  // This card, which asks before the download, and the progress card further down are both
  // children of `bg` and share its centre. Hiding `bg` hides both; which of the two is up while it
  // is visible is left to DownLoadAssets.
  Image& tips = ui::MakePanel(bg, "panel_Tips");
  ui::Place(tips.object(), Anchor::Center, {960, 480});
  ui::MakeIcon(tips.object(), "icon", "Icons/download", theme::kAccent);
  ui::Place(*tips.object().Find("icon"), Anchor::Top, {96, 96}, {0, -48});
  Text& content = Heading(tips.object(), "text_Content", "", Anchor::Top, {860, 70}, {0, -170},
                          theme::kHeadingSize, TextAlign::Centre);
  packages.text_Content = content;
  Text& note = ui::MakeLabel(tips.object(), "note", "知识点视频需要先下载，下载后可离线观看。",
                             {.size = theme::kBodySize,
                              .color = theme::kTextSoft,
                              .align = TextAlign::Centre,
                              .wrap = false});
  ui::Place(note.object(), Anchor::Top, {860, 50}, {0, -250});
  Button& download = ui::MakeButton(tips.object(), "Btn_DownLoad",
                                    {.label = "下载", .kind = ui::ButtonKind::Primary});
  ui::Place(download.object(), Anchor::Bottom, {300, 100}, {170, 48});
  Button& cancel = ui::MakeButton(tips.object(), "Btn_Cancel", {.label = "取消"});
  ui::Place(cancel.object(), Anchor::Bottom, {300, 100}, {-170, 48});
  packages.panel_Tips = tips.object();

  Image& progress = ui::MakePanel(bg, "panel_Progress");
  ui::Place(progress.object(), Anchor::Center, {960, 400});
  Heading(progress.object(), "title", "正在下载课程资源", Anchor::Top, {700, 70}, {0, -56},
          theme::kHeadingSize, TextAlign::Centre);
  Image& track = ui::MakePanel(progress.object(), "track",
                               {.color = theme::kControl, .radius = 18, .shadow = false});
  ui::Place(track.object(), Anchor::Center, {800, 36}, {0, -10});
  Image& fill =
      ui::MakePanel(track.object(), "image_Progress",
                    {.color = theme::kAccent, .radius = 18, .edgeWidth = 0, .shadow = false});
  // The bar covers the whole track at all times, and fillAmount sets how much of it is drawn from
  // one side. It starts at 0, in step with the "0.00%" below.
  ui::Fill(fill.object());
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillAmount = 0;
  packages.image_Progress = fill;
  Text& percent = Heading(progress.object(), "text_DownLoading", "0.00%", Anchor::Bottom, {400, 60},
                          {0, 60}, theme::kHeadingSize, TextAlign::Centre);
  packages.text_DownLoading = percent;
  Button& close =
      RoundButton(progress.object(), "Btn_CloseDownLoad", "Icons/x", Anchor::TopRight, {-24, -24});
  packages.panel_Progress = progress.object();

  // The listeners capture a handle by value, not the reference `packages`, and test it at each
  // tap. A button that outlives the component then does nothing instead of calling into a
  // destroyed object.
  Handle<DownLoadAssets> self = packages;
  download.onClick.Add([self] {
    if (self) self->BtnStartListen();
  });
  cancel.onClick.Add([self] {
    if (self) self->BtnCancelListen();
  });
  close.onClick.Add([self] {
    if (self) self->StopDownLoad();
  });
  // Only the dimmed layer is switched off. The host stays active, so the component on it is not
  // disabled along with its cards.
  bg.SetActive(false);
}

void BuildVideoPage(Object& canvas, SingelQAUI& root) {
  Object& panel = ui::Child(canvas, "VideoPanel");
  ui::Fill(panel);
  panel.Add<Image>().color = Color::Black();
  auto& video = panel.Add<CourseVideoController>();
  video.page = panel;
  // Between the bars, so that they never cover the video's title or its subtitles.
  constexpr float kBar = 130;
  Object& screen = ui::Child(panel, "screen");
  // Leaves a strip of kBar free at the top and at the bottom. The two bars below use the same
  // constant for their height, so the picture and the bars meet without overlapping.
  ui::Fill(screen, 0, kBar, 0, kBar);
  RawImage& picture = screen.Add<RawImage>();
  picture.preserveAspect = true;
  auto& player = screen.Add<VideoPlayer>();
  player.targetImage = picture;
  video.moviePlayer = player;
  // The picture itself is the button, which lets a tap anywhere on it reach the controller. A
  // pressed scale of 1 keeps the video from shrinking under the finger.
  Button& plane = screen.Add<Button>();
  plane.targetGraphic = &picture;
  plane.pressedScale = 1;
  video.MoviePlane = plane;

  Object& top = ui::Child(panel, "top");
  ui::Place(top, Anchor::Top, {0, kBar});
  // Stretches the bar over the panel's width: with anchors at 0 and 1, a sizeDelta.x of 0 means
  // exactly as wide as the parent. Place alone, with its width of 0, would leave nothing to see.
  // The bottom bar is done the same way.
  top.rect()->anchorMin = {0, 1};
  top.rect()->anchorMax = {1, 1};
  top.rect()->sizeDelta = {0, kBar};
  top.Add<Image>().color = Color{0.02f, 0.05f, 0.12f, 0.8f};
  video.btnClose =
      RoundButton(top, "Btn_Close", "Icons/arrow-left", Anchor::Left, {theme::kMargin, 0});
  Text& title = Heading(top, "titleText", "", Anchor::Center, {1200, 80}, {}, theme::kHeadingSize,
                        TextAlign::Centre);
  video.titleText = title;
  video.top = top;

  Object& bottom = ui::Child(panel, "bottom");
  ui::Place(bottom, Anchor::Bottom, {0, kBar});
  bottom.rect()->anchorMin = {0, 0};
  bottom.rect()->anchorMax = {1, 0};
  bottom.rect()->sizeDelta = {0, kBar};
  bottom.Add<Image>().color = Color{0.02f, 0.05f, 0.12f, 0.8f};
  // Play and pause take the same place at the left edge, as they stand in for each other. Both are
  // left active here, and the controller has a handle to each for switching them.
  video.btn_Play = RoundButton(bottom, "btn_Play", "Icons/play", Anchor::Left, {theme::kMargin, 0});
  video.btn_Pause =
      RoundButton(bottom, "btn_Pause", "Icons/pause", Anchor::Left, {theme::kMargin, 0});
  Slider& seek = ui::MakeSlider(bottom, "videoSlider", 900);
  RectTransform& seek_rect = *seek.object().rect();
  seek_rect.anchorMin = {0, 0.5f};
  seek_rect.anchorMax = {1, 0.5f};
  seek_rect.pivot = {0, 0.5f};
  // The slider takes the width that the other controls leave. It starts at the margin plus 120,
  // past the play button, and ends 280 + 420 = 700 short of the right edge on any screen. The time
  // text spans 420 to 680 from that edge, so 20 remain between them. Moving the text means
  // changing the 280 or the 420.
  seek_rect.sizeDelta = {-(theme::kMargin + 120 + 280 + 420), 60};
  seek_rect.anchoredPosition = {theme::kMargin + 120, 0};
  video.videoSlider = seek;
  Text& clock =
      ui::MakeLabel(bottom, "timeText", "00:00 / 00:00",
                    {.size = theme::kBodySize, .align = TextAlign::Centre, .wrap = false});
  ui::Place(clock.object(), Anchor::Right, {260, 60}, {-420, 0});
  video.timeText = clock;
  Image& speaker = ui::MakeIcon(bottom, "volumeIcon", "Icons/volume-2", theme::kText);
  ui::Place(speaker.object(), Anchor::Right, {48, 48}, {-340, 0});
  Slider& volume = ui::MakeSlider(bottom, "volumeSlider", 260);
  ui::Place(volume.object(), Anchor::Right, {260, 60}, {-theme::kMargin, 0});
  // Sets the starting position without telling listeners, so building the page does not count as
  // the user changing the volume.
  volume.SetValueWithoutNotify(1);
  video.volumeSlider = volume;
  video.bottom = bottom;
  panel.SetActive(false);
  root.videoPanel = panel;
}

}  // namespace

// Fills the menu's scroll content with one row per chapter, in the order of the vector. The
// content's width must be set beforehand, as BuildMenu does, because each row copies it.
void BuildMenuRows(Object& content,
                   const std::vector<std::pair<std::string, ChapterInfo>>& chapters) {
  // Clears the rows of an earlier call, so that a second call replaces the menu instead of adding
  // to it.
  for (Object* old : content.children()) content.world().Destroy(*old);
  float y = 0;
  int n = 0;
  for (const auto& [tag, chapter] : chapters) {
    Object& row = ui::Child(content, "chapter" + std::to_string(n++));
    const int count = static_cast<int>(chapter.courses.size());
    // Rounds up to whole lines of three: 7 courses give (7 + 2) / 3 = 3 lines. A chapter without
    // courses would give 0 and is raised to 1, which keeps an empty line below its heading.
    const int lines = std::max(1, (count + kTilesPerLine - 1) / kTilesPerLine);
    // The gap is counted for the last line too, and that is what separates one chapter from the
    // next.
    const float height = kChapterHeading + lines * (kCourseTile.y + theme::kGap);
    ui::Place(row, Anchor::Top, {content.rect()->sizeDelta.x, height}, {0, -y});
    Heading(row, "name", chapter.name, Anchor::TopLeft, {900, 60}, {0, 0});
    for (int k = 0; k < count; ++k) {
      const CourseInfo& course = chapter.courses[k];
      Object& tile = MakeCourseTile(row, course, CourseAchievement::CourseIcon(course.tag));
      ui::Place(tile, Anchor::TopLeft, kCourseTile,
                {(k % kTilesPerLine) * (kCourseTile.x + theme::kGap),
                 -(kChapterHeading + (k / kTilesPerLine) * (kCourseTile.y + theme::kGap))});
    }
    y += height;
  }
  // `y` is now the sum of the row heights, which is how far the menu can scroll. With no chapters
  // it is 0. The loop used it negated as each row's offset, so it may only be raised after a row
  // is placed.
  content.rect()->sizeDelta.y = y;
  content.Awaken();
}

// Creates an empty tile for one knowledge point and returns its controller; texts and pictures are
// left for the caller to set through it. The list's layout group stacks the tiles, so the
// preferred size matters here more than the placement.
PointItem& MakePointTile(Object& parent) {
  Image& card = ui::MakePanel(
      parent, "point", {.color = theme::kControl, .radius = theme::kSmallCorner, .shadow = false});
  ui::Place(card.object(), Anchor::Top, {kPointTileWidth, 150});
  auto& size = card.object().Add<LayoutElement>();
  size.preferredHeight = 150;
  size.preferredWidth = kPointTileWidth;
  auto& item = card.object().Add<PointItem>();
  // A still of the point's own video, its diagram whole; the level's badge over its corner.
  Image& still = ui::MakePanel(card.object(), "still",
                               {.color = theme::kBackdropTop, .radius = 12, .shadow = false});
  ui::Place(still.object(), Anchor::Left, {208, 117}, {17, 0});
  still.preserveAspect = true;
  Image& badge =
      ui::MakePanel(card.object(), "tipBack", {.radius = 14, .edgeWidth = 0, .shadow = false});
  // Badge and title share a left edge at 246, which is 21 past the still's end at 17 + 208 = 225.
  // The badge sits 30 below the tile's middle and the title 22 above it.
  ui::Place(badge.object(), Anchor::Left, {96, 44}, {246, -30});
  Text& tip = Heading(badge.object(), "tip", "", Anchor::Center, {90, 40}, {}, theme::kSmallSize,
                      TextAlign::Centre);
  tip.color = theme::kAccentText;
  Text& title =
      Heading(card.object(), "title", "", Anchor::Left, {360, 64}, {246, 22}, theme::kBodySize + 4);
  Button& play = ui::MakeButton(card.object(), "btnPlay",
                                {.icon = "Icons/play", .kind = ui::ButtonKind::Round});
  ui::Place(play.object(), Anchor::Right, {theme::kTouch, theme::kTouch}, {-28, 0});
  item.tip = tip;
  item.tipBack = badge;
  item.still = still;
  item.title = title;
  item.btnPlay = play;
  // Comes last on purpose: whatever starts up with the tile then finds the handles already filled.
  // The other functions that add objects later end with the same call.
  card.object().Awaken();
  return item;
}

// Replaces the dots in the row and returns handles in question order, so element k belongs to
// question k. A count of 0 empties the row and returns an empty vector.
std::vector<Handle<Image>> MakeStateDots(Object& row, int count) {
  for (Object* old : row.children()) row.world().Destroy(*old);
  std::vector<Handle<Image>> dots;
  for (int k = 0; k < count; ++k) {
    Image& dot = ui::MakePanel(row, "state" + std::to_string(k),
                               {.color = theme::kControl, .radius = 20, .shadow = false});
    ui::Place(dot.object(), Anchor::Center, {40, 40});
    // The row's layout group places the dots by these preferred sizes and 20 of spacing. Its width
    // of 1500 holds 25 of them (25 * 40 + 24 * 20 = 1480); a 26th would run over.
    auto& size = dot.object().Add<LayoutElement>();
    size.preferredWidth = 40;
    size.preferredHeight = 40;
    dots.push_back(dot);
  }
  row.Awaken();
  return dots;
}

void MakeReviewItems(Object& list, int count) {
  // Starts at the number of items already there, so cards are reused and only missing ones are
  // added. With 10 in the list, a count of 15 creates items 10 to 14, and a count of 8 creates
  // none and leaves the two extra cards as they are.
  for (int k = list.childCount(); k < count; ++k) {
    Image& card = ui::MakePanel(list, "item" + std::to_string(k));
    ui::Place(card.object(), Anchor::Top, kReviewClosed);
    auto& size = card.object().Add<LayoutElement>();
    size.preferredHeight = kReviewClosed.y;
    auto& item = card.object().Add<QuestionItem>();
    Image& badge = ui::MakePanel(card.object(), "badge",
                                 {.color = theme::kControl, .radius = 30, .shadow = false});
    // The parts of the closed row hang from the card's top, so they stay put while the card grows
    // downwards. The offsets centre them in the closed height of 150: (150 - 60) / 2 = 45 for the
    // badge and (150 - 56) / 2 = 47 for the marks.
    ui::Place(badge.object(), Anchor::TopLeft, {60, 60}, {32, -45});
    item.number = Heading(badge.object(), "number", "", Anchor::Center, {60, 50}, {},
                          theme::kBodySize, TextAlign::Centre);
    Text& question = ui::MakeLabel(card.object(), "text_Question", "",
                                   {.size = theme::kBodySize, .maxLines = 2});
    ui::Place(question.object(), Anchor::TopLeft, {1120, 110}, {120, -20});
    item.text_Question = question;
    Image& right = ui::MakeIcon(card.object(), "right", "Icons/check", theme::kRight);
    ui::Place(right.object(), Anchor::TopRight, {56, 56}, {-150, -47});
    Image& wrong = ui::MakeIcon(card.object(), "wrong", "Icons/x", theme::kWrong);
    ui::Place(wrong.object(), Anchor::TopRight, {56, 56}, {-150, -47});
    item.right = right.object();
    item.wrong = wrong.object();
    Button& arrow = ui::MakeButton(card.object(), "btnArrow",
                                   {.icon = "Icons/chevron-down", .kind = ui::ButtonKind::Round});
    ui::Place(arrow.object(), Anchor::TopRight, {theme::kTouch, theme::kTouch}, {-32, -31});
    item.btnArrow = arrow;
    item.arrow = arrow.object();

    Object& option = ui::Child(card.object(), "option");
    // From here on the parts lie below the closed height of 150 and fit only the open card. The
    // options run from 150 to 450 and the analysis from 455 to 625. The buttons, measured from the
    // bottom, begin at 760 - 24 - 100 = 636. A new open height has to keep room for these.
    ui::Place(option, Anchor::TopLeft, {1260, 300}, {120, -150});
    for (int o = 0; o < 4; ++o) {
      Text& text = ui::MakeLabel(option, "choice" + std::to_string(o), "",
                                 {.size = theme::kBodySize, .wrap = false});
      // Rows of 64 in steps of 72: the fourth ends at 3 * 72 + 64 = 280, inside the 300 of the
      // option block.
      ui::Place(text.object(), Anchor::TopLeft, {1260, 64}, {0, -o * 72.f});
      item.options[o] = text;
    }
    Object& analysis = ui::Child(card.object(), "analysis");
    ui::Place(analysis, Anchor::TopLeft, {1260, 170}, {120, -455});
    Image& shade =
        ui::MakePanel(analysis, "back",
                      {.color = theme::kControl, .radius = theme::kSmallCorner, .shadow = false});
    ui::Fill(shade.object());
    Text& explanation = ui::MakeLabel(
        analysis, "textAnalysis", "",
        {.size = theme::kBodySize, .color = theme::kText, .vertical = VerticalAlign::Top});
    ui::Fill(explanation.object(), 28, 16, 28, 16);
    item.textAnalysis = explanation;
    item.analysis = analysis;
    item.option = option;

    Object& buttons = ui::Child(card.object(), "buttons");
    ui::Place(buttons, Anchor::Bottom, {1400, 100}, {0, 24});
    Button& before = ui::MakeButton(buttons, "btnBefore", {.label = "上一题"});
    ui::Place(before.object(), Anchor::Left, {260, 90});
    Button& show = ui::MakeButton(buttons, "btnAnalysis",
                                  {.label = "看解析", .kind = ui::ButtonKind::Primary});
    ui::Place(show.object(), Anchor::Center, {300, 90});
    Button& next = ui::MakeButton(buttons, "btnNext", {.label = "下一题"});
    ui::Place(next.object(), Anchor::Right, {260, 90});
    item.btnBefore = before;
    item.btnAnalysis = show;
    item.btnNext = next;
    item.buttons = buttons;
    // Matches the closed size the card was given above; the blocks would otherwise hang out below
    // it until the first opening.
    option.SetActive(false);
    analysis.SetActive(false);
    buttons.SetActive(false);
    card.object().Awaken();
  }
}

// Opens or closes one card. The order differs by direction: on closing, the inner blocks go before
// the card shrinks; on opening, they appear only after it has grown. Either way they are never
// seen outside the card's frame.
void SetReviewItemOpen(QuestionItem& item, bool open) {
  Object& card = item.object();
  if (!open) {
    if (item.buttons) item.buttons->SetActive(false);
    if (item.option) item.option->SetActive(false);
    if (item.analysis) item.analysis->SetActive(false);
  }
  Handle<QuestionItem> self = item;
  const Vec2 size = open ? kReviewOpen : kReviewClosed;
  // The layout learns the new height at once, while the card's own size gets there through the
  // tween.
  if (auto* element = card.Get<LayoutElement>()) element->preferredHeight = size.y;
  // Runs when the tween ends, by which time the card may be gone, hence the handle and the test.
  // `open` is a copy, but `current` is read only then, so a question chosen during the tween is
  // the one shown.
  SizeTo(card, size, 0.5f).OnComplete([self, open] {
    if (!self) return;
    if (open) {
      if (self->buttons) self->buttons->SetActive(true);
      if (self->option) self->option->SetActive(true);
      self->SetShow(self->current);  // the option rows take their texts once shown
    }
    // The arrow's picture points up while the item is open.
    if (self->arrow) {
      for (Object* child : self->arrow->children()) {
        // Picks the icon among the button's children: it has an Image and no Text, which leaves a
        // label unturned. The angle is set outright, not added, so repeated calls do not build up
        // a rotation.
        if (child->Get<Image>() && !child->Get<Text>()) {
          child->transform().SetLocalEulerAngles(Vec3(0, 0, open ? 180.f : 0.f));
        }
      }
    }
  });
}

// Entry point that assembles the scene. The managers and SingelQAUI are added to the canvas first,
// because the page builders need `root` to store their panels in.
void BuildSingelQAScene(Scene& scene) {
  ui::Screen screen = ui::MakeScreen(scene, {.title = "课程训练"});
  Object& canvas = *screen.canvas;
  canvas.Add<ChapterInfoManager>();
  canvas.Add<CourseAchievement>();
  auto& root = canvas.Add<SingelQAUI>();
  // The menu gets the standard screen's own back button, passed as a pointer; the other full pages
  // create theirs.
  BuildMenu(*screen.body, screen.back, root);
  BuildCoursePage(canvas, root);
  BuildQuiz(canvas, root);
  BuildFinish(canvas, root);
  BuildReview(canvas, root);
  BuildVideoPage(canvas, root);
  BuildDownload(canvas);
  scene.Create("EscapeManager").Add<EscapeManager>().type = 1;
}

}  // namespace geo
