#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/collider.h"

namespace geo {

class World;

// Ray queries against the colliders of a world: only enabled colliders on active objects whose
// layer is in the mask (bit n for layer n) count. Without a world, they ask the running one.
namespace Physics {

inline constexpr std::uint32_t kAllLayers = ~0u;
inline constexpr float kNoLimit = 3.4e38f;

// The nearest hit.
std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float max_distance = kNoLimit,
                                  std::uint32_t layer_mask = kAllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance = kNoLimit,
                                  std::uint32_t layer_mask = kAllLayers);
// Every collider's nearest hit, nearest first.
std::vector<RaycastHit> RaycastAll(World& world, const Ray& ray, float max_distance = kNoLimit,
                                   std::uint32_t layer_mask = kAllLayers);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = kNoLimit,
                                   std::uint32_t layer_mask = kAllLayers);

}  // namespace Physics
}  // namespace geo
