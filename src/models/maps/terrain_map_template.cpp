/*
 * Builds the scene trees of the China and world relief maps and wires their controllers together.
 * Both go through BuildMap, which takes the scenery from a MapLook and the behaviour from the
 * controller classes passed as template arguments. The order of building matters: the relief comes
 * first because labels and topics are placed on its surface, the ui component exists before the
 * info panel, menus and bottom bar fill in its fields, and the slider comes last because it is
 * handed to the labels already made. Clicks reach the controllers through handles that are tested
 * before use.
 */
#include "models/maps/terrain_map_template.h"

#include <algorithm>
#include <string>

#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/globe_load_asset_control.h"
#include "models/globe/info_card.h"
#include "models/host/lazy_mesh.h"
#include "models/host/model_manager.h"
#include "models/host/model_parameter.h"
#include "models/maps/map_label.h"
#include "models/maps/map_topics.h"
#include "models/maps/relief_surface.h"
#include "models/maps/terrain_map_faces.h"
#include "models/maps/topic_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

// The maps' canvases are laid out at 1334 x 750, so that the menus' slide targets put each
// panel exactly on or off the screen. k turns the 1920-wide design's sizes into these units.
constexpr Vec2 kReference{1334, 750};
// About 0.695, so a heading of 40 design units becomes 27.8 here. Sizes written as plain numbers,
// such as kMenuWidth, are in canvas units already and must not be scaled again.
constexpr float k = 1334.f / 1920;
constexpr float kTouch = theme::kTouch * k, kMargin = theme::kMargin * k;
constexpr float kBody = theme::kBodySize * k, kHeading = 40 * k;
constexpr float kTop = 110;    // below the host's title and buttons
constexpr float kBottom = 96;  // above the mode buttons and the slider
constexpr float kMenuWidth = 290, kPanelWidth = 370;
// Closed lists wait here, 2000 units along a canvas laid out 1334 wide, so they are off the screen
// without being switched off.
constexpr Vec2 kOffRight{2000, 0};

// What differs between the two maps' scenery.
struct MapLook {
  const char* picture;  // "Textures/Relief/<picture>" and "<picture>Grey", "Data/Relief/…"
  ReliefSurface::MeshOptions mesh;
  const char* infoJson;
  const char* infoMember;
  const char* speechPrefix;
  const char* bundles;  // the info items' bundle folder
  float maxValue;
  // These point at the lists that the topic functions return by reference; nothing is copied, so
  // the lists have to outlive the look.
  const std::vector<TopicGroup>* groups;
  const std::vector<MapTopic>* expand;
  const char* expandTitle;
};

// The mesh divides 10 x 7.5 units into 184 x 138 cells, which makes them square, about 0.054 units
// a side. At 5e-5 units per metre, ground at 8000 m stands 0.4 units high before the slider
// stretches it.
MapLook ChinaLook() {
  MapLook look{
      .picture = "China",
      .mesh = {.columns = 185, .rows = 139, .size = {10, 7.5f}, .unitsPerMetre = 5e-5f},
      .infoJson = "models/ChineseMapInfo",
      .infoMember = "ChineseMap",
      .speechPrefix = "chinese_map_",
      .bundles = "/chinesemap/",
      .maxValue = 8,
      .groups = &ChinaTeachGroups(),
      .expand = &ChinaExpandTopics(),
      .expandTitle = "拓展知识",
  };
  return look;
}

// Ground at 8000 m is 0.48 units high in the mesh. TerrainMapSlider's scale along that axis turns
// this into about 0.28 units with the slider at 0 and about 1.72 at its maximum of 3.
MapLook WorldLook() {
  MapLook look{
      .picture = "World",
      // 20 x 10 before the body's scale of 0.584 x 0.586; its height along local z.
      .mesh = {.columns = 224,
               .rows = 112,
               .size = {20, 10},
               .unitsPerMetre = 6e-5f,
               .northAlongY = true},
      .infoJson = "models/WorldMapInfo",
      .infoMember = "WorldMap",
      .speechPrefix = "world_map_",
      .bundles = "/worldmap/",
      .maxValue = 3,
      .groups = &WorldTeachGroups(),
      .expand = &WorldExpandTopics(),
      .expandTitle = "板块构造",
  };
  return look;
}

void ApplyPreset(Object& root, bool world) {
  ModelParameter& preset = root.Add<ModelParameter>();
  preset.modelSize = 1;
  preset.isMoveTarget = true;
  preset.zoomSpeed = 1;
  if (world) {
    // Far enough that the whole map stands between the side menu and the info panel.
    preset.targetDistance = 28;
    preset.cameraAngle = {58, 0, 0};
    preset.distanceRange = {5, 34};
    preset.rotateRange = {25, 89};
    preset.modelLocalPosition = {0.3f, 0, 0.3f};  // centred in the room between the panels
  } else {
    preset.targetDistance = 16;
    preset.cameraAngle = {52, 0, 0};
    preset.distanceRange = {4, 22};
    preset.rotateRange = {25, 89};
    // Centred in the room between the topic list and the info panel, the inset clear of both.
    preset.modelLocalPosition = {0.1f, 0, 0.2f};
  }
  // Wider than 16:9 the canvas follows the height and the panels keep to the edges: the map
  // comes nearer, to fill the room between them.
  const Vec2 screen = root.scene().world().screenSize();
  // A screen without a height counts as 16:9, which avoids a division by zero and leaves the
  // distance as set.
  const float aspect = screen.y > 0 ? screen.x / screen.y : 16.f / 9;
  // On a 20:9 screen the factor is 0.8, so China's distance of 16 becomes 12.8. Anything wider
  // stays at 0.8, and screens narrower than 16:9 stay at 1, so the camera does not move further
  // out for them.
  preset.targetDistance *= std::clamp(16.f / 9 / aspect, 0.8f, 1.f);
}

