#pragma once

#include "platform/render/mesh.h"

// Ready-made shapes, centred on the origin, in the left-handed space (x right, y up, z forward).
namespace geo {

// A sphere whose uv matches an equirectangular picture with north in its top row: +y is north,
// longitude 0 faces -z at u = 0.5, 90° E faces +x. The seam at 180° has its own vertices.
// rings >= 2 from pole to pole, segments >= 3 around; 2 * rings * segments triangles in all,
// less those at the poles.
// Builders of shapes add their triangles through these. AddSquare: two triangles over the
// vertices a, b, c, d in order around a square. FaceAlongNormals turns each triangle from index
// `from` on so that its front faces the way its normals point.
void AddSquare(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
void FaceAlongNormals(MeshData& mesh, size_t from = 0);

MeshData UvSphere(int rings, int segments, float radius = 1);
// In the xy plane, facing -z: towards a camera that has not been turned. uv (0, 0) at the top left.
MeshData Quad(Vec2 size = {1, 1});
// In the xz plane, facing +y, with cells_x by cells_z squares; uv (0, 0) at the -x, +z corner.
MeshData GridPlane(Vec2 size, int cells_x, int cells_z);
// A flat ring in the xz plane, facing +y; u runs around it from +x, v from the inside out.
MeshData Ring(float inner_radius, float outer_radius, int segments);
// Each face has its own normals and the whole of the uv square.
MeshData Box(Vec3 size = {1, 1, 1});

}  // namespace geo
