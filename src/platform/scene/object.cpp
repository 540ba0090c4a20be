/*
 * Keeps the tree of objects, each owned by its parent's child list or its scene's root list, and
 * runs the component hooks that a change in the tree calls for. Awaken goes through Wake, while
 * SetActive and SetParent go through UpdateShown; both walk the subtree and end in Refresh, which
 * compares what a component should be with its created_ and shown_ flags and runs only the hooks
 * due. UpdateShown does nothing until Wake has set awake_. Changing the sibling order marks the
 * world as changed but runs no hooks.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/base/guard.h"
#include "platform/base/log.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

template <class Work>
void Guarded(std::string_view hook, const Component& component, const Work& work) {
  geo::Guarded(fmt::format("{} of \"{}\"", hook, component.name()), work);
}

}  // namespace

Object::Object(World& world, Scene& scene, std::string name)
    : name(std::move(name)), world_(world), scene_(&scene) {}

Object::~Object() {
  // Children first, then the components, so that no component outlives what it stands on.
  children_.clear();
  components_.clear();
}

RectTransform& Object::MakeRect() {
  if (!rect_) rect_ = std::make_unique<RectTransform>();
  return *rect_;
}

bool Object::activeInHierarchy() const {
  for (const Object* at = this; at; at = at->parent_) {
    if (!at->active_) return false;
  }
  return true;
}

void Object::SetActive(bool active) {
  // Only the object's own switch is compared. Under an inactive parent the new value is still
  // stored, but activeInHierarchy stays false, so Refresh runs no hook until the parent comes on.
  if (active == active_) return;
  active_ = active;
  world_.MarkChanged();
  World::Busy busy(world_);
  UpdateShown();
}

Object& Object::root() {
  Object* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> list;
  list.reserve(children_.size());
  for (auto& child : children_) list.push_back(child.get());
  return list;
}

// Finds the object through parent_ and scene_, so both must still name the old place, and the
// object must be in that list. The owning pointer moves into holder before the erase, which would
// otherwise delete the object.
void Object::DetachFromParent(std::unique_ptr<Object>& holder) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto at = std::find_if(siblings.begin(), siblings.end(),
                         [this](auto& held) { return held.get() == this; });
  holder = std::move(*at);
  siblings.erase(at);
}

void Object::SetParent(Object* parent, bool keep_world) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so an object can't become its own parent either. A
  // cycle would cut the subtree off from its roots and make activeInHierarchy loop forever.
  for (Object* at = parent; at; at = at->parent_) {
    if (at == this) {
      Log::Error("\"{}\" can't become a child of its own child", name);
      return;
    }
  }
  // Read before the move, while the old parent still sets the world pose.
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  std::unique_ptr<Object> self;
  DetachFromParent(self);
  parent_ = parent;
  Scene* scene = parent ? parent->scene_ : scene_;
  (parent ? parent->children_ : scene->roots_).push_back(std::move(self));
  if (scene != scene_) {
    // Each object holds its own scene pointer, so the whole subtree has to be switched over, not
    // just its top.
    std::vector<Object*> todo{this};
    while (!todo.empty()) {
      Object* next = todo.back();
      todo.pop_back();
      next->scene_ = scene;
      for (auto& child : next->children_) todo.push_back(child.get());
    }
  }
  // Done ahead of UpdateShown, so that hooks see the final pose.
  if (keep_world) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
  }
  world_.MarkChanged();
  World::Busy busy(world_);
  UpdateShown();
}

int Object::siblingIndex() const {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const int from = siblingIndex();
  // SetAsLastSibling passes a huge index and relies on this clamp. The target is the index after
  // the move and needs no correction for the erase: in A B C D, moving A to 2 leaves B C D, and
  // inserting at 2 gives B C A D.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from < 0 || from == to) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
  world_.MarkChanged();
}

// An empty path gives this object, and "a/" gives the same as "a". Where siblings share a name
// only the first is followed, with no return to the others if the rest of the path fails below it.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& child : at->children_) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.object_ = this;
  world_.Register(added);
  components_.push_back(std::move(component));
  world_.MarkChanged();
  // Before the wake the component simply waits for Wake. On an awake but inactive object Refresh
  // has nothing to run, so OnCreate waits until the object comes on.
  if (awake_) {
    World::Busy busy(world_);
    Refresh(added, activeInHierarchy() && !destroying_);
  }
}

void Object::Awaken() {
  World::Busy busy(world_);
  Wake();
}

void Object::Wake() {
  // Set before the loops, so that a component added by a hook is refreshed at once in Attach. The
  // loop then meets it again, and Refresh finds nothing left to do.
  awake_ = true;
  const bool active = activeInHierarchy() && !destroying_;
  // By index: a hook may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) Refresh(*components_[i], active);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Wake();
}

void Object::UpdateShown() {
  if (!awake_) return;  // its builder is not done: waking it will run the hooks
  const bool active = activeInHierarchy() && !destroying_;
  for (size_t i = 0; i < components_.size(); ++i) Refresh(*components_[i], active);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateShown();
}

void Object::Refresh(Component& component, bool active) {
  if (component.destroying_) return;
  if (active && !component.created_) {
    // Set before the hook, so that a refresh caused from inside OnCreate can't run it a second
    // time.
    component.created_ = true;
    Guarded("OnCreate", component, [&] { component.OnCreate(); });
    active = activeInHierarchy() && !destroying_;  // the hook may have switched it off
  }
  // A disabled component is still created, just not shown. One that was never created compares
  // false with false and gets no OnHidden.
  const bool shown = active && component.created_ && component.enabled_ && !component.destroying_;
  if (shown == component.shown_) return;
  component.shown_ = shown;
  if (shown) {
    Guarded("OnShown", component, [&] { component.OnShown(); });
  } else {
    // Stopped first, so that OnHidden finds the component's routines already ended.
    world_.routines().StopAllOf(&component);
    Guarded("OnHidden", component, [&] { component.OnHidden(); });
  }
}

}  // namespace geo