// ---- the relief ----

struct Relief {
  Object* aim = nullptr;     // the animated map: colour and grey
  Object* plata = nullptr;   // the body that the slider stretches
  Object* effect = nullptr;  // the highlight layer
  Object* topics = nullptr;  // under the body, so that highlights ride the surface
  // Empty when the heights could not be loaded. BuildRelief then draws a flat grid, and
  // SurfacePoint gives the origin for each place.
  std::optional<ReliefSurface> surface;
};

Relief BuildRelief(Object& root, const MapLook& look, bool world) {
  Scene& scene = root.scene();
  Relief relief;
  // A failed load is logged and the map is still built, so the menus and the info panel come up
  // over a flat picture.
  auto surface = ReliefSurface::Load(std::string("Data/Relief/") + look.picture + ".heights");
  if (surface) {
    relief.surface.emplace(std::move(*surface));
  } else {
    Log::Warning("relief map: {}", surface.error());
  }
  relief.aim = &scene.Create(std::string(look.picture) + "Relief", &root);
  relief.plata = &scene.Create("Plata", relief.aim);
  relief.effect = &scene.Create("Effect", relief.aim);
  // The world's mesh has north along -y and height along z. Turning the body by -90 degrees about
  // x lays the map flat with its height pointing up, which is why stretching the world means
  // scaling local z.
  if (world) relief.plata->transform().SetLocalEulerAngles({-90, 0, 0});

  auto material = Material::Make(MaterialKind::Lit);
  material->SetTexture(std::string("Textures/Relief/") + look.picture);
  material->SetState({.depth_test = true, .depth_write = true, .cull = CullMode::None});
  MeshRenderer& renderer = relief.plata->Add<MeshRenderer>();
  renderer.material = material;
  // The flat grid is asked for one less than the number of columns and rows, the count of cells
  // between the vertices, so that it is divided as the relief would be.
  relief.plata->Add<LazyMesh>().data =
      relief.surface ? relief.surface->BuildMesh(look.mesh)
                     : GridPlane(look.mesh.size, look.mesh.columns - 1, look.mesh.rows - 1);

  // The animator sits on the parent of the body, but its controller is given the very material
  // that the body's renderer draws with, so a mode change shows on the mesh.
  Animator& animator = relief.aim->Add<Animator>();
  const std::string colour = std::string("Textures/Relief/") + look.picture;
  animator.SetController(ModeController(material, colour, colour + "Grey"));
  relief.topics = &scene.Create("Topics", relief.plata);
  return relief;
}

// The result is in the body's own coordinates, before the slider's scale and the world's turn.
// Whatever is placed with it has to hang under relief.plata, or be converted as BuildLabels does
// for its points.
Vec3 SurfacePoint(const Relief& relief, const MapLook& look, Vec2 lon_lat) {
  if (!relief.surface) return {0, 0, 0};
  return relief.surface->MeshPoint(relief.surface->UvOf(lon_lat), look.mesh);
}

// ---- the panels ----

Object& MakeMapCanvas(Object& root, const char* name, int order) {
  Object& canvas = root.scene().Create(name, &root);
  canvas.MakeRect();
  Canvas& c = canvas.Add<Canvas>();
  c.referenceResolution = kReference;
  c.sortingOrder = order;
  // By the width on narrow screens and the height on wide ones, so that the side menu and the
  // info panel keep their share of the screen and the map its room between them.
  canvas.Add<CanvasMatch>();
  return canvas;
}

// A rectangle hung from its parent's top left, the slides' frame.
Object& SlidePanel(Object& parent, const char* name, float width, Vec2 at) {
  Object& panel = ui::Child(parent, name);
  RectTransform& rect = *panel.rect();
  // Anchored along the parent's whole left edge with a height delta of 0, the panel is as tall as
  // its parent and has a fixed width. With the pivot at the top left, the x of its position is
  // where its left edge lies: 0 is in place and kOffRight is away.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {0, 1};
  rect.pivot = {0, 1};
  rect.sizeDelta = {width, 0};
  rect.anchoredPosition = at;
  return panel;
}

Button& RoundIcon(Object& parent, const char* name, const char* icon) {
  Button& button = ui::MakeButton(parent, name, {.icon = icon, .kind = ui::ButtonKind::Round});
  if (Object* face = button.object().Find("icon")) {
    ui::Place(*face, ui::Anchor::Center, {30, 30});
  }
  return button;
}

