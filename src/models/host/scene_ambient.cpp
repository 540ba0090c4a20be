#include "models/host/scene_ambient.h"

#include <string>

#include "platform/scene/signal.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// The world's ambient light, kept until the next scene change.
class AmbientState {
 public:
  explicit AmbientState(World& world)
      : changed_(world.activeSceneChanged.Connect([this](const std::string&) { light = {}; })) {}

  Environment light;

 private:
  Connection changed_;
};

}  // namespace

Environment SceneAmbient(World& world) { return world.Service<AmbientState>().light; }

void SetAmbientIntensity(World& world, float intensity) {
  world.Service<AmbientState>().light.ambientIntensity = intensity;
  world.MarkChanged();
}

void SetAmbientColor(World& world, Color color) {
  world.Service<AmbientState>().light.ambient = color;
  world.MarkChanged();
}

}  // namespace geo
