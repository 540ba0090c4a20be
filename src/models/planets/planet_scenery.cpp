#include "models/planets/planet_scenery.h"

#include <cmath>
#include <numbers>

#include "foundation/behaviours/scene_motion.h"
#include "models/host/lazy_mesh.h"
#include "models/lessons/lesson_scenery.h"
#include "models/planets/planet_bodies.h"
#include "models/planets/star_parts.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace geo {
namespace {

constexpr int kRings = 48;  // a ball's rings; twice as many segments
constexpr double kEarthKm = 12756;
constexpr float kRingInner = 1.24f, kRingOuter = 2.27f;  // Saturn's A to D rings, radii
constexpr float kShadowShell = 1.004f;                   // just above the clouds

Object& Child(Object& parent, const char* name) { return parent.scene().Create(name, &parent); }

MeshRenderer& AddMesh(Object& object, std::shared_ptr<Material> material, MeshData data) {
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.material = std::move(material);
  object.Add<LazyMesh>().data = std::move(data);
  return renderer;
}

// The rings both ways up, see-through where the strip is.
void BuildRings(Object& tilt) {
  Object& rings = Child(tilt, "Rings");
  auto material = Material::Make(MaterialKind::Lit);
  material->SetTexture("Textures/Solar/SaturnRings");
  material->SetState({.depth_test = true,
                      .depth_write = false,
                      .blend = BlendMode::Alpha,
                      .cull = CullMode::None});
  AddMesh(rings, std::move(material), Ring(kRingInner, kRingOuter, 128));
}

// The rings' shadow: a dark band on a shell over the ball. The shell's own turn is set each
// frame from `center` as (−z, −90, 90); a frame under it undoes that turn at z = 0, so the band
// lies parallel to the rings, on the side away from the light above.
void BuildRingShadow(Object& tilt) {
  Object& season = Child(tilt, "RingShadowCenter");  // its z: the sun's angle to the rings
  Object& frame = Child(tilt, "RingShadowFrame");
  frame.transform().SetLocalRotation(Inverse(Euler({0, -90, 90})));
  Object& shadow = Child(frame, "RingShadow");
  auto material = Material::Make(MaterialKind::Unlit);
  material->SetTexture("Textures/Planets/RingShadow");
  material->SetState({.depth_test = true,
                      .depth_write = false,
                      .blend = BlendMode::Alpha,
                      .cull = CullMode::Back});
  AddBall(shadow, material, kShadowShell);
  auto& control = shadow.Add<Globe_StarRingShadow>();
  control.center = &season;
  control.mat = std::move(material);
}

Object& Ball(Object& parent, const char* name, const char* texture, float radius, Vec3 at) {
  Object& ball = Child(parent, name);
  ball.transform().SetLocalPosition(at);
  AddBall(ball, SurfaceOf(texture), radius);
  return ball;
}

// A probe as the pupil knows them: a body, two wings of solar cells, a dish.
Object& Probe(Object& parent, float size) {
  Object& probe = Child(parent, "Probe");
  probe.transform().SetLocalScale(size);
  auto gold = Material::Make(MaterialKind::Lit);
  gold->SetColor(Color::Hex(0xD8B45A));
  auto cells = Material::Make(MaterialKind::Lit);
  cells->SetColor(Color::Hex(0x2F5FA8));
  auto white = Material::Make(MaterialKind::Lit);
  white->SetColor(Color::Hex(0xE8EDF4));
  AddMesh(Child(probe, "Body"), gold, Box({0.5f, 0.5f, 0.6f}));
  for (const float side : {-1.f, 1.f}) {
    Object& wing = Child(probe, side < 0 ? "WingLeft" : "WingRight");
    wing.transform().SetLocalPosition({side * 0.85f, 0, 0});
    AddMesh(wing, cells, Box({1.1f, 0.04f, 0.45f}));
  }
  Object& dish = Child(probe, "Dish");
  dish.transform().SetLocalPosition({0, 0.45f, 0});
  AddMesh(dish, white, UvSphere(8, 16, 0.28f));
  dish.transform().SetLocalScale({1, 0.35f, 1});
  return probe;
}

}  // namespace

