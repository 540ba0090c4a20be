/*
 * Answers ray queries by going through all colliders the world finds, dropping those outside the
 * layer mask and leaving the geometry to each collider's Cast. Raycast keeps one best hit, while
 * RaycastAll gathers and sorts them.
 */
#include "platform/scene/physics.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo::Physics {
namespace {

bool InMask(const Collider& collider, std::uint32_t layer_mask) {
  const int layer = collider.object().layer;
  // The range is tested first because shifting by a negative amount or by 32 or more is undefined;
  // such layers match no mask, not even kAllLayers. With mask 4, layer 2 gives 4 >> 2 = 1, a
  // match.
  return layer >= 0 && layer < 32 && (layer_mask >> layer & 1u);
}

}  // namespace

std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float max_distance,
                                  std::uint32_t layer_mask) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : world.FindAll<Collider>()) {
    if (!InMask(*collider, layer_mask)) continue;
    // The limit shrinks to the best distance so far, and the strict comparison keeps the earlier
    // collider on a tie.
    const float limit = nearest ? nearest->distance : max_distance;
    if (auto hit = collider->Cast(ray, limit); hit && (!nearest || hit->distance < limit)) {
      nearest = std::move(hit);
    }
  }
  return nearest;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
  return Raycast(World::Current(), ray, max_distance, layer_mask);
}

std::vector<RaycastHit> RaycastAll(World& world, const Ray& ray, float max_distance,
                                   std::uint32_t layer_mask) {
  std::vector<std::pair<RaycastHit, size_t>> found;  // with the collider's order of creation
  for (Collider* collider : world.FindAll<Collider>()) {
    if (!InMask(*collider, layer_mask)) continue;
    if (auto hit = collider->Cast(ray, max_distance)) found.emplace_back(*hit, found.size());
  }
  // std::sort is not stable, so equal distances are settled by the order number; the first entry
  // then agrees with the tie rule in Raycast.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first.distance != b.first.distance ? a.first.distance < b.first.distance
                                                : a.second < b.second;
  });
  std::vector<RaycastHit> hits;
  for (auto& [hit, order] : found) hits.push_back(std::move(hit));
  return hits;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
  return RaycastAll(World::Current(), ray, max_distance, layer_mask);
}

}  // namespace geo::Physics