InfoCard BuildInfoPanel(Object& canvas, const MapLook& look, bool world) {
  // The card stands at the right, from below the host's title down to above the mode buttons.
  const Vec2 size{kPanelWidth, 750 - kTop - kBottom};
  InfoCard card = BuildInfoCard(canvas, {.size = size,
                                         .unit = k,
                                         .narration = true,
                                         .masks = true,
                                         .hint = "在左边的菜单里选一个主题，这里会讲给你听。",
                                         .modlePath = look.bundles,
                                         .infoJsonPath = look.infoJson,
                                         .modleName = look.infoMember,
                                         .isChinese = !world,
                                         .isWorld = world});
  RectTransform& rect = *card.root->rect();
  // The card is stretched over the canvas height here. The negative delta takes off 110 + 96 = 206
  // units, so it measures the same 544 on a canvas 750 high and grows with a taller one.
  rect.anchorMin = {1, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {1, 1};
  rect.sizeDelta = {kPanelWidth, -(kTop + kBottom)};
  rect.anchoredPosition = {-kMargin, -kTop};
  card.root->name = "InfoPanel";
  return card;
}

// ---- the labels ----

template <class Tag>
void BuildLabels(Object& root, const Relief& relief, const MapLook& look, Object& canvas,
                 const std::vector<MapPlace>& places) {
  Scene& scene = root.scene();
  Object& targets = scene.Create("LabelTargets", relief.plata);
  Object& points = scene.Create("Labels", &root);
  for (const MapPlace& place : places) {
    // The target rides the body, a little above the ground; the label point follows it.
    Object& target = scene.Create(place.name, &targets);
    target.transform().SetLocalPosition(
        SurfacePoint(relief, look, place.at) +
        (look.mesh.northAlongY ? Vec3{0, 0, 0.02f} : Vec3{0, 0.02f, 0}));
    // Each place needs two objects. The target under the body moves as the slider stretches the
    // relief; the point under the root is not scaled and copies the target's height through its
    // tag.
    Object& point = scene.Create(place.name, &points);
    // The point hangs from the map's root, which the world's body is turned within.
    point.transform().SetLocalPosition(
        root.transform().InverseTransformPoint(target.transform().position()));
    // The tag is added after the position is set, because its OnCreate takes the local position as
    // the origin that keeps the label's x and z.
    Tag& tag = point.Add<Tag>();
    tag.target = &target;
    tag.ratio = 1;

    Image& pill = ui::MakePanel(canvas, place.name,
                                {.color = Color::Hex(0x0A1630).WithAlpha(0.62f),
                                 .edge = Color::Clear(),
                                 .radius = 10,
                                 .edgeWidth = 0,
                                 .shadow = false});
    pill.raycastTarget = false;
    // Counts characters as UTF-8 bytes divided by three, which holds for Chinese names: four
    // characters are 12 bytes, so 4 * 19 + 16 = 92 units. A name in one-byte letters would come
    // out too narrow.
    const float width = static_cast<float>(std::string_view(place.name).size() / 3) * 19 + 16;
    RectTransform& rect = *pill.object().rect();
    rect.anchorMin = rect.anchorMax = {0, 0};
    // The pivot at the bottom centre makes the pill stand on its point instead of covering it.
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {width, 26};
    Text& text =
        ui::MakeLabel(pill.object(), "text", place.name,
                      {.size = 19, .bold = true, .align = TextAlign::Centre, .wrap = false});
    ui::Fill(text.object());
    MapLabel& label = point.Add<MapLabel>();
    label.label = &pill.object();
    label.canvas = canvas.Get<Canvas>();
  }
}

// Shows and hides a screen object together with its own.
class ShownWith : public Component {
 public:
  Handle<Object> shown;

 protected:
  void OnShown() override {
    if (shown) shown->SetActive(true);
  }
  void OnHidden() override {
    if (shown) shown->SetActive(false);
  }
};

// China: a tap on a place's label rings the place on the relief, as the map's marker does; the
// ring rides the stretched surface as the label does. The labels take no pointer themselves, so
// that a drag begun on one still turns the map: a release within 10 pixels of its press, begun
// off the controls, is a tap on the label under it.
class LabelTaps : public Component {
 public:
  Handle<TerrainMapUi> ui;
  Handle<Object> points;  // the labels' 3D points, each with its MapLabel

 protected:
  void OnFrame() override {
    Input& input = world().input();
    UiSystem& screen = world().Service<UiSystem>();
    // Where the press began, and whether it began on a control, is kept until the release, as only
    // both together tell a tap from a drag.
    if (input.GetMouseButtonDown(0)) {
      pressed_at_ = input.mousePosition();
      over_ui_ = screen.IsPointerOverUi(pressed_at_);
    }
    if (!input.GetMouseButtonUp(0) || over_ui_ || !ui || !points) return;
    const Vec2 at = input.mousePosition();
    if (glm::distance(pressed_at_, at) >= 10) return;
    for (Object* point : points->children()) {
      auto* label = point->Get<MapLabel>();
      // Labels that are hidden at the moment cannot be tapped.
      if (!label || !label->label || !label->label->activeInHierarchy()) continue;
      // The ring's marker is itself a child of points and carries a MapLabel, so it has to be
      // passed over or the ring could be picked as a place.
      if (point == ui->selectEffect.get()) continue;
      const UiNode* node = screen.NodeOf(*label->label);
      if (!node || !node->pixels.Contains(at)) continue;
      auto* place = point->Get<TerrainMapTag3D>();
      // The marker takes over the tapped label's target before it is shown, so the ring climbs and
      // sinks with the same piece of ground as the label.
      if (auto* riding = ui->selectEffect ? ui->selectEffect->Get<TerrainMapTag3D>() : nullptr) {
        riding->target = place ? place->target : Handle<Object>();
      }
      ui->ShowSelectEffect(*point);
      return;
    }
  }

 private:
  Vec2 pressed_at_{0, 0};
  // Starts as true, so a release that comes before any press has been seen is ignored.
  bool over_ui_ = true;
};

template <class Tag>
void BuildLabelMarker(Object& root, Object& canvas, TerrainMapUi& ui) {
  Scene& scene = root.scene();
  // Finds the node that BuildLabels made, so this has to run after it; without that node there is
  // no ring and no tapping.
  Object* points = root.Find("Labels");
  if (!points) return;
  Image& ring = ui::MakePanel(canvas, "marker",
                              {.color = theme::kAccent.WithAlpha(0.25f),
                               .edge = theme::kAccent,
                               .radius = 14,
                               .edgeWidth = 4,
                               .shadow = false});
  ring.raycastTarget = false;
  RectTransform& rect = *ring.object().rect();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {28, 28};
  ring.object().SetActive(false);
  ring.object().SetAsFirstSibling();  // under the labels
  Object& marker = scene.Create("selectEffect", points);
  marker.Add<Tag>();
  MapLabel& follow = marker.Add<MapLabel>();
  follow.label = &ring.object();
  follow.canvas = canvas.Get<Canvas>();
  // The ring is a canvas object and the marker a 3D one, so hiding the marker alone would leave
  // the ring on screen.
  marker.Add<ShownWith>().shown = &ring.object();
  marker.SetActive(false);
  // This is the ui's own selectEffect, the ring round a label. The content's field of the same
  // name holds the topic highlight that ShowModularEffect shows.
  ui.selectEffect = &marker;
  auto& taps = root.Add<LabelTaps>();
  taps.ui = &ui;
  taps.points = points;
}

}  // namespace

