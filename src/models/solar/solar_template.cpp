#include "models/solar/solar_template.h"

#include <cmath>
#include <string>

#include "foundation/shell/screen_match.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "models/host/lazy_mesh.h"
#include "models/host/model_parameter.h"
#include "models/host/model_scene_parts.h"
#include "models/lessons/lesson_scenery.h"
#include "models/rig/around_camera_controller.h"
#include "models/rig/rig_controls.h"
#include "models/solar/solar_belt.h"
#include "models/solar/solar_bodies.h"
#include "models/solar/solar_labels.h"
#include "models/solar/solar_main_control.h"
#include "models/solar/solar_menu.h"
#include "models/solar/solar_motion.h"
#include "models/solar/solar_view.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

using ui::Anchor;

// The model's canvas is laid out at 1334 × 750, so that the list's slide (anchored x 0 open,
// −1300 away) puts it exactly on or off the screen; k turns the 1920 design's sizes into these
// units.
constexpr Vec2 kReference{1334, 750};
constexpr float k = 1334.f / 1920;
constexpr float kTouch = theme::kTouch * k, kMargin = theme::kMargin * k;
constexpr float kBody = theme::kBodySize * k, kSmall = theme::kSmallSize * k;
constexpr float kListWidth = 1300, kListHeight = 118;
constexpr float kItemWidth = 126;

constexpr const char* kCameraData = "models/SolarCamera";
constexpr float kSunLight = 1.6f;     // above the viewer's camera light (1.1), so the Sun wins
constexpr float kAmbient = 0.12f;     // enough to make out a night side against the black
constexpr float kARScale = 0.015f;    // the whole system on its picture: Neptune's orbit 0.68
constexpr float kSpeedRange = 20000;  // the slider: its minimum stops everything
// The least radius a tap finds a body within, scene units: the inner planets are a few pixels
// across in the whole system's view. A moon's stays inside its orbit's half.
constexpr float kLeastPlanetTarget = 0.9f, kLeastMoonTarget = 0.4f;
constexpr Color kOrbitColour{0.55f, 0.68f, 0.9f, 0.35f};

struct Parts {
  Object* model = nullptr;  // carries the controller; scaled as the view needs
  Globe_SolarSystemMainControl* control = nullptr;
  Slider* slider = nullptr;
  Object* canvas = nullptr;            // the model's canvas
  Object* tags = nullptr;              // the name tags' layer on it
  std::vector<Handle<Object>> bodies;  // in the list's order
};

MeshRenderer& AddSphere(Object& object, std::shared_ptr<Material> material, int rings) {
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.material = std::move(material);
  object.Add<LazyMesh>().data = UvSphere(rings, rings * 2, 1);
  return renderer;
}

std::shared_ptr<Material> Surface(const char* texture, MaterialKind kind = MaterialKind::Lit) {
  auto material = Material::Make(kind);
  material->SetTexture(texture);
  return material;
}

Globe_MotionParameter& Turn(Object& object, Slider* slider, double seconds,
                            Globe_MotionParameter::ObjType type) {
  Globe_MotionParameter& motion = object.Add<Globe_MotionParameter>();
  motion.rotateCycle = static_cast<float>(seconds);
  motion.type = type;
  motion.axis = Globe_MotionParameter::Axis::y;
  motion.slider_Speed = slider;
  return motion;
}

