#include "account/avatar/avatar_body.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "platform/render/lazy_mesh.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace geo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The part of a sphere whose unit directions pass the test; optionally with uv projected
// straight from the front over a disc of front_uv times the radius, so that a square picture
// lies flat on the face.
MeshData SpherePart(float radius, const std::function<bool(Vec3)>& keep, float front_uv = 0) {
  MeshData sphere = UvSphere(18, 28, radius);
  MeshData part;
  std::vector<int> index(sphere.vertices.size(), -1);
  for (size_t t = 0; t + 2 < sphere.indices.size(); t += 3) {
    bool kept = true;
    for (int k = 0; k < 3; ++k) {
      const Vertex& v = sphere.vertices[sphere.indices[t + k]];
      kept = kept && keep(v.position / radius);
    }
    if (!kept) continue;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t at = sphere.indices[t + k];
      if (index[at] < 0) {
        Vertex v = sphere.vertices[at];
        if (front_uv > 0) {
          const float across = 2 * radius * front_uv;
          v.uv = {0.5f + v.position.x / across, 0.5f - v.position.y / across};
        }
        index[at] = static_cast<int>(part.vertices.size());
        part.vertices.push_back(v);
      }
      part.indices.push_back(static_cast<std::uint32_t>(index[at]));
    }
  }
  return part;
}

// A tube along a curve: a smile.
MeshData Arc(float radius, float tube, float from_degrees, float to_degrees) {
  constexpr int kAlong = 16, kAround = 8;
  MeshData arc;
  for (int i = 0; i <= kAlong; ++i) {
    const float a = (from_degrees + (to_degrees - from_degrees) * i / kAlong) * kPi / 180;
    const Vec3 centre{radius * std::sin(a), -radius * std::cos(a), 0};
    const Vec3 out = Normalized(Vec3(std::sin(a), -std::cos(a), 0));
    for (int j = 0; j < kAround; ++j) {
      const float b = 2 * kPi * j / kAround;
      const Vec3 normal = out * std::cos(b) + Vec3(0, 0, -1) * std::sin(b);
      arc.vertices.push_back({.position = centre + normal * tube, .normal = normal});
    }
  }
  for (int i = 0; i < kAlong; ++i) {
    for (int j = 0; j < kAround; ++j) {
      const auto a = static_cast<std::uint32_t>(i * kAround + j);
      const auto b = static_cast<std::uint32_t>(i * kAround + (j + 1) % kAround);
      const auto c = a + kAround, d = b + kAround;
      arc.indices.insert(arc.indices.end(), {a, c, b, b, c, d});
    }
  }
  return arc;
}

std::shared_ptr<Material> Lit(Color colour) {
  auto material = Material::Make(MaterialKind::Lit);
  material->SetColor(colour);
  return material;
}

std::shared_ptr<Material> Flat(Color colour) {
  auto material = Material::Make(MaterialKind::Unlit);
  material->SetColor(colour);
  return material;
}

struct Builder {
  Object& root;
  int layer;

  Object& Joint(Object& parent, std::string name, Vec3 at) {
    Object& joint = root.scene().Create(std::move(name), &parent);
    joint.layer = layer;
    joint.transform().SetLocalPosition(at);
    return joint;
  }
  Object& Part(Object& parent, std::string name, MeshData mesh, std::shared_ptr<Material> look,
               Vec3 at, Vec3 scale = {1, 1, 1}) {
    Object& part = Joint(parent, std::move(name), at);
    part.transform().SetLocalScale(scale);
    auto& renderer = part.Add<MeshRenderer>();
    renderer.material = std::move(look);
    part.Add<LazyMesh>().data = std::move(mesh);
    return part;
  }
};

MeshData Ball() { return UvSphere(14, 22, 1); }
// The face's small parts, a few pixels across even on the home screen, need fewer triangles.
MeshData Bead() { return UvSphere(10, 16, 1); }

// Adds a part, scaled and then moved, in one colour, to a mesh of several.
void AppendPart(MeshData& into, const MeshData& part, Vec3 at, Vec3 scale, Color colour) {
  const auto first = static_cast<std::uint32_t>(into.vertices.size());
  for (Vertex v : part.vertices) {
    v.position = v.position * scale + at;
    v.normal = Normalized(v.normal / scale);  // normals take the inverse of a squash
    v.color = colour;
    into.vertices.push_back(v);
  }
  for (std::uint32_t i : part.indices) into.indices.push_back(first + i);
}

}  // namespace

