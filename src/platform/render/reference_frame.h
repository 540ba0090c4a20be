#pragma once

#include "platform/render/renderer.h"

namespace geo {

// The yardstick that the benchmark measures every screen against: a full-screen backdrop
// gradient, a textured sphere of about 32k triangles over half the screen, and 100 blended
// quads. Keeps its meshes and textures for the life of the renderer it was first given.
void DrawReferenceFrame(Renderer& renderer, int width, int height);

}  // namespace geo