// A name tag on the canvas that follows the body: a dark pill with its Chinese name, just
// under the body.
HUDText* Tag(Parts& parts, Object& body, const char* name, float radius) {
  if (!parts.tags) return nullptr;
  Image& pill = ui::MakePanel(*parts.tags, std::string("tag_") + body.name,
                              {.color = theme::kCard.WithAlpha(0.78f),
                               .edge = theme::kCardEdge,
                               .radius = 16,
                               .edgeWidth = 1.5f,
                               .shadow = false});
  const float width = 22 + kSmall * float(std::string_view(name).size() / 3);
  ui::Place(pill.object(), Anchor::BottomLeft, {width + 18, kSmall + 14});
  pill.object().rect()->anchorMin = pill.object().rect()->anchorMax = {0.5f, 0.5f};
  pill.object().rect()->pivot = {0.5f, 1};
  Text& text = ui::MakeLabel(pill.object(), "name", name,
                             {.size = kSmall, .align = TextAlign::Centre, .wrap = false});
  ui::Fill(text.object());
  text.raycastTarget = false;
  HUDText& hud = body.Add<HUDText>();
  hud.hud = &pill.object();
  hud.solarMainControl = parts.control;
  hud.normalOffset = hud.aroffset = {0, -6, 0};
  hud.radius = radius;
  // Tapping the name flies there too: the bodies are small in the whole system's view.
  Button& button = pill.object().Add<Button>();
  Handle<Globe_SolarSystemMainControl> control = parts.control;
  Handle<Object> target = &body;
  button.onClick.Add([control, target] {
    if (control && target) control->ChangeStar(*target);
  });
  pill.object().SetActive(false);
  return &hud;
}

// The Sun: a turning, glowing ball whose light reaches every planet.
Object& BuildSun(Parts& parts, Object& centre) {
  const SolarBody& body = SolarBodies()[0];
  Scene& scene = centre.scene();
  Object& sun = scene.Create(body.target, &centre);
  sun.transform().SetLocalEulerAngles({body.tilt, 0, 0});
  sun.Add<SphereCollider>().radius = body.radius;
  Object& surface = scene.Create("surface", &sun);
  surface.transform().SetLocalScale(body.radius);
  AddSphere(surface, Surface(body.texture, MaterialKind::Unlit), 32);
  Turn(surface, parts.slider, SpinSeconds(body), Globe_MotionParameter::ObjType::planet);
  // The glow round it, a picture kept facing the camera (no light of its own).
  Object& glow = BuildLessonSun(sun, body.radius * 1.02f, 0, false);
  if (Object* face = glow.Find("face")) face->SetActive(false);
  Light& light = sun.Add<Light>();
  light.type = LightType::Point;
  light.intensity = kSunLight;
  light.range = 400;
  Tag(parts, sun, body.chinese, body.radius);
  return sun;
}

// A moon on its orbit round the planet, keeping one face to it.
void BuildMoon(Parts& parts, Object& around, Object& planet, const SolarMoon& moon, float start) {
  Scene& scene = around.scene();
  Object& orbit = scene.Create(std::string("Orbit_") + moon.key, &around);
  orbit.transform().SetLocalEulerAngles({0, -start, 0});
  Turn(orbit, parts.slider, MoonSeconds(moon), Globe_MotionParameter::ObjType::satellite);
  BuildCircle(around, (std::string("OrbitLine_") + moon.key).c_str(), moon.orbit,
              kOrbitColour.WithAlpha(0.25f), 1);
  Object& holder = scene.Create(std::string(moon.key) + "Holder", &orbit);
  holder.transform().SetLocalPosition({moon.orbit, 0, 0});
  Object& body = scene.Create(moon.key, &holder);
  holder.Add<Globe_StartFollowPos>().targetPos = &body;
  body.Add<SphereCollider>().radius = std::max(moon.radius, kLeastMoonTarget);
  Object& surface = scene.Create("surface", &body);
  surface.transform().SetLocalScale(moon.radius);
  // Its face to the planet: the picture's 0° longitude looks along −x, back at the planet.
  surface.transform().SetLocalEulerAngles({0, 90, 0});
  AddSphere(surface, Surface(moon.texture), 16);
  if (HUDText* tag = Tag(parts, body, moon.chinese, moon.radius)) tag->shownWith = &planet;
}