AvatarFigure BuildAvatarFigure(Object& root, int layer) {
  Builder build{root, layer};
  AvatarFigure figure;
  auto clothes = Lit(Color::White());
  auto head_look = Lit(Color::Hex(0xFFD9B8));
  auto face = Lit(Color::White());
  figure.materials = {clothes, head_look, face};
  figure.trousers = Lit(Color::White());
  figure.trousers->SetTextureScale({1, 0.12f});  // the band at the foot of the clothes picture
  figure.trousers->SetTextureOffset({0, 0.86f});
  auto hair = Lit(Color::Hex(0x3B2A20));
  auto glove = Lit(Color::Hex(0xFFFFFF));
  auto shoe = Lit(Color::Hex(0x2B3A55));

  Object& rig = build.Joint(root, "rig", {0, 0, 0});
  Object& body = build.Joint(rig, "body", {0, 0.8f, 0});
  build.Part(body, "torso", Ball(), clothes, {0, 0.36f, 0}, {0.42f, 0.5f, 0.34f});

  Object& head = build.Joint(body, "head", {0, 0.78f, 0});
  const Vec3 skull{0, 0.5f, 0};
  build.Part(head, "skull", Ball(), head_look, skull, Vec3(0.56f));
  // The face: a round window on the front of the head, for a colour or a photo.
  build.Part(head, "face",
             SpherePart(0.565f, [](Vec3 d) { return d.z < -0.45f; }, 0.9f), face, skull);
  Object& fringe =
      build.Part(head, "hair", SpherePart(0.6f, [](Vec3 d) { return d.y > 0.28f || d.z > 0.25f; }),
                 hair, skull + Vec3(0, 0.02f, 0.02f));
  figure.faceFeatures.push_back(&fringe);  // a photo shows whole, without the fringe over it
  // The painted eyes, their shines, the cheeks and the smile are one mesh in their own colours:
  // seven parts that never move apart cost one draw.
  MeshData features;
  for (float side : {-1.f, 1.f}) {
    const Vec3 eye_at = skull + Vec3(0.19f * side, 0.04f, -0.5f);
    const Vec3 eye_size{0.075f, 0.1f, 0.04f};
    AppendPart(features, Bead(), eye_at, eye_size, Color::Hex(0x1B1B24));
    AppendPart(features, Bead(), eye_at + eye_size * Vec3(0.3f, 0.35f, -0.8f), eye_size * 0.35f,
               Color::White());
    AppendPart(features, Bead(), skull + Vec3(0.32f * side, -0.12f, -0.44f), {0.08f, 0.05f, 0.03f},
               Color::Hex(0xFF9AA8));
  }
  AppendPart(features, Arc(0.12f, 0.022f, -55, 55), skull + Vec3(0, -0.1f, -0.53f), {1, 1, 1},
             Color::Hex(0xB0364A));
  auto painted = Flat(Color::White());
  painted->SetVertexColor(true);
  figure.faceFeatures.push_back(&build.Part(head, "features", std::move(features), painted, {}));

  for (float side : {-1.f, 1.f}) {
    const std::string which = side < 0 ? "L" : "R";
    Object& arm = build.Joint(body, "arm" + which, {0.38f * side, 0.62f, 0});
    build.Part(arm, "sleeve", Ball(), clothes, {0.02f * side, -0.22f, 0}, {0.13f, 0.3f, 0.13f});
    build.Part(arm, "hand", Ball(), glove, {0.03f * side, -0.52f, 0}, Vec3(0.12f));
    Object& leg = build.Joint(body, "leg" + which, {0.17f * side, 0.02f, 0});
    build.Part(leg, "thigh", Ball(), figure.trousers, {0, -0.32f, 0}, {0.16f, 0.4f, 0.16f});
    build.Part(leg, "shoe", Ball(), shoe, {0, -0.72f, -0.06f}, {0.17f, 0.1f, 0.25f});
  }
  return figure;
}

}  // namespace geo
