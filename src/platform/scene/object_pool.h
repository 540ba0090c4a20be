#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/handle.h"

namespace geo {

class Object;
class World;

// Instances of the world's templates, kept for reuse: a despawned instance is switched off
// where it is, and the next spawn of its template hands it out again, moved under the new
// parent, at the template's own local pose and switched on. Instances that the scene destroys
// drop out of the pool by themselves.
class ObjectPool {
 public:
  explicit ObjectPool(World& world) : world_(world) {}

  // The template must be registered: asking for one that is not is a mistake in our code.
  Object& Spawn(std::string_view path, Object* parent = nullptr);
  // Keeps the instance for the next spawn; an object that the pool did not make is destroyed.
  void Despawn(Object& object);
  // Destroys every instance the pool made, spawned or kept.
  void Clear();

  int spawnedCount() const;
  int keptCount(std::string_view path) const;

 private:
  struct Pose {
    Vec3 position, scale;
    Quat rotation;
  };
  struct Spawned {
    Handle<Object> object;
    std::string path;
  };

  World& world_;
  std::vector<Spawned> spawned_;
  std::map<std::string, std::vector<Handle<Object>>, std::less<>> kept_;
  std::map<std::string, Pose, std::less<>> poses_;  // each template's root, as first made
};

}  // namespace geo