namespace {

// ---- the topics ----

constexpr Color kRegion = Color::Hex(0xFFC43D), kChain = Color::Hex(0xF2645A),
                kRiver = Color::Hex(0x7FD4FF), kPlace = Color::Hex(0xFFE08A);

// A line of the highlight, lifted a little above the ground so that it is not buried.
void AddLine(Object& topic, const Relief& relief, const MapLook& look,
             const std::vector<Vec2>& lon_lat, Color colour, float width, bool loop) {
  Object& object = topic.scene().Create("line" + std::to_string(topic.childCount()), &topic);
  TopicLine& line = object.Add<TopicLine>();
  const Vec3 lift = look.mesh.northAlongY ? Vec3{0, 0, 0.03f} : Vec3{0, 0.03f, 0};
  // Between given points, a point every half degree, each on the surface.
  for (size_t i = 0; i < lon_lat.size(); ++i) {
    const Vec2 a = lon_lat[i];
    // The last point leads back to the first in a loop and to itself in an open line. next == i
    // therefore marks an end with no segment after it, which also covers a loop of a single point.
    const size_t next = i + 1 < lon_lat.size() ? i + 1 : (loop ? 0 : i);
    const Vec2 b = lon_lat[next];
    // Points 2 degrees apart get 4 steps, at 0, 0.25, 0.5 and 0.75 of the way. The far end is left
    // out because the next segment starts with it; an open line's last point is added on its own
    // below. Points nearer than half a degree still give one step.
    const int steps = std::max(1, static_cast<int>(glm::length(b - a) / 0.5f));
    for (int s = 0; s < steps && (next != i); ++s) {
      line.points.push_back(SurfacePoint(relief, look, a + (b - a) * (float(s) / steps)) + lift);
    }
    if (next == i) line.points.push_back(SurfacePoint(relief, look, a) + lift);
  }
  line.colour = colour;
  line.width = width;
  LineRenderer& renderer = object.Add<LineRenderer>();
  // The points are in the body's coordinates, so the line has to be drawn through its object's
  // transform; that is what makes it stretch with the relief.
  renderer.useWorldSpace = false;
  renderer.depthTest = false;  // a highlight shows over the mountains in front of it
  renderer.sortingOrder = 10;
  renderer.SetPoints(line.points);
  renderer.SetColor(colour);
  renderer.width = width;
}

// The second point holds the radii, so a radius of 0.9 makes an ellipse of 0.9 degrees of
// longitude by 0.72 of latitude, which OutlineOf turns into 48 points.
std::vector<Vec2> Ring(Vec2 centre, float radius) {
  MapTopic ring{"", "", TopicShape::Region, {centre, {radius, radius * 0.8f}}, true};
  return OutlineOf(ring);
}

Object& BuildTopic(Object& parent, const Relief& relief, const MapLook& look,
                   const MapTopic& topic) {
  Object& object = parent.scene().Create(topic.name, &parent);
  switch (topic.shape) {
    case TopicShape::Region:
      AddLine(object, relief, look, OutlineOf(topic), kRegion, 5, true);
      break;
    case TopicShape::Chain:
      AddLine(object, relief, look, topic.points, kChain, 7, false);
      break;
    case TopicShape::River:
      AddLine(object, relief, look, topic.points, kRiver, 6, false);
      break;
    case TopicShape::Places:
      // Each place gets a line object of its own, so one topic can mark several places that are
      // not joined.
      for (Vec2 place : topic.points) {
        AddLine(object, relief, look, Ring(place, look.mesh.northAlongY ? 2.5f : 0.9f), kPlace, 5,
                true);
      }
      break;
  }
  const float seconds = topic.shape == TopicShape::Places ? 6 : 4;
  object.Add<Animator>().SetController(TopicController(seconds));
  // The topic starts hidden, and this component sets it back to its first frame whenever it is
  // shown. The menus can therefore restart a topic just by hiding and showing it.
  object.Add<ReplayOnShow>();
  object.SetActive(false);
  return object;
}

// ---- the side menu ----

constexpr float kListWidth = 380;  // two columns of topic buttons
constexpr float kPad = 14, kHead = 52;

Image& CardOn(Object& object) {
  Image& card = object.Add<Image>();
  card.color = theme::kCard.WithAlpha(0.94f);
  card.SetRadius(theme::kCorner * k);
  card.borderWidth = theme::kEdge;
  card.borderColor = theme::kCardEdge;
  return card;
}

// A slide panel with `wrappers` plain frames inside; the innermost holds the heading and the
// buttons, and is returned. With no frames the panel is the list.
Object& MenuList(Object& area, const std::string& name, int wrappers, Vec2 at, float width,
                 const char* heading) {
  Object& panel =
      SlidePanel(area, wrappers == 0 ? name.c_str() : (name + "Panel").c_str(), width, at);
  CardOn(panel);
  Object* inner = &panel;
  // With 2 wrappers and the name "firstLevelUI" this gives firstLevelUIPanel, then
  // firstLevelUIFrame, then firstLevelUI, so the sliding panel is the grandparent of the returned
  // list. The number of wrappers has to agree with teachPanelUp and expandPanelUp in the rules,
  // which say how far up the sliding panel is.
  for (int i = 0; i < wrappers; ++i) {
    inner = &ui::Child(*inner, i + 1 == wrappers ? name : name + "Frame");
    ui::Fill(*inner);
  }
  Text& title = ui::MakeLabel(*inner, "heading", heading,
                              {.size = kHeading, .color = theme::kAccent, .bold = true});
  ui::Place(title.object(), ui::Anchor::TopLeft, {width - 2 * kPad, kHead}, {kPad + 6, -6});
  return *inner;
}

// Row and column of a button in a list of `count` (two columns past seven).
Button& ListButton(Object& list, const std::string& name, const char* label, int index, int count,
                   float width) {
  // Example: of 9 buttons in a list 380 wide, index 5 falls in column 1 of row 2. Each cell is
  // (380 - 28 - 14) / 2 = 169 wide, so its left edge is at 14 + 183 = 197. Up to seven buttons
  // stand in one column and take the whole width between the pads.
  const int columns = count > 7 ? 2 : 1;
  const int column = index % columns, row = index / columns;
  const float cell = (width - 2 * kPad - (columns - 1) * kPad) / columns;
  Button& button = ui::MakeButton(list, name, {.label = label, .textSize = kBody});
  RectTransform& rect = *button.object().rect();
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.pivot = {0, 1};
  rect.sizeDelta = {cell, kTouch};
  rect.anchoredPosition = {kPad + column * (cell + kPad), -kHead - row * (kTouch + 8)};
  return button;
}

Button& BackButton(Object& list, const char* name, float width) {
  Button& back = ui::MakeButton(list, name,
                                {.label = "返回",
                                 .icon = "Icons/arrow-left",
                                 .kind = ui::ButtonKind::Ghost,
                                 .textSize = kBody});
  RectTransform& rect = *back.object().rect();
  rect.anchorMin = rect.anchorMax = {1, 1};
  rect.pivot = {1, 1};
  rect.sizeDelta = {150, kHead};
  rect.anchoredPosition = {-kPad / 2, 0};
  (void)width;
  return back;
}

// Connects a menu button to its topic. The world map shows the topic as the highlight and loads
// its card on each tap; China's selects it as the topic object, which ignores a second tap on the
// same one.
template <class Content, class Ui>
void BindTopic(Button& button, Object& topic, Ui& ui, Content& content, bool world) {
  Handle<Object> target(&topic);
  Handle<Ui> u(&ui);
  Handle<Content> c(&content);
  button.onClick.Add([target, u, c, world] {
    if (!target || !u || !c) return;
    if (world) {
      c->ShowModularEffect(*target);
      if (u->loadControl) u->loadControl->LoadAssetsRequest(target->name);
      u->OpenInfoPanelAudio();
    } else {
      // The topic shown already, with its card still filled, goes on as it is, its narration
      // too.
      Globe_LoadAssetControl* card = u->loadControl.get();
      // Has to be worked out before ShowTargetObj, which makes the target the selected object;
      // afterwards the test on selectObj would hold for each topic.
      const bool shown =
          c->selectObj.get() == target.get() && card && card->shownItem() == target->name;
      c->ShowTargetObj(*target);
      if (card && !shown) card->LoadAssetsRequest(target->name);
    }
  });
}

Object& BuildFourAreas(Object& canvas, Object& parent, const Relief& relief, const MapLook& look,
                       TerrainMapUi& ui);

template <class Ui, class Content>
void BuildMenus(Object& canvas, Ui& ui, Content& content, const Relief& relief,
                const MapLook& look) {
  const TerrainMapRules& rules = ui.rules();
  const bool world = rules.world;
  Object& area = ui::Child(canvas, "MenuArea");
  ui::Fill(area, kMargin, kBottom, 0, kTop);

  Object& main_buttons =
      MenuList(area, "mainMenu", 1, {0, 0}, kMenuWidth, world ? "世界地形图" : "中国地形图");
  // MenuList returns the inner list, but the ui's mainMenu is to be the whole card. The list is
  // renamed and its parent, the panel with the background, is handed over and given the canvas
  // group.
  main_buttons.name = "buttons";
  ui.mainMenu = main_buttons.parent();
  main_buttons.parent()->Add<CanvasGroup>();
  ui.btn_Teach = &ListButton(main_buttons, "btn_Teach", "地形教学", 0, 2, kMenuWidth);
  ui.btn_Expand = &ListButton(main_buttons, "btn_Expand", look.expandTitle, 1, 2, kMenuWidth);

  // The ui finds the panel to slide by going up from firstLevelUI, so the number of wrappers comes
  // straight from the rules: 2 for China, none for the world.
  Object& first =
      MenuList(area, "firstLevelUI", rules.teachPanelUp, kOffRight, kMenuWidth, "地形教学");
  ui.firstLevelUI = &first;
  ui.btn_TeachBack = &BackButton(first, "btn_TeachBack", kMenuWidth);

  Image& outline = ui::MakePanel(canvas, "btnOutLine",
                                 {.color = Color::Clear(),
                                  .edge = theme::kAccent,
                                  .radius = theme::kTouch / 2,
                                  .edgeWidth = 4,
                                  .shadow = false});
  outline.raycastTarget = false;
  ui::Fill(outline.object(), -5, -5, -5, -5);
  outline.object().SetActive(false);
  ui.btnOutLine = &outline.object();

  Handle<Ui> u(&ui);
  const int groups = static_cast<int>(look.groups->size());
  // Each group gets a node for its topics under the body, a list of buttons off the screen and a
  // button in the first-level menu that opens that list.
  for (int g = 0; g < groups; ++g) {
    const TopicGroup& group = (*look.groups)[g];
    Object& topics = relief.topics->scene().Create(group.title, relief.topics);
    const int count = static_cast<int>(group.topics.size());
    Object& list = MenuList(area, std::string("list") + std::to_string(g), world ? 0 : 1, kOffRight,
                            kListWidth, group.title);
    for (int i = 0; i < count; ++i) {
      Object& topic = BuildTopic(topics, relief, look, group.topics[i]);
      Button& button = ListButton(list, std::string("btn_") + group.topics[i].name,
                                  group.topics[i].label, i, count, kListWidth);
      BindTopic(button, topic, ui, content, world);
    }
    Handle<Object> l(&list);
    BackButton(list, "back", kListWidth).onClick.Add([u, l] {
      if (u && l) u->CloseExpandMenu(*l);
    });
    Button& open = ListButton(first, std::string("btn_") + std::to_string(g), group.title, g,
                              groups, kMenuWidth);
    open.object().Add<TerrainMapTag>().tag = "FirstLevelUI";
    // The callback owns a copy of the title, as the local it is taken from ends with this turn of
    // the loop.
    const std::string title = group.title;
    open.onClick.Add([u, l, title] {
      if (!u || !l) return;
      u->OpenExpandMenu(*l);
      u->ChangeFirstLevelModle(title);
    });
  }

  // The counts match expandPanelUp: the world slides the grandparent of expandUI and China its
  // parent.
  Object& more = MenuList(area, "expandUI", world ? 2 : 1, kOffRight, kMenuWidth, look.expandTitle);
  ui.expandUI = &more;
  ui.btn_ExpandBack = &BackButton(more, "btn_ExpandBack", kMenuWidth);
  Object& extras = relief.topics->scene().Create("Expand", relief.topics);
  const int extra_count = static_cast<int>(look.expand->size());
  for (int i = 0; i < extra_count; ++i) {
    const MapTopic& topic = (*look.expand)[i];
    Object& object = topic.name == std::string_view("Four_geographic_Areas")
                         ? BuildFourAreas(canvas, extras, relief, look, ui)
                         : BuildTopic(extras, relief, look, topic);
    // PlayPlateAudio looks for this source on the highlight object itself, so it has to be added
    // here and not to the info panel. It does not play by itself when the object appears, but
    // waits for the play button.
    if (world && topic.name == std::string_view("PlateStructure")) {
      AudioSource& sound = object.Add<AudioSource>();
      sound.playOnAwake = false;
      sound.clip =
          LoadAudioClip(std::string("Audios/Speech/") + look.speechPrefix + topic.name + ".ogg");
    }
    Button& button =
        ListButton(more, std::string("btn_") + topic.name, topic.label, i, extra_count, kMenuWidth);
    BindTopic(button, object, ui, content, world);
  }
}

// China's four areas: a view of its own whose regions its buttons show one at a time.
Object& BuildFourAreas(Object& canvas, Object& parent, const Relief& relief, const MapLook& look,
                       TerrainMapUi& ui) {
  Object& view = parent.scene().Create("Four_geographic_Areas", &parent);
  ChineseMap_FourAreasControl& control = view.Add<ChineseMap_FourAreasControl>();
  Image& bar = ui::MakePanel(canvas, "FourAreasPanel", {.shadow = false});
  RectTransform& rect = *bar.object().rect();
  // At the top of the map, between the side menu and the info panel.
  constexpr float kArea = 110;
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
  // Room for four area buttons, the round play button and six gaps of 10: one at each end and four
  // between the five buttons.
  rect.sizeDelta = {4 * kArea + kTouch + 6 * 10, kTouch + 20};
  // The margins cancel out, leaving (290 - 370) / 2 = -40. The bar stands 40 units left of the
  // canvas centre, halfway between the menu's right edge and the info panel's left edge.
  rect.anchoredPosition = {(kMargin + kMenuWidth - kMargin - kPanelWidth) / 2, -kTop};
  const auto& areas = ChinaFourAreas();
  for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
    Object& area = BuildTopic(view, relief, look, areas[i]);
    // The regions go in by the order of the list, since each button passes its index i to
    // ShowTargetAreaEffect.
    control.areasEffects.push_back(&area);
    Button& button = ui::MakeButton(bar.object(), std::string("btn_") + areas[i].name,
                                    {.label = areas[i].label, .textSize = kBody});
    ui::Place(button.object(), ui::Anchor::Left, {kArea, kTouch}, {10 + i * (kArea + 10), 0});
    Handle<ChineseMap_FourAreasControl> c(&control);
    Handle<TerrainMapUi> u(&ui);
    const std::string name = areas[i].name;
    // An area also fills the info panel, and its narration may be played.
    button.onClick.Add([c, u, i, name] {
      if (c) c->ShowTargetAreaEffect(i);
      if (!u || !u->loadControl) return;
      u->loadControl->LoadAssetsRequest(name);
      u->InfoPanelAudioReset(true);
    });
  }
  Button& play = RoundIcon(bar.object(), "btn_PlayAim", "Icons/play");
  ui::Place(play.object(), ui::Anchor::Right, {kTouch, kTouch}, {-10, 0});
  control.btn_PlayAim = &play;
  control.panel = &bar.object();
  // The bar hangs from the canvas and not from the view, so hiding the view does not hide it. Both
  // start hidden, and the control's OnShown and OnHidden then switch the bar along with the view.
  bar.object().SetActive(false);
  view.SetActive(false);
  return view;
}

