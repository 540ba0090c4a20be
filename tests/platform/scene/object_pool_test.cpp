/*
 * Spawns from one template and follows the instances through the pool by address, by a count of
 * template builds and by how often their component was shown. The pool is built on the world, so
 * the world is declared first and destroyed last.
 */
#include "platform/scene/object_pool.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace geo {
namespace {

class Counter : public Component {
 public:
  int shown = 0;

 protected:
  void OnShown() override { ++shown; }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.RegisterTemplate("Fx/Spark", [this](Object& root) {
      ++built;
      // A scale other than 1 shows whether a reused instance got the template's pose back or a
      // plain default.
      root.transform().SetLocalScale(2);
      root.Add<Counter>();
    });
  }
  World world;
  ObjectPool pool{world};
  int built = 0;
};

TEST_F(ObjectPoolTest, DespawnedInstancesComeBackOnAtTheTemplatesPose) {
  Object& parent = world.activeScene().Create("parent");
  Object& first = pool.Spawn("Fx/Spark");
  EXPECT_EQ(first.name, "Spark(Clone)");
  first.transform().SetLocalScale(5);
  first.transform().SetLocalPosition({1, 2, 3});
  pool.Despawn(first);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_EQ(pool.keptCount("Fx/Spark"), 1);

  Object& again = pool.Spawn("Fx/Spark", &parent);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(again.activeInHierarchy());
  EXPECT_EQ(again.parent(), &parent);
  EXPECT_EQ(again.transform().localScale(), Vec3(2));
  EXPECT_EQ(again.transform().localPosition(), Vec3(0));
  // Shown once when built and once more when it came back.
  EXPECT_EQ(again.Get<Counter>()->shown, 2);

  pool.Spawn("Fx/Spark");  // none kept: a new one
  EXPECT_EQ(built, 2);
  EXPECT_EQ(pool.spawnedCount(), 2);
}

TEST_F(ObjectPoolTest, DestroyedAndForeignObjectsLeaveThePool) {
  Object& spark = pool.Spawn("Fx/Spark");
  pool.Despawn(spark);
  world.Destroy(spark);  // a scene change does the same
  // The kept instance is gone, so this spawn has to build a new one.
  pool.Spawn("Fx/Spark");
  EXPECT_EQ(built, 2);

  Handle<Object> stranger = &world.activeScene().Create("stranger");
  pool.Despawn(*stranger);
  EXPECT_FALSE(stranger);

  // One spark is still out at this point, and Clear has to take it as well.
  pool.Clear();
  world.Step(1 / 60.f);
  EXPECT_EQ(pool.spawnedCount(), 0);
  EXPECT_FALSE(world.FindObject("Spark(Clone)"));
}

}  // namespace
}  // namespace geo
