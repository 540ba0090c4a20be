/*
 * Drives a World through scene loads, activations, frames and teardown, and compares what its
 * components recorded with the order expected of them. Probe appends a line to the shared list
 * calls from each hook, so one vector comparison checks both which hooks ran and in what order.
 * Objects built by a scene builder are woken by LoadScene itself, while those made directly in the
 * active scene are woken by Awaken or WakePending. The teardown tests at the end build their own
 * World and leave the list alone.
 */
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace geo {
namespace {

// Outlives each test's World, so SetUp has to empty it: a line left by one test would break the
// exact comparisons of the next.
std::vector<std::string> calls;

// The tag is read when a hook runs, so a tag assigned after Add still counts as long as no hook
// has run.
class Probe : public Component {
 public:
  std::string tag = "probe";
  Handle<Object> wired;

 protected:
  // "+wired" appears only if the handle was set before OnCreate ran, which tells whether the
  // builder had finished by then.
  void OnCreate() override { calls.push_back(tag + ":create" + (wired ? "+wired" : "")); }
  void OnShown() override { calls.push_back(tag + ":shown"); }
  void OnHidden() override { calls.push_back(tag + ":hidden"); }
  void OnBegin() override { calls.push_back(tag + ":begin"); }
  void OnFrame() override { calls.push_back(tag + ":frame"); }
  void OnLateFrame() override { calls.push_back(tag + ":late"); }
  void OnDestroyed() override { calls.push_back(tag + ":destroyed"); }
};

// Throws a standard exception from one frame hook and an int from the other, so a handler for
// std::exception alone would let the second through.
class Thrower : public Component {
 protected:
  void OnFrame() override { throw std::runtime_error("boom"); }
  void OnLateFrame() override { throw 42; }  // not even a standard exception
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1 / 60.f);
  }
  World world;
};

// OnCreate and OnShown have run by the time LoadScene returns. OnBegin waits for the first step
// and runs once, so two steps give begin, frame, late, frame, late.
TEST_F(WorldTest, HooksRunAfterTheBuilderInFrameOrder) {
  world.RegisterScene("A", [](Scene& scene) {
    Object& root = scene.Create("root");
    auto& probe = root.Add<Probe>();
    probe.wired = &scene.Create("target");  // wired after Add: OnCreate must still see it
  });
  world.LoadScene("A");
  EXPECT_EQ(calls, (std::vector<std::string>{"probe:create+wired", "probe:shown"}));
  calls.clear();
  Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"probe:begin", "probe:frame", "probe:late",
                                             "probe:frame", "probe:late"}));
}

TEST_F(WorldTest, InactiveObjectsWaitForTheirFirstActivation) {
  Object& root = world.activeScene().Create("root");
  Object& child = world.activeScene().Create("child", &root);
  child.Add<Probe>();
  // Switched off before Awaken, so waking the root must pass over the child; its own activation
  // later delivers create and then shown.
  child.SetActive(false);
  root.Awaken();
  EXPECT_TRUE(calls.empty());
  child.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"probe:create", "probe:shown"}));
  // Only the parent is switched off, yet the probe on the child must be told.
  root.SetActive(false);
  EXPECT_EQ(calls.back(), "probe:hidden");
}

TEST_F(WorldTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
  Object& doomed = world.activeScene().Create("doomed");
  Handle<Probe> probe = &doomed.Add<Probe>();
  Handle<Object> handle = &doomed;
  doomed.Awaken();

  struct Killer : Component {
    Handle<Object> target;
    bool seen_after_destroy = false;
    void OnFrame() override {
      // Guards the dereference below: the handle is empty until the test sets it, and again once
      // the target is gone.
      if (!target) return;
      world().Destroy(*target);
      seen_after_destroy = static_cast<bool>(target);
    }
  };
  Object& killer_object = world.activeScene().Create("killer");
  auto& killer = killer_object.Add<Killer>();
  killer.target = handle;
  killer_object.Awaken();
  // Destroy is a request until the frame ends: the handle still holds right after the call, and
  // both handles are empty once Step returns.
  Step();
  EXPECT_TRUE(killer.seen_after_destroy);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_EQ(calls.back(), "probe:destroyed");
}

