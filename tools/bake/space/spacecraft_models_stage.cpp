// The Hubble telescope's and the space shuttle's meshes, from the planetarium package's model
// files, as the app's mesh resources (Models/Spacecraft/<name>.bin, read by
// models/space/spacecraft_mesh.h) with their pictures beside them.
//
// The package's format, little-endian: u16 parts, u16 (1); then each part: u16 name length,
// the picture's file name (with its NUL), 12 floats of colour (ambient, diffuse, specular as
// RGBA), u16 vertices of 8 floats (u, v, normal, position), u16 strips, u16 each strip's
// length, u16 indices, the u16 indices of the strips one after another.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "bake/files.h"
#include "bake/stages.h"
#include "platform/math/vector.h"

namespace geo::bake {
namespace {

constexpr const char* kModels = "/usr/share/openuniverse/3dmodels/";
constexpr const char* kPictures = "/usr/share/openuniverse/textures/";

struct Model {
  const char* file;  // in kModels
  const char* name;  // Models/Spacecraft/<name>.bin
};
constexpr Model kCraft[] = {{"hst.bmf", "hst"}, {"shuttle.bmf", "shuttle"}};

class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool Has(size_t count) const { return at_ + count <= bytes_.size(); }
  std::uint16_t U16() {
    std::uint16_t value = 0;
    if (Has(2)) std::memcpy(&value, bytes_.data() + at_, 2);
    at_ += 2;
    return value;
  }
  float F32() {
    float value = 0;
    if (Has(4)) std::memcpy(&value, bytes_.data() + at_, 4);
    at_ += 4;
    return value;
  }
  std::string Text(size_t count) {
    std::string text = Has(count) ? bytes_.substr(at_, count) : "";
    at_ += count;
    return text;
  }
  bool ok() const { return at_ <= bytes_.size(); }
  bool done() const { return at_ == bytes_.size(); }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
};

struct Part {
  std::string picture;  // the package's file name, upper case, or empty
  float colour[4] = {1, 1, 1, 1};
  std::vector<float> vertices;  // x y z nx ny nz u v
  std::vector<std::uint32_t> triangles;
};

Result<std::vector<Part>> ReadModel(const std::string& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return Failure{bytes.error()};
  Reader in(*bytes);
  const int parts = in.U16();
  in.U16();
  std::vector<Part> out;
  for (int p = 0; p < parts && in.ok(); ++p) {
    Part part;
    const size_t name_length = in.U16();
    part.picture = in.Text(name_length);
    part.picture = part.picture.substr(0, part.picture.find('\0'));
    float colour[12];
    for (float& c : colour) c = in.F32();
    std::copy(colour + 4, colour + 7, part.colour);  // the diffuse colour
    const int vertices = in.U16();
    if (!in.Has(static_cast<size_t>(vertices) * 32)) break;
    for (int v = 0; v < vertices; ++v) {
      float uv[2] = {in.F32(), in.F32()};
      float normal[3] = {in.F32(), in.F32(), in.F32()};
      float position[3] = {in.F32(), in.F32(), in.F32()};
      // Our space is left-handed: the z axis is mirrored, and pictures start at the top.
      part.vertices.insert(part.vertices.end(), {position[0], position[1], -position[2], normal[0],
                                                 normal[1], -normal[2], uv[0], 1 - uv[1]});
    }
    std::vector<int> strips(in.U16());
    for (int& length : strips) length = in.U16();
    std::vector<std::uint32_t> indices(in.U16());
    for (auto& index : indices) index = in.U16();
    size_t at = 0;
    for (int length : strips) {
      for (int k = 0; k + 2 < length && at + k + 2 < indices.size(); ++k) {
        const std::uint32_t a = indices[at + k], b = indices[at + k + 1], c = indices[at + k + 2];
        if (a == b || b == c || a == c) continue;
        if (std::max({a, b, c}) >= static_cast<std::uint32_t>(vertices)) {
          return Failure{path + ": an index past the vertices"};
        }
        part.triangles.insert(part.triangles.end(), {a, b, c});
      }
      at += static_cast<size_t>(length);
    }
    out.push_back(std::move(part));
  }
  if (!in.done() || out.empty()) return Failure{path + ": not a model file this bake reads"};
  return out;
}

void Put32(std::string& out, std::uint32_t value) {
  out.append(reinterpret_cast<const char*>(&value), 4);
}
void PutFloat(std::string& out, float value) {
  out.append(reinterpret_cast<const char*>(&value), 4);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "GEOMESH1", u32 parts; each: u32 length and the picture's resource path, 4 floats of colour,
// u32 vertices of 8 floats, u32 indices, three a triangle. The model is centred and scaled to a
// longest side of 1.
Result<> Bake(const Folders& folders, const Model& model) {
  auto parts = ReadModel(std::string(kModels) + model.file);
  if (!parts) return Failure{parts.error()};
  Vec3 low{1e9f}, high{-1e9f};
  for (const Part& part : *parts) {
    for (size_t i = 0; i < part.vertices.size(); i += 8) {
      const Vec3 p{part.vertices[i], part.vertices[i + 1], part.vertices[i + 2]};
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
  }
  const Vec3 middle = (low + high) / 2.f;
  const Vec3 size = high - low;
  const float scale = 1 / std::max({size.x, size.y, size.z, 1e-6f});
  std::string out = "GEOMESH1";
  Put32(out, static_cast<std::uint32_t>(parts->size()));
  for (const Part& part : *parts) {
    std::string picture;
    if (!part.picture.empty()) {
      const std::string source = std::string(kPictures) + Lower(part.picture);
      std::string stem = Lower(part.picture);
      stem = stem.substr(0, stem.rfind('.'));
      picture = "Textures/Spacecraft/" + stem;
      const std::string target = folders.Resource(picture + ".jpg");
      MakeFolders(ParentFolder(target));
      std::error_code error;
      std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                                 error);
      if (error) return Failure{source + ": " + error.message()};
    }
    Put32(out, static_cast<std::uint32_t>(picture.size()));
    out += picture;
    for (float c : part.colour) PutFloat(out, c);
    Put32(out, static_cast<std::uint32_t>(part.vertices.size() / 8));
    for (size_t i = 0; i < part.vertices.size(); i += 8) {
      for (int k = 0; k < 3; ++k) PutFloat(out, (part.vertices[i + k] - middle[k]) * scale);
      for (int k = 3; k < 8; ++k) PutFloat(out, part.vertices[i + k]);
    }
    Put32(out, static_cast<std::uint32_t>(part.triangles.size()));
    for (std::uint32_t index : part.triangles) Put32(out, index);
  }
  const std::string target =
      folders.Resource(std::string("Models/Spacecraft/") + model.name + ".bin");
  MakeFolders(ParentFolder(target));
  return WriteFile(target, out);
}

}  // namespace

Stage SpacecraftModelsStage() {
  return {
      .name = "spacecraft models",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const Model& model : kCraft) {
          tasks.push_back({.name = model.name,
                           .inputs = {std::string(kModels) + model.file},
                           .outputs = {folders.Resource(std::string("Models/Spacecraft/") +
                                                        model.name + ".bin")},
                           .run = [folders, model] { return Bake(folders, model); }});
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
