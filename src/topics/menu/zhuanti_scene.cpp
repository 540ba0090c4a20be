/*
 * Builds the special-topic menu scene in code and wires its controls together. BuildZhuanTiScene
 * makes the canvas, puts title, back button and grade choice under one hideable mainMenu, and lays
 * the explanation, download and guide overlays beside it on the canvas. Smaller helpers build the
 * parts, whose handles end up in the fields of the menu and its panels. Object names matter, since
 * other components look children up by them. Click handlers capture Handles and test them before
 * use, because the objects may be gone by then.
 */
#include "topics/menu/zhuanti_scene.h"

#include <string>

#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/ui/demo_carousel.h"
#include "foundation/ui/guide_template.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/scroll_flow_faces.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/video/video_player.h"
#include "topics/menu/special_video_menu.h"
#include "topics/menu/video_button.h"
#include "topics/menu/zhuanti_panels.h"
#include "topics/menu/zhuanti_texts.h"
#include "topics/movies/load_video_manager.h"
#include "topics/movies/movie_list_reader.h"
#include "topics/movies/topic_table.h"

namespace geo {
namespace {

using ui::Anchor;

constexpr Vec2 kCard{560, 640};        // a tile at the centre, canvas units
constexpr Vec2 kPicture{512, 288};     // its picture, 16:9
constexpr float kCarouselWidth = 760;  // a position-curve value of 1
constexpr float kVideoButton = 120;    // the round play or download button

// Asks the current grade's guide once the menu has chosen its grade.
class GuideAtStart : public Component {
 public:
  Handle<ZhuanTiGuideControl> guide;

