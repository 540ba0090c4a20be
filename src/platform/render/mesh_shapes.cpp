/*
 * Builds shapes as plain vertex and index lists, without touching the GPU. Each builder lays out
 * its vertices with normals and uv, joins them into triangles by index in whatever winding is
 * handy, and ends with FaceAlongNormals, which settles the winding from the normals. The normals
 * therefore have to be right before that last step.
 */
#include "platform/render/mesh_shapes.h"

#include <cassert>
#include <utility>

namespace geo {
// In this left-handed space a triangle seen counter-clockwise has the plain cross product pointing
// away from the eye.
void FaceAlongNormals(MeshData& mesh, size_t from) {
  // `from` has to be the first index of a triangle, or the groups of three straddle two triangles.
  // One or two indices left over at the end are ignored.
  for (size_t i = from; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    // Only the sign of the dot product matters, so the sum need not be scaled to unit length.
    const Vec3 normal = a.normal + b.normal + c.normal;
    const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping two corners reverses the winding. Quad's 0, 1, 2 has its cross product along +z
    // against normals along -z, so it stays; GridPlane's first triangle has both along +y and is
    // swapped. A zero product leaves the triangle alone.
    if (glm::dot(cross, normal) > 0) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

// The triangles share the diagonal from a to c. Either direction around the square will do if
// FaceAlongNormals runs afterwards.
void AddSquare(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

MeshData UvSphere(int rings, int segments, float radius) {
  assert(rings >= 2 && segments >= 3);
  MeshData mesh;
  // One column more than segments, so that the seam has vertices for both u = 0 and u = 1.
  const int columns = segments + 1;
  for (int ring = 0; ring <= rings; ++ring) {
    const float v = static_cast<float>(ring) / rings;
    for (int column = 0; column < columns; ++column) {
      float u = static_cast<float>(column) / segments;
      // At a pole every column meets: each takes the middle of its segment, to keep the
      // picture from twisting there.
      if (ring == 0 || ring == rings) u = (column + 0.5f) / segments;
      // Turns uv into degrees of longitude and latitude: u = 0.75, v = 0.25 gives 90 and 45. The
      // direction also serves as the normal.
      const Vec3 direction = OnSphere({u * 360 - 180, 90 - v * 180});
      mesh.vertices.push_back({direction * radius, direction, {u, v}, Color::White()});
    }
  }
  for (int ring = 0; ring < rings; ++ring) {
    for (int column = 0; column < segments; ++column) {
      const auto top = static_cast<std::uint32_t>(ring * columns + column);
      const auto bottom = top + columns;
      // Next to a pole one triangle of each square would have two corners on the pole and no area,
      // so it is left out. With 2 rings and 3 segments, 6 triangles remain.
      if (ring > 0) mesh.indices.insert(mesh.indices.end(), {top, bottom, top + 1});
      if (ring < rings - 1) mesh.indices.insert(mesh.indices.end(), {top + 1, bottom, bottom + 1});
    }
  }
  FaceAlongNormals(mesh);
  return mesh;
}

MeshData Quad(Vec2 size) {
  const Vec2 half = size * 0.5f;
  const Vec3 normal{0, 0, -1};
  MeshData mesh;
  mesh.vertices = {{{-half.x, -half.y, 0}, normal, {0, 1}, Color::White()},
                   {{half.x, -half.y, 0}, normal, {1, 1}, Color::White()},
                   {{half.x, half.y, 0}, normal, {1, 0}, Color::White()},
                   {{-half.x, half.y, 0}, normal, {0, 0}, Color::White()}};
  AddSquare(mesh, 0, 1, 2, 3);
  FaceAlongNormals(mesh);
  return mesh;
}

MeshData GridPlane(Vec2 size, int cells_x, int cells_z) {
  assert(cells_x >= 1 && cells_z >= 1);
  MeshData mesh;
  for (int row = 0; row <= cells_z; ++row) {
    for (int column = 0; column <= cells_x; ++column) {
      const Vec2 uv{static_cast<float>(column) / cells_x, static_cast<float>(row) / cells_z};
      // Row 0 lies at +z, since z falls as v grows: a size.y of 10 runs from 5 down to -5.
      const Vec3 position{(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y};
      mesh.vertices.push_back({position, kUp, uv, Color::White()});
    }
  }
  for (int row = 0; row < cells_z; ++row) {
    for (int column = 0; column < cells_x; ++column) {
      // A row holds cells_x + 1 vertices. With cells_x = 2, the first square of row 1 is 3, 4, 7,
      // 6.
      const auto a = static_cast<std::uint32_t>(row * (cells_x + 1) + column);
      AddSquare(mesh, a, a + 1, a + cells_x + 2, a + cells_x + 1);
    }
  }
  FaceAlongNormals(mesh);
  return mesh;
}

MeshData Ring(float inner_radius, float outer_radius, int segments) {
  assert(segments >= 3);
  MeshData mesh;
  // The last step repeats the first direction with u = 1, so the final segment does not run its u
  // back to 0.
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / segments;
    const float angle = u * 2 * kPi;
    const Vec3 direction{std::cos(angle), 0, std::sin(angle)};
    mesh.vertices.push_back({direction * inner_radius, kUp, {u, 0}, Color::White()});
    mesh.vertices.push_back({direction * outer_radius, kUp, {u, 1}, Color::White()});
  }
  for (int i = 0; i < segments; ++i) {
    // Vertices come in pairs, inner then outer, so segment 1 joins 2, 3, 5, 4.
    const auto a = static_cast<std::uint32_t>(i * 2);
    AddSquare(mesh, a, a + 1, a + 3, a + 2);
  }
  FaceAlongNormals(mesh);
  return mesh;
}

MeshData Box(Vec3 size) {
  MeshData mesh;
  const Vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {-1.f, 1.f}) {
      Vec3 normal(0);
      normal[axis] = sign;
      // Two directions across the face.
      Vec3 across(0), up(0);
      // Wrapping round the axes picks the two that the normal does not use: for y they are z and
      // x.
      across[(axis + 1) % 3] = 1;
      up[(axis + 2) % 3] = 1;
      // Taken before the corners are added, so it is the index of this face's first one.
      const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
      const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const Vec2 corner : corners) {
        // Before scaling, every component is -1 or 1. For size (2, 4, 6), the +x face's corner
        // (-1, 1) is (1, -1, 1), which becomes (1, -2, 3).
        const Vec3 position = (normal + across * corner.x + up * corner.y) * half;
        mesh.vertices.push_back(
            {position, normal, {(corner.x + 1) / 2, (1 - corner.y) / 2}, Color::White()});
      }
      AddSquare(mesh, first, first + 1, first + 2, first + 3);
    }
  }
  // Both faces of an axis list their corners in the same direction, so one of the two needs
  // turning here.
  FaceAlongNormals(mesh);
  return mesh;
}

}  // namespace geo