void BuildRings(Object& planet, float radius) {
  Object& rings = planet.scene().Create("Rings", &planet);
  MeshRenderer& renderer = rings.Add<MeshRenderer>();
  // Unlit: lit, a ring seen edge-on to the Sun came out black, and the rings glow in sunlight
  // from both sides.
  auto material = Material::Make(MaterialKind::Unlit);
  material->SetTexture("Textures/Solar/SaturnRings");
  material->SetColor({0.92f, 0.9f, 0.86f, 1});
  material->SetState({.depth_test = true,
                      .depth_write = false,
                      .blend = BlendMode::Alpha,
                      .cull = CullMode::None});
  renderer.material = material;
  renderer.sortingOrder = 2;
  // From the C ring's inner edge (1.24 planet radii) to the A ring's outer edge (2.27).
  rings.Add<LazyMesh>().data = Ring(1.24f * radius, 2.27f * radius, 96);
}

// A planet: an orbit pivot turning round the Sun, a holder on it (the follow point), and the
// body, whose axis keeps its tilt in space while it goes round, with its turning surface.
Object& BuildPlanet(Parts& parts, Object& model, const SolarBody& body) {
  Scene& scene = model.scene();
  Object& orbit = scene.Create(std::string("Orbit_") + body.key, &model);
  // Longitude λ lies at (cos λ, 0, sin λ): a turn by −λ about y carries +x there.
  orbit.transform().SetLocalEulerAngles({0, static_cast<float>(-StartLongitude(body)), 0});
  Turn(orbit, parts.slider, OrbitSeconds(body), Globe_MotionParameter::ObjType::solarsystem);
  BuildCircle(model, (std::string("OrbitLine_") + body.key).c_str(), body.orbit, kOrbitColour,
              1.5f);

  Object& holder = scene.Create(body.key, &orbit);
  holder.transform().SetLocalPosition({body.orbit, 0, 0});
  Object& planet = scene.Create(body.target, &holder);
  holder.Add<Globe_StartFollowPos>().targetPos = &planet;
  KeepAxisDirection& axis = planet.Add<KeepAxisDirection>();
  axis.frame = &model;
  axis.rest = Euler({body.tilt, 0, 0});  // the north pole leans towards the +z side
  planet.Add<SphereCollider>().radius = std::max(body.radius, kLeastPlanetTarget);

  Object& surface = scene.Create("surface", &planet);
  surface.transform().SetLocalScale(body.radius);
  AddSphere(surface, Surface(body.texture), body.radius > 1 ? 40 : 28);
  Turn(surface, parts.slider, SpinSeconds(body), Globe_MotionParameter::ObjType::planet);
  if (std::string_view(body.key) == "Saturn") BuildRings(planet, body.radius);

  // The planet's tag before its moons': the earlier tag keeps its place when they meet.
  Tag(parts, planet, body.chinese, body.radius);
  int index = 0;
  for (const SolarMoon& moon : SolarMoons()) {
    if (std::string_view(moon.planet) != body.key) continue;
    // The Moon goes round near the ecliptic; the others in their planet's equator.
    BuildMoon(parts, moon.equatorial ? planet : holder, planet, moon, 70.f * float(index++));
  }
  return planet;
}

PCircle& BuildBelt(Parts& parts, Object& model, const char* name, float inner, float outer) {
  Object& object = model.scene().Create(name, &model);
  ParticleRenderer& dots = object.Add<ParticleRenderer>();
  dots.blend = BlendMode::Alpha;
  PCircle& belt = object.Add<PCircle>();
  belt.minRadius = inner;
  belt.maxRadius = outer;
  belt.slider = parts.slider;
  belt.num = 2 / kSpeedRange;  // ×3 at the slider's end, as the planets' turns
  return belt;
}

