// "Prefabs/Space/EarthInSpace": the earth in space, which the globe's expand menu opens as a
// module. The earth with its atmosphere and the three spacecraft circling it; a double tap
// opens the ring menu of four views: the spacecraft (a video and a picture card each), the
// earth's inside (the earth opens on its labelled layers), the earth at night, and a film.

#include <cmath>

#include "foundation/behaviours/drag_rotate.h"
#include "foundation/core/path_info.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "models/host/lazy_mesh.h"
#include "models/lessons/lesson_common.h"
#include "models/space/earth_in_space.h"
#include "models/space/satellites.h"
#include "models/space/space_modules.h"
#include "models/space/space_video_panel.h"
#include "models/space/spacecraft.h"
#include "platform/motion/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

namespace geo {
namespace {

constexpr float kUnit = 1334.f / 1920.f;
constexpr float kText = theme::kBodySize * kUnit;
constexpr float kSmall = theme::kSmallSize * kUnit;
constexpr float kTouch = theme::kTouch * kUnit;
constexpr float kEarthScale = 0.8f;  // before the double tap brings it to 1
constexpr float kEarthSize = 0.66f;  // the earth at scale 1, clear of the ring and the labels

// The earth's layers, by their outer radius in km of the 6371 km radius; the crust is drawn
// thicker than its ~33 km under the continents, or it would not show at all.
struct Layer {
  float outer_km;
  Color inner, outer;
};
constexpr float kRadiusKm = 6371;
constexpr float kCrustDrawnKm = 200;
const Layer kLayers[] = {
    {kRadiusKm - 5100, Color::Hex(0xFFF6C8), Color::Hex(0xFFD86A)},           // inner core
    {kRadiusKm - 2900, Color::Hex(0xFFB347), Color::Hex(0xF08A2E)},           // outer core
    {kRadiusKm - kCrustDrawnKm, Color::Hex(0xE0572A), Color::Hex(0xA8392A)},  // mantle
    {kRadiusKm, Color::Hex(0x8B6B4A), Color::Hex(0x6E5238)},                  // crust
};

// The earth's surface between two longitudes (degrees), with the uv of the day picture.
MeshData SurfacePart(float from_lon, float to_lon, int rings, int segments) {
  MeshData mesh;
  for (int r = 0; r <= rings; ++r) {
    const float lat = 90 - 180.f * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float lon =
          from_lon + (to_lon - from_lon) * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 p = OnSphere({lon, lat});
      mesh.vertices.push_back({p, p, {0.5f + lon / 360, (90 - lat) / 180}});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      AddSquare(mesh, a, a + 1, a + row + 1, a + row);
    }
  }
  FaceAlongNormals(mesh);
  return mesh;
}

// A cut face of the opened earth: the half disc of the plane through the axis at `lon`,
// coloured by layer, facing `normal`.
void AddCutFace(MeshData& mesh, float lon, Vec3 normal) {
  const Vec3 out = OnSphere({lon, 0});
  constexpr int kSteps = 48;
  float inner = 0;
  for (const Layer& layer : kLayers) {
    const float outer = layer.outer_km / kRadiusKm;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i <= kSteps; ++i) {
      const float a = kPi * (static_cast<float>(i) / kSteps - 0.5f);
      const Vec3 d = out * std::cos(a) + kUp * std::sin(a);
      mesh.vertices.push_back({d * inner, normal, {0, 0}, layer.inner});
      mesh.vertices.push_back({d * outer, normal, {0, 0}, layer.outer});
    }
    for (int i = 0; i < kSteps; ++i) {
      const auto a = base + static_cast<std::uint32_t>(2 * i);
      AddSquare(mesh, a, a + 1, a + 3, a + 2);
    }
    inner = outer;
  }
}

