/*
 * Builds the Home screen in code: the profile line, the avatar card, four tiles, two corner
 * buttons and two hidden panels, for the level choice and the settings. The HomeManager is added
 * to the canvas first, and the build functions fill its handles as they make the controls. The
 * panels carry their own controllers, SelectLevel and SettingController. Positions are offsets
 * from an anchor with y growing upward, so what hangs from the top has a negative y.
 */
#include "account/api/user.h"
#include "account/api/user_score_manager.h"
#include "account/menus/home_manager.h"
#include "account/menus/menu_scenes.h"
#include "account/menus/select_level.h"
#include "account/menus/setting_controller.h"
#include "foundation/core/names.h"
#include "foundation/ui/menu_widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace geo {
namespace {

using ui::Anchor;

// The tiles form a block of two by two, 1160 by 700 plus one gap each way. The avatar card takes
// its height from the same constant, so the two stay level.
constexpr Vec2 kHomeTile{580, 350};
// Below the profile line, above the guide's bubble.
constexpr float kTop = 190, kBottom = 160;
constexpr float kAvatarWidth = 560;
// (160 - 190) / 2 = -15: the space kept at the top is larger than that at the bottom, so the
// middle block moves 15 units down.
constexpr float kMiddle = (kBottom - kTop) / 2;  // of the space between, from the centre

// A layer over the whole parent that serves as the root of a panel. Callers add the controller and
// the card to its object, so switching that one object off hides everything in it.
Image& Shade(Object& parent, const char* name) {
  Object& shade = ui::Child(parent, name);
  ui::Fill(shade);
  Image& image = shade.Add<Image>();
  image.color = theme::kShade;  // takes the taps that miss the card
  return image;
}

void BuildProfile(Object& canvas, HomeManager& home) {
  Object& profile = ui::Child(canvas, "profile");
  ui::Place(profile, Anchor::TopLeft, {900, 150}, {theme::kMargin, -36});
  Image& picture = ui::MakeAvatarPicture(profile, "btnUserEdit", 140);
  // The picture sits inside a frame, and the frame is what gets placed and made clickable. This
  // relies on MakeAvatarPicture giving the picture a parent that has an Image, which the button
  // takes as its target graphic.
  Object& frame = *picture.object().parent();
  ui::Place(frame, Anchor::Left, {140, 140});
  Button& edit = frame.Add<Button>();
  edit.targetGraphic = frame.Get<Image>();
  home.btnUserEdit = &edit;
  home.iconUserEdit = &picture;

  // Empty for now; HomeManager::RefreshIcon writes the nickname or its substitute. The label
  // starts at x 172, 32 units right of the 140 wide picture, and ends at 172 + 720 = 892 of the
  // 900 available. One line without wrapping keeps a long nickname off the score below.
  Text& name = ui::MakeLabel(profile, "text_UserName", "",
                             {.size = 48, .bold = true, .wrap = false, .maxLines = 1});
  ui::Place(name.object(), Anchor::TopLeft, {720, 72}, {172, -14});
  home.text_UserName = &name;
  Image& star = ui::MakeIcon(profile, "scoreIcon", "Icons/star", theme::kAccent);
  ui::Place(star.object(), Anchor::TopLeft, {40, 40}, {174, -96});
  Text& caption =
      ui::MakeLabel(profile, "scoreLabel", "积分",
                    {.size = theme::kSmallSize, .color = theme::kTextSoft, .wrap = false});
  ui::Place(caption.object(), Anchor::TopLeft, {80, 48}, {224, -92});
  // Shows 0 until a score is written to it. HomeManager::OnBegin asks for the score, and does so
  // only when there is a user.
  Text& score = ui::MakeLabel(profile, "text_Score", "0",
                              {.size = 34, .color = theme::kAccent, .bold = true, .wrap = false});
  ui::Place(score.object(), Anchor::TopLeft, {300, 48}, {290, -92});
  auto& label = score.object().Add<UserScoreManager>();
  label.text_Score = &score;
  label.autoRefurse = false;  // Home asks for the score itself
}

void BuildAvatarPlace(Object& main, HomeManager& home) {
  Image& card = ui::MakePanel(main, "homeAvatar", {.color = theme::kCard.WithAlpha(0.7f)});
  ui::Place(card.object(), Anchor::Left, {kAvatarWidth, 2 * kHomeTile.y + theme::kGap});
  // The handle points to the whole card, so hiding the avatar while the editor is open hides the
  // greeting too.
  home.homeAvatar = &card.object();
  Object& slot = ui::Child(card.object(), "avatarItem");
  ui::Fill(slot, 24, 110, 24, 24);
  // The avatar template is optional. Without it a still picture fills the slot, and the rest of
  // Home works the same, because the handle refers to the card and not to the avatar.
  if (World::Current().HasTemplate(HomeManager::kAvatarTemplate)) {
    World::Current().Instantiate(HomeManager::kAvatarTemplate, &slot);
  } else {
    Image& stand_in = ui::MakeIcon(slot, "picture", "Art/Student", Color::White());
    ui::Place(stand_in.object(), Anchor::Center, {400, 400});
  }
  Text& greeting = ui::MakeLabel(
      card.object(), "greeting", "今天也来探索地球吧！",
      {.size = 34, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
  // Reaches 36 + 70 = 106 units up from the card's bottom, just within the slot's inset of 110, so
  // the avatar stays clear of the text.
  ui::Place(greeting.object(), Anchor::Bottom, {520, 70}, {0, 36});
}

void BuildTiles(Object& main, HomeManager& home) {
  World& world = World::Current();
  Object& grid = ui::Child(main, "tiles");
  // Holds exactly two tiles and one gap in each direction. A fifth tile would need a third row,
  // and with it a taller grid, avatar card and main block.
  ui::Place(grid, Anchor::Right, {2 * kHomeTile.x + theme::kGap, 2 * kHomeTile.y + theme::kGap});
  auto& layout = grid.Add<GridLayoutGroup>();
  layout.cellSize = kHomeTile;
  layout.spacing = {theme::kGap, theme::kGap};
  layout.constraintCount = 2;
  home.btnSingle =
      &ui::MakeTile(grid, "btnSingle",
                    {.label = "学习探索", .caption = "地球仪、地形图和训练", .art = "Art/Books"});
  home.btnZorbix = &ui::MakeTile(grid, "btnZorbix",
                                 {.label = "知识竞赛",
                                  .caption = "和同学一起抢答",
                                  .art = "Art/Trophy",
                                  .available = world.HasScene(SceneName::Zorbix)});
  // The test is for a model template, not a scene: LoadSolarSystem opens the shared model scene
  // and passes the model by name, so the model itself is what may be absent.
  home.btnSolarSystem =
      &ui::MakeTile(grid, "btnSolarSystem",
                    {.label = "太阳系",
                     .caption = "八大行星和它们的运动",
                     .art = "Art/Sun",
                     .available = world.HasTemplate("Prefabs/3DModel/SolarSystem")});
  home.btnAR = &ui::MakeTile(grid, "btnAR",
                             {.label = "AR 课堂",
                              .caption = "让地球出现在课桌上",
                              .art = "Art/Camera",
                              .available = world.HasScene(SceneName::AR)});
}

void BuildSelectLevel(Object& canvas, HomeManager& home) {
  Image& shade = Shade(canvas, "selectLevelPanel");
  Object& panel = shade.object();
  // Sits on the panel's root object, because its click handlers hide the object they belong to; on
  // the card it would leave the shade behind. The two colours mark the chosen and the other label.
  SelectLevel& choice = panel.Add<SelectLevel>();
  choice.select = theme::kAccent;
  choice.noSelect = theme::kText;
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), Anchor::Center, {1240, 700});
  Text& title = ui::MakeLabel(
      card.object(), "title", "选择你的学习阶段",
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), Anchor::Top, {1100, 80}, {0, -44});
  Text& hint = ui::MakeLabel(card.object(), "hint", "以后可以在设置里随时更改",
                             {.size = theme::kSmallSize,
                              .color = theme::kTextSoft,
                              .align = TextAlign::Centre,
                              .wrap = false});
  ui::Place(hint.object(), Anchor::Top, {1100, 50}, {0, -128});
  Object& row = ui::Child(card.object(), "choices");
  // The choices reach 52 + 440 = 492 up the 700 high card, so they begin 208 below its top. The
  // hint ends at 128 + 50 = 178, which leaves 30 units free.
  ui::Place(row, Anchor::Bottom, {1120, 440}, {0, 52});
  Button& simple =
      ui::MakeTile(row, "toggle_Simple",
                   {.label = "基础", .caption = "从认识地球开始，打好基础", .art = "Art/Books"});
  ui::Place(simple.object(), Anchor::Left, {544, 440});
  Button& hard =
      ui::MakeTile(row, "toggle_Difficulty",
                   {.label = "进阶", .caption = "更多专题，更难的挑战", .art = "Art/Medal"});
  ui::Place(hard.object(), Anchor::Right, {544, 440});
  choice.toggle_Simple = &simple;
  choice.toggle_Difficulty = &hard;
  // ChooseLevel colours these texts, so the controller needs the label inside each tile as well as
  // the tile.
  choice.text_Simple = ui::LabelOf(simple);
  choice.text_Difficulty = ui::LabelOf(hard);
  home.selectLevelPanel = &panel;
  // Starts hidden; HomeManager::LevelChosen shows it when a button needs a level and none is set.
  panel.SetActive(false);
}