void BuildBelts(Parts& parts, Object& model) {
  // The inner dots go round in about 3 years of the model, as the asteroids near Mars do.
  PCircle& asteroids = BuildBelt(parts, model, "AsteroidBelt", kAsteroidInner, kAsteroidOuter);
  asteroids.count = 1200;
  asteroids.size = 0.16f;
  asteroids.height = 0.45f;
  asteroids.speed = 0.07f;
  asteroids.colour = {0.8f, 0.72f, 0.6f, 0.85f};
  PCircle& kuiper = BuildBelt(parts, model, "KuiperBelt", kKuiperInner, kKuiperOuter);
  kuiper.count = 1600;
  kuiper.size = 0.34f;
  kuiper.height = 1.6f;
  kuiper.speed = 0.004f;
  kuiper.colour = {0.62f, 0.74f, 0.92f, 0.75f};
  parts.control->smallStars = {&asteroids, &kuiper};
}

// The orbit rig: a pivot turned by the pupil, its first child the camera holder looking back
// at it, and the reset.
Object& BuildRig(Object& parent) {
  Scene& scene = parent.scene();
  Object& rig = scene.Create("SolarRig", &parent);
  Object& holder = scene.Create("CameraHolder", &rig);
  holder.transform().SetLocalEulerAngles({0, 180, 0});
  Camera& camera = holder.Add<Camera>();
  camera.fieldOfView = 50;
  camera.nearClip = 0.05f;
  camera.farClip = 900;
  camera.depth = 1;
  camera.backgroundColor = theme::kBackdropTop;
  holder.Add<CameraMatch>();
  AroundCameraController& controller = rig.Add<AroundCameraController>();
  controller.cameraTarget = &holder;
  controller.loadPath = kCameraData;
  controller.isSolar = true;
  controller.autoRotateEndSpeed = 0;  // the system stands still once the finger lets go
  scene.Create("Reset", &rig).Add<CameraReset>();
  return rig;
}

Object& ModelCanvas(Object& root) {
  Object& canvas = ui::MakeCanvas(root.scene(), "SolarCanvas", {.sortingOrder = 1});
  canvas.SetParent(&root);
  Canvas& c = *canvas.Get<Canvas>();
  c.referenceResolution = kReference;
  canvas.Add<CanvasMatch>();
  return canvas;
}

// The speed card at the right: "速度", the vertical slider between "快" and "慢", and the
// speed of the earth's year now, as a factor.
void BuildSpeedCard(Object& canvas, Slider*& out) {
  Image& card = ui::MakePanel(canvas, "SpeedCard", {.color = theme::kCard.WithAlpha(0.9f)});
  ui::Place(card.object(), Anchor::Right, {kTouch + 40, 420}, {-kMargin, 10});
  Object& panel = card.object();
  Text& title = ui::MakeLabel(panel, "title", "速度",
                              {.size = kBody, .bold = true, .align = TextAlign::Centre});
  ui::Place(title.object(), Anchor::Top, {kTouch + 40, 40}, {0, -10});
  Text& fast = ui::MakeLabel(
      panel, "fast", "快", {.size = kSmall, .color = theme::kTextSoft, .align = TextAlign::Centre});
  ui::Place(fast.object(), Anchor::Top, {60, 30}, {0, -52});
  Text& slow = ui::MakeLabel(
      panel, "slow", "慢", {.size = kSmall, .color = theme::kTextSoft, .align = TextAlign::Centre});
  ui::Place(slow.object(), Anchor::Bottom, {60, 30}, {0, 52});
  Text& factor = ui::MakeLabel(
      panel, "factor", "×1", {.size = kSmall, .color = theme::kAccent, .align = TextAlign::Centre});
  ui::Place(factor.object(), Anchor::Bottom, {kTouch + 40, 36}, {0, 12});

  Object& object = ui::Child(panel, "slider");
  ui::Place(object, Anchor::Center, {kTouch, 220}, {0, 0});
  object.Add<Image>().color = Color::Clear();
  Object& track = ui::Child(object, "track");
  ui::Place(track, Anchor::Center, {10, 220 - kTouch / 2});
  Image& back = track.Add<Image>();
  back.color = theme::kControl;
  back.SetRadius(5);
  back.raycastTarget = false;
  Object& fill = ui::Child(track, "fill");
  fill.rect()->sizeDelta = {0, 0};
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
  slider.direction = SlideDirection::BottomToTop;
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  Globe_StarSpeedSliderControl& range = object.Add<Globe_StarSpeedSliderControl>();
  range.slider = &slider;
  range.minValue = -kSpeedRange;
  range.maxValue = kSpeedRange;
  range.defaultValue = 0;
  SolarSpeedLabel& label = panel.Add<SolarSpeedLabel>();
  label.text = &factor;
  out = &slider;
}

