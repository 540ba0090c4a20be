#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace geo {

class Object;
class World;

// The objects of one loaded scene; the world keeps one active scene and one for the objects
// that survive scene changes.
class Scene {
 public:
  Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  World& world() const { return world_; }

  // A new object, a root when parent is none. Its components' hooks wait until its builder is
  // done: the world wakes new objects after the hook that made them returns.
  Object& Create(std::string name, Object* parent = nullptr);
  std::vector<Object*> roots() const;
  // "Root/Child/…"; none when absent.
  Object* Find(std::string_view path) const;

 private:
  friend class Object;
  friend class World;

  World& world_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace geo
