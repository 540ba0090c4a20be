#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace geo {

class Scene;
class RectTransform;

// A scene object: a name, a transform, components and children, all owned by it.
class Object : public Tracked {
 public:
  Object(World& world, Scene& scene, std::string name);
  ~Object() override;

  std::string name;
  int layer = 0;

  World& world() const { return world_; }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // Only UI objects have a rectangle; MakeRect gives one to an object that lacks it.
  RectTransform* rect() const { return rect_.get(); }
  RectTransform& MakeRect();

  // Active: its own switch. Active in hierarchy: its switch and all its parents'.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Object* parent() const { return parent_; }
  Object& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Object& child(int index) const { return *children_.at(index); }
  std::vector<Object*> children() const;
  // Keeps the local pose unless keep_world; none makes it a root of its scene.
  void SetParent(Object* parent, bool keep_world = false);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // "a/b/c": a child path below this object; none when absent.
  Object* Find(std::string_view path) const;
  // The path from the scene root, "Canvas/Panel/Button".
  std::string path() const;

  // The component's hooks run at once when this object is already running, else when it first
  // becomes active after its builder.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found && !found->destroying_) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !typed->destroying_) {
        found.push_back(typed);
      }
    }
    return found;
  }
  // Depth first, this object first.
  template <class T>
  T* GetInChildren(bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return nullptr;
    if (T* found = Get<T>()) return found;
    for (auto& child : children_) {
      if (T* found = child->GetInChildren<T>(include_inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool include_inactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, include_inactive);
    return found;
  }
  template <class T>
  T* GetInParent() const {
    for (const Object* at = this; at; at = at->parent_) {
      if (T* found = at->Get<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the creation hooks of this subtree now, where it is active; builders call it when
  // they want a component's hooks to have run before they return.
  void Awaken();
  bool isDestroying() const { return destroying_; }

 private:
  friend class World;
  friend class Scene;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void Wake();
  void UpdateShown();
  // Runs the creation, shown and hidden hooks that the component is due.
  void Refresh(Component& component, bool active);
  void DetachFromParent(std::unique_ptr<Object>& holder);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool include_inactive) const {
    if (!include_inactive && !activeInHierarchy()) return;
    for (T* typed : GetAll<T>()) found.push_back(typed);
    for (auto& child : children_) child->CollectInChildren(found, include_inactive);
  }

  World& world_;
  Scene* scene_;
  Transform transform_{*this};
  std::unique_ptr<RectTransform> rect_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool awake_ = false;  // its builder is done: hooks run as things change
  bool destroying_ = false;
};

template <class T>
T* Component::Get() const {
  return object_->Get<T>();
}

}  // namespace geo