 protected:
  void OnBegin() override {
    if (guide) guide->CheckGuide();
  }
};

Image& Picture(Object& parent, const char* name, const std::string& path, Vec2 size, Vec2 offset) {
  Object& object = ui::Child(parent, name);
  ui::Place(object, Anchor::Top, size, offset);
  Image& image = object.Add<Image>();
  image.SetSource({.path = path});
  image.SetRadius(theme::kSmallCorner);
  // Lets taps and drags pass to what lies behind the picture.
  image.raycastTarget = false;
  return image;
}

// One topic tile: the card ("Panel") with the cheat-sheet strip on top ("Image_TopBG", shown
// while centred), the topic's picture, its title and caption, and the video button.
Object& TopicTile(Object& holder, const TopicEntry& topic, Handle<ZhuanTiExplainControl> explain) {
  // The stem names the tile and, further down, its picture, its movie-list entry and its template,
  // so all of these must agree.
  Object& tile = ui::Child(holder, std::string(topic.stem));
  ui::Place(tile, Anchor::Center, kCard);
  // No shadow: the row's tiles overlap, and a blurred shadow under each moving tile costs more
  // than the rest of the tile.
  Image& panel = ui::MakePanel(tile, "Panel", {.shadow = false});
  ui::Fill(panel.object());

  Picture(panel.object(), "picture", "Topics/Tiles/" + std::string(topic.stem), kPicture, {0, -24});
  Text& title = ui::MakeLabel(
      panel.object(), "title", std::string(topic.cname),
      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  // Measured from the card's top: the picture ends at 24 + 288 = 312, the title spans 336 to 396
  // and the caption 400 to 444, which leaves the rest of the 640 for the strip.
  ui::Place(title.object(), Anchor::Top, {kCard.x - 48, 60}, {0, -336});
  Text& caption = ui::MakeLabel(panel.object(), "caption", std::string(topic.caption),
                                {.size = theme::kSmallSize,
                                 .color = theme::kTextSoft,
                                 .align = TextAlign::Centre,
                                 .wrap = false});
  ui::Place(caption.object(), Anchor::Top, {kCard.x - 48, 44}, {0, -400});

  // The cheat-sheet strip: the explanation panel, pressable while the tile is centred.
  Object& top = ui::Child(panel.object(), "Image_TopBG");
  ui::Place(top, Anchor::Bottom, {kCard.x - 48, theme::kTouch + 8}, {0, 24});
  // Both buttons below are children of the strip, so its alpha hides or shows them together.
  top.Add<CanvasGroup>().alpha = 0;
  Button& cheats =
      ui::MakeButton(top, "Btn_Cheats", {.label = "学习窍门", .icon = "Icons/lightbulb"});
  ui::Place(cheats.object(), Anchor::Right, {280, theme::kTouch});
  cheats.interactable = false;
  cheats.onClick.Add([explain] {
    if (explain) explain->object().SetActive(true);
  });

  // The video button, with its state icon.
  Button& video = ui::MakeButton(top, "Btn_Video", {.kind = ui::ButtonKind::Primary});
  ui::Place(video.object(), Anchor::Left, {kVideoButton, kVideoButton}, {0, 16});
  // Half the side of 120 gives a radius of 60, which turns the square face into a circle.
  if (auto* face = video.object().Get<Image>()) face->SetRadius(kVideoButton / 2);
  Image& state = ui::MakeIcon(video.object(), "Image_State", "Icons/download", theme::kAccentText);
  ui::Place(state.object(), Anchor::Center, {56, 56});
  state.object().SetActive(false);  // no state until the list tells it
  video.interactable = false;       // until the list tells what it does
  auto& button = video.object().Add<Gavo_DownLoadBtnControl>();
  // These fields have to be set before the button's OnBegin, which may find the list already read
  // and look videoName up at once. Gavo_DownLoadBtnControl takes 0 as World and everything else as
  // China.
  button.videoType = topic.grade == TopicGrade::World ? 0 : 1;
  button.videoName = std::string(topic.stem);
  button.objPath = std::string(topic.stem);

  tile.Add<UI_Control_ScrollFlow_Item_new>();
  tile.Add<Gavo_SpecialVideoUIItemControl>();
  return tile;
}

// One grade's carousel panel, with its arrows and centre ring.
Object& GradePanel(Object& parent, const char* name, TopicGrade grade,
                   Gavo_SpecialVideoMainControl& menu, Handle<ZhuanTiExplainControl> explain) {
  Object& panel = ui::Child(parent, name);
  ui::Fill(panel);
  Object& root = ui::Child(panel, "carousel");
  ui::Place(root, Anchor::Center, {1720, kCard.y + 40});
  root.Add<Image>().color = Color::Clear();  // takes the drags over the whole row
  auto& flow = root.Add<UI_Control_ScrollFlow_new>();
  flow.Rect = root;
  flow.Width = kCarouselWidth;
  flow.PositionCurve = ui::DemoPositionCurve();
  flow.ScaleCurve = ui::DemoScaleCurve();
  flow.ApaCurve = ui::DemoApaCurve();

  Object& holder = ui::Child(root, "cards");
  ui::Fill(holder);
  // The carousel centres its third card at the start: the grade's first topic goes there.
  const auto topics = TopicsOf(grade);
  // Rotates the list by two places. Five topics give the order 3, 4, 0, 1, 2, so topic 0 lands
  // third. Adding the size before taking off 2 keeps the unsigned index from wrapping for two or
  // more topics; with a single one any value % 1 is 0, and an empty list never enters the loop.
  for (size_t i = 0; i < topics.size(); ++i) {
    TopicTile(holder, *topics[(i + topics.size() - 2) % topics.size()], explain);
  }

  Object& ring = ui::Child(root, "middle_bg");
  // 16 more than the card in each direction leaves 8 units on every side, and the corner radius
  // below grows by the same 8.
  ui::Place(ring, Anchor::Center, {kCard.x + 16, kCard.y + 16});
  Image& edge = ring.Add<Image>();
  // A clear fill leaves just the 6-unit border visible, so the tile shows through.
  edge.color = Color::Clear();
  edge.borderWidth = 6;
  edge.borderColor = theme::kAccent;
  edge.SetRadius(theme::kCorner + 8);
  // The ring covers the centred tile's area, whose buttons must still get the taps.
  edge.raycastTarget = false;
  flow.middle_bg = ring;

  auto& manager = panel.Add<Gavo_SpecialVideoScrollUIManager>();
  manager.scroll = flow;

  Handle<Gavo_SpecialVideoMainControl> self = menu;
  // Captures by reference because it is called only inside this function; the click handler
  // outlives it and so copies self and step.
  auto arrow = [&](const char* arrow_name, Anchor anchor, const char* icon, float step) {
    Button& button =
        ui::MakeButton(panel, arrow_name, {.icon = icon, .kind = ui::ButtonKind::Round});
    ui::Place(button.object(), anchor, {theme::kTouch, theme::kTouch});
    button.onClick.Add([self, step] {
      if (self) self->LeftAndRightBtnOnClickEvent(step);
    });
  };
  // The left arrow brings the tile on the left to the centre: the row moves right.
  arrow("left", Anchor::Left, "Icons/chevron-left", flow.AddValue);
  arrow("right", Anchor::Right, "Icons/chevron-right", -flow.AddValue);
  return panel;
}

Button& GradeButton(Object& parent, const char* name, const char* label, const char* icon,
                    float x) {
  Button& button = ui::MakeButton(parent, name, {.label = label, .icon = icon});
  ui::Place(button.object(), Anchor::TopRight, {260, theme::kTouch}, {x, -24});
  return button;
}

// A dimmed overlay filling the canvas, with a card in its middle.
Image& Overlay(Object& canvas, const char* name, Vec2 card_size) {
  // Hands back the card, not the overlay; a caller that needs the overlay, to hide it or add its
  // controller, takes the card's parent.
  Object& overlay = ui::Child(canvas, name);
  ui::Fill(overlay);
  overlay.Add<Image>().color = theme::kShade;
  Image& card = ui::MakePanel(overlay, "card");
  ui::Place(card.object(), Anchor::Center, card_size);
  return card;
}

Text& CardTitle(Object& card, const char* text) {
  Text& title = ui::MakeLabel(
      card, "title", text,
      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), Anchor::Top, {900, 72}, {0, -40});
  return title;
}

// Two pages share the card: tipsPanel asks for confirmation and progressPanel shows the running
// download. LoadVideoManager gets handles to both and to the texts and the bar in them.
// ShowDownLoadPanel in the video button passes in the topic's data and then activates the overlay.
LoadVideoManager& DownloadPanel(Object& canvas) {
  Image& card = Overlay(canvas, "movieLoader", {1000, 520});
  Object& overlay = *card.object().parent();
  auto& panel = overlay.Add<LoadVideoManager>();
  Handle<LoadVideoManager> self = panel;

  Object& tips = ui::Child(card.object(), "tipsPanel");
  ui::Fill(tips);
  panel.textTipsTitle = CardTitle(tips, "确认下载?");
  Text& info = ui::MakeLabel(tips, "textSzieInfo", "",
                             {.color = theme::kTextSoft, .align = TextAlign::Centre});
  ui::Place(info.object(), Anchor::Center, {860, 120}, {0, 30});
  panel.textSzieInfo = info;
  Button& start =
      ui::MakeButton(tips, "Btn_Start", {.label = "下 载", .kind = ui::ButtonKind::Primary});
  // Two 300-wide buttons centred 170 to either side of the middle span 20 to 320 and -320 to -20,
  // a gap of 40.
  ui::Place(start.object(), Anchor::Bottom, {300, theme::kTouch}, {170, 48});
  start.onClick.Add([self] {
    if (self) self->Btn_Start();
  });
  Button& cancel = ui::MakeButton(tips, "Btn_Cancel", {.label = "取 消"});
  ui::Place(cancel.object(), Anchor::Bottom, {300, theme::kTouch}, {-170, 48});
  cancel.onClick.Add([self] {
    if (self) self->Btn_Cancel();
  });
  panel.tipsPanel = tips;

  Object& progress = ui::Child(card.object(), "progressPanel");
  ui::Fill(progress);
  CardTitle(progress, "正在准备专题视频");
  Text& status =
      ui::MakeLabel(progress, "text_LoadOrDeCompress", "正在下载...",
                    {.color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
  ui::Place(status.object(), Anchor::Center, {860, 56}, {0, 70});
  panel.text_LoadOrDeCompress = status;
  Object& track = ui::Child(progress, "track");
  ui::Place(track, Anchor::Center, {800, 32}, {0, -4});
  Image& track_face = track.Add<Image>();
  track_face.color = theme::kControl;
  track_face.SetRadius(16);
  Object& fill = ui::Child(track, "img_downloading");
  ui::Fill(fill);
  Image& bar = fill.Add<Image>();
  bar.color = theme::kAccent;
  bar.SetRadius(16);
  // A filled image is cut off at the fill amount instead of being resized, so the bar grows from
  // empty at 0 to the full track at 1.
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.SetFillAmount(0);
  panel.img_downloading = bar;
  Text& percent = ui::MakeLabel(
      progress, "text_downloading", "0.00%",
      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(percent.object(), Anchor::Center, {400, 60}, {0, -76});
  panel.text_downloading = percent;
  Button& close = ui::MakeButton(progress, "Btn_Close", {.label = "暂停下载"});
  ui::Place(close.object(), Anchor::Bottom, {300, theme::kTouch}, {0, 36});
  close.onClick.Add([self] {
    if (self) self->Close();
  });
  panel.progressPanel = progress;
  // With the progress page off, the first opening shows the confirmation page. The overlay itself
  // stays off until a video button needs a download.
  progress.SetActive(false);
  overlay.SetActive(false);
  return panel;
}

// One column of the explanation panel: a clip over its text.
void ExplainColumn(Object& card, const char* name, float x, Handle<VideoPlayer>& player,
                   Handle<Text>& text) {
  // player and text are output references: the caller passes the panel's own handle fields, and
  // the column fills them with the new components. The clip is 405 high for 16:9 at width 720, and
  // with the 210 of text takes 615 of the 640, leaving 25 between the two.
  Object& column = ui::Child(card, name);
  ui::Place(column, Anchor::Center, {720, 640}, {x, -40});
  Object& screen = ui::Child(column, "clip");
  ui::Place(screen, Anchor::Top, {720, 405});
  Image& frame = screen.Add<Image>();
  frame.color = theme::kBackdropTop;
  frame.SetRadius(theme::kSmallCorner);
  Object& picture = ui::Child(screen, "picture");
  ui::Fill(picture);
  auto& raw = picture.Add<RawImage>();
  raw.raycastTarget = false;
  auto& video = picture.Add<VideoPlayer>();
  video.targetImage = raw;
  // The clips repeat until the panel's OnHidden stops them.
  video.loop = true;
  player = video;
  Text& label =
      ui::MakeLabel(column, "text", "", {.size = theme::kSmallSize, .align = TextAlign::Left});
  ui::Place(label.object(), Anchor::Bottom, {720, 210});
  text = label;
}

ZhuanTiExplainControl& ExplainPanel(Object& canvas) {
  Image& card = Overlay(canvas, "ZhuanTiExplain", {1640, 880});
  Object& overlay = *card.object().parent();
  auto& explain = overlay.Add<ZhuanTiExplainControl>();
  CardTitle(card.object(), "专题学习窍门");
  // Columns 720 wide centred at -390 and 390 leave 60 between them and reach 750 from the middle,
  // inside the card's half width of 820.
  ExplainColumn(card.object(), "column1", -390, explain.media1, explain.text1);
  ExplainColumn(card.object(), "column2", 390, explain.media2, explain.text2);
  const ExplainTexts& texts = TopicMenuExplainTexts();
  // Clips and texts of both grades are stored now; OnShown picks the pair for the current grade
  // each time the panel opens.
  explain.worldPath1 = texts.worldClip1;
  explain.worldPath2 = texts.worldClip2;
  explain.chinaPath1 = texts.chinaClip1;
  explain.chinaPath2 = texts.chinaClip2;
  explain.text_world_content1 = texts.world1;
  explain.text_world_content2 = texts.world2;
  explain.text_china_content1 = texts.china1;
  explain.text_china_content2 = texts.china2;
  Button& close = ui::MakeButton(card.object(), "Btn_CloseExplain",
                                 {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(close.object(), Anchor::TopRight, {theme::kTouch, theme::kTouch}, {-24, -24});
  Handle<Object> self = overlay;
  close.onClick.Add([self] {
    if (self) self->SetActive(false);
  });
  overlay.SetActive(false);
  return explain;
}

// One grade's guide card: a greeting, how to use the menu, and the skip button.
void GuideCard(Object& role, const char* name, const char* text,
               Handle<ZhuanTiGuideControl> guide) {
  // Both cards fill the same RoleImage, and CheckGuide keeps just one active. It finds them by
  // name, and OnShown finds "Skip" inside, so a rename here has to be made there too.
  Object& card = ui::Child(role, name);
  ui::Fill(card);
  Text& words = ui::MakeLabel(card, "words", text, {.size = theme::kBodySize});
  ui::Place(words.object(), Anchor::Top, {480, 300}, {0, -150});
  Button& skip = ui::MakeButton(card, "Skip", {.label = "知道了", .kind = ui::ButtonKind::Primary});
  ui::Place(skip.object(), Anchor::Bottom, {240, theme::kTouch}, {0, 40});
  skip.onClick.Add([guide] {
    if (guide) guide->Close();
  });
}

ZhuanTiGuideControl& GuidePanel(Object& canvas) {
  Object& overlay = ui::Child(canvas, "ZhuanTiGuide");
  ui::Fill(overlay);
  Image& shade = overlay.Add<Image>();
  shade.color = theme::kShade;
  auto& guide = overlay.Add<ZhuanTiGuideControl>();
  Handle<ZhuanTiGuideControl> self = guide;
  // A tap anywhere closes it too: on the very first showing there is no skip button.
  auto& tap = overlay.Add<Button>();
  tap.targetGraphic = &shade;
  tap.onClick.Add([self] {
    if (self) self->Close();
  });

  Image& role = ui::MakePanel(overlay, "RoleImage");
  // Parked out of view: at the right anchor, x = 600 puts the 560-wide panel's left edge 40 beyond
  // the canvas. CheckGuide slides it to kShownX, -202, where its right edge is 202 inside.
  ui::Place(role.object(), Anchor::Right, {560, 600}, {600, 40});
  Object& figure = ui::Child(role.object(), "figure");
  ui::Place(figure, Anchor::TopLeft, {112, 112}, {40, -28});
  Image& art = figure.Add<Image>();
  art.SetSource({.path = "Art/Student"});
  art.raycastTarget = false;
  Text& hello = ui::MakeLabel(role.object(), "hello", "专题小向导",
                              {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(hello.object(), Anchor::TopLeft, {340, 112}, {176, -28});
  const ExplainTexts& texts = TopicMenuExplainTexts();
  GuideCard(role.object(), "World", texts.worldGuide.c_str(), self);
  GuideCard(role.object(), "China", texts.chinaGuide.c_str(), self);

  // The hand points at the centre tile's video button.
  Object& hand = ui::Child(overlay, "shou");
  ui::Place(hand, Anchor::Center, {128, 128}, {-190, -120});
  Image& hand_art = hand.Add<Image>();
  hand_art.SetSource({.path = "Art/PointingHand"});
  hand_art.raycastTarget = false;
  guide.shou = hand;
  // Inactive until CheckGuide finds a grade whose guide has not been shown.
  overlay.SetActive(false);
  return guide;
}

}  // namespace

void BuildZhuanTiScene(Scene& scene) {
  ui::Screen screen = ui::MakeScreen(scene, {.title = "专题拓展"});
  Object& canvas = *screen.canvas;
  // The video buttons poll for the list, so it may finish loading before or after they begin.
  canvas.Add<Gavo_ReadeSpecialMovieJson>();
  scene.Create("EscapeManager").Add<EscapeManager>().type = 2;  // back to the study menu

  // The menu is everything but the overlays; a topic hides it while it plays.
  Object& main_menu = ui::Child(canvas, "mainMenu");
  ui::Fill(main_menu);
  auto& menu = canvas.Add<Gavo_SpecialVideoMainControl>();
  menu.mainMenu = main_menu;
  menu.back = screen.back;
  // Moving the screen's title, back button and body under mainMenu makes them vanish with it.
  // Title and back may be absent, hence the null entries that the loop skips.
  for (Object* moved : {screen.title ? &screen.title->object() : nullptr,
                        screen.back ? &screen.back->object() : nullptr, screen.body}) {
    if (moved) moved->SetParent(&main_menu, false);
  }
  menu.normalColor = theme::kControl;
  menu.highLightColor = theme::kAccent;
  menu.play_Sprite = {.path = "Icons/play"};
  menu.down_Sprite = {.path = "Icons/download"};

  Object& choose = ui::Child(*screen.body, "chooseMenu");
  // Holds both carousels, so hiding this one object hides the whole grade choice.
  ui::Fill(choose);
  menu.chooseMenu = choose;

  // Built before the carousels because every tile's cheat-sheet button captures a handle to it.
  ZhuanTiExplainControl& explain = ExplainPanel(canvas);
  Object& world_panel = GradePanel(choose, "worldChoosePanel", TopicGrade::World, menu, explain);
  Object& china_panel = GradePanel(choose, "chinaChoosePanel", TopicGrade::China, menu, explain);
  china_panel.SetActive(false);
  world_panel.SetActive(false);  // GradeChoose(true) shows it at the start
  menu.worldChoosePanel = world_panel;
  menu.chinaChoosePanel = china_panel;

  // Offsets from the right edge: China spans 48 to 308 and World 328 to 588, so the two 260-wide
  // buttons sit 20 apart.
  Button& world_button = GradeButton(main_menu, "btn_World", "世界地理", "Icons/globe", -328);
  Button& china_button = GradeButton(main_menu, "btn_China", "中国地理", "Icons/map", -48);
  menu.btn_World = world_button;
  menu.btn_China = china_button;

  // Shared by the video buttons of both carousels, which give it their own URL and completion
  // before opening it.
  menu.movieLoader = DownloadPanel(canvas);
  ZhuanTiGuideControl& guide = GuidePanel(canvas);
  Handle<ZhuanTiGuideControl> guide_handle = guide;
  Handle<Gavo_SpecialVideoMainControl> menu_handle = menu;
  // world is copied into each handler, so each button keeps its own grade.
  for (bool world : {true, false}) {
    (world ? world_button : china_button).onClick.Add([menu_handle, guide_handle, world] {
      // Has to come first: CheckGuide reads the menu's grade to pick the guide.
      if (menu_handle) menu_handle->GradeChoose(world);
      if (guide_handle) guide_handle->CheckGuide();
    });
  }
  scene.Create("GuideAtStart").Add<GuideAtStart>().guide = guide;
  PlaceGuide(scene);
}

void RegisterTopicMenuScene(World& world) {
  world.RegisterScene(SceneName::ZhuanTiScene, BuildZhuanTiScene);
}

}  // namespace geo
