// The contour-line and mountain lesson's module: "Prefabs/Globe/Earth_DengGaoXian".
#include <algorithm>
#include <cmath>

#include "fmt/format.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/contour_lesson/contour_lesson.h"
#include "models/contour_lesson/mountain_surface.h"
#include "models/host/lazy_mesh.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_modules.h"
#include "models/lessons/lesson_narration.h"
#include "models/lessons/lesson_scenery.h"
#include "models/lessons/lesson_ui.h"
#include "models/lessons/lesson_view.h"
#include "models/lessons/lesson_widgets.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

using mountain::ContourLine;
using mountain::Lift;

constexpr int kCells = 110;                     // the surface's grid: 24,200 triangles
constexpr float kLineLift = 0.008f;             // lines float just above the surface, world units
constexpr float kMapY = -0.42f;                 // the flat contour map's plane, below the mountain
constexpr float kIndexEvery = 500;              // metres between the thicker index lines
constexpr float kSliceFrom = 2, kSliceTo = 17;  // seconds: the slicing plane climbs
constexpr float kDropFrom = 19, kDropTo = 25;   // the lines come down to the map
constexpr float kDense = 28.5f, kTop = 36, kVee = 42, kSaddle = 52.5f;  // what is shown when
// The model viewer's camera for the mountain: from above, so that the map below shows too.
constexpr View kMountainView{{36, 0, 0}, 3.1f, {0, -0.1f, 0}};
// While the lines are drawn and read: closer, and more from above, on the map below.
constexpr View kFormationView{{48, 0, 0}, 2.7f, {0, -0.4f, 0}};
constexpr float kAmbient = 0.35f;  // the slopes away from the sun stay shaded
const Color kLineColour{0.98f, 0.97f, 0.92f, 1};
const Color kMapLine = Color::Hex(0x8A5A2B);
const Color kPaper = Color::Hex(0xF3EBD8);
const Color kOrange{1, 111.f / 255, 0, 1};
const Color kValleyBlue = Color::Hex(0x2F7FE0);
const Color kNoteInk = Color::Hex(0x8E2A1C);

// The layers the pupil switches, with the side panel's captions.
struct Layer {
  const char* name;
  const char* open;   // shown while the layer is hidden
  const char* close;  // while it is shown
};
const Layer kLayers[] = {{"shanti", "显示山体", "隐藏山体"},
                         {"denggaoxian", "显示等高线", "隐藏等高线"},
                         {"dituceng", "显示地形图", "隐藏地形图"},
                         {"haiba", "显示海拔", "隐藏海拔"}};

struct Shape {
  mountain::HeightGrid grid;
  std::vector<ContourLine> lines;
  MeshData surface;
};

const Shape& TheMountain() {
  static const Shape shape = [] {
    Shape s;
    s.grid = mountain::SampleHeights(kCells);
    s.lines = mountain::TraceContours(s.grid, mountain::kInterval);
    s.surface = mountain::SurfaceMesh(s.grid);
    return s;
  }();
  return shape;
}

bool IndexLine(const ContourLine& line) { return std::fmod(line.metres, kIndexEvery) < 1; }

std::vector<Vec3> OnSurface(const ContourLine& line, float y_extra = kLineLift) {
  std::vector<Vec3> points;
  for (const Vec2 p : line.points) points.push_back({p.x, Lift(line.metres) + y_extra, p.y});
  return points;
}

LineRenderer& Line(Object& parent, const std::string& name, std::vector<Vec3> points, Color colour,
                   float width, bool loop) {
  Object& object = parent.scene().Create(name, &parent);
  LineRenderer& line = object.Add<LineRenderer>();
  line.useWorldSpace = false;
  line.width = width;
  line.loop = loop;
  line.SetColor(colour);
  line.SetPoints(std::move(points));
  return line;
}

Object& SurfaceObject(Object& parent, const char* name) {
  Object& object = parent.scene().Create(name, &parent);
  auto& renderer = object.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Lit);
  renderer.material->SetVertexColor(true);
  object.Add<LazyMesh>().data = TheMountain().surface;
  return object;
}

Object& MapBase(Object& parent) {
  Object& base = parent.scene().Create("mapBase", &parent);
  base.transform().SetLocalPosition({0, kMapY, 0});
  auto& renderer = base.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  renderer.material->SetColor(kPaper);
  base.Add<LazyMesh>().data = GridPlane({2.1f, 2.1f}, 1, 1);
  // The map's frame.
  const float e = 1.05f;
  Line(base, "frame", {{-e, 0.002f, -e}, {e, 0.002f, -e}, {e, 0.002f, e}, {-e, 0.002f, e}},
       kMapLine, 3, true);
  return base;
}

