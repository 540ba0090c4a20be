#pragma once

#include "platform/math/color.h"
#include "platform/render/mesh.h"

// Shapes of the quiz studio, built in code. Units are metres; y is up; a shape stands on y = 0
// unless said otherwise.
namespace geo::QA {

// An upright cylinder (a cone where the radii differ) with its top cap; u runs round, v up.
MeshData Cylinder(float bottomRadius, float topRadius, float height, int segments,
                  bool capped = true);
// The inside of an upright cylinder between two angles (degrees from +z, clockwise seen from
// above), facing its axis, for the backdrop; u runs from the first angle to the second.
MeshData CurvedWall(float radius, float height, float fromDegrees, float toDegrees, int segments);
// A beam of light hanging down from its apex at y = 0: a flat fan facing -z, bright at the apex
// and along its middle, fading to nothing at its foot and edges. Vertex colours carry the fade.
MeshData LightBeam(float length, float footRadius, int segments, Color colour);
// A flat disc on y = 0 facing up, uv over its square.
MeshData Disc(float radius, int segments);
// Adds the part, moved by `offset` and coloured by its vertices, to `into`: parts of one
// material drawn as one.
void Append(MeshData& into, const MeshData& part, Vec3 offset, Color colour);

}  // namespace geo::QA