// The sliding list along the bottom: a button for each body, with its picture and name, and
// the arrow at its right end that puts it away (leaving the arrow at the left edge) and back.
void BuildPlanetList(Object& canvas, Model_SolarSystem_Ctrl& menu) {
  Object& list = ui::Child(canvas, "PlanetList");
  ui::Place(list, Anchor::BottomLeft, {kListWidth, kListHeight}, {0, 8});
  menu.listPanel = &list;
  Image& strip = ui::MakePanel(list, "strip", {.color = theme::kCard.WithAlpha(0.88f)});
  ui::Place(strip.object(), Anchor::Left, {kListWidth - kTouch - 14, kListHeight}, {kMargin, 0});
  Object& row = ui::Child(strip.object(), "buttons");
  ui::Fill(row);
  menu.buttonParent = &row;
  const float gap = (kListWidth - kTouch - 14 - kMargin - 9 * kItemWidth) / 10;
  int index = 0;
  for (const SolarBody& body : SolarBodies()) {
    Button& button = ui::MakeButton(row, body.target, {.label = body.chinese, .textSize = kSmall});
    ui::Place(button.object(), Anchor::Left, {kItemWidth, kListHeight - 12},
              {gap + float(index++) * (kItemWidth + gap), 0});
    if (Graphic* face = button.object().Get<Graphic>()) face->SetColor(Color::Clear());
    if (Text* label = ui::LabelOf(button)) {
      ui::Place(label->object(), Anchor::Bottom, {kItemWidth, 32}, {0, 4});
      label->alignment = TextAlign::Centre;
    }
    Image& picture = ui::MakeIcon(button.object(), "picture",
                                  std::string("Textures/Solar/Icons/") + body.key, Color::White());
    ui::Place(picture.object(), Anchor::Top, {64, 64}, {0, -6});
    picture.preserveAspect = true;
    picture.raycastTarget = false;
  }
  Button& collect = ui::MakeButton(list, "btnCollect", {.kind = ui::ButtonKind::Round});
  ui::Place(collect.object(), Anchor::Right, {kTouch, kTouch}, {0, 0});
  Image& arrow = ui::MakeIcon(collect.object(), "arrow", "Icons/chevron-left");
  ui::Place(arrow.object(), Anchor::Center, {40, 40});
  arrow.object().SetAsFirstSibling();
  menu.btnCollect = &collect;
  // Put away, the arrow stays whole at the left edge, to bring the list back.
  menu.closedX = -(kListWidth - kTouch - kMargin);
}