Object& Anchor(Object& parent, const char* name, Vec3 at) {
  Object& anchor = parent.scene().Create(name, &parent);
  anchor.transform().SetLocalPosition(at);
  return anchor;
}

std::string Metres(float metres) {
  return fmt::format("{}", static_cast<int>(std::lround(metres)));
}

// The words of a part's narration, as the bake voiced them.
std::string SpokenWords(const std::string& id, const std::string& otherwise) {
  if (auto text = LoadResourceText("Audios/Speech/" + id + ".json")) {
    if (auto json = ParseJson(*text); json && json->is_object()) {
      std::string words = StringAt(*json, "text");
      if (!words.empty()) return words;
    }
  }
  return otherwise;
}

// The layers of the model: the mountain, its contour lines, the flat map under it and the
// heights. Each layer's children are its pieces; layer 1's are the contour lines alone.
void BuildLayers(Object& model, Gavo_denggaoxian& lesson) {
  const Shape& shape = TheMountain();
  Object& body = model.scene().Create(kLayers[0].name, &model);
  SurfaceObject(body, "mountain");
  lesson.shanmai.push_back(&body);

  Object& lines = model.scene().Create(kLayers[1].name, &model);
  for (const ContourLine& line : shape.lines) {
    Line(lines, Metres(line.metres) + "m", OnSurface(line), kLineColour, IndexLine(line) ? 3 : 2,
         line.closed);
  }
  lesson.shanmai.push_back(&lines);

  Object& map = model.scene().Create(kLayers[2].name, &model);
  Object& base = MapBase(map);
  for (const ContourLine& line : shape.lines) {
    std::vector<Vec3> points;
    for (const Vec2 p : line.points) points.push_back({p.x, 0.004f, p.y});
    Line(base, Metres(line.metres) + "m", std::move(points), kMapLine, IndexLine(line) ? 3 : 1.6f,
         line.closed);
  }
  lesson.shanmai.push_back(&map);

  // The heights: each index line's figure at its point furthest towards the viewer's side, the
  // side turning a little from line to line so that the figures of neighbours stand apart; and
  // the top.
  Object& heights = model.scene().Create(kLayers[3].name, &model);
  Object& canvas = PixelCanvas(heights, "heightLabels");
  int shown = 0;
  for (const ContourLine& line : shape.lines) {
    if (!IndexLine(line)) continue;
    const float angle = glm::radians(-70.f + 45.f * (shown++ % 4));  // from +x, towards -z
    const Vec2 side{std::cos(angle), std::sin(angle)};
    const auto best =
        std::max_element(line.points.begin(), line.points.end(),
                         [side](Vec2 a, Vec2 b) { return glm::dot(a, side) < glm::dot(b, side); });
    Object& at = Anchor(heights, "at", {best->x, Lift(line.metres) + kLineLift, best->y});
    MakePointLabel(canvas, at, Metres(line.metres) + "米", {0, 16});
  }
  const Vec2 top = mountain::SummitPlace();
  const float top_metres = mountain::Height(top.x, top.y);
  Object& peak = Anchor(heights, "peak", {top.x, Lift(top_metres), top.y});
  MakePointLabel(canvas, peak, "▲ " + Metres(top_metres) + "米", {0, 28});
  lesson.shanmai.push_back(&heights);
}

// A part: its patch of the surface, which flashes while its words are spoken, its name over it
// and its words along the bottom.
Object& BuildPart(Object& parts, const mountain::Feature& feature) {
  const Shape& shape = TheMountain();
  Object& part = parts.scene().Create(feature.name, &parts);
  auto& renderer = part.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  renderer.material->SetColor(kOrange.WithAlpha(0));
  renderer.material->SetState({.depth_test = true,
                               .depth_write = false,
                               .blend = BlendMode::Alpha,
                               .cull = CullMode::Back});
  renderer.sortingOrder = 2;
  part.Add<LazyMesh>().data = mountain::FeaturePatch(shape.grid, feature);
  auto& flash = part.Add<Gavo_MountainPartControl>();
  flash.material = renderer.material;
  const std::string id = "mountain_" + feature.name;
  flash.clip = LoadAudioClip("Audios/Speech/" + id + ".ogg");

  const Vec2 at = feature.path.size() == 1 ? feature.path[0]
                                           : (feature.path.front() + feature.path.back()) * 0.5f;
  Object& anchor = Anchor(part, "label", {at.x, Lift(mountain::Height(at.x, at.y)) + 0.03f, at.y});
  Object& names = PixelCanvas(part, "partName");
  Object& name = MakePointLabel(names, anchor, feature.label, {0, 30});
  if (auto* text = name.Get<Text>()) {
    text->fontSize = 30;
    text->SetColor(theme::kAccent);
  }
  // The words show while the part does, on its own canvas.
  Object& own_canvas = lesson_ui::Canvas(part, "partWords");
  const lesson_ui::Subtitle subtitle = lesson_ui::MakeSubtitle(own_canvas);
  subtitle.text->SetText(SpokenWords(id, feature.label));
  subtitle.box->SetActive(true);
  part.SetActive(false);
  return part;
}