MeshRenderer& AddBall(Object& object, std::shared_ptr<Material> material, float radius) {
  return AddMesh(object, std::move(material), UvSphere(kRings, kRings * 2, radius));
}

std::shared_ptr<Material> SurfaceOf(const char* texture, bool glows) {
  auto material = Material::Make(glows ? MaterialKind::Unlit : MaterialKind::Lit);
  if (texture) material->SetTexture(texture);
  return material;
}

Object& BuildBodyView(Object& parent, const PlanetBody& body) {
  Object& tilt = Child(parent, "StarNormal");
  tilt.transform().SetLocalEulerAngles({0, 0, body.tilt});
  Object& spin = Child(tilt, "Spin");
  // Eastward is a falling angle about the body's own north (y); a tilt past 90° turns it over.
  spin.Add<RotateSelfBehaviour>().rotationSpeed = -360 / SpinSecondsOf(body);
  spin.Get<RotateSelfBehaviour>()->dir = RotateSelfBehaviour::Direction::Y;
  AddBall(spin, SurfaceOf(body.texture, std::string_view(body.key) == "Sun"));
  // The axis through the poles, so that the tilt shows on a body without markings.
  BuildLine(tilt, "Axis", {0, -1.35f, 0}, {0, 1.35f, 0}, Color::Hex(0xFFC43D).WithAlpha(0.8f), 3);
  if (body.rings) {
    BuildRings(tilt);
    BuildRingShadow(tilt);
  }
  return tilt;
}

MeshData HalfBall(int rings, int segments, float radius) {
  MeshData whole = UvSphere(rings, segments, radius);
  MeshData half;
  half.vertices = whole.vertices;
  for (size_t i = 0; i + 2 < whole.indices.size(); i += 3) {
    const Vec3 middle =
        (whole.vertices[whole.indices[i]].position + whole.vertices[whole.indices[i + 1]].position +
         whole.vertices[whole.indices[i + 2]].position) /
        3.f;
    if (middle.z > 0) continue;  // the half towards the camera, which looks from +z
    half.indices.insert(half.indices.end(),
                        {whole.indices[i], whole.indices[i + 1], whole.indices[i + 2]});
  }
  return half;
}

MeshData LayerDisc(float inner, float outer, int segments, Color color) {
  MeshData disc;
  for (int i = 0; i <= segments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / segments;
    const Vec3 direction{std::cos(angle), std::sin(angle), 0};
    disc.vertices.push_back({direction * inner, {0, 0, 1}, {0, 0}, color});
    disc.vertices.push_back({direction * outer, {0, 0, 1}, {1, 1}, color});
  }
  for (int i = 0; i < segments; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 2);
    AddSquare(disc, a, a + 1, a + 3, a + 2);
  }
  FaceAlongNormals(disc);
  return disc;
}

