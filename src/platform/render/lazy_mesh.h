#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace geo {

// Gives the mesh renderer on its object a mesh made from this data once the world draws (a
// drawing system exists, and with it a GL context), so that scenes can be built and played
// without a window, as the tests and the driver do.
class LazyMesh : public Component {
 public:
  MeshData data;

 protected:
  void OnLateFrame() override;
};

}  // namespace geo