Slider& MakeSlider(Object& parent, const char* name, float width) {
  Object& object = ui::Child(parent, name);
  ui::Place(object, ui::Anchor::Left, {width, kTouch});
  // This clear image spans the slider's whole rectangle and takes the pointer for it, because the
  // track, fill and knob drawn over it are closed to the pointer. That gives the thin track a
  // touch area kTouch high.
  Image& hit = object.Add<Image>();
  hit.color = Color::Clear();
  Object& track = ui::Child(object, "track");
  ui::Place(track, ui::Anchor::Center, {width - kTouch / 2, 10});
  Image& back = track.Add<Image>();
  back.color = theme::kControl;
  back.SetRadius(5);
  back.raycastTarget = false;
  Object& fill = ui::Child(track, "fill");
  fill.rect()->sizeDelta = {0, 0};  // the slider sets its anchors
  Image& filled = fill.Add<Image>();
  filled.color = theme::kAccent;
  filled.SetRadius(5);
  filled.raycastTarget = false;
  Object& handle_area = ui::Child(track, "handleArea");
  ui::Fill(handle_area);
  Object& handle = ui::Child(handle_area, "handle");
  Image& knob = handle.Add<Image>();
  knob.color = theme::kText;
  knob.SetRadius(kTouch * 0.3f);
  knob.raycastTarget = false;
  handle.rect()->sizeDelta = {kTouch * 0.6f, kTouch * 0.6f};
  Slider& slider = object.Add<Slider>();
  slider.wholeNumbers = true;  // the relief stretches in whole steps
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  return slider;
}