void BuildParts(Object& model, Gavo_denggaoxian& lesson) {
  Object& parts = model.scene().Create("shanmaiPart", &model);
  std::vector<Handle<Object>> shown;
  for (const mountain::Feature& feature : mountain::Features()) {
    shown.push_back(&BuildPart(parts, feature));
  }
  // One button a part, in a column at the left: a part shows alone, so only one voice speaks.
  Object& canvas = lesson_ui::Canvas(parts, "partButtons");
  Image& card = ui::MakePanel(canvas, "partCard");
  const float row = theme::kTouch + 16;
  ui::Place(card.object(), ui::Anchor::Left, {260, 5 * row + 96}, {theme::kMargin, 20});
  Text& heading =
      ui::MakeLabel(card.object(), "heading", "山体部位",
                    {.size = theme::kSmallSize, .color = theme::kTextSoft, .bold = true});
  ui::Place(heading.object(), ui::Anchor::Top, {212, 50}, {0, -20});
  for (size_t i = 0; i < shown.size(); ++i) {
    const mountain::Feature& feature = mountain::Features()[i];
    Button& button = ui::MakeButton(card.object(), "btn_" + feature.name, {.label = feature.label});
    ui::Place(button.object(), ui::Anchor::Top, {212, theme::kTouch}, {0, -80 - row * i});
    button.onClick.Add([shown, i] {
      for (size_t k = 0; k < shown.size(); ++k) {
        if (k != i && shown[k]) shown[k]->SetActive(false);
      }
      if (!shown[i]) return;
      // Chosen again while it flashes: it starts over.
      shown[i]->SetActive(false);
      shown[i]->SetActive(true);
    });
  }
  parts.SetActive(false);
  lesson.shanmaiPart = &parts;
}

// The 4 s opening: the mountain grows out of the plain under the lesson's title.
void BuildOpening(Object& root, Gavo_denggaoxian& lesson, const LessonScript& script) {
  Object& opening = root.scene().Create("kaichangAni", &root);
  Object& body = SurfaceObject(opening, "risingMountain");
  Object& canvas = lesson_ui::Canvas(opening, "openingCanvas");
  lesson_ui::MakeTitle(canvas, script.title);
  Handle<Object> grow = &body;
  Animator& animator = AddLessonAnimation(opening, script.intro.seconds, [grow](Object&, float t) {
    if (!grow) return;
    const float up = SmoothStep(t / 3);
    grow->transform().SetLocalScale({0.85f + 0.15f * up, 0.03f + 0.97f * up, 0.85f + 0.15f * up});
    grow->transform().SetLocalEulerAngles({0, 40 * (1 - up), 0});
  });
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(opening, animator, script.intro, words.box, words.text);
  opening.SetActive(false);
  lesson.kaichangAni = &animator;
}

// Colours a point of a dropped line takes in each stage of the reading.
struct Reading {
  float slope = 0;   // 0 gentle .. 1 steep, at the point
  float ridge = 0;   // 1 near the ridge's V
  float valley = 0;  // 1 near the valley's V
  float cliff = 0;   // 1 where the lines crowd at the cliff
  float saddle = 0;  // 1 round the saddle
};

float Near(Vec2 p, const std::vector<Vec2>& path, float reach) {
  float best = 1e9f;
  if (path.size() == 1) best = glm::length(p - path[0]);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a = path[i], ab = path[i + 1] - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    best = std::min(best, glm::length(p - (a + ab * t)));
  }
  return 1 - SmoothStep(best / reach);
}

