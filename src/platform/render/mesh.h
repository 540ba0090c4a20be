#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace geo {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 0, -1};
  Vec2 uv{0};  // for stars, uv.x is the point's size in pixels
  Color color = Color::White();
};

// Triangles that face the way their normals point are the front ones.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // three a triangle
};

enum class MeshUsage { Static, Dynamic };

// Vertices and indices on the GPU; indices are 16 bits wide where the vertices allow it.
// Needs the window's context to be current. Move-only.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(const MeshData& data, MeshUsage usage = MeshUsage::Static);
  ~Mesh();
  Mesh(Mesh&& other) noexcept;
  Mesh& operator=(Mesh&& other) noexcept;

  // Replaces the contents; cheapest for a Dynamic mesh.
  void Update(const MeshData& data);

  bool valid() const { return vertex_array_ != 0; }
  int index_count() const { return index_count_; }
  int vertex_count() const { return vertex_count_; }
  bool wide_indices() const { return wide_indices_; }
  // A sphere around every vertex, in the mesh's own units, for culling what a camera cannot see.
  Vec3 bounds_centre() const { return bounds_centre_; }
  float bounds_radius() const { return bounds_radius_; }
  unsigned vertex_array() const { return vertex_array_; }

 private:
  void Release();

  unsigned vertex_array_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  int index_count_ = 0, vertex_count_ = 0;
  bool wide_indices_ = false;
  Vec3 bounds_centre_{0};
  float bounds_radius_ = 0;
  MeshUsage usage_ = MeshUsage::Static;
};

}  // namespace geo
