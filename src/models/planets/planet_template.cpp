/*
 * Assembles a complete planet model, 3D parts and touch interface together, and registers the
 * builders as named world templates. When a template is instantiated, BuildPlanet makes the orbit
 * rig first, then the body and its alternative views, and last the canvas, because labels need the
 * rig's camera and buttons need the objects they control. Globe_StarMainControl is the hub: the
 * helpers store panels, buttons and views in its fields and bind most clicks to its methods. Click
 * handlers hold Handles and test them before use. The Viewer and AR stages share this path and
 * differ in scale, clip planes, the world objects looked up and the extra view switch.
 */
#include "models/planets/planet_template.h"

#include <string>

#include "foundation/behaviours/scene_motion.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/globe_load_asset_control.h"
#include "models/host/lazy_mesh.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/host/model_manager.h"
#include "models/planets/planet_bodies.h"
#include "models/planets/planet_label.h"
#include "models/planets/planet_scenery.h"
#include "models/planets/star_main_control.h"
#include "models/planets/star_panels.h"
#include "models/planets/star_parts.h"
#include "models/rig/around_camera_controller.h"
#include "models/rig/rig_controls.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace geo {
namespace {

// The canvas is designed at 1334 x 750, the size the panels' slide targets suit; the theme's
// sizes are for 1920 x 1080 and are scaled by this.
constexpr float kUnit = 1334.f / 1920.f;
// Theme sizes are multiplied by kUnit, while bare numbers such as kGap are already in canvas
// units; scaling those too would shrink them twice.
constexpr float kMargin = theme::kMargin * kUnit;
constexpr float kPill = theme::kTouch * kUnit;  // 61: 88 pixels at 1080p
constexpr float kGap = 12;
constexpr float kText = theme::kBodySize * kUnit;
constexpr float kSmall = theme::kSmallSize * kUnit;
// The side panels: 400 wide, so that x −213.5 shows them 13.5 from the edge and 215 hides them.
constexpr float kPanelWidth = 400, kPanelHeight = 530, kPanelY = 13;
constexpr float kPad = 20;
// The width is 400 - 2 * 20 = 360 and the height 360 * 9 / 20 = 162. A 16:9 picture of that height
// is 288 wide, which leaves 36 of the frame's colour on each side.
constexpr float kPageWidth = kPanelWidth - 2 * kPad,
                kPageHeight = kPageWidth * 9 / 20;  // the pictures, 16:9, a little inset
// Sets the width of the satellite menu and, halved, how far outside the left edge it is parked.
constexpr float kSatelliteWidth = 190;
// One key for both the registration in RegisterPlanetTemplates and the pages made in
// BuildInfoPanel, so the two can't drift apart.
constexpr const char* kPageTemplate = "Prefabs/Planets/Page";
// On a picture the body's radius is this share of the picture's width (doubled in the AR view),
// and the rig's distances shrink with it (the AR camera data).
constexpr float kARShare = 0.07f;

// Connects a click to a method of a component. The listener keeps a Handle and tests it at each
// click, so it does nothing when the owner is gone instead of using a dangling reference.
template <class T>
void Bind(Button& button, T& owner, void (T::*action)()) {
  Handle<T> self = &owner;
  button.onClick.Add([self, action] {
    if (self) (self.get()->*action)();
  });
}

// The corner radius is half the height, which makes the ends full half circles. Callers place the
// button afterwards and must pass the same width again.
Button& Pill(Object& parent, const char* name, const char* label, float width) {
  Button& button = ui::MakeButton(parent, name, {.label = label, .textSize = kText});
  if (auto* face = button.object().Get<Image>()) face->SetRadius(kPill / 2);
  button.object().rect()->sizeDelta = {width, kPill};
  return button;
}

// The chosen button's ring: an accent edge over the button's face, under its label.
Object& Marker(Object& canvas, const char* name) {
  Image& ring = ui::MakePanel(canvas, name,
                              {.color = theme::kAccent.WithAlpha(0.18f),
                               .edge = theme::kAccent,
                               .radius = kPill / 2,
                               .edgeWidth = 3,
                               .shadow = false});
  // The ring stretches over whatever object is its parent, so it takes a button's size when it is
  // put under that button.
  ui::Fill(ring.object());
  // The ring lies over the button's face, so it must let touches through or the chosen button
  // could not be pressed.
  ring.raycastTarget = false;
  ring.object().SetActive(false);
  return ring.object();
}

// A card at the right, with the arrow that folds it; named as the field it fills.
Object& SidePanel(Object& canvas, const char* name, Handle<Button>& arrow) {
  Image& card = ui::MakePanel(canvas, name, {.radius = theme::kCorner * kUnit});
  Object& panel = card.object();
  // The panel starts at its hidden position and inactive, so the first opening can slide it in
  // from outside the edge.
  panel.rect()->Place({1, 0.5f}, {kPanelWidth, kPanelHeight},
                      {Globe_StarMainControl::kPanelOut, kPanelY});
  // The slide positions are for the panel's middle. With half the width being 200, x = -213.5 puts
  // the right edge at -13.5, and x = 215 puts the left edge 15 beyond the screen.
  panel.rect()->pivot = {0.5f, 0.5f};
  Button& button = ui::MakeButton(panel, "btn_Arrow", {.kind = ui::ButtonKind::Round});
  // The arrow hangs outside the card, its left side 61 + 12 = 73 from the card's. With the card
  // folded away at 215 it still reaches about 58 into the screen, so the panel can be pulled back.
  ui::Place(button.object(), ui::Anchor::TopLeft, {kPill, kPill}, {-kPill - kGap, 0});
  Image& chevron = ui::MakeIcon(button.object(), "image_Arrow", "Icons/chevron-right");
  ui::Place(chevron.object(), ui::Anchor::Center, {28, 28});
  // The chevron is the button's first child: the label slot of a button with no label.
  chevron.object().SetAsFirstSibling();
  // Hands the arrow back to the caller, which binds it to its own control; this function gives it
  // no action.
  arrow = &button;
  panel.SetActive(false);
  return panel;
}

// Puts a one-line title across the top of the panel, `top` units below its upper edge.
Text& Heading(Object& panel, const char* name, const std::string& text, float top) {
  Text& heading = ui::MakeLabel(panel, name, text,
                                {.size = theme::kHeadingSize * kUnit, .bold = true, .wrap = false});
  heading.object().rect()->anchorMin = {0, 1};
  heading.object().rect()->anchorMax = {1, 1};
  heading.object().rect()->pivot = {0.5f, 1};
  // The anchors span the panel's width, so the x size is a difference from it: 400 - 40 leaves
  // 360, centred.
  heading.object().rect()->sizeDelta = {-2 * kPad, 40};
  heading.object().rect()->anchoredPosition = {0, -top};
  return heading;
}

// A text that scrolls inside `area` when it is longer than its room.
Text& ScrollingText(Object& area, const char* name) {
  // The clear image gives the mask an area to cut to without painting over the card.
  area.Add<Image>().color = Color::Clear();
  area.Add<Mask>();
  Object& column = ui::Child(area, "column");
  // Anchored and pivoted at the top, the column keeps its first line in place while the fitter
  // lets it grow downwards.
  column.rect()->anchorMin = {0, 1};
  column.rect()->anchorMax = {1, 1};
  column.rect()->pivot = {0.5f, 1};
  column.rect()->sizeDelta = {0, 0};
  auto& stack = column.Add<VerticalLayoutGroup>();
  stack.childControlWidth = true;
  stack.childControlHeight = true;
  stack.padding.bottom = kSmall;
  // The column's height comes from the text's preferred height; without this it would stay at the
  // zero set above and there would be nothing to scroll.
  column.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  Text& text = ui::MakeLabel(
      column, name, "", {.size = kSmall, .vertical = VerticalAlign::Top, .lineSpacing = 1.35f});
  ScrollRect& scroll = area.Add<ScrollRect>();
  scroll.content = &column;
  scroll.horizontal = false;
  return text;
}

// Takes the rest of the panel below `top`, inset by kPad on the other three sides. The two tab
// texts get the same `top`, so they occupy the same room and one replaces the other.
Object& TextArea(Object& panel, const char* name, float top) {
  Object& area = ui::Child(panel, name);
  ui::Fill(area, kPad, kPad, kPad, top);
  return area;
}

// The information panel: name, pictures, dots, the two tabs and their texts.
void BuildInfoPanel(Object& canvas, Globe_StarMainControl& main, const PlanetBody& body) {
  // The parts are stacked by running offsets from the top: pictures at 68, dots at 68 + 162 + 8 =
  // 238, tabs at 259 and texts at about 318. That leaves roughly 192 of the panel's 530 for words,
  // so raising any height above takes room from the texts.
  Handle<Button> arrow;
  Object& panel = SidePanel(canvas, "starInfoPanel", arrow);
  main.starInfoPanel = &panel;
  auto& info = panel.Add<Globe_StarLoadDataControl>();
  info.btn_Arrow = arrow;
  info.path = body.key;
  // The control gets the name of the page template, the same one used for the first page below.
  info.item = kPageTemplate;
  Bind(*arrow, info, &Globe_StarLoadDataControl::BtnShowOnClickEvent);
  Heading(panel, "title", body.chinese, kPad);

  const float pager_top = kPad + 48;
  Object& view = ui::Child(panel, "pictures");
  view.rect()->Place({0.5f, 1}, {kPageWidth, kPageHeight}, {0, -pager_top});
  Image& frame = view.Add<Image>();
  frame.color = theme::kControl;
  frame.SetRadius(theme::kSmallCorner * kUnit);
  view.Add<Mask>();
  Object& content = ui::Child(view, "content");
  content.rect()->anchorMin = {0, 0};
  content.rect()->anchorMax = {0, 1};
  // The left pivot makes the strip grow to the right as pages are added, so the first page stays
  // in view.
  content.rect()->pivot = {0, 0.5f};
  content.rect()->sizeDelta = {kPageWidth, 0};
  // Pages keep the width of their own rect, 360, equal to the view's, so one page fills it
  // exactly.
  content.Add<HorizontalLayoutGroup>().childControlWidth = false;
  content.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
  view.world().Instantiate(kPageTemplate, &content);  // the first page
  ScrollRect& scroll = view.Add<ScrollRect>();
  scroll.content = &content;
  scroll.vertical = false;
  auto& pager = view.Add<Globe_PagedScroll>();
  pager.scrollRect = &scroll;
  info.content = &content;

  const float dots_top = pager_top + kPageHeight + 8;
  const float dot = 11;
  Object& dots = ui::Child(panel, "pointManager");
  dots.rect()->Place({0.5f, 1}, {8 * dot * 2, dot}, {0, -dots_top});
  // Four dots are made, all inactive. They are centred on the holder by (i - 1.5) * 19.8, which
  // gives x = -29.7, -9.9, 9.9 and 29.7.
  for (int i = 0; i < 4; ++i) {
    Object& one = ui::Child(dots, "dot" + std::to_string(i));
    one.rect()->Place({0.5f, 0.5f}, {dot, dot}, {(i - 1.5f) * dot * 1.8f, 0});
    one.Add<Image>().SetRadius(dot / 2);
    one.SetActive(false);
  }
  // The pager and the data control share this one holder, so a change by either shows in both.
  pager.dots = &dots;
  dots.SetActive(false);
  info.pointManager = &dots;

  const float tabs_top = dots_top + dot + 10;
  Object& tabs = ui::Child(panel, "tabs");
  tabs.rect()->Place({0.5f, 1}, {kPageWidth, kPill * 0.8f}, {0, -tabs_top});
  info.spr_Down = theme::kAccent;
  info.spr_Normal = theme::kControl;
  Button& data = ui::MakeButton(tabs, "btn_Date", {.label = "数据", .textSize = kSmall});
  ui::Place(data.object(), ui::Anchor::Left, {kPageWidth / 2 - 4, kPill * 0.8f});
  Button& intro = ui::MakeButton(tabs, "btn_Introduce", {.label = "简介", .textSize = kSmall});
  ui::Place(intro.object(), ui::Anchor::Right, {kPageWidth / 2 - 4, kPill * 0.8f});
  for (Button* tab : {&data, &intro}) {
    if (auto* face = tab->object().Get<Image>()) face->SetRadius(kPill * 0.4f);
  }
  // The data tab is dressed as the chosen one here and the introduction is hidden below.
  // showDataPanel must agree with this at the start, because the tab handlers test it to decide
  // whether a tap counts.
  if (auto* face = data.object().Get<Image>()) face->SetColor(info.spr_Down);
  if (Text* label = ui::LabelOf(data)) label->SetColor(theme::kAccentText);
  info.btn_Date = &data;
  info.btn_Introduce = &intro;
  // Each tab switches to its own panel; a tap on the one shown does nothing.
  Handle<Globe_StarLoadDataControl> self = &info;
  Handle<Button> data_tab = &data, intro_tab = &intro;
  // Changes the label colours only. Each label is looked up again at the time of the tap, and a
  // tab that is gone or has no label is skipped.
  const auto recolour = [data_tab, intro_tab](bool data_shown) {
    if (Text* label = data_tab ? ui::LabelOf(*data_tab) : nullptr) {
      label->SetColor(data_shown ? theme::kAccentText : theme::kText);
    }
    if (Text* label = intro_tab ? ui::LabelOf(*intro_tab) : nullptr) {
      label->SetColor(data_shown ? theme::kText : theme::kAccentText);
    }
  };
  // Both tabs call the same method, so it is the showDataPanel test that gives each tab its
  // direction; the labels are recoloured only when the switch is made.
  data.onClick.Add([self, recolour] {
    if (self && !self->showDataPanel) self->UpBtnOnClickEvent(), recolour(true);
  });
  intro.onClick.Add([self, recolour] {
    if (self && self->showDataPanel) self->UpBtnOnClickEvent(), recolour(false);
  });

  const float words_top = tabs_top + kPill * 0.8f + 10;
  Object& figures = TextArea(panel, "panel_Date", words_top);
  // Slot 1 of infoText holds the figures and slot 0 the introduction; BuildPlanet uses slots 2 and
  // 3 for the heading and words of the probe panel.
  ScrollingText(figures, "starinfo").SetText(main.infoText[1]);
  Object& introduction = TextArea(panel, "panel_Introduce", words_top);
  ScrollingText(introduction, "introduce").SetText(main.infoText[0]);
  introduction.SetActive(false);
  info.panel_Date = &figures;
  info.panel_Introduce = &introduction;
}

// A text panel at the right: the probes, or the chosen satellite.
Object& BuildTextPanel(Object& canvas, const char* name, const std::string& heading,
                       const std::string& words) {
  Handle<Button> arrow;
  Object& panel = SidePanel(canvas, name, arrow);
  auto& control = panel.Add<Globe_StarDetectorInfoControl>();
  control.btn_Arrow = arrow;
  Bind(*arrow, control, &Globe_StarDetectorInfoControl::BtnShowOnClickEvent);
  // Child 0 holds the title (after the arrow is moved behind it).
  Object& top = ui::Child(panel, "TitleHolder");
  ui::Fill(top);
  // The order of the children becomes title holder, arrow, screen view. Anything added in front of
  // the title would shift the index it is found by.
  top.SetAsFirstSibling();
  Heading(top, "title", heading, kPad);
  Object& screen = ui::Child(panel, "ScreenView");
  ui::Fill(screen, 0, 0, 0, kPad + 52);
  // "ScreenView/DetectorContent" is the scrolling text.
  Object& area = ui::Child(screen, "DetectorContent");
  ui::Fill(area, kPad, kPad, kPad, 0);
  ScrollingText(area, "words").SetText(words);
  return panel;
}

// Makes a chip on the canvas for a point in the 3D scene. The PlanetLabel follower sits on the
// anchor and is given the chip, the rig's camera and an offset, so the chip itself has no logic.
void AddPlanetLabel(Object& anchor, Object& canvas, const std::string& text, Camera& rig_camera,
                    Vec2 offset, bool dot) {
  Image& chip = ui::MakePanel(canvas, anchor.name + "Label",
                              {.color = theme::kCard.WithAlpha(0.85f),
                               .edge = theme::kCardEdge,
                               .radius = 14,
                               .edgeWidth = 1.5f,
                               .shadow = false});
  Object& label = chip.object();
  // The size is in bytes, and a Chinese character takes three in UTF-8. A two-character name has 6
  // bytes, so the width is 30 + 2 * kSmall; Latin letters count as a third of a character each.
  const float width = 30 + kSmall * static_cast<float>(text.size()) / 3.f;
  // Both anchors are at the lower left corner, so the chip's position is measured from there and
  // not from the middle.
  label.rect()->anchorMin = label.rect()->anchorMax = {0, 0};
  // With a dot the chip extends to the right of its point, so the dot stays beside the layer it
  // marks; without one it is centred on the point.
  label.rect()->pivot = dot ? Vec2(0, 0.5f) : Vec2(0.5f, 0.5f);
  label.rect()->sizeDelta = {width + (dot ? 18 : 0), 36};
  // Chips float over the model and must not catch the touches meant for it.
  chip.raycastTarget = false;
  Text& words = ui::MakeLabel(label, "text", text,
                              {.size = kSmall * 0.9f, .align = TextAlign::Centre, .wrap = false});
  ui::Fill(words.object(), dot ? 18 : 0, 0, 0, 0);
  if (dot) {
    Image& mark =
        ui::MakePanel(label, "dot", {.color = theme::kAccent, .radius = 6, .shadow = false});
    ui::Place(mark.object(), ui::Anchor::Left, {12, 12}, {6, 0});
  }
  label.SetActive(false);
  auto& follow = anchor.Add<PlanetLabel>();
  follow.label = &label;
  follow.camera = &rig_camera;
  follow.offset = offset;
}

}  // namespace