// One row of the settings card: its name on the left and its controls in `holder`.
Object& SettingRow(Object& card, const char* name, const char* label, float y) {
  Object& row = ui::Child(card, name);
  ui::Place(row, Anchor::Top, {860, theme::kTouch + 8}, {0, y});
  Text& text =
      ui::MakeLabel(row, "name", label, {.size = 34, .color = theme::kTextSoft, .wrap = false});
  // The name takes the first 220 units of the 860 wide row, so controls start at x 220 or further
  // right.
  ui::Place(text.object(), Anchor::Left, {220, theme::kTouch});
  return row;
}

// Builds one level button in two layers: a face that is there in both states, and an accent layer
// that the toggle uses as its graphic for the chosen state. A radius of half the height gives
// round ends. Sharing one group links the two toggles, so that choosing one releases the other.
Toggle& LevelToggle(Object& row, const char* name, const char* label, float x, ToggleGroup& group) {
  Object& object = ui::Child(row, name);
  ui::Place(object, Anchor::Left, {280, theme::kTouch}, {x, 0});
  Image& face = object.Add<Image>();
  face.color = theme::kControl;
  face.SetRadius(theme::kTouch / 2);
  face.borderWidth = theme::kEdge;
  face.borderColor = theme::kCardEdge;
  Image& on = ui::MakePanel(object, "on",
                            {.color = theme::kAccent.WithAlpha(0.22f),
                             .edge = theme::kAccent,
                             .radius = theme::kTouch / 2,
                             .edgeWidth = 3,
                             .shadow = false});
  // The accent layer covers the whole face, so it must let taps through to the toggle.
  on.raycastTarget = false;
  ui::Fill(on.object());
  Text& text = ui::MakeLabel(object, "label", label,
                             {.size = 34, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Fill(text.object());
  Toggle& toggle = object.Add<Toggle>();
  toggle.targetGraphic = &face;
  toggle.graphic = &on.object();
  toggle.group = &group;
  return toggle;
}

// Builds the settings panel and ties it to the button that opens it. The controller sits on the
// panel's root and gets a handle to each control made below.
void BuildSettings(Object& canvas, Button& opener) {
  Image& shade = Shade(canvas, "settingPanel");
  Object& panel = shade.object();
  Image& card = ui::MakePanel(panel, "card");
  // Above the guide's bubble at the bottom left.
  ui::Place(card.object(), Anchor::Center, {1000, 760}, {0, 30});
  SettingController& settings = panel.Add<SettingController>();
  settings.select = theme::kAccent;
  settings.noSelect = theme::kText;
  Object& box = card.object();

  Text& title = ui::MakeLabel(
      box, "title", "设置",
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), Anchor::Top, {600, 80}, {0, -40});
  Button& close =
      ui::MakeButton(box, "btnClose", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(close.object(), Anchor::TopRight, {theme::kTouch, theme::kTouch}, {-32, -36});
  settings.btnClose = &close;

  // The rows follow in steps of 112: -150, -262, -374, -486. Each is kTouch + 8 high, so they stay
  // apart as long as kTouch is below 104. A new row also means moving those beneath it.
  Object& level = SettingRow(box, "level", "学习阶段", -150);
  auto& group = level.Add<ToggleGroup>();
  group.allowSwitchOff = true;  // until a level is chosen, neither shows as chosen
  // Two toggles of 280 at 240 and 560 leave 40 between them and end at 840, inside the 860 wide
  // row.
  settings.toggle_Simple = &LevelToggle(level, "toggle_Simple", "基础", 240, group);
  settings.toggle_Difficulty = &LevelToggle(level, "toggle_Difficulty", "进阶", 560, group);
  // Finds the text by the name "label" that LevelToggle gives it. The result is used without a
  // null test, so the two names have to change together.
  settings.text_Simple = settings.toggle_Simple->object().Find("label")->Get<Text>();
  settings.text_Difficulty = settings.toggle_Difficulty->object().Find("label")->Get<Text>();

  Object& sound = SettingRow(box, "sound", "按键音效", -262);
  Button& flip = ui::MakeButton(sound, "btnSound", {.label = ""});
  ui::Place(flip.object(), Anchor::Left, {340, theme::kTouch}, {240, 0});
  settings.btnSound = &flip;
  // Both icons are placed on the same spot, so one has to be hidden while the other shows. The two
  // words stand side by side instead, at 100 and 210, and end at 310 of the button's 340 units.
  Image& open_icon =
      ui::MakeIcon(flip.object(), "imageSoundOpen", "Icons/volume-2", theme::kAccent);
  ui::Place(open_icon.object(), Anchor::Left, {44, 44}, {30, 0});
  Image& close_icon =
      ui::MakeIcon(flip.object(), "imageSoundClose", "Icons/volume-x", theme::kTextSoft);
  ui::Place(close_icon.object(), Anchor::Left, {44, 44}, {30, 0});
  Text& on_text =
      ui::MakeLabel(flip.object(), "textSoundOpen", "开",
                    {.size = 34, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(on_text.object(), Anchor::Left, {100, theme::kTouch}, {100, 0});
  Text& off_text =
      ui::MakeLabel(flip.object(), "textSoundClose", "关",
                    {.size = 34, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(off_text.object(), Anchor::Left, {100, theme::kTouch}, {210, 0});
  settings.imageSoundOpen = &open_icon;
  settings.imageSoundClose = &close_icon;
  settings.textSoundOpen = &on_text;
  settings.textSoundClose = &off_text;

  Object& loudness = SettingRow(box, "volumeRow", "音量", -374);
  settings.volume = &ui::MakeSlider(loudness, "volume", 600);
  ui::Place(settings.volume->object(), Anchor::Left, {600, theme::kTouch}, {240, 0});

  Object& pages = SettingRow(box, "pages", "条款", -486);
  // Makes one link button in the row of pages. Buttons of 200 at 220, 430 and 640 leave 10 units
  // between them and end at 840 of 860.
  auto page = [&](const char* name, const char* label, float x) -> Button& {
    Button& button = ui::MakeButton(
        pages, name, {.label = label, .kind = ui::ButtonKind::Ghost, .textSize = 32});
    ui::Place(button.object(), Anchor::Left, {200, theme::kTouch}, {x, 0});
    return button;
  };
  settings.btnUserAgreement = &page("btnUserAgreement", "用户协议", 220);
  settings.btnPrivacy = &page("btnPrivacy", "隐私政策", 430);
  settings.btnLogOutPage = &page("btnLogOutPage", "注销账号", 640);

  Object& account = ui::Child(box, "account");
  // Its top is 44 + 104 = 148 above the card's bottom, or 612 below the top of the 760 high card.
  // The last row starts at 486, so it has 126 units before it meets these buttons.
  ui::Place(account, Anchor::Bottom, {860, 104}, {0, 44});
  Button& change =
      ui::MakeButton(account, "btnSwitchUser", {.label = "切换账号", .icon = "Icons/users"});
  ui::Place(change.object(), Anchor::Left, {410, 100});
  Button& leave =
      ui::MakeButton(account, "btnLogOut", {.label = "退出登录", .icon = "Icons/log-out"});
  ui::Place(leave.object(), Anchor::Right, {410, 100});
  settings.btnSwitchUser = &change;
  settings.btnLogOut = &leave;

  // The opening button lies outside the panel, so its click reaches the controller through a
  // handle and does nothing once the panel is gone.
  Handle<SettingController> shown(&settings);
  opener.onClick.Add([shown] {
    if (shown) shown->Show();
  });
  panel.SetActive(false);
}

}  // namespace

void BuildHomeScene(Scene& scene) {
  // No title is passed, as Home places a larger heading of its own below.
  ui::Screen screen = ui::MakeScreen(scene, {});
  Object& canvas = *screen.canvas;
  HomeManager& home = canvas.Add<HomeManager>();

  Text& title = ui::MakeLabel(
      canvas, "title", "地理课堂",
      {.size = theme::kTitleSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), Anchor::Top, {600, 100}, {0, -60});
  BuildProfile(canvas, home);
  // The avatar and the tiles stay together in the middle of a wide screen.
  Object& main = ui::Child(canvas, "main");
  // The width is 560 + 1160 plus three gaps. One gap belongs to the tile grid, so two remain
  // between the avatar card at the left edge and the tiles at the right.
  ui::Place(main, Anchor::Center,
            {kAvatarWidth + 2 * theme::kGap + 2 * kHomeTile.x + theme::kGap,
             2 * kHomeTile.y + theme::kGap},
            {0, kMiddle});
  BuildAvatarPlace(main, home);
  BuildTiles(main, home);

  Object& corner = ui::Child(canvas, "corner");
  ui::Place(corner, Anchor::TopRight, {2 * theme::kTouch + theme::kGap, theme::kTouch},
            {-theme::kMargin, -60});
  Button& help = ui::MakeButton(corner, "btnHelp",
                                {.icon = "Icons/help-circle", .kind = ui::ButtonKind::Round});
  ui::Place(help.object(), Anchor::Left, {theme::kTouch, theme::kTouch});
  home.btnHelp = &help;
  Button& gear = ui::MakeButton(corner, "btnSetting",
                                {.icon = "Icons/settings", .kind = ui::ButtonKind::Round});
  ui::Place(gear.object(), Anchor::Right, {theme::kTouch, theme::kTouch});

  // The panels come last, after the content they cover. BuildSettings needs the gear button to
  // exist already.
  BuildSelectLevel(canvas, home);
  BuildSettings(canvas, gear);
}

}  // namespace geo