const mountain::Feature& FeatureNamed(const char* name) {
  for (const auto& feature : mountain::Features()) {
    if (feature.name == name) return feature;
  }
  return mountain::Features().front();
}

std::vector<Reading> ReadLine(const ContourLine& line) {
  std::vector<Reading> out;
  for (const Vec2 p : line.points) {
    const float d = 0.01f;
    const float gx = (mountain::Height(p.x + d, p.y) - mountain::Height(p.x - d, p.y)) / (2 * d);
    const float gz = (mountain::Height(p.x, p.y + d) - mountain::Height(p.x, p.y - d)) / (2 * d);
    Reading r;
    r.slope = std::clamp(std::hypot(gx, gz) / 6000.f, 0.f, 1.f);  // metres a unit
    r.ridge = Near(p, FeatureNamed("ridge").path, 0.16f);
    r.valley = Near(p, FeatureNamed("valley").path, 0.14f);
    r.cliff = Near(p, FeatureNamed("cliff").path, 0.12f);
    r.saddle = Near(p, FeatureNamed("saddle").path, 0.16f);
    out.push_back(r);
  }
  return out;
}

// One window of the animation's clock, eased in and out over half a second.
float During(float t, float from, float to) {
  return SmoothStep((t - from) / 0.5f) * (1 - SmoothStep((t - to + 0.5f) / 0.5f));
}