template <class SliderFace, class Ui, class Content>
void BuildBottomBar(Object& root, Object& canvas, Ui& ui, Content& content, const Relief& relief,
                    const MapLook& look) {
  Image& bar = ui::MakePanel(canvas, "BottomBar", {.shadow = false});
  RectTransform& rect = *bar.object().rect();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0};
  // Two mode buttons of 150, the round toggle, a slider of 300 and five gaps of 12. The x
  // positions below follow the same sum: 12, 174, then 336 for the toggle and 336 + kTouch + 12
  // for the slider.
  rect.sizeDelta = {2 * 150 + kTouch + 300 + 5 * 12, kTouch + 16};
  rect.anchoredPosition = {0, 12};
  Object& row = bar.object();
  Handle<Content> c(&content);
  auto mode = [&](const char* name, const char* label, const char* state, float x) -> Button& {
    Button& button =
        ui::MakeButton(row, name, {.label = label, .icon = "Icons/image", .textSize = kBody});
    ui::Place(button.object(), ui::Anchor::Left, {150, kTouch}, {x, 0});
    const std::string s = state;
    button.onClick.Add([c, s] {
      if (c) c->ModeChange(s);
    });
    return button;
  };
  ui.btn_Color = &mode("btn_Color", "彩色", "Color", 12);
  ui.btn_Gray = &mode("btn_Gray", "灰度", "Gray", 12 + 150 + 12);
  // A check mark stands on the mode now shown and the picture icon on the one that can be chosen.
  // ModeChange swaps them, and the lines below set the starting state to match the colour picture
  // on the material.
  ui.image_ColorDown = ui.image_GrayDown = "Icons/check";
  ui.image_ColorUp = ui.image_GrayUp = "Icons/image";
  ui.btn_Color->SetInteractable(false);  // colour shows first
  if (Object* icon = ui.btn_Color->object().Find("icon"))
    icon->Get<Image>()->source.path = "Icons/check";

  Button& toggle = RoundIcon(row, "btn_Slider", "Icons/layers");
  ui::Place(toggle.object(), ui::Anchor::Left, {kTouch, kTouch}, {12 + 2 * 162.f, 0});
  Slider& slider = MakeSlider(row, "slider", 300);
  ui::Place(slider.object(), ui::Anchor::Left, {300, kTouch}, {12 + 2 * 162.f + kTouch + 12, 0});

  SliderFace& height = root.Add<SliderFace>();
  height.mapPlata = relief.plata;
  height.mapEffect = relief.effect;
  height.slider = &slider;
  height.maxValue = look.maxValue;
  height.image_sliderDown = "Icons/chevron-left";
  height.image_sliderUp = "Icons/layers";
  height.btn_Slider = &toggle;
  Handle<SliderFace> h(&height);
  toggle.onClick.Add([h] {
    if (h) h->ShowAndHideSlider();
  });
  // Reaches the labels made so far, which is why the bottom bar is built after them. Just China's
  // locked tags read the slider; the others follow their targets.
  for (auto* tag : root.GetAllInChildren<TerrainMapTag3D>(true)) tag->slider = &height;
}

