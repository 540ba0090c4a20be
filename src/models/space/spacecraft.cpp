/*
 * Builds the spacecraft models and looks up their data by index or name. Two craft come from baked
 * mesh files, which ParseMesh checks and MeshFile caches; the third is put together from cylinders
 * and boxes. BuildSpacecraft picks between them and wraps the result in a named root with a box to
 * tap. A mesh file that can't be read leaves a model without parts, but with its root and box.
 */
#include "models/space/spacecraft.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "models/host/lazy_mesh.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

constexpr SpacecraftRow kRows[kSpacecraftCount] = {
    {"哈勃空间望远镜", "habo.mp4", "HaBo", "habo_skin", "Textures/Pic/HaBoPic"},
    {"哥伦比亚号", "gelunbiya.mp4", "AirShip", "feichuan_skin", "Textures/Pic/GeLunPic"},
    {"天宫一号", "tiangong.mp4", "TianGong", "TianGong_skin", "Textures/Pic/TianGongPic"},
};

struct MeshPart {
  std::string picture;
  Color colour = Color::White();
  MeshData mesh;
};

// The bake's mesh file: "GEOMESH1", u32 parts; each: u32 length and the picture's resource
// path, 4 floats of colour, u32 vertices of 8 floats (position, normal, uv), u32 indices.
class Bytes {
 public:
  // Keeps a reference, so the string must outlive the reader.
  explicit Bytes(const std::string& data) : data_(data) {}
  // A read past the end copies nothing and leaves the position where it was.
  bool Read(void* out, size_t count) {
    if (at_ + count > data_.size()) return false;
    std::memcpy(out, data_.data() + at_, count);
    at_ += count;
    return true;
  }
  bool U32(std::uint32_t& value) { return Read(&value, 4); }

 private:
  const std::string& data_;
  size_t at_ = 0;
};

Result<std::vector<MeshPart>> ParseMesh(const std::string& data) {
  // 8 bytes of mark and 4 of part count make 12, so the two reads below can't fail.
  if (data.size() < 12 || data.compare(0, 8, "GEOMESH1") != 0) return Failure{"not a mesh file"};
  Bytes in(data);
  char magic[8];
  in.Read(magic, 8);
  std::uint32_t parts = 0;
  in.U32(parts);
  std::vector<MeshPart> out;
  // A part with no picture, 3 vertices and 3 indices takes 4 + 16 + 4 + 96 + 4 + 12 = 136 bytes.
  // Any failure returns at once and drops the parts already read.
  for (std::uint32_t p = 0; p < parts; ++p) {
    MeshPart part;
    std::uint32_t length = 0, vertices = 0, indices = 0;
    // Lengths and counts are capped before they size a buffer, so a damaged file can't force a
    // huge allocation.
    if (!in.U32(length) || length > 256) return Failure{"a damaged part"};
    part.picture.resize(length);
    float colour[4];
    if (!in.Read(part.picture.data(), length) || !in.Read(colour, sizeof colour) ||
        !in.U32(vertices) || vertices > 1u << 20) {
      return Failure{"a damaged part"};
    }
    // The fourth float is read only to keep the position right; alpha is set to 1.
    part.colour = {colour[0], colour[1], colour[2], 1};
    part.mesh.vertices.resize(vertices);
    for (Vertex& vertex : part.mesh.vertices) {
      float v[8];
      if (!in.Read(v, sizeof v)) return Failure{"cut short"};
      vertex.position = {v[0], v[1], v[2]};
      vertex.normal = {v[3], v[4], v[5]};
      vertex.uv = {v[6], v[7]};
    }
    if (!in.U32(indices) || indices % 3 || indices > 1u << 22) return Failure{"damaged indices"};
    part.mesh.indices.resize(indices);
    for (auto& index : part.mesh.indices) {
      if (!in.U32(index) || index >= vertices) return Failure{"an index past the vertices"};
    }
    FaceAlongNormals(part.mesh);  // strips alternate their turn
    out.push_back(std::move(part));
  }
  return out;
}