// The formation animation: a plane climbs through the mountain, leaving a line at every
// 100 m; the lines come down onto the map; then the map is read.
void BuildFormation(Object& root, Gavo_denggaoxian& lesson, const LessonScript& script) {
  const Shape& shape = TheMountain();
  Object& main = root.scene().Create("shanmaiAni", &root);
  Object& body = SurfaceObject(main, "mountain");
  Object& plane = main.scene().Create("slicePlane", &main);
  auto& glass = plane.Add<MeshRenderer>();
  glass.material = Material::Make(MaterialKind::Unlit);
  glass.material->SetColor(Color::Hex(0x6FD3FF, 0.32f));
  glass.material->SetState({.depth_test = true,
                            .depth_write = false,
                            .blend = BlendMode::Alpha,
                            .cull = CullMode::None});
  plane.Add<LazyMesh>().data = GridPlane({2.3f, 2.3f}, 1, 1);
  Object& base = MapBase(main);

  struct Drop {
    Handle<LineRenderer> line;
    float metres;
    std::vector<Vec2> points;
    std::vector<Reading> reading;
    bool closed;
    Vec4 stage{-1};  // the stage the line was last drawn for
    float last = -1;
  };
  auto drops = std::make_shared<std::vector<Drop>>();
  Object& lines = main.scene().Create("formingLines", &main);
  for (const ContourLine& line : shape.lines) {
    LineRenderer& drawn = Line(lines, Metres(line.metres) + "m", OnSurface(line), kLineColour,
                               IndexLine(line) ? 4.5f : 3, line.closed);
    drops->push_back({&drawn, line.metres, line.points, ReadLine(line), line.closed, Vec4(-1), -1});
  }
  // The highest closed lines are the summit's.
  float summit_from = 0;
  for (const ContourLine& line : shape.lines) {
    if (line.closed) summit_from = std::max(summit_from, line.metres - 300);
  }

  Object& canvas = PixelCanvas(main, "formationLabels");
  struct Note {
    const char* words;
    Vec3 at;
    float from, to;
  };
  const Vec2 top = mountain::SummitPlace(), saddle = mountain::SaddlePlace();
  const auto& ridge = FeatureNamed("ridge").path;
  const auto& valley = FeatureNamed("valley").path;
  const auto& cliff = FeatureNamed("cliff").path;
  const Vec2 gentle{0.72f, -0.5f};
  const Note notes[] = {
      {"等高线密集：坡陡", {cliff[0].x, kMapY, cliff[0].y + 0.12f}, kDense, kTop},
      {"等高线稀疏：坡缓", {gentle.x, kMapY, gentle.y}, kDense, kTop},
      {"山顶", {top.x, kMapY, top.y}, kTop, kVee},
      {"山脊：向低处凸出", {ridge.back().x + 0.1f, kMapY, ridge.back().y + 0.12f}, kVee, kSaddle},
      {"山谷：向高处凸出", {valley.back().x + 0.05f, kMapY, valley.back().y + 0.2f}, kVee, kSaddle},
      {"鞍部", {saddle.x, kMapY, saddle.y}, kSaddle, 1e9f},
      {"陡崖", {cliff[1].x, kMapY, cliff[1].y + 0.05f}, kSaddle, 1e9f},
  };
  struct Shown {
    Handle<Object> label;
    float from, to;
  };
  auto shown = std::make_shared<std::vector<Shown>>();
  for (const Note& note : notes) {
    Object& at = Anchor(main, "note", note.at);
    Object& label = MakePointLabel(canvas, at, note.words, {0, 24});
    if (auto* text = label.Get<Text>()) {
      text->SetColor(kNoteInk);  // on the map's paper
      text->fontSize = 28;
    }
    label.rect()->sizeDelta = {34.f * (std::string(note.words).size() / 3 + 1), 44};
    label.SetActive(false);
    shown->push_back({&label, note.from, note.to});
  }

  Handle<Object> mountain_body = &body, slice = &plane, map = &base;
  const float top_metres = mountain::Height(top.x, top.y);
  Animator& animator = AddLessonAnimation(main, script.main.seconds, [=](Object&, float t) {
    const float level = top_metres * InverseLerp(kSliceFrom, kSliceTo, t);
    if (slice) {
      slice->SetActive(t >= kSliceFrom && t < kSliceTo + 0.5f);
      slice->transform().SetLocalPosition({0, Lift(level) + 0.001f, 0});
    }
    const float drop = SmoothStep(InverseLerp(kDropFrom, kDropTo, t));
    if (mountain_body) {
      const float sink = 1 - SmoothStep(InverseLerp(kDropFrom, kDropFrom + 3, t));
      mountain_body->SetActive(sink > 0.02f);
      mountain_body->transform().SetLocalScale({1, std::max(sink, 0.02f), 1});
    }
    if (map) map->SetActive(t >= kDropFrom);
    const float dense = During(t, kDense, kTop), summit = During(t, kTop, kVee);
    const float vee = During(t, kVee, kSaddle), last = SmoothStep((t - kSaddle) / 0.5f);
    // The lines change only while they come down or are read: between, they are left alone.
    const Vec4 stage{drop, dense, summit, vee};
    for (Drop& d : *drops) {
      if (!d.line) continue;
      const bool on = level >= d.metres;
      if (d.line->object().activeSelf() != on) d.line->object().SetActive(on);
      if (d.stage == stage && d.last == last) continue;
      d.stage = stage;
      d.last = last;
      const float y = Lift(d.metres) * (1 - drop) + (kMapY + 0.004f) * drop;
      std::vector<Vec3> points;
      std::vector<Color> colours;
      const Color base_colour = Mix(kLineColour, kMapLine, drop);
      const bool top_loop = d.closed && d.metres >= summit_from;
      for (size_t k = 0; k < d.points.size(); ++k) {
        points.push_back({d.points[k].x, y + kLineLift * (1 - drop), d.points[k].y});
        const Reading& r = d.reading[k];
        Color c = base_colour;
        c = Mix(c, Mix(theme::kRight, kOrange, r.slope), dense);
        if (top_loop) c = Mix(c, theme::kAccent, summit);
        c = Mix(c, kOrange, vee * r.ridge);
        c = Mix(c, kValleyBlue, vee * r.valley);
        c = Mix(c, theme::kWrong, last * r.cliff);
        c = Mix(c, Color::Hex(0x9B5DE5), last * r.saddle);
        colours.push_back(c);
      }
      d.line->SetPoints(std::move(points));
      d.line->SetColors(std::move(colours));
    }
    for (Shown& s : *shown) {
      const bool on = t >= s.from && t < s.to;
      if (s.label && s.label->activeSelf() != on) s.label->SetActive(on);
    }
  });
  Object& words_canvas = lesson_ui::Canvas(main, "formationCanvas");
  lesson_ui::MakeTitle(words_canvas, "等高线是怎样画出来的");
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(words_canvas);
  Narrate(main, animator, script.main, words.box, words.text);
  main.SetActive(false);
  lesson.shanmaiAni = &main;
}