// The opened earth ("gavojiegou"): the surface less the quarter between 180° and 90° W, the
// two cut faces, and that quarter ("lid"), which moves away as the earth opens. Turned as the
// crust view turns it, the cut faces the camera at the left, clear of the labels.
Object& BuildOpenedEarth(Object& parent) {
  Scene& scene = parent.scene();
  Object& opened = scene.Create("gavojiegou", &parent);
  auto day = Material::Make(MaterialKind::Lit);
  day->SetTexture("Textures/Earth/Day2k");
  Object& shell = scene.Create("shell", &opened);
  shell.Add<MeshRenderer>().material = day;
  shell.Add<LazyMesh>().data = SurfacePart(-90, 180, 48, 72);
  MeshData faces;
  AddCutFace(faces, 180, -kRight);
  AddCutFace(faces, -90, kForward);
  FaceAlongNormals(faces);
  auto layers = Material::Make(MaterialKind::Unlit);
  layers->SetVertexColor(true);
  layers->SetState({.depth_test = true, .depth_write = true, .cull = CullMode::None});
  Object& cut = scene.Create("layers", &opened);
  cut.Add<MeshRenderer>().material = layers;
  cut.Add<LazyMesh>().data = std::move(faces);
  Object& lid = scene.Create("lid", &opened);
  lid.Add<MeshRenderer>().material = day;
  lid.Add<LazyMesh>().data = SurfacePart(-180, -90, 48, 24);
  opened.SetActive(false);
  return opened;
}

// The earth's animator: "Hide" shrinks it away (for a spacecraft's video), "Gavo" opens it on
// its layers, and clearing "Gavo" (or setting "Hide" while open) closes it again. The opening
// calls the labels in and then the return button; the closing hands the ring back.
Animator& EarthAnimator(Object& holder, Object& sphere, Object& air, Object& opened,
                        Space_EarthEvent& events) {
  Handle<Object> sphere_h = &sphere, air_h = &air, opened_h = &opened;
  Handle<Space_EarthEvent> on = &events;
  const Vec3 shown = holder.transform().localScale();
  auto lid_at = [opened_h](float open) {
    if (!opened_h) return;
    if (Object* lid = opened_h->Find("lid")) {
      const Vec3 away = Normalized(OnSphere({-135, 0}) + Vec3{0, 0.3f, 0});
      lid->transform().SetLocalPosition(away * 1.4f * open);
      lid->transform().SetLocalScale(1 - 0.6f * open);
      lid->SetActive(open < 0.99f);
    }
  };
  AnimatorController controller;
  controller.Parameter("Hide", ParameterType::Bool).Parameter("Gavo", ParameterType::Bool);
  controller.State("Show",
                   AnimationClip::Function("Show", 0.6f, false, [shown](Object& o, float t) {
                     o.transform().SetLocalScale(shown * SmoothStep(0.4f + t / 0.6f));
                   }));
  controller.State("Hide",
                   AnimationClip::Function("Hide", 0.6f, false, [shown](Object& o, float t) {
                     o.transform().SetLocalScale(shown * (1 - SmoothStep(t / 0.6f)));
                   }));
  AnimationClip open = AnimationClip::Function(
      "Gavo", 1.6f, false, [sphere_h, air_h, opened_h, lid_at](Object&, float t) {
        if (auto* surface = sphere_h ? sphere_h->Get<MeshRenderer>() : nullptr) {
          surface->SetEnabled(false);
        }
        if (air_h) air_h->SetActive(false);
        if (opened_h) opened_h->SetActive(true);
        lid_at(SmoothStep(t / 1.2f));
      });
  open.Event(1.2f, [on](Object&) {
    if (on) on->ShowCrustTagsEvent();
  });
  open.Event(1.6f, [on](Object&) {
    if (on) on->ShowReturnBtnEvent();
  });
  controller.State("Gavo", std::move(open));
  AnimationClip close = AnimationClip::Function(
      "GavoClose", 1.0f, false, [sphere_h, air_h, opened_h, lid_at](Object&, float t) {
        lid_at(1 - SmoothStep(t / 0.9f));
        if (t >= 0.95f) {
          if (opened_h) opened_h->SetActive(false);
          if (auto* surface = sphere_h ? sphere_h->Get<MeshRenderer>() : nullptr) {
            surface->SetEnabled(true);
          }
        }
      });
  close.Event(1.0f, [on](Object&) {
    if (!on) return;
    on->ShowDaQiEvent();
    on->CrustResertEvent();
  });
  controller.State("GavoClose", std::move(close));
  controller.OnConditions("Show", "Gavo", {Condition::IsTrue("Gavo")});
  controller.OnConditions("Show", "Hide", {Condition::IsTrue("Hide")});
  controller.OnConditions("Hide", "Show", {Condition::IsFalse("Hide")});
  controller.OnConditions("Gavo", "GavoClose", {Condition::IsTrue("Hide")});
  controller.OnConditions("Gavo", "GavoClose", {Condition::IsFalse("Gavo")});
  controller.OnExit("GavoClose", "Show");
  Animator& animator = holder.Add<Animator>();
  animator.SetController(std::move(controller));
  return animator;
}

