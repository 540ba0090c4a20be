/*
 * Checks each late frame for a mesh renderer that has no mesh and for a SceneRenderer service, and
 * builds the mesh when both are there.
 */
#include "platform/render/lazy_mesh.h"

#include <memory>

#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

void LazyMesh::OnLateFrame() {
  auto* renderer = Get<MeshRenderer>();
  // A mesh that is already set is left alone, which also stops this work after the first success.
  if (!renderer || renderer->mesh || !world().FindService<SceneRenderer>()) return;
  renderer->mesh = std::make_shared<Mesh>(data);
  data = {};  // on the GPU now
  world().MarkChanged();
}

}  // namespace geo