namespace {

// Plain pointers to components owned by the scene, for use while the planet is being built.
// Anything kept for later, such as the reset in BuildPlanet, goes into a Handle.
struct Rig {
  AroundCameraController* around = nullptr;
  Camera* camera = nullptr;
  CameraReset* reset = nullptr;
};

// The orbit rig: a pivot, and the camera holder turned back towards it, with the light that
// shines from over the pupil's shoulder.
Rig BuildRig(Object& root, PlanetStage stage) {
  Scene& scene = root.scene();
  Object& pivot = scene.Create("CameraCenter", &root);
  Object& holder = scene.Create("CameraHolder", &pivot);  // the first child: the 3D camera
  holder.transform().SetLocalEulerAngles({0, 180, 0});
  Camera& camera = holder.Add<Camera>();
  camera.fieldOfView = 40;
  const bool ar = stage == PlanetStage::AR;
  // The AR body has a radius of 0.07 and the camera comes as close as 0.154 to its centre, 0.084
  // from the surface, so the near plane has to shrink as well.
  camera.nearClip = ar ? 0.005f : 0.05f;
  camera.farClip = ar ? 100.f : 1000.f;
  camera.depth = 2;
  camera.backgroundColor = theme::kBackdropTop;
  holder.Add<CameraMatch>();
  // As a child of the camera holder the light turns with the view and is switched off with it.
  Object& sun = scene.Create("Sunlight", &holder);
  sun.transform().SetLocalEulerAngles({10, 25, 0});
  Light& light = sun.Add<Light>();
  light.intensity = 1.25f;  // over the viewer's own camera light, which stays on
  // The 3D camera starts off, so it does not draw over the camera already in use before the 3D
  // view is chosen.
  holder.SetActive(false);

  auto& around = pivot.Add<AroundCameraController>();
  around.cameraTarget = &holder;
  around.loadPath = ar ? kPlanetCameraDataAR : kPlanetCameraData;
  around.isSolar = false;
  // The distances shrink by the same factor as the body. The default of 4.2 becomes 0.294 for a
  // radius of 0.07, so the body looks equally large in both stages.
  const float unit = ar ? kARShare : 1;
  around.minDistance = 2.2f * unit;
  around.maxDistance = 9 * unit;
  around.defaultDistance = 4.2f * unit;
  around.distanceSpeedRate = 30 * unit;
  Object& reset = scene.Create("CameraReset", &pivot);
  return {&around, &camera, &reset.Add<CameraReset>()};
}

// Gives the view control its two sides: the rig made here and a camera found by name in the world.
// Those names must match the scene the planet is built into.
Globe_CameraControl& BuildViews(Object& root, Object& rig, PlanetStage stage) {
  auto& views = root.scene().Create("Views", &root).Add<Globe_CameraControl>();
  views.normalCamera = &rig;
  World& world = root.world();
  if (stage == PlanetStage::AR) {
    views.arCamera = world.FindObject("ARCamera");
    views.normalSkyBox = world.FindObject("ARBackground");  // the camera picture
  } else {
    views.arCamera = world.FindObject("Main Camera");
  }
  return views;
}

// Builds the bar of mode buttons from a table, so a new mode needs one entry with its name, label
// and action.
void BuildModeMenu(Object& canvas, Globe_StarMainControl& main, const PlanetBody& body,
                   Globe_StarVenusControl* venus) {
  struct Entry {
    const char* name;
    const char* label;
    void (Globe_StarMainControl::*action)();
  };
  // The order here is both the order on screen and the index in main.btns. The probe button is at
  // index 4 for a body with satellites and at 3 for one without.
  std::vector<Entry> entries = {
      {"btn_Info", "信息", &Globe_StarMainControl::BtnInfoClickEvent},
      {"btn_Compare", "大小对比", &Globe_StarMainControl::BtnCompareClickEvent},
      {"btn_Profile", "内部结构", &Globe_StarMainControl::BtnProfileClickEvent},
  };
  if (!body.satellites.empty()) {
    const bool probes = std::string_view(body.key) == "Sun";
    entries.push_back({"btn_Satellite", probes ? "太阳探测卫星" : "卫星",
                       &Globe_StarMainControl::BtnSatelliteClickEvent});
  }
  entries.push_back({"btn_Detector", "探测历程", &Globe_StarMainControl::BtnDetectorClickEvent});

  // Three UTF-8 bytes count as one character: a two-character label gives 44 + 2 * kText. The same
  // function sizes the bar and the buttons, so they agree.
  const auto width_of = [](const char* label) {
    return 44 + kText * static_cast<float>(std::string_view(label).size()) / 3.f;
  };
  float total = 0;
  for (const Entry& entry : entries) total += width_of(entry.label) + kGap;
  const char* change_label = "去掉云层";
  if (venus) total += width_of(change_label) + kGap;
  // Each button has already brought a gap for its right side; this last one is the margin before
  // the first button, where x starts below.
  total += kGap;

  Image& bar = ui::MakePanel(canvas, "mainMenuPanel",
                             {.color = theme::kCard.WithAlpha(0.9f), .radius = kPill / 2 + kGap});
  Object& menu = bar.object();
  menu.rect()->Place({0.5f, 0}, {total, kPill + 2 * kGap}, {0, Globe_StarMainControl::kMenuIn});
  menu.rect()->pivot = {0.5f, 0.5f};
  main.mainMenuPanel = &menu;
  float x = kGap;
  for (const Entry& entry : entries) {
    Button& button = Pill(menu, entry.name, entry.label, width_of(entry.label));
    ui::Place(button.object(), ui::Anchor::Left, {width_of(entry.label), kPill}, {x, 0});
    x += width_of(entry.label) + kGap;
    Bind(button, main, entry.action);
    main.btns.push_back(&button);
  }
  main.outLine = &Marker(menu, "outLine");
  // The cloud button stands after the modes and is left out of main.btns, since it changes a
  // material and does not choose a mode.
  if (venus) {
    Button& change = Pill(menu, "btn_Change", change_label, width_of(change_label));
    ui::Place(change.object(), ui::Anchor::Left, {width_of(change_label), kPill}, {x, 0});
    Bind(change, main, &Globe_StarMainControl::BtnChangeMat);
    venus->btn_Change = &change;
    // Its face shows the mode it leads to: accent while the clouds are off.
    if (auto* face = change.object().Get<Image>()) venus->spr_Cloud = face->source;
  }
}

// Builds the column at the left: a button for each satellite, a visit button for those with a
// model of their own, and the return button at the bottom.
void BuildSatelliteMenu(Object& canvas, Globe_StarMainControl& main, const PlanetBody& body) {
  const float row = kPill + kGap;
  // The extra row is the return button. One moon with its own model, seen in the host, gives 1 + 1
  // + 1 = 3 rows, about 231 high. The test in the loop below must match the one that makes the
  // visit buttons, or the card will not fit them.
  int rows = static_cast<int>(body.satellites.size()) + 1;
  for (const PlanetSatellite& satellite : body.satellites) {
    rows += FindPlanetBody(satellite.key) && ModelManager::Instance() ? 1 : 0;
  }
  const float height = row * static_cast<float>(rows) + kGap;
  Image& card = ui::MakePanel(canvas, "satelliteMenuPanel", {.radius = theme::kCorner * kUnit});
  Object& menu = card.object();
  // With the pivot in the middle, this distance parks the menu with its right edge one margin
  // outside the screen.
  main.satelliteUIMoveX = kSatelliteWidth / 2 + kMargin;
  menu.rect()->Place({0, 0.5f}, {kSatelliteWidth, height}, {-main.satelliteUIMoveX, kPanelY});
  menu.rect()->pivot = {0.5f, 0.5f};
  main.satelliteMenuPanel = &menu;
  Handle<Globe_StarMainControl> self = &main;
  float y = -kGap;
  for (size_t i = 0; i < body.satellites.size(); ++i) {
    const PlanetSatellite& satellite = body.satellites[i];
    // The button is named by the satellite's key because the click handler passes that name to
    // LoadSatelliteInfo; renaming the object would change what is asked for.
    Button& button = Pill(menu, satellite.key, satellite.chinese, kSatelliteWidth - 2 * kGap);
    ui::Place(button.object(), ui::Anchor::Top, {kSatelliteWidth - 2 * kGap, kPill}, {0, y});
    y -= row;
    Handle<Button> handle = &button;
    // The index also selects in main.satellites, which BuildPlanet fills from the same list in the
    // same order. Sorting or skipping in one loop needs the same in the other.
    const int index = static_cast<int>(i);
    button.onClick.Add([self, handle, index] {
      if (!self || !handle) return;
      self->SelectSatellite(index);
      self->SatelliteSetOutLine(handle->object());
      self->LoadSatelliteInfo(handle->object().name);
    });
    main.satelliteBtns.push_back(&button);
  }
  // A moon with a model of its own (the earth's) opens it in the model viewer.
  for (const PlanetSatellite& satellite : body.satellites) {
    const PlanetBody* own = FindPlanetBody(satellite.key);
    if (!own || !ModelManager::Instance()) continue;
    Button& visit = Pill(menu, "btn_OpenMoon", "走近月球", kSatelliteWidth - 2 * kGap);
    ui::Place(visit.object(), ui::Anchor::Top, {kSatelliteWidth - 2 * kGap, kPill}, {0, y});
    y -= row;
    // The target is copied, so the click handler does not depend on the body's row.
    const std::string target = own->target;
    // The host shows one planet at a time: this one makes way, and its back button then
    // returns to the main model.
    Handle<Object> model = main.object().parent();  // the template's instance
    visit.onClick.Add([target, model] {
      // The host is looked up again at the click, since it may be gone by then even though it was
      // there when the button was made.
      ModelManager* host = ModelManager::Instance();
      if (!host) return;
      // The instance is hidden here only when it is not the host's current object, and before the
      // host is asked for the other planet.
      if (model && model.get() != host->crrent_Select_Obj.get()) model->SetActive(false);
      host->SelectPlanet(target);
    });
  }
  Button& back =
      ui::MakeButton(menu, "btn_SatelliteReturn",
                     {.label = "返回", .kind = ui::ButtonKind::Primary, .textSize = kText});
  if (auto* face = back.object().Get<Image>()) face->SetRadius(kPill / 2);
  ui::Place(back.object(), ui::Anchor::Top, {kSatelliteWidth - 2 * kGap, kPill}, {0, y});
  Bind(back, main, &Globe_StarMainControl::BtnSatelliteReturnClickEvent);
  main.satelliteOutLine = &Marker(menu, "satelliteOutLine");
}

// Lets the user vary the body's spin from standstill to four times its own speed.
void BuildSpeedSlider(Object& canvas, Globe_StarMainControl& main, Object& spin) {
  Object& holder = ui::Child(canvas, "slider_Speed");
  ui::Place(holder, ui::Anchor::BottomLeft, {300, 80}, {kMargin, 112});
  Text& label =
      ui::MakeLabel(holder, "label", "自转速度", {.size = kSmall, .color = theme::kTextSoft});
  ui::Place(label.object(), ui::Anchor::TopLeft, {300, 30});
  Slider& slider = ui::MakeSlider(holder, "slider", 280);
  ui::Place(slider.object(), ui::Anchor::BottomLeft, {280, 40});
  slider.minValue = 0;
  slider.maxValue = 4;
  slider.SetValue(1);
  Handle<RotateSelfBehaviour> turn = spin.Get<RotateSelfBehaviour>();
  // The starting speed is kept and each slider value multiplies it, so moves do not add up: a base
  // of 5 gives 10 at 2 and 5 again at 1. A negative base keeps its sign, so the body keeps its
  // sense of rotation.
  const float base = turn ? turn->rotationSpeed : 0;
  slider.onValueChanged.Add([turn, base](float factor) {
    if (turn) turn->rotationSpeed = base * factor;
  });
  main.slider_Speed = &holder;
}

// The two views' switch, shown on an AR picture only: the chosen one opaque.
void BuildViewSwitch(Object& canvas, Globe_StarMainControl& main) {
  Image& plate = ui::MakePanel(canvas, "viewSwitch",
                               {.color = theme::kControl, .radius = kPill / 2, .shadow = false});
  // The width is 6 + 110 + 110 + 6 = 232, which is why the second half starts at 116. The plate
  // sits one pill and a gap below the top margin.
  ui::Place(plate.object(), ui::Anchor::TopRight, {2 * 110 + 12, kPill + 12},
            {-kMargin, -kMargin - kPill - kGap});
  const auto half = [&](const char* name, const char* label, float x) -> Button& {
    Button& button = ui::MakeButton(plate.object(), name, {.label = label, .textSize = kSmall});
    if (auto* face = button.object().Get<Image>()) {
      face->SetRadius(kPill / 2);
      face->SetColor(theme::kAccent);
    }
    if (Text* text = ui::LabelOf(button)) text->SetColor(theme::kText);
    ui::Place(button.object(), ui::Anchor::Left, {110, kPill}, {x, 0});
    return button;
  };
  Button& ar = half("btn_AR", "AR", 6);
  Button& normal = half("btn_Normal", "3D", 116);
  Bind(ar, main, &Globe_StarMainControl::ARModel);
  Bind(normal, main, &Globe_StarMainControl::NormalModel);
  main.btn_AR = &ar;
  main.btn_Normal = &normal;
}

void LabelProfile(Object& profile, Object& canvas, const PlanetBody& body, Camera& camera) {
  // A cut-away without a "tags" object simply gets no labels.
  Object* tags = profile.Find("tags");
  if (!tags) return;
  Object& labels = ui::Child(canvas, "profileTags");
  ui::Fill(labels);
  for (const PlanetLayer& layer : body.layers) {
    // Points are matched by the layer's name, so the names given in BuildProfile must equal those
    // in body.layers; a layer with no matching point is passed over.
    if (Object* point = tags->Find(layer.name)) {
      AddPlanetLabel(*point, labels, layer.name, camera, {-9, 0}, true);
    }
  }
  // Shown once the cut-away has opened, hidden with it.
  labels.SetActive(false);
  if (auto* event = profile.Get<Globe_StarProfileEventControl>()) event->tags = &labels;
}

}  // namespace