// Everything that moves: the Sun, the planets and moons, the belts, the orbits, the stars, and
// the rig; the model's canvas with the tags.
Parts BuildModel(Object& root, float scale) {
  Scene& scene = root.scene();
  Parts parts;
  parts.canvas = &ModelCanvas(root);
  Object& tags = ui::Child(*parts.canvas, "Tags");
  ui::Fill(tags);
  tags.SetAsFirstSibling();
  parts.tags = &tags;
  BuildSpeedCard(*parts.canvas, parts.slider);

  Object& model = scene.Create("SolarSystemModel", &root);
  parts.model = &model;
  Globe_SolarSystemMainControl& control = model.Add<Globe_SolarSystemMainControl>();
  parts.control = &control;
  control.scale = Vec3(scale);
  Object& centre = scene.Create("SolarSystemCenter", &model);
  control.solarSystemCenter = &centre;
  Object& sun = BuildSun(parts, centre);
  control.sun = &sun;
  parts.bodies.push_back(&sun);
  for (const SolarBody& body : SolarBodies().subspan(1)) {
    parts.bodies.push_back(&BuildPlanet(parts, model, body));
  }
  BuildBelts(parts, model);

  Object& rig = BuildRig(centre);
  control.normalCamera = &rig;
  control.target = &rig;
  control.rayCamera = rig.child(0).Get<Camera>();
  control.cameraReset = rig.Find("Reset")->Get<CameraReset>();

  Object& stars = BuildStarField(scene);
  stars.name = "SolarStars";  // apart from the viewer's own sky, which stands aside
  stars.SetParent(&root);
  control.backGroudStar = &stars;
  Globe_CameraControl& views = root.Add<Globe_CameraControl>();
  views.normalCamera = &rig;
  views.starSkyBox = &stars;
  return parts;
}

}  // namespace

void BuildSolarSystem(Object& root) {
  ModelParameter& preset = root.Add<ModelParameter>();
  preset.modelSize = 1;
  preset.isMoveTarget = false;
  preset.distanceRange = {0.2f, 120};
  root.Add<ModelEnvironmentLighting>().intensity = kAmbient;
  root.Add<SolarViewerCamera>();
  Parts parts = BuildModel(root, 1);
  Model_SolarSystem_Ctrl& menu = parts.canvas->Add<Model_SolarSystem_Ctrl>();
  menu.clickUI = true;  // the model's controller picks, through its rig
  menu.slider = parts.slider;
  menu.list_trans = parts.bodies;
  BuildPlanetList(*parts.canvas, menu);
  parts.control->starts3D = true;
}

void BuildARSolarSystem(Object& root) {
  Parts parts = BuildModel(root, kARScale);
  Globe_SolarSystemMainControl& control = *parts.control;
  if (Globe_CameraControl* views = root.Get<Globe_CameraControl>()) {
    views->arCamera = root.world().FindObject("ARCamera");
    views->normalSkyBox = root.world().FindObject("ARBackground");  // the camera picture
  }
  // The view switch at the right, under the host's buttons: the picture, or the free 3D view.
  Object& canvas = *parts.canvas;
  const auto view_button = [&canvas](const char* name, const char* icon, float y) -> Button& {
    Image& plate = ui::MakePanel(canvas, std::string(name) + "Plate",
                                 {.color = theme::kControl, .radius = kTouch / 2});
    ui::Place(plate.object(), Anchor::TopLeft, {kTouch, kTouch}, {kMargin, y});
    Button& button = plate.object().Add<Button>();
    Image& face = ui::MakeIcon(plate.object(), name, icon);
    ui::Place(face.object(), Anchor::Center, {40, 40});
    return button;
  };
  Button& to_ar = view_button("btn_AR", "Icons/image", -kMargin - kTouch - 20);
  Button& to_3d = view_button("btn_Normal", "Icons/orbit", -kMargin - 2 * kTouch - 34);
  control.btn_AR = &to_ar;
  control.btn_Normal = &to_3d;
  Handle<Globe_SolarSystemMainControl> self = &control;
  to_ar.onClick.Add([self] {
    if (self) self->ARModel();
  });
  to_3d.onClick.Add([self] {
    if (self) self->NormalModel();
  });
  control.starts3D = false;
}

void RegisterSolarTemplates(World& world) {
  world.RegisterTemplate(kSolarTemplate, BuildSolarSystem);
  world.RegisterTemplate(std::string("Prefabs/") + kARSolar, BuildARSolarSystem);
}

}  // namespace geo
