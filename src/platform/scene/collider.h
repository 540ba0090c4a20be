#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/camera.h"  // Ray
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Collider;
struct MeshData;

struct RaycastHit {
  Vec3 point{0, 0, 0};   // in world space
  Vec3 normal{0, 1, 0};  // unit length, in world space, facing the ray
  float distance = 0;    // in world units from the ray's origin
  Handle<Collider> collider;
  // For mesh colliders whose mesh has texture coordinates: the coordinate at the hit.
  std::optional<Vec2> uv;
  int triangle = -1;  // for mesh colliders: the index of the hit triangle
};

// A shape that rays can hit, in the local space of its object, so that the object's position,
// rotation and scale (unequal scale too) carry it.
class Collider : public Component {
 public:
  // The nearest hit within max_distance in world units. A ray that starts inside a sphere or a
  // box does not hit it; a direction not of unit length is normalised here.
  std::optional<RaycastHit> Cast(const Ray& ray, float max_distance) const;

 protected:
  // In local space, where the ray's direction is not of unit length: t counts directions.
  struct LocalHit {
    float t = 0;
    Vec3 normal{0, 1, 0};
    std::optional<Vec2> uv;
    int triangle = -1;
  };
  static constexpr float kNoHit = 3.4e38f;
  virtual std::optional<LocalHit> CastLocal(Vec3 origin, Vec3 direction, float max_t) const = 0;
};

class SphereCollider : public Collider {
 public:
  Vec3 centre{0, 0, 0};
  float radius = 0.5f;

 protected:
  std::optional<LocalHit> CastLocal(Vec3 origin, Vec3 direction, float max_t) const override;
};

class BoxCollider : public Collider {
 public:
  Vec3 centre{0, 0, 0};
  Vec3 size{1, 1, 1};  // edge lengths

 protected:
  std::optional<LocalHit> CastLocal(Vec3 origin, Vec3 direction, float max_t) const override;
};

// Triangles in local space, hit from either side, searched through a bounding-volume tree.
class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  // Three indices a triangle; uvs empty or one for each vertex. Builds the tree: about 25 ms for
  // 50,000 triangles.
  void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices,
               std::vector<Vec2> uvs = {});
  // The drawn mesh's positions, indices and texture coordinates.
  void SetMesh(const MeshData& mesh);
  int triangleCount() const;

 protected:
  std::optional<LocalHit> CastLocal(Vec3 origin, Vec3 direction, float max_t) const override;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace geo