// Builds one planet under `root` for either stage. The order matters: the labels need the camera
// from the rig, the mode menu needs the Venus control, and the speed slider needs the spinning
// part of the body view.
void BuildPlanet(Object& root, const PlanetBody& body, PlanetStage stage) {
  Scene& scene = root.scene();
  World& world = root.world();
  const bool ar = stage == PlanetStage::AR;
  Rig rig = BuildRig(root, stage);
  BuildViews(root, rig.around->object(), stage);

  Object& star = scene.Create("Star", &root);
  auto& main = star.Add<Globe_StarMainControl>();
  main.dataPath = body.key;
  main.titleText = body.chinese;
  // On a picture the body floats a little over it, a seventh of its width across.
  main.scale = Vec3(ar ? kARShare : 1);
  main.pos = ar ? Vec3(0, 0.16f, 0) : Vec3(0);
  main.starBackgroud = world.FindObject(ar ? "SkyCanvas" : "Stars");

  // The views of the body are siblings under the star. The normal one is left active, while the
  // cut-away and the comparison are switched off until their modes are chosen.
  Object& normal = BuildBodyView(star, body);
  main.starNormal = &normal;
  Object& profile = BuildProfile(star, body);
  profile.SetActive(false);
  main.starProfile = &profile;
  Object& compare = BuildCompare(star, body);
  compare.SetActive(false);
  main.starCompare = &compare;
  main.detector = &BuildDetector(star, body);
  for (const PlanetSatellite& satellite : body.satellites) {
    main.satellites.push_back(&BuildSatellite(star, satellite));
  }

  Globe_StarVenusControl* venus = nullptr;
  if (body.venus) {
    venus = &normal.Add<Globe_StarVenusControl>();
    // BuildBodyView must provide a "Spin" child holding the ball's renderer; the speed slider
    // below relies on the same child.
    Object& ball = *normal.Find("Spin");
    venus->venusRenderer = ball.Get<MeshRenderer>();
    // The material in place now is the clouded one, so it has to be saved before anything swaps
    // it.
    venus->mat_Cloud = venus->venusRenderer->material;
    venus->mat_Normal = SurfaceOf("Textures/Planets/VenusSurface");
  }

  Object& canvas = ui::MakeCanvas(scene, "PlanetCanvas", {.sortingOrder = 1});
  canvas.SetParent(&root);
  // This must stay the size kUnit is worked out for, or the scaled theme sizes and the panels'
  // slide positions no longer fit.
  canvas.Get<Canvas>()->referenceResolution = {1334, 750};
  canvas.Add<CanvasMatch>();

  // The title: the host's in the model viewer; on a picture, one of the planet's own.
  if (!ar && ModelMainUICtrl::Instance()) {
    main.title = ModelMainUICtrl::Instance()->titleText;
  } else {
    Text& title = ui::MakeLabel(canvas, "title", body.chinese,
                                {.size = theme::kTitleSize * kUnit,
                                 .bold = true,
                                 .align = TextAlign::Centre,
                                 .wrap = false});
    ui::Place(title.object(), ui::Anchor::Top, {600, kPill}, {0, -kMargin});
    main.title = &title;
  }

  Object& labels = ui::Child(canvas, "labels");
  ui::Fill(labels);
  LabelProfile(profile, canvas, body, *rig.camera);
  // The pair of the comparison, each named under itself.
  const bool earth = std::string_view(body.key) == "Earth";
  for (const char* part : {"CompareBody", "CompareOther"}) {
    Object* ball = compare.Find(part);
    if (!ball) continue;
    Object& anchor = scene.Create(std::string(part) + "Tag", &compare);
    // Over the ball, clear of the menu: the radius is the mesh's, its north pole's height.
    const float radius =
        ball->Get<LazyMesh>() ? ball->Get<LazyMesh>()->data.vertices[0].position.y : 0;
    // The anchor lies 0.12 below the ball's lowest point: a ball of radius 1 centred at height 0
    // gets it at -1.12. Without a LazyMesh the radius counts as 0 and the anchor is 0.12 below the
    // centre.
    anchor.transform().SetLocalPosition(ball->transform().localPosition() -
                                        Vec3(0, radius + 0.12f, 0));
    const bool own = std::string_view(part) == "CompareBody";
    AddPlanetLabel(anchor, labels, own ? body.chinese : (earth ? "月球" : "地球"), *rig.camera,
                   {0, 16}, false);
  }

  BuildModeMenu(canvas, main, body, venus);
  BuildSpeedSlider(canvas, main, *normal.Find("Spin"));
  BuildInfoPanel(canvas, main, body);
  main.detectorPanel = &BuildTextPanel(canvas, "detectorPanel", main.infoText[2], main.infoText[3]);
  // A body without satellites gets neither the menu nor the information panel, and those two
  // fields of the main control are not set here.
  if (!body.satellites.empty()) {
    BuildSatelliteMenu(canvas, main, body);
    main.satelliteInfoPanel = &BuildTextPanel(canvas, "satelliteInfoPanel", "", "");
  }
  if (ar) BuildViewSwitch(canvas, main);

  // The host's reset button puts the rig back at its distance while this body is shown.
  if (ModelMainUICtrl* host = ModelMainUICtrl::Instance(); host && host->button_Reset) {
    Handle<CameraReset> reset = rig.reset;
    // The button belongs to the host and each planet built adds a listener to it. The activity
    // test keeps hidden planets from resetting their rigs, and the Handle covers those already
    // removed.
    host->button_Reset->onClick.Add([reset] {
      if (reset && reset->object().activeInHierarchy()) reset->Reset();
    });
  }
}

