#include "models/globe/globe_template.h"

#include <string>

#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/globe_controls.h"
#include "models/globe/globe_info_panel.h"
#include "models/globe/globe_load_asset_control.h"
#include "models/globe/globe_menu.h"
#include "models/globe/globe_modules.h"
#include "models/globe/info_card.h"
#include "models/host/model_parameter.h"
#include "models/lessons/lesson_modules.h"
#include "models/space/space_modules.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"

namespace geo {
namespace {

// The globe's canvas is designed at 1334 x 750, the size its slide targets suit; the theme's
// sizes are for 1920 x 1080 and are scaled by this.
constexpr float kUnit = 1334.f / 1920.f;
constexpr float kMargin = theme::kMargin * kUnit;
constexpr float kPillHeight = theme::kTouch * kUnit;  // 61: 88 pixels at 1080p
constexpr float kPillGap = 16 * kUnit;
constexpr float kText = theme::kBodySize * kUnit;
// At 4:3 the globe leaves 440 units at its right: the card keeps clear of its edge.
constexpr float kCardWidth = 380, kCardHeight = 500;
// Centred between the title bar and the menu along the bottom, clear of both on every screen.
constexpr float kCardY = 0;

// The whole globe turns so that China's longitudes face the camera at the start.
constexpr float kChinaInFront = 105;

struct Pill {
  const char* name;
  const char* label;
  float width;
};

Button& MakePill(Object& row, const Pill& pill, float& x) {
  Button& button = ui::MakeButton(row, pill.name, {.label = pill.label, .textSize = kText});
  if (auto* face = button.object().Get<Image>()) face->SetRadius(kPillHeight / 2);
  ui::Place(button.object(), ui::Anchor::BottomLeft, {pill.width, kPillHeight}, {x, kMargin});
  x += pill.width + kPillGap;
  return button;
}

// A menu panel along the bottom: its direct children are its buttons.
// A menu panel along the bottom of the screen, at home at (0, 0); its buttons keep the margin.
Object& MenuPanel(Object& canvas, const char* name) {
  Object& panel = ui::Child(canvas, name);
  panel.MakeRect().anchorMin = {0, 0};
  panel.rect()->anchorMax = {1, 0};
  panel.rect()->pivot = {0, 0};
  panel.rect()->sizeDelta = {0, kPillHeight + kMargin};
  panel.rect()->anchoredPosition = {0, 0};
  return panel;
}

void Hide(Object& panel) {
  panel.rect()->anchoredPosition.x = Globe_MainUIControl::kOffScreen;
  CanvasGroup& group = panel.Add<CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;
}

Globe_InfoPanelControl& BuildGlobeCard(Object& canvas) {
  InfoCard card = BuildInfoCard(canvas, {.size = {kCardWidth, kCardHeight},
                                         .unit = kUnit,
                                         .flag = true,
                                         .hint = "点一点地球，看看那里是什么。",
                                         .modlePath = "/globe/",
                                         .infoJsonPath = "models/GlobeInfo",
                                         .modleName = "Globe",
                                         .isGlobe = true,
                                         .clearsTitle = true});
  Object& holder = *card.root;
  const float pos_x = kCardWidth / 2 + kMargin;
  holder.rect()->Place({1, 0.5f}, {kCardWidth, kCardHeight}, {pos_x, kCardY});
  holder.rect()->pivot = {0.5f, 0.5f};  // so that (±posX) put it just on or just off the screen

  // The arrow beside the card's upper corner, on screen whether the card is in or out: there the
  // globe's round edge leaves room on every screen, and the arrow keeps a margin from the
  // screen's edge while the card is away.
  Button& arrow = ui::MakeButton(holder, "btn_Arrow", {.kind = ui::ButtonKind::Round});
  ui::Place(arrow.object(), ui::Anchor::TopLeft, {kPillHeight, kPillHeight},
            {-1.5f * kMargin - kPillHeight, 0});
  Image& chevron = ui::MakeIcon(arrow.object(), "image_Arrow", "Icons/chevron-right");
  ui::Place(chevron.object(), ui::Anchor::Center, {36, 36});
  chevron.object().transform().SetLocalEulerAngles({0, 0, 180});

  Globe_InfoPanelControl& panel = canvas.Add<Globe_InfoPanelControl>();
  panel.infoPanel = &holder;
  panel.btn_Arrow = &arrow;
  panel.image_Arrow = &chevron.object();
  panel.posX = pos_x;
  panel.posY = kCardY;
  panel.isShow = false;
  return panel;
}

void BindModule(Button& button, const char* path) {
  button.onClick.Add([path = std::string(path)] {
    if (auto* globe = Globe_MainControl::instance.get()) globe->LoadTargetModularResource(path);
  });
}

void BuildMenus(Object& canvas) {
  Globe_MainUIControl& menu = canvas.Add<Globe_MainUIControl>();

  Object& main = MenuPanel(canvas, "mainMenu");
  Object& row = ui::Child(main, "buttons");
  ui::Fill(row);
  float x = kMargin;
  BindModule(MakePill(row, {"btn_Country", "国家", 120}, x), "Prefabs/Globe/Earth_Country");
  BindModule(MakePill(row, {"btn_Continent", "大洲与大洋", 190}, x),
             "Prefabs/Globe/Earth_Continent");
  BindModule(MakePill(row, {"btn_Plate", "板块", 120}, x), "Prefabs/Globe/Earth_Plate");
  BindModule(MakePill(row, {"btn_JingWeiWang", "经纬网", 140}, x),
             "Prefabs/Globe/Earth_JingWeiWang");
  menu.btn_Teach = &MakePill(row, {"btn_Teach", "教学  ›", 130}, x);
  menu.btn_Expand = &MakePill(row, {"btn_Expand", "拓展  ›", 130}, x);
  Button& earth = MakePill(row, {"btn_Earth", "地球", 120}, x);
  earth.onClick.Add([] {
    if (auto* globe = Globe_MainControl::instance.get()) globe->DeleteSelectModular();
  });
  menu.mainMenu = &main;

  // The chosen main-menu button's outline: an accent edge round its face, under its label.
  Object& outline = ui::Child(row, "btnOutLine");
  Image& ring = outline.Add<Image>();
  ring.color = theme::kControl;  // the face as it is, under an accent edge
  ring.borderWidth = 4;
  ring.borderColor = theme::kAccent;
  ring.SetRadius(kPillHeight / 2);
  ring.raycastTarget = false;
  outline.rect()->Fill(-3, -3, -3, -3);
  outline.SetActive(false);
  menu.btnOutLine = &outline;

  // The teaching menu: lessons that stand on the globe.
  Object& teach = MenuPanel(canvas, "firstLevelUI");
  Hide(teach);
  x = kMargin;
  menu.btn_TeachBack = &MakePill(teach, {"btn_TeachBack", "‹  返回", 120}, x);
  BindModule(MakePill(teach, {"btn_ZiZhuan", "地球自转", 140}, x), "Prefabs/Globe/Earth_ZiZhuan");
  BindModule(MakePill(teach, {"btn_GongZhuan", "地球公转", 140}, x),
             "Prefabs/Globe/Earth_GongZhuan");
  BindModule(MakePill(teach, {"btn_JingWeiWangLesson", "认识经纬网", 160}, x),
             "Prefabs/Globe/Earth_JingWeiWangLesson");
  BindModule(MakePill(teach, {"btn_DengGaoXian", "等高线与山体", 176}, x),
             "Prefabs/Globe/Earth_DengGaoXian");
  BindModule(MakePill(teach, {"btn_Climate", "气候类型", 140}, x), "Prefabs/Globe/Earth_Climate");
  BindModule(MakePill(teach, {"btn_BiLiChi", "比例尺", 116}, x), "Prefabs/Globe/Earth_BiLiChi");
  BindModule(MakePill(teach, {"btn_ShanMai", "山脉顺序", 140}, x), "Prefabs/Globe/Earth_ShanMai");
  menu.firstLevelUI = &teach;

  Object& expand = MenuPanel(canvas, "expandUI");
  Hide(expand);
  x = kMargin;
  menu.btn_ExpandBack = &MakePill(expand, {"btn_ExpandBack", "‹  返回", 130}, x);
  Handle<Globe_MainUIControl> self = &menu;
  Button& voyages = MakePill(expand, {"btn_Navigator", "航海路线  ›", 180}, x);
  voyages.onClick.Add([self] {
    if (!self) return;
    self->NavigatorBtnOnClickEvent("Show");
    if (auto* globe = Globe_MainControl::instance.get()) {
      globe->LoadTargetModularResource("Prefabs/Globe/Earth_Navigator");
    }
  });
  Button& craft = MakePill(expand, {"btn_Satellite", "人造卫星  ›", 180}, x);
  craft.onClick.Add([self] {
    if (!self) return;
    self->SatelliteBtnOnClickEvent("Show");
    if (auto* globe = Globe_MainControl::instance.get()) {
      globe->LoadTargetModularResource("Prefabs/Globe/Earth_Satellite");
    }
  });
  BindModule(MakePill(expand, {"btn_PlateMotion", "板块运动", 150}, x),
             "Prefabs/Globe/Earth_PlateMotion");
  BindModule(MakePill(expand, {"btn_EarthInSpace", "太空中的地球", 200}, x),
             "Prefabs/Space/EarthInSpace");
  menu.expandUI = &expand;

  Object& routes = MenuPanel(canvas, "navigatorUI");
  Hide(routes);
  x = kMargin;
  Button& routes_back = MakePill(routes, {"btn_NavigatorBack", "‹  返回", 130}, x);
  routes_back.onClick.Add([self] {
    if (!self) return;
    self->NavigatorBtnOnClickEvent("Hide");
    if (auto* globe = Globe_MainControl::instance.get()) globe->DeleteSelectModular();
  });
  auto& voyage_buttons = routes.Add<Globe_NavigatorUIControl>();
  voyage_buttons.btn_GeLunBu = &MakePill(routes, {"btn_GeLunBu", "哥伦布", 130}, x);
  voyage_buttons.btn_ZhengHe = &MakePill(routes, {"btn_ZhengHe", "郑和", 120}, x);
  voyage_buttons.btn_MaiZheLun = &MakePill(routes, {"btn_MaiZheLun", "麦哲伦", 130}, x);
  menu.navigatorUI = &routes;

  Object& satellites = MenuPanel(canvas, "satelliteUI");
  Hide(satellites);
  x = kMargin;
  Button& craft_back = MakePill(satellites, {"btn_SatelliteBack", "‹  返回", 130}, x);
  craft_back.onClick.Add([self] {
    if (!self) return;
    self->SatelliteBtnOnClickEvent("Hide");
    if (auto* globe = Globe_MainControl::instance.get()) globe->DeleteSelectModular();
  });
  auto& craft_buttons = satellites.Add<Globe_SatelliteUIControl>();
  craft_buttons.btn_HaBo = &MakePill(satellites, {"btn_HaBo", "哈勃空间望远镜", 230}, x);
  craft_buttons.btn_GeLunBiYa = &MakePill(satellites, {"btn_GeLunBiYa", "哥伦比亚号", 180}, x);
  craft_buttons.btn_TianGong = &MakePill(satellites, {"btn_TianGong", "天宫一号", 160}, x);
  menu.satelliteUI = &satellites;
}

}  // namespace

void BuildGlobe(Object& root) {
  Scene& scene = root.scene();
  ModelParameter& preset = root.Add<ModelParameter>();
  preset.modelSize = 1;
  preset.targetDistance = 3.2f;
  preset.distanceRange = {1.6f, 6};
  preset.rotateRange = {-80, 80};
  preset.cameraAngle = {15, 0, 0};  // a little from above
  preset.zoomSpeed = 1;
  preset.isMoveTarget = false;
  preset.modelAngle = {0, kChinaInFront, 0};

  Object& modules = scene.Create("modularParent", &root);
  Globe_MainControl& globe = root.Add<Globe_MainControl>();
  globe.modularParent = &modules;

  Object& canvas = ui::MakeCanvas(scene, "GlobeCanvas", {.sortingOrder = 1});
  canvas.SetParent(&root);
  Canvas& design = *canvas.Get<Canvas>();
  design.referenceResolution = {1334, 750};
  canvas.Add<CanvasMatch>();  // by the height on wide screens, so the card keeps its room
  BuildGlobeCard(canvas);
  BuildMenus(canvas);
  // A new module starts with the card empty and put away.
  Handle<Globe_InfoPanelControl> panel = canvas.Get<Globe_InfoPanelControl>();
  globe.moduleChanged.Add([panel] {
    if (!panel) return;
    if (auto* loader =
            panel->infoPanel ? panel->infoPanel->Get<Globe_LoadAssetControl>() : nullptr) {
      loader->ClearItems();
    }
    if (panel->isShow) panel->ArrowBtnClickEvent();
  });

  Globe_ModeControl& mode = canvas.Add<Globe_ModeControl>();
  mode.isAR = false;  // the model viewer has no AR host
}

void RegisterGlobeTemplates(World& world) {
  world.RegisterTemplate("Prefabs/3DModel/Globe", BuildGlobe);
  RegisterInfoCardTemplates(world);
  RegisterGlobeModules(world);
  RegisterLessonModules(world);
  RegisterSpaceModules(world);
}

}  // namespace geo