// ---- the whole map ----

template <class Content, class Ui, class SliderFace, class Tag, class Aim>
void BuildMap(Object& root, const MapLook& look, const std::vector<MapPlace>& places) {
  Scene& scene = root.scene();
  Content& content = root.Add<Content>();
  // The choice of map is read from the content's rules and passed on from here, so the look given
  // to BuildMap has to be for the same map as the controller classes.
  const bool world = content.rules().world;
  ApplyPreset(root, world);
  Relief relief = BuildRelief(root, look, world);
  content.mapAim = relief.aim->Get<Animator>();
  Aim& aim = relief.aim->Add<Aim>();

  Object& labels = MakeMapCanvas(root, "LabelCanvas", 1);
  BuildLabels<Tag>(root, relief, look, labels, places);
  // The order of 2 puts the menus and the info panel above the labels, whose canvas has 1.
  Object& canvas = MakeMapCanvas(root, "MapCanvas", 2);
  Ui& ui = canvas.Add<Ui>();
  // The content and the ui refer to each other, and the relief's aim refers to the ui to free the
  // mode buttons. The three are joined before any button is connected.
  content.ui = &ui;
  ui.content = &content;
  aim.ui = &ui;
  if (!world) BuildLabelMarker<Tag>(root, labels, ui);

  // The info panel on the right.
  InfoCard info = BuildInfoPanel(canvas, look, world);
  ui.loadControl = info.loader;
  ui.infoPanelAudio = info.audio;
  ui.btn_InfoPanelAudio = info.play;
  ui.btn_InfoPanelCloseAim = info.close;
  ui.image_PlayAudio = "Icons/play";
  ui.image_PauseAudio = "Icons/pause";
  if (world) {
    info.smallMask->SetActive(false);
    ui.mask = info.bigMask;
  } else {
    ui.big_Mask = info.bigMask;
    ui.small_Mask = info.smallMask;
  }
  Handle<Ui> ui_handle(&ui);
  info.loader->loadStarted.Add([ui_handle, world] {
    if (!ui_handle) return;
    if (world) {
      ui_handle->InfoPanelMaskControl(false);
    } else {
      ui_handle->InfoPanelMaskControl("1");
    }
  });
  // The narration can be asked for once its voice is in (or there is none to wait for).
  Handle<Button> play_handle(info.play);
  info.loader->loadStarted.Add([play_handle] {
    if (play_handle) play_handle->SetInteractable(false);
  });
  info.loader->loadEnded.Add([play_handle] {
    if (play_handle) play_handle->SetInteractable(true);
  });
  Handle<Content> content_handle(&content);
  info.play->onClick.Add([content_handle] {
    if (!content_handle) return;
    Object* effect = content_handle->selectEffect.get();
    // The plate structure has a sound of its own, and PlayAim returns at once for it, so without
    // this branch the play button would do nothing there.
    if (content_handle->rules().world && effect && effect->name == "PlateStructure") {
      content_handle->PlayPlateAudio();
    } else {
      content_handle->PlayAim();
    }
  });
  info.close->onClick.Add([content_handle] {
    if (content_handle) content_handle->CloseAim();
  });

  BuildMenus(canvas, ui, content, relief, look);
  BuildBottomBar<SliderFace>(root, canvas, ui, content, relief, look);
  (void)scene;
}

}  // namespace

// The controller classes bring kChinaRules with them through MapFace, while ChinaLook and
// ChinaLabels supply the scenery; all of them have to belong to the same map.
void BuildChineseMap(Object& root) {
  BuildMap<ChineseMap_MainConrol, ChineseMap_MainUIControl, ChineseMap_ScaleSliderControl,
           ChineseMap_TagPositionControl, ChineseMap_AimControl>(root, ChinaLook(), ChinaLabels());
}

void BuildWorldMap(Object& root) {
  BuildMap<WorldMap_MainControl, WorldMap_MainUIControl, WorldMap_ScaleSliderControl,
           WorldMap_TagPositionControl, WorldMap_AimControl>(root, WorldLook(), WorldLabels());
}

// Registers each builder under the manager's template folder plus the map's name, so a map is
// asked for by that joined name. Nothing is built at this point.
void RegisterTerrainMaps(World& world) {
  world.RegisterTemplate(std::string(ModelManager::kTemplateFolder) + "ChineseMap",
                         BuildChineseMap);
  world.RegisterTemplate(std::string(ModelManager::kTemplateFolder) + "WorldMap", BuildWorldMap);
}

}  // namespace geo
