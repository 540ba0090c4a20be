/*
 * Uploads vertices and indices to GPU buffers and owns the GL names for them: a vertex array, a
 * vertex buffer and an index buffer. The constructor records the attribute layout once, then calls
 * Update, which can run again to replace the contents under the same names. Update also measures a
 * bounding sphere from the vertices in memory. Moves hand the names over and leave zeros behind,
 * which Release skips.
 */
#include "platform/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace geo {

Mesh::Mesh(const MeshData& data, MeshUsage usage) : usage_(usage) {
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glBindVertexArray(vertex_array_);
  // Must be bound before the attribute calls: each glVertexAttribPointer records the buffer bound
  // here.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  // The vertex array remembers this binding, so Update gets the index buffer back by binding the
  // vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  // Attribute locations 0..3 are the same in every built-in shader.
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  Update(data);
}

void Mesh::Update(const MeshData& data) {
  // The middle of the box around the vertices, and the farthest vertex from it.
  Vec3 low(0), high(0);
  // Starting from a real vertex keeps the origin out of the box: x from 5 to 7 gives a centre of
  // 6, not 3.5. An empty mesh gets a zero sphere.
  if (!data.vertices.empty()) low = high = data.vertices.front().position;
  for (const Vertex& vertex : data.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  bounds_centre_ = (low + high) * 0.5f;
  bounds_radius_ = 0;
  for (const Vertex& vertex : data.vertices) {
    bounds_radius_ = std::max(bounds_radius_, glm::distance(vertex.position, bounds_centre_));
  }
  const GLenum hint = usage_ == MeshUsage::Dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vertex_array_);
  // Unlike the index buffer, this binding is not part of the vertex array, so it has to be made
  // again.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
               data.vertices.data(), hint);
  vertex_count_ = static_cast<int>(data.vertices.size());
  index_count_ = static_cast<int>(data.indices.size());
  // 65536 vertices still fit 16 bits, as their highest index is 65535.
  wide_indices_ = data.vertices.size() > 65536;
  if (wide_indices_) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), hint);
  } else {
    // glBufferData copies the data, so this temporary may go at the end of the block.
    const std::vector<std::uint16_t> narrow(data.indices.begin(), data.indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(narrow.size() * sizeof(std::uint16_t)), narrow.data(),
                 hint);
  }
  glBindVertexArray(0);
}

void Mesh::Release() {
  if (vertex_array_ != 0) glDeleteVertexArrays(1, &vertex_array_);
  if (vertex_buffer_ != 0) glDeleteBuffers(1, &vertex_buffer_);
  if (index_buffer_ != 0) glDeleteBuffers(1, &index_buffer_);
  // Zeroed names make a second Release do nothing.
  vertex_array_ = vertex_buffer_ = index_buffer_ = 0;
}

Mesh::~Mesh() { Release(); }

Mesh::Mesh(Mesh&& other) noexcept
    : vertex_array_(std::exchange(other.vertex_array_, 0)),
      vertex_buffer_(std::exchange(other.vertex_buffer_, 0)),
      index_buffer_(std::exchange(other.index_buffer_, 0)),
      index_count_(other.index_count_),
      vertex_count_(other.vertex_count_),
      wide_indices_(other.wide_indices_),
      usage_(other.usage_) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
  // Without this check, assigning a mesh to itself would delete its own buffers.
  if (this != &other) {
    Release();
    vertex_array_ = std::exchange(other.vertex_array_, 0);
    vertex_buffer_ = std::exchange(other.vertex_buffer_, 0);
    index_buffer_ = std::exchange(other.index_buffer_, 0);
    index_count_ = other.index_count_;
    vertex_count_ = other.vertex_count_;
    wide_indices_ = other.wide_indices_;
    usage_ = other.usage_;
  }
  return *this;
}

}  // namespace geo
