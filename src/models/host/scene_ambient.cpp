/*
 * Keeps one ambient light per world, outside the scene's objects, and passes each change on to the
 * renderer. The free functions all go through the same AmbientState, which falls back to a default
 * Environment when the active scene changes.
 */
#include "models/host/scene_ambient.h"

#include <string>

#include "platform/render/scene_renderer.h"
#include "platform/scene/signal.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// The world's ambient light, kept until the next scene change and handed to the drawing.
class AmbientState {
 public:
  explicit AmbientState(World& world)
      : world_(world),
        changed_(world.activeSceneChanged.Connect([this](const std::string&) { Set({}); })) {}

  const Environment& light() const { return light_; }
  // The value is kept even when there is no SceneRenderer, so SceneAmbient still reads it back.
  void Set(const Environment& light) {
    light_ = light;
    if (auto* drawing = world_.FindService<SceneRenderer>()) drawing->SetEnvironment(light_);
    world_.MarkChanged();
  }

 private:
  World& world_;
  Environment light_;
  Connection changed_;
};

}  // namespace

Environment SceneAmbient(World& world) { return world.Service<AmbientState>().light(); }

// Copies the light, changes one field and stores it whole, so a colour set earlier by
// SetAmbientColor survives.
void SetAmbientIntensity(World& world, float intensity) {
  AmbientState& state = world.Service<AmbientState>();
  Environment light = state.light();
  light.ambientIntensity = intensity;
  state.Set(light);
}

void SetAmbientColor(World& world, Color color) {
  AmbientState& state = world.Service<AmbientState>();
  Environment light = state.light();
  light.ambient = color;
  state.Set(light);
}

}  // namespace geo