// Each mesh file is read once; every model of it shares its data.
const std::vector<MeshPart>& MeshFile(const std::string& resource) {
  static std::map<std::string, std::vector<MeshPart>> cache;
  auto found = cache.find(resource);
  if (found != cache.end()) return found->second;
  std::vector<MeshPart> parts;
  if (auto bytes = LoadResourceBytes(resource)) {
    auto parsed = ParseMesh(*bytes);
    if (parsed) {
      parts = std::move(*parsed);
    } else {
      Log::Warning("{}: {}", resource, parsed.error());
    }
  } else {
    Log::Warning("{}: no such mesh", resource);
  }
  // A failed load is stored as an empty list, so it is logged once and not tried again. Adding to
  // a std::map doesn't move its other entries, so references returned earlier stay valid.
  return cache.emplace(resource, std::move(parts)).first->second;
}

std::shared_ptr<Material> Lit(Color colour, const std::string& picture = "") {
  auto material = Material::Make(MaterialKind::Lit);
  material->SetColor(colour);
  if (!picture.empty()) material->SetTexture(picture);
  return material;
}

void AddMesh(Object& parent, const char* name, MeshData mesh, std::shared_ptr<Material> material) {
  Object& object = parent.scene().Create(name, &parent);
  object.Add<MeshRenderer>().material = std::move(material);
  object.Add<LazyMesh>().data = std::move(mesh);
}

// A cylinder along z, its ends capped, `segments` round.
MeshData Cylinder(float radius, float length, int segments) {
  MeshData mesh;
  // One column more than segments: the last lies on the first but has u = 1, so the picture closes
  // round the side. Each column adds its back vertex, then its front one, so column i holds 2i and
  // 2i + 1.
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const Vec3 normal{std::cos(a), std::sin(a), 0};
    for (float z : {-length / 2, length / 2}) {
      mesh.vertices.push_back(
          {normal * radius + Vec3{0, 0, z},
           normal,
           {static_cast<float>(i) / static_cast<float>(segments), z > 0 ? 1.f : 0.f}});
    }
  }
  for (int i = 0; i < segments; ++i) {
    const auto a = static_cast<std::uint32_t>(2 * i);
    AddSquare(mesh, a, a + 1, a + 3, a + 2);
  }
  for (float side : {-1.f, 1.f}) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    // The caps get vertices of their own because their normals differ from the side's at the same
    // points. With 32 segments that makes 66 side vertices and 34 for each cap, 134 in all.
    mesh.vertices.push_back({{0, 0, side * length / 2}, {0, 0, side}, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      mesh.vertices.push_back({{radius * std::cos(a), radius * std::sin(a), side * length / 2},
                               {0, 0, side},
                               {0.5f, 0.5f}});
    }
    for (int i = 0; i < segments; ++i) {
      const auto at = centre + 1 + static_cast<std::uint32_t>(i);
      mesh.indices.insert(mesh.indices.end(), {centre, at, at + 1});
    }
  }
  // Both caps use the same index order though they face opposite ways, so the winding has to be
  // settled by the normals.
  FaceAlongNormals(mesh);
  return mesh;
}