// Makes the templates known to the world. Run this before any planet is instantiated, since
// BuildInfoPanel itself instantiates the page template.
void RegisterPlanetTemplates(World& world) {
  world.RegisterTemplate(kPageTemplate, [](Object& root) {
    root.MakeRect();
    auto& image = root.Add<RawImage>();
    image.preserveAspect = true;
    root.Add<LayoutElement>().preferredWidth = kPageWidth;
    root.Get<LayoutElement>()->preferredHeight = kPageHeight;
    // The strip of pages does not control its children's width, so the page needs its size in the
    // rect as well as in the layout element.
    root.rect()->sizeDelta = {kPageWidth, kPageHeight};
  });
  for (const PlanetBody& body : PlanetBodies()) {
    // The builders keep a pointer to the row and run later, so the table behind PlanetBodies()
    // must stay in place for as long as the templates can be used.
    const PlanetBody* row = &body;
    const auto viewer = [row](Object& root) { BuildPlanet(root, *row, PlanetStage::Viewer); };
    // The viewer's model can be asked for by target or by key, and the AR one by key with a
    // prefix: "Earth" gives "Prefabs/3DModel/Earth" and "Prefabs/AR/PlanetEarth".
    world.RegisterTemplate(std::string("Prefabs/3DModel/") + body.target, viewer);
    world.RegisterTemplate(std::string("Prefabs/3DModel/") + body.key, viewer);
    world.RegisterTemplate(std::string("Prefabs/AR/Planet") + body.key,
                           [row](Object& root) { BuildPlanet(root, *row, PlanetStage::AR); });
  }
}

}  // namespace geo
