#include "models/lessons/lesson_scenery.h"

#include <cmath>

#include "foundation/ui/theme.h"
#include "models/globe/earth_model.h"
#include "models/host/lazy_mesh.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace geo {
namespace {

constexpr float kLessonLight = 1.6f;  // above the viewer's 1.1, so the lesson's sun wins
constexpr int kCirclePoints = 120;

MeshRenderer& Ball(Object& object, Color color, float radius, BlendMode blend, int order) {
  auto& renderer = object.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  renderer.material->SetColor(color);
  if (blend != BlendMode::Opaque) {
    renderer.material->SetState(
        {.depth_test = true, .depth_write = false, .blend = blend, .cull = CullMode::Back});
  }
  renderer.sortingOrder = order;
  object.Add<LazyMesh>().data = UvSphere(24, 48, radius);
  return renderer;
}

}  // namespace

Object& BuildLessonSun(Object& parent, float radius, float reach, bool shines) {
  Scene& scene = parent.scene();
  Object& sun = scene.Create("Sun", &parent);
  Ball(sun, Color::Hex(0xFFE27A), radius, BlendMode::Opaque, 0);
  // Shells of fading light, so the glow thins out smoothly.
  const float shells[][2] = {{1.07f, 0.2f}, {1.16f, 0.13f}, {1.28f, 0.08f}, {1.45f, 0.045f}};
  int order = 3;
  for (const auto& [size, strength] : shells) {
    Ball(scene.Create("glow", &sun), Color{1, 0.68f, 0.25f, strength}, radius * size,
         BlendMode::Additive, order++);
  }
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
