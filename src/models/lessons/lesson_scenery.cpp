#include "models/lessons/lesson_scenery.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/ui/theme.h"
#include "models/globe/earth_model.h"
#include "models/host/lazy_mesh.h"
#include "models/lessons/lesson_clocks.h"
#include "platform/picture/picture.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace geo {
namespace {

constexpr float kLessonLight = 1.6f;  // above the viewer's 1.1, so the lesson's sun wins
constexpr int kCirclePoints = 120;

constexpr float kGlowReach = 2.2f;  // the glow's edge, in sun radii
constexpr int kSunPicture = 128;    // pixels across each generated picture

// A round picture across a square, its alpha given by `alpha(r)` with r = 0 at the centre and
// 1 at the square's edge; the colour is the fill's. Made once and shared by every sun.
std::shared_ptr<const Picture> RadialPicture(Color fill, float (*alpha)(float)) {
  auto picture = std::make_shared<Picture>(kSunPicture, kSunPicture);
  const float half = kSunPicture / 2.f;
  for (int y = 0; y < kSunPicture; ++y) {
    for (int x = 0; x < kSunPicture; ++x) {
      const float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
      picture->Set(x, y, fill.WithAlpha(std::clamp(alpha(r), 0.f, 1.f)));
    }
  }
  return picture;
}

// The glow: strongest at the sun's rim (r = 1 / kGlowReach) and fading smoothly to 0 at the
// picture's edge, with no band or step.
float GlowAlpha(float r) {
  const float t = std::clamp((r - 1 / kGlowReach) / (1 - 1 / kGlowReach), 0.f, 1.f);
  return 0.55f * (1 - t) * (1 - t) * (1 - t);
}

// The glow: a square facing the camera with the picture on it, added to what is behind and
// tested against depth, so the earth in front hides it.
void Glow(Object& object, float side, int order) {
  static const auto picture = RadialPicture(Color::White(), GlowAlpha);
  auto& renderer = object.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  renderer.material->SetColor(Color{1, 0.72f, 0.3f, 1});
  renderer.material->SetTexture(picture);
  renderer.material->SetState({.depth_test = true,
                               .depth_write = false,
                               .blend = BlendMode::Additive,
                               .cull = CullMode::None});
  renderer.sortingOrder = order;
  object.Add<LazyMesh>().data = Quad({side, side});
  object.Add<FaceCamera>();
}

// The sun's face: a flat disc facing the camera, drawn over its glow, writing depth so that
// lines behind the sun do not cross it. A disc and not a square, so it hides nothing round it.
MeshRenderer& Face(Object& object, float radius, int order) {
  object.Add<FaceCamera>();
  Object& disc = object.scene().Create("disc", &object);
  disc.transform().SetLocalEulerAngles({-90, 0, 0});  // the ring's +y normal to the camera
  auto& renderer = disc.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  renderer.material->SetColor(Color::Hex(0xFFE27A));
  renderer.material->SetState(
      {.depth_test = true, .depth_write = true, .blend = BlendMode::Alpha, .cull = CullMode::None});
  renderer.sortingOrder = order;
  disc.Add<LazyMesh>().data = Ring(0, radius, 72);
  return renderer;
}

}  // namespace

Object& BuildLessonSun(Object& parent, float radius, float reach, bool shines) {
  Scene& scene = parent.scene();
  Object& sun = scene.Create("Sun", &parent);
  // Flat pictures kept parallel to the camera's image plane stay round wherever the sun stands
  // in a wide view, where a ball would be drawn stretched.
  Object& halo = scene.Create("halo", &sun);
  Glow(halo, 2 * radius * kGlowReach, 3);
  Object& face = scene.Create("face", &sun);
  MeshRenderer& disc = Face(face, radius, 4);
  // The glow shows exactly while the sun's face is drawn.
  auto& follow = disc.object().Add<Gavo_haloControl>();
  follow.halo = &halo;
  if (!shines) return sun;
  Light& light = sun.Add<Light>();
  light.type = LightType::Point;
  light.intensity = kLessonLight;
  light.range = reach;
  return sun;
}

