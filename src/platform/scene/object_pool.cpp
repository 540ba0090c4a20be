/*
 * Hands out template instances by path, reusing switched-off ones before asking the world for
 * more. Spawn records each instance with its path in spawned_, and Despawn uses that record to
 * choose the list in kept_ to put it back in. The pool holds handles, not ownership, so handles to
 * objects that are gone are dropped or skipped as they are met.
 */
#include "platform/scene/object_pool.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace geo {

Object& ObjectPool::Spawn(std::string_view path, Object* parent) {
  Object* object = nullptr;
  if (auto found = kept_.find(path); found != kept_.end()) {
    auto& kept = found->second;
    // Cleared out before back() is used, so the instance taken is alive and not on its way out.
    std::erase_if(kept, [](const Handle<Object>& held) { return !held || held->isDestroying(); });
    if (!kept.empty()) {
      object = kept.back().get();
      kept.pop_back();
      // Moved and posed while off, so that its hooks see it in place when it comes on.
      object->SetParent(parent);
      // An entry is certain to exist: an instance reaches kept_ only after a spawn that recorded
      // its pose, and Clear leaves poses_ alone.
      const Pose& pose = poses_.find(path)->second;
      object->transform().SetLocalPosition(pose.position);
      object->transform().SetLocalRotation(pose.rotation);
      object->transform().SetLocalScale(pose.scale);
      object->SetActive(true);
    }
  }
  if (!object) {
    object = world_.Instantiate(path, parent);
    if (!object) {
      Log::Error("the pool was asked for \"{}\", which is no template", path);
      std::abort();
    }
    const Transform& made = object->transform();
    // try_emplace keeps the pose of the first instance and ignores later ones. Pose is filled by
    // member order: position, scale, rotation.
    poses_.try_emplace(std::string(path),
                       Pose{made.localPosition(), made.localScale(), made.localRotation()});
  }
  std::erase_if(spawned_, [](const Spawned& held) { return !held.object; });
  spawned_.push_back({object, std::string(path)});
  return *object;
}

void ObjectPool::Despawn(Object& object) {
  auto found = std::find_if(spawned_.begin(), spawned_.end(),
                            [&](const Spawned& held) { return held.object == &object; });
  if (found == spawned_.end()) {
    // A second Despawn of the same object ends here without effect.
    for (const auto& [path, kept] : kept_) {
      if (std::find(kept.begin(), kept.end(), &object) != kept.end()) return;  // kept already
    }
    Log::Warning("\"{}\" is not from the pool: destroyed instead", object.path());
    world_.Destroy(object);
    return;
  }
  // The record is removed before SetActive, whose hooks may call the pool and move the elements of
  // spawned_. The object enters kept_ only once it is off, so a spawn from such a hook can't take
  // it too early.
  std::string path = std::move(found->path);
  spawned_.erase(found);
  object.SetActive(false);
  kept_[path].emplace_back(&object);
}

void ObjectPool::Clear() {
  for (Spawned& held : spawned_) {
    if (held.object) world_.Destroy(*held.object);
  }
  for (auto& [path, kept] : kept_) {
    for (Handle<Object>& held : kept) {
      if (held) world_.Destroy(*held);
    }
  }
  spawned_.clear();
  kept_.clear();
}

int ObjectPool::spawnedCount() const {
  return static_cast<int>(std::count_if(spawned_.begin(), spawned_.end(),
                                        [](const Spawned& held) { return bool(held.object); }));
}

// Counts live handles only, since dead ones stay in the list until the next Spawn of that path.
int ObjectPool::keptCount(std::string_view path) const {
  auto found = kept_.find(path);
  if (found == kept_.end()) return 0;
  return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                        [](const Handle<Object>& held) { return bool(held); }));
}

}  // namespace geo
