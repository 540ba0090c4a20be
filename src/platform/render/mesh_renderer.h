#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace geo {

// Draws a mesh with its object's transform and layer through a material. Opaque ones draw
// front to back, then the blending ones back to front; a lower sortingOrder draws first within
// either group, whatever the distance (an atmosphere after its planet, say).
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  int sortingOrder = 0;
};

}  // namespace geo
