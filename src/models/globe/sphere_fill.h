#pragma once

#include <vector>

#include "models/globe/globe_atlas.h"
#include "platform/render/mesh.h"

namespace geo {

// Triangles that cover a lon/lat ring on a sphere of the radius: the ring is cut into ears in
// the lon/lat plane, then each triangle is split until its edges are at most maxEdge degrees,
// so that it follows the curve. Front faces look outward. A ring round a pole gives nothing.
MeshData FillRing(const LonLatRing& ring, float radius, float maxEdge = 3);

}  // namespace geo
