/*
 * Builds the studio's shapes as vertex and index lists. The cylinder's side, the wall and the beam
 * share one scheme: vertices go in as pairs, column by column, so column i owns 2i and 2i + 1, and
 * a square joins each column to the next. Triangles are turned to their normals once the indices
 * are in, and Append merges finished parts into one mesh.
 */
#include "quiz/show/stage/stage_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/render/mesh_shapes.h"

namespace geo::QA {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Angle 0 gives +z and a quarter turn +x.
Vec3 Round(float angle) { return {std::sin(angle), 0, std::cos(angle)}; }

// The cap has its own rim vertices because its normals point straight up, unlike the side's.
// Indices count from `centre`, so it can join a mesh that already holds vertices.
void AddCap(MeshData& mesh, float radius, float y, int segments) {
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, y, 0}, {0, 1, 0}, {0.5f, 0.5f}, Color::White()});
  // The closing point repeats the first, so the last triangle can use a + 1 without wrapping
  // round.
  for (int i = 0; i <= segments; ++i) {
    const Vec3 at = Round(2 * kPi * static_cast<float>(i) / segments);
    mesh.vertices.push_back({at * radius + Vec3(0, y, 0),
                             {0, 1, 0},
                             {0.5f + at.x / 2, 0.5f + at.z / 2},
                             Color::White()});
  }
  const size_t first = mesh.indices.size();
  for (int i = 0; i < segments; ++i) {
    const auto a = centre + 1 + static_cast<std::uint32_t>(i);
    mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
  }
  FaceAlongNormals(mesh, first);
}

}  // namespace

MeshData Cylinder(float bottomRadius, float topRadius, float height, int segments, bool capped) {
  MeshData mesh;
  // Radii 2 and 1 over height 2 give 0.5, tilting the normals upwards; equal radii give 0 and
  // level normals. Height must not be zero.
  const float slope = (bottomRadius - topRadius) / height;  // the side's lean outwards, down
  // The first and last columns coincide but carry u = 0 and u = 1; sharing one would squeeze the
  // whole texture backwards into the last square.
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / segments;
    const Vec3 out = Round(2 * kPi * u);
    const Vec3 normal = glm::normalize(out + Vec3(0, slope, 0));
    mesh.vertices.push_back({out * bottomRadius, normal, {u, 0}, Color::White()});
    mesh.vertices.push_back({out * topRadius + Vec3(0, height, 0), normal, {u, 1}, Color::White()});
  }
  for (int i = 0; i < segments; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 2);
    AddSquare(mesh, a, a + 1, a + 3, a + 2);
  }
  FaceAlongNormals(mesh);
  if (capped) AddCap(mesh, topRadius, height, segments);
  return mesh;
}

MeshData CurvedWall(float radius, float height, float fromDegrees, float toDegrees, int segments) {
  MeshData mesh;
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / segments;
    const float angle = (fromDegrees + (toDegrees - fromDegrees) * u) * kPi / 180;
    const Vec3 out = Round(angle);
    mesh.vertices.push_back({out * radius, -out, {u, 0}, Color::White()});
    mesh.vertices.push_back({out * radius + Vec3(0, height, 0), -out, {u, 1}, Color::White()});
  }
  for (int i = 0; i < segments; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 2);
    AddSquare(mesh, a, a + 1, a + 3, a + 2);
  }
  FaceAlongNormals(mesh);
  return mesh;
}

MeshData LightBeam(float length, float footRadius, int segments, Color colour) {
  // A flat fan facing -z, the camera's side: one layer of blending where a cone costs four.
  // Columns across it fade from the middle to the edges; rows from the apex to the foot.
  MeshData mesh;
  // Doubling keeps the count even, so one column lands on across = 0, where the beam is brightest:
  // 24 segments give 8 columns, 6 give the minimum of 4.
  const int columns = std::max(2, segments / 6) * 2;
  const Vec3 normal{0, 0, -1};
  for (int i = 0; i <= columns; ++i) {
    const float across = static_cast<float>(i) / columns * 2 - 1;  // -1..1
    const float middle = 1 - std::abs(across);
    const Color apex = colour.WithAlpha(colour.a * (0.35f + 0.65f * middle));
    mesh.vertices.push_back({{across * 0.08f, 0, 0}, normal, {0, 1}, apex});
    mesh.vertices.push_back(
        {{across * footRadius, -length, 0}, normal, {0, 0}, colour.WithAlpha(0)});
  }
  for (int i = 0; i < columns; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 2);
    AddSquare(mesh, a, a + 1, a + 3, a + 2);
  }
  FaceAlongNormals(mesh);
  return mesh;
}

MeshData Disc(float radius, int segments) {
  MeshData mesh;
  AddCap(mesh, radius, 0, segments);
  return mesh;
}

void Append(MeshData& into, const MeshData& part, Vec3 offset, Color colour) {
  const auto first = static_cast<std::uint32_t>(into.vertices.size());
  for (Vertex vertex : part.vertices) {
    vertex.position += offset;
    vertex.color = colour;
    into.vertices.push_back(vertex);
  }
  // Part indices start at 0, so they shift by the vertices already there: with 10 in `into`, index
  // 2 becomes 12.
  for (const std::uint32_t index : part.indices) into.indices.push_back(first + index);
}

}  // namespace geo::QA
