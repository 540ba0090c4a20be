/*
 * Builds one avatar in front of a camera and checks its face, clothes, numbered moves and reaction
 * to taps, and separately a light that fades in. Tests act through the avatar's methods, its
 * animator or fed window events. Looks change at once, while moves, taps and the fade need the
 * world to step. Random choices are checked by rules that hold for each draw, so no seed is
 * needed.
 */
#include <gtest/gtest.h>

#include <set>

#include "account/avatar/avatar_item.h"
#include "account/avatar/avatar_moves.h"
#include "account/avatar/avatar_stage.h"
#include "account/profile/avatar_ar_controller.h"
#include "platform/motion/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/light.h"
#include "platform/scene/world.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// One avatar before a camera on the screen, as the quiz's seats place it.
struct AvatarScene {
  AvatarScene() {
    world.SetScreenSize({1920, 1080});
    Object& eye = world.activeScene().Create("Main Camera");
    eye.transform().SetPosition({0, 1.3f, -7});
    camera = &eye.Add<Camera>();
    Object& root = world.activeScene().Create("Avatar");
    BuildAvatarItem(root);
    world.WakePending();
    avatar = root.Get<AvatarItem>();
    // Set before the first step, so the tests can count on the state "Idle" between the moves they
    // start themselves.
    avatar->idleEvery = 0;
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1 / 60.f);
  }
  // Press and release go into separate frames, so the world sees a button held down and then let
  // go. The move comes first to put the pointer in place.
  void Tap(Vec2 at) {
    world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    world.input().Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    Step();
    world.input().Feed({.type = WindowEvent::Type::MouseUp, .position = at});
    Step();
  }
  std::string State() { return avatar->animator->GetCurrentStateInfo().name; }

  // Members are destroyed in reverse order, so the folders declared first outlive the world and
  // all its objects.
  testing::ScratchFolders scratch;
  World world;
  Camera* camera = nullptr;
  AvatarItem* avatar = nullptr;
};

TEST(Avatar, FaceTextsAreKeptAsWritten) {
  AvatarScene scene;
  scene.avatar->SetFace("#FF0000");
  // A colour without alpha is completed to full opacity: "#FF0000" becomes "#FF0000FF". A picture
  // address is kept unchanged.
  EXPECT_EQ(scene.avatar->avatar_face, "#FF0000FF");
  EXPECT_EQ(scene.avatar->render[2]->color(), (Color{1, 0, 0, 1}));
  scene.avatar->SetFace("https://pictures.example/face.png");
  EXPECT_EQ(scene.avatar->avatar_face, "https://pictures.example/face.png");
  // The tint returns to white, so the red set before does not colour the picture.
  EXPECT_EQ(scene.avatar->render[2]->color(), Color::White());
  // A photo hides the painted eyes and mouth; a colour brings them back.
  EXPECT_FALSE(scene.avatar->faceFeatures.front()->activeSelf());
  scene.avatar->SetFace("#00FF00");
  EXPECT_TRUE(scene.avatar->faceFeatures.front()->activeSelf());
}

TEST(Avatar, ClothesAreLookedUpOnceAndRandomNeverRepeats) {
  AvatarScene scene;
  scene.avatar->SetBody("0007");
  scene.avatar->SetBody("0007");
  scene.avatar->SetBody("no-such-clothes");
  // "001", which it is made in, "0007" once, and the missing one, kept too.
  EXPECT_EQ(scene.avatar->cacheTexture.size(), 3u);
  // Clothes that cannot be found leave the texture empty, but their id is still remembered as the
  // one worn.
  EXPECT_TRUE(scene.avatar->render[0]->texture().empty());
  EXPECT_EQ(scene.avatar->avatar_clothes, "no-such-clothes");

  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string before = scene.avatar->currentId;
    scene.avatar->SetBodyRandom();
    EXPECT_NE(scene.avatar->currentId, before);
    seen.insert(scene.avatar->currentId);
  }
  for (const std::string& id : seen) {
    // Dropping the leading "00" leaves the number: "0007" gives "07", which is 7. Only 1 to 39 are
    // allowed.
    const int number = std::stoi(id.substr(2));
    EXPECT_TRUE(id.starts_with("00") && number >= 1 && number <= 39) << id;
  }

  // The AR dressing room's ids.
  Object& room = scene.world.activeScene().Create("room");
  auto& dressing = room.Add<AvatarARController>();
  dressing.avatar = *scene.avatar;
  for (int i = 0; i < 50; ++i) {
    const std::string before = scene.avatar->currentId;
    dressing.ChangeBody();
    const std::string id = scene.avatar->currentId;
    EXPECT_NE(id, before);
    EXPECT_TRUE(id == "101" || id == "102" || id == "103" || id == "104") << id;
  }
}

TEST(Avatar, EveryNumberedMoveHasItsState) {
  AvatarScene scene;
  Animator& animator = *scene.avatar->animator;
  for (const AvatarMoveKind& kind : AvatarMoveKinds()) {
    for (int variant = 1; variant <= kind.count; ++variant) {
      animator.Play("Idle");
      // Variants count from 1. The integer is set before the trigger, so it is in place when the
      // trigger fires; a kind without a trigger starts from the integer alone.
      animator.SetInteger(kind.integer, variant);
      if (!kind.trigger.empty()) animator.SetTrigger(kind.trigger);
      scene.Step();
      EXPECT_EQ(scene.State(), AvatarMoveState(kind, variant));
      // 180 frames of 1/60 second are three seconds, so each move has to be over within that time.
      scene.Step(60 * 3);  // it plays once and rests again
      EXPECT_EQ(scene.State(), "Idle") << AvatarMoveState(kind, variant);
    }
  }
}

TEST(Avatar, OnlyATapOnTheAvatarMakesItReact) {
  AvatarScene scene;
  Object& other = scene.world.activeScene().Create("Ball");
  other.transform().SetPosition({3, 1, 0});
  other.Add<SphereCollider>().radius = 0.6f;
  scene.Step();
  // Projecting the world position gives the pixel to tap, so the test does not depend on fixed
  // screen coordinates.
  const Vec3 ball = scene.camera->WorldToScreenPoint({3, 1, 0});
  scene.Tap({ball.x, ball.y});
  EXPECT_EQ(scene.State(), "Idle");
  const Vec3 body = scene.camera->WorldToScreenPoint({0, 1.2f, 0});
  scene.Tap({body.x, body.y});
  // Only the start of the name is compared, so any of the click reactions will do.
  EXPECT_TRUE(scene.State().starts_with("idleClick")) << scene.State();
}

TEST(Avatar, LightFadeStartsAgainEachTimeItShows) {
  World world;
  Object& lamp = world.activeScene().Create("lamp");
  auto& light = lamp.Add<Light>();
  auto& fade = lamp.Add<LightLerp>();
  world.WakePending();
  // Sixty frames make one second, by which the fade must have reached its full strength.
  for (int i = 0; i < 60; ++i) world.Step(1 / 60.f);
  EXPECT_NEAR(light.intensity, fade.intensity, 1e-3f);
  lamp.SetActive(false);
  lamp.SetActive(true);
  // Checked before any step: showing the lamp again must reset the light at once, or a frame at
  // the old brightness could appear.
  EXPECT_EQ(light.intensity, 0);
  world.Step(0.25f);
  EXPECT_GT(light.intensity, 0);
  EXPECT_LT(light.intensity, fade.intensity);
}

}  // namespace
}  // namespace geo
