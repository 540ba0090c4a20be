/*
 * Checks two kinds of singleton that live on scene objects. SingletonMono hands out a pointer that
 * is null when the scene has no such object, while PersistentSingleton hands out a reference,
 * makes its object when none exists and outlives scene changes. The fixture registers scene
 * builders by name, and each LoadScene builds the named scene again, which is how later copies
 * appear. The last two tests cover the delayed actions and the texture scaling of Tools.
 */
#include "foundation/core/scene_singleton.h"

#include <gtest/gtest.h>

#include "foundation/core/tools.h"

namespace geo {
namespace {

// The id tells which of two copies became the instance.
struct Host : SingletonMono<Host> {
  int id = 0;
};
struct Guide : PersistentSingleton<Guide> {
  int visits = 0;
};

class SceneSingletonTest : public ::testing::Test {
 protected:
  SceneSingletonTest() {
    world.RegisterScene("Two", [](Scene& scene) {
      scene.Create("first").Add<Host>().id = 1;
      scene.Create("second").Add<Host>().id = 2;
    });
    world.RegisterScene("Empty", [](Scene& scene) { scene.Create("nothing"); });
    world.RegisterScene("WithGuide", [](Scene& scene) { scene.Create("guide").Add<Guide>(); });
  }
  World world;
};

TEST_F(SceneSingletonTest, TheFirstHookWinsAndTheOtherObjectGoes) {
  world.LoadScene("Two");
  ASSERT_NE(Host::Instance(), nullptr);
  EXPECT_EQ(Host::Instance()->id, 1);
  // The losing copy takes its whole object with it, not just the component.
  EXPECT_EQ(world.FindObject("second"), nullptr);
}

TEST_F(SceneSingletonTest, AnInstanceAskedForBeforeItsHookIsKept) {
  Object& object = world.activeScene().Create("early");
  Host& host = object.Add<Host>();
  EXPECT_EQ(Host::Instance(), &host);  // found before OnCreate ran
  // The hook now finds an instance already recorded. It must recognise itself there, or it would
  // remove its own object as a second copy.
  object.Awaken();
  EXPECT_EQ(Host::Instance(), &host);
  EXPECT_NE(world.FindObject("early"), nullptr);
}

TEST_F(SceneSingletonTest, AfterASceneChangeAMissingTypeReadsNone) {
  world.LoadScene("Two");
  world.LoadScene("Empty");
  // The Host went away with its scene, so the answer has to be null and not the old address.
  EXPECT_EQ(Host::Instance(), nullptr);
}

TEST_F(SceneSingletonTest, APersistentOneSurvivesAndItsLaterCopiesRemoveThemselves) {
  world.LoadScene("WithGuide");
  Guide::Instance().visits = 3;
  // Each load builds one more guide; a count of 1 and the kept visits show that the newcomers went
  // and the first stayed.
  world.LoadScene("WithGuide");
  world.LoadScene("WithGuide");
  EXPECT_EQ(world.FindAll<Guide>().size(), 1u);
  EXPECT_EQ(Guide::Instance().visits, 3);
}

TEST_F(SceneSingletonTest, APersistentOneIsMadeOnDemandAndNamedAfterItsType) {
  world.LoadScene("Empty");
  Guide& guide = Guide::Instance();
  EXPECT_EQ(guide.object().name, "Guide");
  world.LoadScene("Empty");
  EXPECT_EQ(&Guide::Instance(), &guide);
}

TEST_F(SceneSingletonTest, DelayInvokeRunsOnTimeAndCanBeCancelled) {
  int ran = 0;
  Tools::DelayInvoke([&] { ++ran; }, 0.5f);
  Tween cancelled = Tools::DelayInvoke([&] { ran += 10; }, 0.5f);
  Tools::DelayInvoke(nullptr, 0.1f);  // no action: completes quietly
  world.Step(0.25f);
  cancelled.Kill();
  EXPECT_EQ(ran, 0);
  // The steps add up to 0.55 seconds, past the delay of 0.5. Had the cancelled action run as well,
  // the sum would be 11.
  world.Step(0.3f);
  EXPECT_EQ(ran, 1);
}

TEST(ScaleTextureTest, ASameSizeCopyIsSampledAtPixelCorners) {
  Picture stripes(2, 1);
  stripes.Set(0, 0, Color::Black());
  stripes.Set(1, 0, Color::White());
  // Pixel 1 of 2 is sampled at 1 / 2 = 0.5 of the width, the border between black and white, so
  // blending gives 0.5.
  const Picture copy = Tools::ScaleTexture(stripes, 2, 1);
  EXPECT_EQ(copy.Get(0, 0), Color::Black());   // clamped at the left edge
  EXPECT_NEAR(copy.Get(1, 0).r, 0.5f, 0.01f);  // half way between the two pixels
}

}  // namespace
}  // namespace geo
