#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace geo {

// Draws the particles that its source gives as camera-facing squares. The particle system sets
// the source and marks the world changed while its particles move; the renderer only draws.
// Particles blend, so they draw with the see-through things, back to front by the object.
// A source holds a handle to what it reads, since the renderer may outlive it:
//   renderer.source = [system = Handle<ParticleSystem>(&system)](auto& out) {
//     if (!system) return;
//     for (const auto& p : system->particles())
//       out.push_back({Vec3(system->toWorld() * Vec4(p.position, 1)), p.size, p.colour});
//   };
class ParticleRenderer : public Component {
 public:
  // Appends the particles to draw, in world space, each size world units wide.
  std::function<void(std::vector<ParticleSprite>& out)> source;
  TextureRef texture;  // none: a soft round dot
  BlendMode blend = BlendMode::Additive;
  int sortingOrder = 0;
};

}  // namespace geo