// Tiangong-1, 10.4 long: the experiment module (3.35 across) ahead, the narrower resource
// module (2.5 across) behind it with the two solar wings, and the docking port at the front.
void BuildTianGong(Object& root) {
  const float unit = 1 / 17.f;  // metres to the model's size: the wings span about 17 m
  const Color hull = Color::Hex(0xE9ECEF), band = Color::Hex(0xC9B27C);
  // Along z, in metres, neighbours overlap by 0.05 to leave no gap: "ziyuancang" -4.7 to -1.7,
  // "zhuanjie" -1.75 to -0.85, "shiyancang" -0.9 to 4.7, "duijie" 4.65 to 5.55.
  AddMesh(root, "shiyancang", Cylinder(1.675f * unit, 5.6f * unit, 32), Lit(hull));
  // The result of Find isn't tested, so the name must match the one just given to AddMesh.
  Object& lab = *root.Find("shiyancang");
  lab.transform().SetLocalPosition({0, 0, 1.9f * unit});
  AddMesh(root, "duijie", Cylinder(0.7f * unit, 0.9f * unit, 24), Lit(Color::Hex(0x9AA3AD)));
  root.Find("duijie")->transform().SetLocalPosition({0, 0, 5.1f * unit});
  AddMesh(root, "zhuanjie", Cylinder(1.3f * unit, 0.9f * unit, 32), Lit(band));
  root.Find("zhuanjie")->transform().SetLocalPosition({0, 0, -1.3f * unit});
  AddMesh(root, "ziyuancang", Cylinder(1.25f * unit, 3.0f * unit, 32), Lit(hull));
  root.Find("ziyuancang")->transform().SetLocalPosition({0, 0, -3.2f * unit});
  // Each wing: a mast and a panel of cells, 7.4 × 3.1 m, out along x from the resource module.
  const Color cells = Color::Hex(0x23407A);
  // Each panel reaches from 1.5 to 8.9 m, so 17.8 tip to tip, or 1.05 after scaling. Each mast
  // runs from 0.75, inside the hull's radius of 1.25, to 2.15, inside the panel.
  for (float side : {-1.f, 1.f}) {
    MeshData panel = Box({7.4f * unit, 0.06f * unit, 3.1f * unit});
    AddMesh(root, side < 0 ? "wingL" : "wingR", std::move(panel), Lit(cells));
    root.Find(side < 0 ? "wingL" : "wingR")
        ->transform()
        .SetLocalPosition({side * 5.2f * unit, 0, -3.2f * unit});
    MeshData mast = Box({1.4f * unit, 0.12f * unit, 0.12f * unit});
    AddMesh(root, side < 0 ? "mastL" : "mastR", std::move(mast), Lit(Color::Hex(0xB0B6BE)));
    root.Find(side < 0 ? "mastL" : "mastR")
        ->transform()
        .SetLocalPosition({side * 1.45f * unit, 0, -3.2f * unit});
  }
}

void BuildMeshModel(Object& root, const std::string& resource) {
  int n = 0;
  for (const MeshPart& part : MeshFile(resource)) {
    AddMesh(root, ("part" + std::to_string(n++)).c_str(), part.mesh,
            Lit(part.colour, part.picture));
  }
}

}  // namespace

const SpacecraftRow& Spacecraft(int index) {
  // Clamped, so the -1 that SpacecraftNamed returns for an unknown name would give the first row;
  // test for it before calling.
  return kRows[std::clamp(index, 0, kSpacecraftCount - 1)];
}

int SpacecraftNamed(const std::string& name) {
  for (int i = 0; i < kSpacecraftCount; ++i) {
    if (name == kRows[i].globeName || name == kRows[i].spaceName) return i;
  }
  return -1;
}

Object& BuildSpacecraft(Scene& scene, int index, float length, const std::string& name,
                        Object* parent) {
  Object& root = scene.Create(name, parent);
  Object& body = scene.Create("model", &root);
  // The scale goes on the inner object, which leaves the root for callers to place and turn and
  // keeps the box below in unscaled units: a length of 0.3 gives 0.33.
  body.transform().SetLocalScale(length);
  switch (index) {
    case 0:
      BuildMeshModel(body, "Models/Spacecraft/hst");
      break;
    case 1:
      BuildMeshModel(body, "Models/Spacecraft/shuttle");
      break;
    default:
      BuildTianGong(body);
      break;
  }
  // The box is a little larger than the model, so a finger finds it.
  root.Add<BoxCollider>().size = Vec3(length * 1.1f);
  return root;
}

}  // namespace geo