TEST_F(WorldTest, SceneChangeKeepsOnlyKeptObjects) {
  world.RegisterScene("A", [](Scene& scene) { scene.Create("in A").Add<Probe>().tag = "a"; });
  world.RegisterScene("B", [](Scene& scene) { scene.Create("in B"); });
  world.LoadScene("A");
  Object& kept = world.activeScene().Create("kept");
  kept.Add<Probe>().tag = "kept";
  world.KeepAcrossScenes(kept);
  world.WakePending();
  Handle<Object> a = world.FindObject("in A");
  ASSERT_TRUE(a);
  std::vector<std::string> changes;
  world.activeSceneChanged.Add([&](const std::string& name) { changes.push_back(name); });

  // No frame is running, so the whole change happens inside the call: done is already set and the
  // old scene's object already gone.
  auto load = world.LoadScene("B");
  EXPECT_TRUE(load->done);
  EXPECT_FALSE(a);
  EXPECT_NE(world.FindObject("kept"), nullptr);
  EXPECT_NE(world.FindObject("in B"), nullptr);
  // The listener was added after the first load, so it hears of one change only.
  EXPECT_EQ(changes, std::vector<std::string>{"B"});
  EXPECT_EQ(world.FindFirst<Probe>()->tag, "kept");
}

TEST_F(WorldTest, ASceneThatLoadsAnotherAtStartEndsInTheSecond) {
  struct Forward : Component {
    // Asks for the second scene while the first is still loading; the outer LoadScene must return
    // with Login active.
    void OnCreate() override { world().LoadScene("Login"); }
  };
  world.RegisterScene("Start", [](Scene& scene) { scene.Create("agreement").Add<Forward>(); });
  world.RegisterScene("Login", [](Scene& scene) { scene.Create("login"); });
  world.LoadScene("Start");
  EXPECT_EQ(world.activeScene().name(), "Login");
}

TEST_F(WorldTest, UnknownSceneLeavesTheActiveOne) {
  world.RegisterScene("A", [](Scene& scene) { scene.Create("a"); });
  world.LoadScene("A");
  // An unregistered name still gives a load that ends, so code waiting for done does not wait
  // forever.
  auto load = world.LoadScene("Nowhere");
  EXPECT_TRUE(load->done);
  EXPECT_EQ(world.activeScene().name(), "A");
}

TEST_F(WorldTest, AnExceptionEndsOnlyThatHook) {
  Object& object = world.activeScene().Create("object");
  object.Add<Thrower>();
  object.Add<Probe>();
  object.Awaken();
  Step(2);
  // Two lines for two frames: a throwing hook stops neither the other component on its object nor
  // the next frame.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "probe:frame"), 2);
}

TEST_F(WorldTest, TemplatesAreNamedAsClones) {
  world.RegisterTemplate("Prefabs/CanvasTips", [](Object& root) { root.Add<Probe>(); });
  Object* made = world.Instantiate("Prefabs/CanvasTips");
  ASSERT_NE(made, nullptr);
  // The name is the last part of the template's path with (Clone) added. Instantiate also wakes
  // the object, as the probe's first line shows.
  EXPECT_EQ(made->name, "CanvasTips(Clone)");
  EXPECT_EQ(calls.front(), "probe:create");
  EXPECT_EQ(world.Instantiate("Prefabs/Missing"), nullptr);
}