Button& Pill(Object& parent, const char* name, const char* label, float width) {
  Button& button = ui::MakeButton(parent, name, {.label = label, .textSize = kText});
  if (auto* face = button.object().Get<Image>()) face->SetRadius(kTouch / 2);
  button.object().MakeRect().sizeDelta = {width, kTouch};
  return button;
}

// The ring menu round the earth: four views and the close button at its foot.
Object& BuildRing(Object& canvas, Space_EarthController& control) {
  Object& ring = ui::Child(canvas, "waiQuan");
  ui::Place(ring, ui::Anchor::Center, {420, 420});
  Image& circle = ring.Add<Image>();
  circle.color = Color::Clear();
  circle.borderWidth = 3;
  circle.borderColor = theme::kAccent.WithAlpha(0.7f);
  circle.SetRadius(210);
  circle.raycastTarget = false;
  Handle<Space_EarthController> self = &control;
  struct Choice {
    const char* name;
    const char* label;
    Vec2 at;
    void (Space_EarthController::*action)();
  };
  const Choice choices[] = {
      {"btn_Satellite", "航天器", {0, 210}, &Space_EarthController::ShowSatelliteUI},
      {"btn_Crust", "地球内部", {230, 0}, &Space_EarthController::Crust},
      {"btn_Geography", "夜晚的地球", {0, -210}, &Space_EarthController::Geography},
      {"btn_Movie", "影片", {-230, 0}, &Space_EarthController::Movie}};
  for (const Choice& choice : choices) {
    Button& button = Pill(ring, choice.name, choice.label, 170);
    button.object().rect()->Place({0.5f, 0.5f}, {170, kTouch}, choice.at);
    button.onClick.Add([self, action = choice.action] {
      if (self) ((*self).*action)();
    });
  }
  Button& close =
      ui::MakeButton(ring, "btn_Exit", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  close.object().MakeRect().Place({0.5f, 0.5f}, {kTouch, kTouch}, {160, -160});
  close.onClick.Add([self] {
    if (self) self->Exit();
  });
  ring.SetActive(false);
  return ring;
}

// The layers' labels, beside the opened earth, each sliding in with its colour.
Object& BuildCrustTags(Object& canvas) {
  Object& tags = ui::Child(canvas, "crustTags");
  tags.MakeRect().Place({1, 0.5f}, {380, 370}, {-214, 30});
  struct Tag {
    const char* name;
    const char* text;
    Color colour;
  };
  const Tag rows[] = {
      {"diqiao", "地壳：大陆部分平均厚约33千米（图中已加厚）", kLayers[3].inner},
      {"diman", "地幔：地壳以下到约2900千米深处", kLayers[2].inner},
      {"waihe", "外核：约2900～5100千米深处，呈液态", kLayers[1].inner},
      {"neihe", "内核：约5100千米深处到地心（约6371千米），呈固态", kLayers[0].outer},
  };
  float y = 138;
  for (const Tag& row : rows) {
    Image& card = ui::MakePanel(tags, row.name);
    card.object().rect()->Place({0.5f, 0.5f}, {380, 80}, {0, y});
    card.object().Add<CanvasGroup>().alpha = 0;
    Object& swatch = ui::Child(card.object(), "swatch");
    Image& dot = swatch.Add<Image>();
    dot.color = row.colour;
    dot.SetRadius(14);
    ui::Place(swatch, ui::Anchor::Left, {28, 28}, {16, 0});
    Text& label = ui::MakeLabel(card.object(), "text", row.text, {.size = kSmall, .maxLines = 2});
    ui::Place(label.object(), ui::Anchor::Left, {310, 76}, {56, 0});
    y -= 92;
  }
  tags.Add<Space_TagsController>().crustTags = &tags;
  tags.SetActive(false);
  return tags;
}

// The spacecraft circling the earth ("satellite"), their close views, and the card for the
// chosen one's video and picture.
Object& BuildCraft(Object& root, Space_EarthController& control, Space_EarthEvent& events) {
  Scene& scene = root.scene();
  Object& group = scene.Create("satellite", &root);
  Space_Satellite& craft = root.Add<Space_Satellite>();
  const float radii[] = {1.25f, 1.12f, 1.38f}, tilts[] = {25, -35, 45},
              speeds[] = {0.2f, 0.28f, 0.15f};
  for (int i = 0; i < kSpacecraftCount; ++i) {
    Object& plane = scene.Create("orbit", &group);
    plane.transform().SetLocalEulerAngles({tilts[i], 0, 0});
    Object& pivot = scene.Create("pivot", &plane);
    pivot.transform().SetLocalEulerAngles({0, 90.f * static_cast<float>(i) + 30, 0});
    pivot.Add<Space_SatelliteRotate>().speed = speeds[i];
    Object& model = BuildSpacecraft(scene, i, 0.26f, Spacecraft(i).spaceName, &pivot);
    model.transform().SetLocalPosition({0, 0, radii[i]});
    model.transform().SetLocalEulerAngles({0, 90, 0});
    craft.colliders.push_back(model.Get<BoxCollider>());
  }
  Animator& animator = AddHideAnimator(group);
  control.aim_Satellite = &animator;
  (void)events;
  // The close views, at the left of the screen.
  Object& close = scene.Create("closeViews", &root);
  close.transform().SetLocalPosition({-0.95f, 0.35f, 0});
  for (int i = 0; i < kSpacecraftCount; ++i) {
    Object& turn = scene.Create("close", &close);
    turn.Add<Space_SatelliteRotate>().speed = 0.25f;
    BuildSpacecraft(scene, i, 0.9f, std::string("view_") + Spacecraft(i).spaceName, &turn)
        .transform()
        .SetLocalEulerAngles({20, 0, 0});
    craft.satellite.push_back(&turn);
    turn.SetActive(false);
  }
  craft.HideSatelliteCollider();  // until the spacecraft view is chosen
  return group;
}

void BuildEarthInSpace(Object& root) {
  root.Add<AlignToWorld>();
  Scene& scene = root.scene();
  Space_EarthController& control = root.Add<Space_EarthController>();
  Space_EarthEvent& events = root.Add<Space_EarthEvent>();
  events.earthController = &control;

  Object& earth_p = scene.Create("earth_P", &root);
  earth_p.transform().SetLocalScale(kEarthScale);
  Object& size = scene.Create("size", &earth_p);
  size.transform().SetLocalScale(kEarthSize);
  Object& axis = BuildEarth(scene, {.tilt = 0, .turnSpeed = 0, .startLongitude = 105}, &size);
  Object& sphere = *axis.Find("Earth");
  Object& air = *axis.Find("Atmosphere");
  sphere.Add<SphereCollider>().radius = 1;
  Move& move = sphere.Add<Move>();
  move.target = &axis;
  move.openY = false;
  // Under the sphere, so that it turns with it: the crust view turns the sphere to show the cut.
  Object& opened = BuildOpenedEarth(sphere);
  control.earth_P = &earth_p;
  control.earth = &sphere;
  control.theEarth = &sphere;
  control.daqi = &air;
  control.gavojiegou = &opened;
  control.move = &move;
  control.aim_Earth = &EarthAnimator(axis, sphere, air, opened, events);

  // The earth at night: the lights of the cities, as bright as they are.
  Object& night = scene.Create("earthEmission", &size);
  auto lights = Material::Make(MaterialKind::Unlit);
  lights->SetTexture("Textures/Earth/Night2k");
  night.Add<MeshRenderer>().material = lights;
  night.Add<LazyMesh>().data = UvSphere(48, 96);
  night.transform().SetLocalEulerAngles({0, 105, 0});
  night.SetActive(false);
  control.earthEmission = &night;

  control.satellite = &BuildCraft(root, control, events);

  Object& canvas = ui::MakeCanvas(scene, "SpaceCanvas", {.sortingOrder = 2});
  canvas.SetParent(&root);
  canvas.Get<Canvas>()->referenceResolution = {1334, 750};
  canvas.Add<CanvasMatch>();
  Object& ring = BuildRing(canvas, control);
  control.waiQuan = &ring;
  // When the ring has shrunk away, it goes; a later show brings it back at full size.
  Space_EarthEvent& ring_events = ring.Add<Space_EarthEvent>();
  ring_events.earthController = &control;
  Handle<Space_EarthEvent> ring_on = &ring_events;
  control.aim_WaiQuan = &AddHideAnimator(ring, 0.4f, [ring_on](Object&) {
    if (ring_on) ring_on->HideEarthEvent();
  });
  control.crustTags = &BuildCrustTags(canvas);

  // The hint for the double tap.
  Image& hint = ui::MakePanel(canvas, "UI");
  hint.object().rect()->Place({0.5f, 0}, {380, 56}, {0, 130});
  Text& hint_text = ui::MakeLabel(hint.object(), "text", "双击地球，打开菜单",
                                  {.size = kText, .align = TextAlign::Centre, .wrap = false});
  ui::Fill(hint_text.object());
  control.UI = &hint.object();

  // The night view's words.
  Image& caption = ui::MakePanel(canvas, "nightCaption");
  caption.object().rect()->Place({0.5f, 0}, {640, 84}, {0, 130});
  Text& caption_text =
      ui::MakeLabel(caption.object(), "text",
                    "夜晚的地球：灯光集中的地方，多是人口稠密、城市集中、经济发达的地区。",
                    {.size = kSmall, .align = TextAlign::Centre, .maxLines = 2});
  ui::Fill(caption_text.object(), 16, 4, 16, 4);
  caption.object().SetActive(false);
  control.nightCaption = &caption.object();

  // The spacecraft's video card, and its picture card at the left under the close view.
  Space_ShowAndHide& craft_video =
      BuildVideoPanel(canvas, "satelliteMovie", {.size = {520, 360}, .unit = kUnit});
  craft_video.object().rect()->Place({1, 0.5f}, {520, 360}, {-290, 0});
  craft_video.object().rect()->pivot = {0.5f, 0.5f};
  craft_video.object().SetActive(false);
  control.satelliteMovie = craft_video.movie;
  // The spacecraft's card of figures, under its close view at the left.
  Object& picture = ui::Child(canvas, "pic");
  Image& pic = picture.Add<Image>();
  pic.color = Color::Clear();
  pic.SetRadius(theme::kSmallCorner * kUnit);
  pic.raycastTarget = false;
  picture.MakeRect().Place({0, 0}, {352, 198}, {48, 150});
  picture.rect()->pivot = {0, 0};
  picture.SetActive(false);
  control.pic = &pic;

  // The film.
  Space_ShowAndHide& film = BuildVideoPanel(canvas, "movie", {.size = {860, 560}, .unit = kUnit});
  film.object().rect()->Place({0.5f, 0.5f}, {860, 560}, {0, 10});
  film.SetTitle("宇宙中的地球");
  film.object().SetActive(false);
  control.movie = &film.object();
  control.themovie = film.movie;
  film.movie->Open(PathInfo::streamingAssetPath() + "/Movies/Spaces/StartInfo/Earth/earth.mp4",
                   false);
  if (film.movie->targetImage) film.movie->targetImage->color = Color::White();

  Button& back = Pill(canvas, "returnBtn", "‹  返回", 150);
  back.object().rect()->Place({1, 0}, {150, kTouch}, {-95, 40 + kTouch * 1.5f});
  Handle<Space_EarthController> self = &control;
  back.onClick.Add([self] {
    if (self) self->Return();
  });
  back.object().SetActive(false);
  control.returnBtn = &back.object();
}

}  // namespace

void RegisterEarthInSpace(World& world) {
  world.RegisterTemplate("Prefabs/Space/EarthInSpace", BuildEarthInSpace);
}

}  // namespace geo