Object& BuildSunlight(Object& parent, Vec3 shining_along) {
  Object& sunlight = parent.scene().Create("Sunlight", &parent);
  sunlight.transform().SetLocalRotation(LookRotation(shining_along));
  Light& light = sunlight.Add<Light>();
  light.type = LightType::Directional;
  light.intensity = kLessonLight;
  return sunlight;
}

LineRenderer& BuildCircle(Object& parent, const char* name, float radius, Color color,
                          float width) {
  std::vector<Vec3> points;
  for (int i = 0; i < kCirclePoints; ++i) {
    const float a = glm::two_pi<float>() * float(i) / kCirclePoints;
    points.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
  }
  Object& object = parent.scene().Create(name, &parent);
  LineRenderer& line = object.Add<LineRenderer>();
  line.useWorldSpace = false;
  line.loop = true;
  line.width = width;
  line.SetColor(color);
  line.SetPoints(std::move(points));
  return line;
}

LineRenderer& BuildLine(Object& parent, const char* name, Vec3 a, Vec3 b, Color color,
                        float width) {
  Object& object = parent.scene().Create(name, &parent);
  LineRenderer& line = object.Add<LineRenderer>();
  line.useWorldSpace = false;
  line.width = width;
  line.SetColor(color);
  line.SetPoints({a, b});
  return line;
}

LineRenderer& BuildParallel(Object& parent, const char* name, float latitude, float radius,
                            Color color, float width) {
  const float lat = glm::radians(latitude);
  LineRenderer& line = BuildCircle(parent, name, radius * std::cos(lat), color, width);
  line.object().transform().SetLocalPosition({0, radius * std::sin(lat), 0});
  return line;
}

TurningEarth BuildTurningEarth(Object& parent, float radius, float facing_longitude) {
  Scene& scene = parent.scene();
  // The spin's z is the parent's north, so that its Euler z is the turn about the axis.
  Object& axis = scene.Create("axisFrame", &parent);
  axis.transform().SetLocalEulerAngles({-90, 0, 0});
  Object& spin = scene.Create("spin", &axis);
  Object& earth = BuildEarth(
      scene, {.radius = radius, .tilt = 0, .turnSpeed = 0, .startLongitude = facing_longitude},
      &spin);
  earth.transform().SetLocalEulerAngles({90, 0, 0});  // its north along the spin's z
  return {&spin, earth.Find("Earth")};
}

void FaceCamera::OnLateFrame() {
  if (const Camera* camera = Camera::main())
    transform().SetRotation(camera->transform().rotation());
}

void KeepAxisDirection::OnLateFrame() {
  if (frame) transform().SetRotation(frame->transform().rotation() * rest);
}

float DirectPoint::Measure() const {
  if (!sun) return 0;
  const Vec3 north = Normalized(transform().rotation() * kUp);
  const Vec3 toward = Normalized(sun->transform().position() - transform().position());
  return glm::degrees(std::asin(std::clamp(glm::dot(north, toward), -1.f, 1.f)));
}

void DirectPoint::OnLateFrame() {
  if (!sun) return;
  latitude = Measure();
  const float lat = glm::radians(latitude);
  if (ring) {
    ring->transform().SetLocalPosition({0, radius * 1.01f * std::sin(lat), 0});
    const float across = std::cos(lat);
    ring->transform().SetLocalScale({across, 1, across});
  }
  if (ray) {
    const Vec3 from = sun->transform().position();
    const Vec3 centre = transform().position();
    const Vec3 along = Normalized(centre - from);
    const float earth_radius = radius * transform().lossyScale().x;
    ray->useWorldSpace = true;
    ray->SetPoints({from + along * sunRadius, centre - along * earth_radius});
  }
}

}  // namespace geo