TEST_F(WorldTest, FindObjectMatchesWholeNamesAtThePathsEnd) {
  Object& canvas = world.activeScene().Create("Canvas");
  Object& panel = world.activeScene().Create("Panel", &canvas);
  world.activeScene().Create("back", &panel);
  world.activeScene().Create("playback", &canvas);
  // Paths are compared from the end by whole parts: "back" must not find "playback", nor
  // "anel/back" the object Panel/back, though each is a plain text suffix.
  EXPECT_EQ(world.FindObject("Panel/back")->path(), "Canvas/Panel/back");
  EXPECT_EQ(world.FindObject("back")->path(), "Canvas/Panel/back");
  EXPECT_EQ(world.FindObject("anel/back"), nullptr);
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPoseWhenAsked) {
  Object& a = world.activeScene().Create("a");
  Object& b = world.activeScene().Create("b");
  a.transform().SetLocalPosition({10, 0, 0});
  b.transform().SetLocalPosition({0, 5, 0});
  // Holding the world position makes the local one (0, 5, 0) - (10, 0, 0) = (-10, 5, 0).
  b.SetParent(&a, true);
  EXPECT_FLOAT_EQ(b.transform().position().y, 5);
  EXPECT_FLOAT_EQ(b.transform().localPosition().x, -10);
  a.SetParent(&b);  // a loop: refused
  EXPECT_EQ(a.parent(), nullptr);
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

// Changes its parent's children from inside OnHidden. So many additions are likely to make a
// growing container reallocate, which would upset a teardown that walks it by iterator.
struct Crowder : Component {
  void OnHidden() override {
    // Adds siblings while its parent is being torn down.
    for (int i = 0; i < 64; ++i) object().scene().Create("late", object().parent());
  }
};
// Needs a live active scene at the moment its object is destroyed.
struct SceneReader : Component {
  std::string seen;
  void OnDestroyed() override { seen = world().activeScene().name(); }
};

TEST(WorldTeardownTest, HooksThatAddObjectsOrReadTheSceneDuringAChangeAreSafe) {
  World world;
  world.RegisterScene("A", [](Scene& scene) {
    Object& parent = scene.Create("parent");
    scene.Create("crowder", &parent).Add<Crowder>();
  });
  world.RegisterScene("B", [](Scene& scene) { scene.Create("b"); });
  world.LoadScene("A");
  Object& kept = world.activeScene().Create("kept");
  auto& reader = kept.Add<SceneReader>();
  world.KeepAcrossScenes(kept);
  world.WakePending();
  world.LoadScene("B");
  // Siblings added during the teardown belong to the dying scene and must go with it.
  EXPECT_EQ(world.FindObject("late"), nullptr);
  world.Destroy(kept);
  EXPECT_EQ(world.activeScene().name(), "B");
  (void)reader;
}

TEST(WorldTeardownTest, ALoadReplacedInTheSameFrameStillEnds) {
  World world;
  world.RegisterScene("a", [](Scene&) {});
  world.RegisterScene("b", [](Scene&) {});
  // Asks for two loads in one frame. The first is overtaken by the second, yet it must reach done
  // too, or a caller waiting on it would hang.
  struct Loader : Component {
    std::shared_ptr<SceneLoad> first, second;
    void OnFrame() override {
      // The loader outlives the change, so without this each later frame would load again.
      if (first) return;
      first = world().LoadScene("a");
      second = world().LoadScene("b");
    }
  };
  auto& loader = world.activeScene().Create("loader").Add<Loader>();
  // Kept because the test reads first and second after the loader's scene has gone.
  world.KeepAcrossScenes(loader.object());
  world.WakePending();
  world.Step(0.02f);
  EXPECT_TRUE(loader.first->done);
  EXPECT_TRUE(loader.second->done);
  EXPECT_EQ(world.activeScene().name(), "b");
}

TEST(WorldTeardownTest, SettingTheSameTurnAgainIsNoChange) {
  World world;
  Object& object = world.activeScene().Create("turned");
  world.Step(0.02f);
  object.transform().SetLocalEulerAngles({12.3f, 45.6f, 7.8f});
  // A step lets the earlier change pass, so changed() then speaks only of the calls after it.
  world.Step(0.02f);
  object.transform().SetLocalEulerAngles({12.3f, 45.6f, 7.8f});
  EXPECT_FALSE(world.changed());
  // A product of quaternions carries rounding error and may not have exactly unit length; setting
  // it again and again must still count as the same turn.
  const Quat turned = object.transform().rotation() * Euler({0.5f, 0.25f, 0});
  object.transform().SetRotation(turned);
  world.Step(0.02f);
  for (int i = 0; i < 20; ++i) {
    object.transform().SetRotation(turned);  // as a settled camera does every frame
  }
  EXPECT_FALSE(world.changed());
}

}  // namespace
}  // namespace geo