Object& BuildProfile(Object& parent, const PlanetBody& body) {
  Object& profile = Child(parent, "StarProfile");
  // Turned a little, so that the cut is seen at a slant beside the surface it cuts.
  profile.transform().SetLocalEulerAngles({12, -38, 0});
  Object& shell = Child(profile, "Half");
  AddMesh(shell, SurfaceOf(body.texture, std::string_view(body.key) == "Sun"),
          HalfBall(kRings, kRings * 2, 1));
  Object& tags = Child(profile, "tags");
  float inner = 0;
  for (size_t i = 0; i < body.layers.size(); ++i) {
    const PlanetLayer& layer = body.layers[i];
    Object& ring = Child(profile, layer.name);
    auto material = Material::Make(MaterialKind::Unlit);
    material->SetVertexColor(true);
    material->SetState({.depth_test = true, .depth_write = true, .cull = CullMode::None});
    AddMesh(ring, std::move(material), LayerDisc(inner, layer.outer, 96, layer.color));
    // Each label's point in the middle of its layer, on the right-hand side, above and below
    // the middle in turn, so that the labels of neighbouring layers stand well apart.
    const float middle = (inner + layer.outer) / 2;
    const float y = (i % 2 == 0 ? 1.f : -1.f) * 0.85f * middle;
    const float x = std::sqrt(std::max(0.f, middle * middle - y * y));
    Object& point = Child(tags, layer.name);
    // Seen from +z, where the rig's camera looks from, the screen's right is −x.
    point.transform().SetLocalPosition({-x, y, 0.01f});
    inner = layer.outer;
  }
  profile.Add<Globe_StarProfileEventControl>();
  profile.Add<ProfileOpening>();
  return profile;
}

Object& BuildCompare(Object& parent, const PlanetBody& body) {
  Object& compare = Child(parent, "StarCompare");
  const bool earth = std::string_view(body.key) == "Earth";
  // The other body: the earth, or for the earth the Moon.
  const double other_km = earth ? 3475 : kEarthKm;
  const char* other_texture = earth ? "Textures/Solar/Moon" : "Textures/Earth/Day2k";
  const double big = std::max(body.diameterKm, other_km);
  const float own = static_cast<float>(body.diameterKm / big);
  const float other = static_cast<float>(other_km / big);
  // Side by side with a gap of a fifth of the larger, the pair centred on the pivot. Seen from
  // +z the screen's right is −x: the body on the left, the other on the right.
  const float gap = 0.2f;
  const float width = 2 * own + gap + 2 * other;
  Object& left = Ball(compare, "CompareBody", body.texture, own, {width / 2 - own, 0, 0});
  if (std::string_view(body.key) == "Sun")
    left.Get<MeshRenderer>()->material = SurfaceOf(body.texture, true);
  Ball(compare, "CompareOther", other_texture, other, {-(width / 2 - other), 0, 0});
  return compare;
}

Object& BuildSatellite(Object& parent, const PlanetSatellite& satellite) {
  Object& holder = Child(parent, satellite.key);
  if (satellite.texture) {
    Object& ball = Ball(holder, "Ball", satellite.texture, 0.8f, {0, 0, 0});
    ball.transform().SetLocalScale({1, satellite.squash, satellite.squash * 1.1f});
    ball.Add<RotateSelfBehaviour>().rotationSpeed = -12;  // a slow turn, to see all round
    ball.Get<RotateSelfBehaviour>()->dir = RotateSelfBehaviour::Direction::Y;
  } else {
    Object& probe = Probe(holder, 0.55f);  // its wings clear of the side panels
    probe.transform().SetLocalEulerAngles({20, 30, 0});
    probe.Add<RotateSelfBehaviour>().rotationSpeed = -15;
    probe.Get<RotateSelfBehaviour>()->dir = RotateSelfBehaviour::Direction::Y;
  }
  holder.SetActive(false);
  return holder;
}

Object& BuildDetector(Object& parent, const PlanetBody& body) {
  Object& detector = Child(parent, "Detector");
  Object& small = Ball(detector, "Body", body.texture, 0.7f, {0.35f, -0.2f, 0.4f});
  if (std::string_view(body.key) == "Sun")
    small.Get<MeshRenderer>()->material = SurfaceOf(body.texture, true);
  Object& probe = Probe(detector, 0.35f);
  probe.transform().SetLocalPosition({-0.75f, 0.45f, -0.6f});
  probe.transform().SetLocalEulerAngles({25, 40, 10});
  probe.Add<RotateSelfBehaviour>().rotationSpeed = -10;
  probe.Get<RotateSelfBehaviour>()->dir = RotateSelfBehaviour::Direction::Y;
  detector.SetActive(false);
  return detector;
}

}  // namespace geo
