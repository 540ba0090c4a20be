/*
 * Creates objects, placing each under its parent or among the roots and queueing it for the world
 * to wake, and finds objects by path.
 */
#include "platform/scene/scene.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

Scene::~Scene() { roots_.clear(); }

Object& Scene::Create(std::string name, Object* parent) {
  // A parent's scene takes precedence over this one, so parent and child never start out in
  // different scenes.
  auto object = std::make_unique<Object>(world_, parent ? parent->scene() : *this, std::move(name));
  Object& made = *object;
  made.parent_ = parent;
  (parent ? parent->children_ : made.scene().roots_).push_back(std::move(object));
  world_.pending_wake_.push_back(&made);
  world_.MarkChanged();
  return made;
}

std::vector<Object*> Scene::roots() const {
  std::vector<Object*> list;
  for (auto& root : roots_) list.push_back(root.get());
  return list;
}

Object* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (auto& root : roots_) {
    if (root->name != first) continue;
    if (slash == std::string_view::npos) return root.get();
    // A failed search moves on to the next root of the same name: with two roots "A", "A/B" is
    // found even if only the second has a "B".
    if (Object* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace geo