// The side panel: a caption button a layer, the parts and the animation.
void BuildSidePanel(Gavo_denggaoxian& lesson, Object& controls) {
  constexpr float kWidth = 210, kButton = theme::kTouch * 1334 / 1920;  // 61: 88 px at 1080p
  constexpr float kGap = 12;
  const int rows = static_cast<int>(std::size(kLayers)) + 2;
  Object& canvas = lesson_ui::Canvas(controls, "sidePanel", {1334, 750});
  Image& panel = ui::MakePanel(canvas, "rightPanel", {.radius = 22});
  ui::Place(panel.object(), ui::Anchor::Right, {kWidth, rows * kButton + (rows + 1) * kGap},
            {0, 0});
  panel.object().rect()->pivot = {0.5f, 0.5f};
  // Below the globe card's arrow at the top right.
  panel.object().rect()->anchoredPosition = {Gavo_DengGaoXianUI::kHiddenX, -40};
  Gavo_DengGaoXianUI& side = canvas.Add<Gavo_DengGaoXianUI>();
  canvas.Add<Gavo_CanvasControl>();
  Handle<Gavo_denggaoxian> self = &lesson;
  Handle<Gavo_DengGaoXianUI> slide = &side;
  const auto place = [&](Button& button, int row) {
    ui::Place(button.object(), ui::Anchor::Top, {kWidth - 28, kButton},
              {0, -kGap - row * (kButton + kGap)});
  };
  Button& play =
      ui::MakeButton(panel.object(), "btn_ShanMaiAni",
                     {.label = "形成动画", .kind = ui::ButtonKind::Primary, .textSize = 20});
  place(play, 0);
  play.onClick.Add([self, slide] {
    if (slide) slide->OpenAni();
    if (self) self->OpenShanMaiAnimation();
  });
  for (int i = 0; i < static_cast<int>(std::size(kLayers)); ++i) {
    Button& button = ui::MakeButton(panel.object(), std::string("btn_") + kLayers[i].name,
                                    {.label = kLayers[i].open, .textSize = 20});
    place(button, i + 1);
    lesson.texts.push_back(ui::LabelOf(button));
    lesson.nameOpen.push_back(kLayers[i].open);
    lesson.nameClose.push_back(kLayers[i].close);
    button.onClick.Add([self, i] {
      if (self) self->ShanMaiControl(i);
    });
  }
  Button& parts =
      ui::MakeButton(panel.object(), "btn_ShanMaiPart", {.label = "山体部位", .textSize = 20});
  place(parts, rows - 1);
  parts.onClick.Add([self] {
    if (self) self->ShanMaiPartControl();
  });
  Button& arrow = lesson_ui::MakeSideArrow(panel.object(), kButton);
  side.rightPanel = &panel.object();
  side.jiantou = &arrow;
  lesson.uiControl = &side;
}

void BuildControls(Object& root, Gavo_denggaoxian& lesson) {
  Object& controls = root.scene().Create("arUpRightUi", &root);
  BuildSidePanel(lesson, controls);
  lesson.arUpRightUi = &controls;

  Handle<Gavo_denggaoxian> self = &lesson;
  Object& back_canvas = lesson_ui::MakeEndButton(root, "backArBtn", [self] {
    if (!self) return;
    self->CloseShanMaiAnimation();
    if (self->uiControl) self->uiControl->CloseAni();
  });
  lesson.backArBtn = &back_canvas;
}

// Turns the model viewer's camera to look down on the mountain while the module is shown.
class MountainView : public LessonView {
 protected:
  void OnShown() override {
    Apply(kMountainView);
    HostAmbient(kAmbient);
  }
};

// On the formation animation: the closer view while it plays, the mountain's again after. When
// the whole module goes, its own view gives the camera back instead.
class FormationView : public Component {
 public:
  Handle<MountainView> view;

 protected:
  void OnShown() override {
    if (view) view->Apply(kFormationView);
  }
  void OnHidden() override {
    if (view && view->object().activeInHierarchy()) view->Apply(kMountainView);
  }
};

void BuildContourModule(Object& root) {
  const LessonScript script = LoadLessonScript("contour", Gavo_denggaoxian::kOpening, 63);
  auto& lesson = root.Add<Gavo_denggaoxian>();
  Object& model = root.scene().Create("shanmaiAR", &root);
  BuildLayers(model, lesson);
  BuildParts(model, lesson);
  lesson.shanmaiAR = &model;
  BuildOpening(root, lesson, script);
  BuildFormation(root, lesson, script);
  BuildControls(root, lesson);
  BuildSunlight(root, {-0.4f, -1, 0.6f});
  root.Add<AlignToWorld>();
  MountainView& view = root.Add<MountainView>();
  if (lesson.shanmaiAni) lesson.shanmaiAni->Add<FormationView>().view = &view;
}

}  // namespace

void RegisterContourLesson(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_DengGaoXian", BuildContourModule);
}

}  // namespace geo
