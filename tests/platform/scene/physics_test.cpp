#include "platform/scene/physics.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/render/mesh_shapes.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  template <class Shape>
  Shape& Place(const char* name, Vec3 position) {
    Object& object = world.activeScene().Create(name);
    object.transform().SetLocalPosition(position);
    return object.Add<Shape>();
  }
  World world;
  const Ray forward{{0, 0, 0}, {0, 0, 2}};  // not of unit length: the cast normalises it
};

TEST_F(PhysicsTest, NearestEnabledColliderOnAnActiveObjectWins) {
  auto& near = Place<SphereCollider>("near", {0, 0, 5});
  auto& far = Place<SphereCollider>("far", {0, 0, 10});
  auto hit = Physics::Raycast(world, forward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), &near);
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-6f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-6f);
  EXPECT_EQ(Physics::RaycastAll(world, forward).size(), 2u);

  near.SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(world, forward)->collider.get(), &far);
  near.SetEnabled(true);
  near.object().SetActive(false);
  EXPECT_EQ(Physics::Raycast(world, forward)->collider.get(), &far);

  EXPECT_FALSE(Physics::Raycast(world, forward, 9));  // far is 9.5 away
  far.object().layer = 3;
  EXPECT_FALSE(Physics::Raycast(world, forward, 100, ~(1u << 3)));
  EXPECT_FALSE(Physics::Raycast(world, Ray{{0, 0, 10}, {0, 0, 1}}));  // from inside
}

TEST_F(PhysicsTest, PicksThroughTheCamera) {
  Object& eye = world.activeScene().Create("Main Camera");
  Camera& camera = eye.Add<Camera>();
  eye.transform().SetLocalEulerAngles({0, 90, 0});  // looking along +x
  Place<SphereCollider>("ball", {5, 0, 0});
  const Vec2 centre = world.screenSize() / 2.f;
  auto hit = Physics::Raycast(world, camera.ScreenPointToRay(centre));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name, "ball");
  EXPECT_NEAR(hit->distance, 4.4f, 1e-4f);  // the camera's rays start on its near plane, at 0.1
  EXPECT_FALSE(Physics::Raycast(world, camera.ScreenPointToRay({0, 0})));
}

TEST_F(PhysicsTest, ScaleAndRotationCarryTheShapes) {
  auto& box = Place<BoxCollider>("box", {0, 0, 10});
  box.object().transform().SetLocalScale({1, 1, 4});         // front face at z = 8
  box.object().transform().SetLocalEulerAngles({0, 0, 45});  // a turn about z keeps that face
  auto hit = Physics::Raycast(world, forward);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8, 1e-5f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-5f);

  // A sphere squashed to an ellipsoid, seen from the side.
  auto& sphere = Place<SphereCollider>("egg", {5, 0, 0});
  sphere.radius = 1;
  sphere.object().transform().SetLocalScale({3, 1, 1});
  auto side = Physics::Raycast(world, Ray{{0, 0, 0}, {1, 0, 0}});
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->distance, 2, 1e-5f);
  EXPECT_NEAR(side->normal.x, -1, 1e-5f);
}

TEST_F(PhysicsTest, MeshHitGivesTheTextureCoordinate) {
  Object& plane = world.activeScene().Create("plane");
  std::vector<Vec3> vertices{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}};
  plane.Add<MeshCollider>().SetMesh(vertices, {0, 1, 2}, {{0, 0}, {1, 0}, {0, 1}});
  plane.transform().SetLocalPosition({0, 0, 3});
  auto hit = Physics::Raycast(world, Ray{{1, 0.5f, -5}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8, 1e-5f);
  ASSERT_TRUE(hit->uv);
  EXPECT_NEAR(hit->uv->x, 0.25f, 1e-5f);
  EXPECT_NEAR(hit->uv->y, 0.25f, 1e-5f);
  EXPECT_EQ(hit->triangle, 0);
  EXPECT_NEAR(hit->normal.z, -1, 1e-6f);  // faces the ray, whatever the winding
  EXPECT_FALSE(Physics::Raycast(world, Ray{{3.5f, 1.5f, -5}, {0, 0, 1}}));  // past the edge
}

TEST_F(PhysicsTest, LargeMeshTreeFindsTheAimedPoint) {
  // A bumpy 10 × 5 relief of 51,200 triangles in the xz plane, uv (0, 0) at its -x, +z corner.
  MeshData relief = GridPlane({10, 5}, 160, 160);
  for (size_t i = 0; i < relief.vertices.size(); ++i) {
    relief.vertices[i].position.y = 0.01f * static_cast<float>(i * 7 % 5);
  }
  Object& object = world.activeScene().Create("relief");
  object.transform().SetLocalPosition({0, -3, 0});
  MeshCollider& mesh = object.Add<MeshCollider>();
  mesh.SetMesh(relief);
  ASSERT_EQ(mesh.triangleCount(), 51200);

  std::mt19937 random(7);
  std::uniform_real_distribution<float> along(0.01f, 0.99f);
  for (int i = 0; i < 1000; ++i) {
    const Vec2 uv(along(random), along(random));
    // Slanted rays from above, so that the tree is searched off its axes.
    const Vec3 target((uv.x - 0.5f) * 10, -2.98f, (0.5f - uv.y) * 5);
    const Vec3 origin = target + Vec3(1, 20, -2);
    auto hit = Physics::Raycast(world, Ray{origin, Normalized(target - origin)});
    ASSERT_TRUE(hit) << i;
    // The bumps are 0.04 high and the slant small: the hit's uv is close to the aim.
    ASSERT_TRUE(hit->uv);
    EXPECT_NEAR(hit->uv->x, uv.x, 0.01f);
    EXPECT_NEAR(hit->uv->y, uv.y, 0.01f);
    EXPECT_GT(hit->normal.y, 0.5f);  // up, towards the ray, across the steep little bumps
  }
}

}  // namespace
}  // namespace geo
