/*
 * Steps a real World in fixed frames, feeds it pointer and key events, and checks the transforms,
 * switches and materials that come out. Each test builds its objects, sets the behaviours' public
 * fields and wakes them before it looks at results. The pointer helpers spend a frame on every
 * event, which counts towards any timing, while Key only feeds its event and leaves it to the next
 * step. Tests that loop over cases build a fresh World for each, so no angle or held button
 * carries over.
 */
#include <gtest/gtest.h>

#include "foundation/behaviours/drag_rotate.h"
#include "foundation/behaviours/sample_tools.h"
#include "foundation/behaviours/scene_motion.h"
#include "foundation/behaviours/surface_effects.h"
#include "foundation/ui/widgets.h"
#include "platform/motion/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

// A world stepped at 60 frames a second, fed as a pupil's mouse would be.
class BehaviourTest : public ::testing::Test {
 protected:
  void Frame() { world.Step(1 / 60.f); }
  void Seconds(float seconds) {
    // Adding a half rounds to the nearest frame; plain truncation could lose one when seconds * 60
    // falls just below a whole number.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
  void Send(WindowEvent event) {
    world.input().Feed(event);
    Frame();
  }
  // Takes two frames. The pointer gets to `at` in a frame of its own, so the jump there is over
  // before the button goes down. MoveBy and Release go on from the position kept here.
  void Press(Vec2 at) {
    Send({.type = WindowEvent::Type::MouseMove, .position = at});
    Send({.type = WindowEvent::Type::MouseDown, .position = at});
    pointer = at;
  }
  void MoveBy(Vec2 offset) {
    pointer += offset;
    Send({.type = WindowEvent::Type::MouseMove, .position = pointer});
  }
  void Release() { Send({.type = WindowEvent::Type::MouseUp, .position = pointer}); }
  // Steps no frame, so several keys can change at once. A key stays down until it is sent again
  // with down = false.
  void Key(geo::Key key, bool down) {
    world.input().Feed(
        {.type = down ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp, .key = key});
  }
  Object& Make(const char* name) { return world.activeScene().Create(name); }

  World world;
  Vec2 pointer{0, 0};
};

TEST_F(BehaviourTest, MoveRestartsItsSpinTwoSecondsAfterAReleaseUnlessPressedAgain) {
  Object& model = Make("model");
  auto& spin = model.Add<RotateSelfBehaviour>();
  auto& move = model.Add<Move>();
  move.target = model;
  move.isRotate = true;
  move.rotateSelf = spin;
  world.WakePending();
  Frame();
  EXPECT_TRUE(spin.enabled());

  Press({500, 500});
  EXPECT_FALSE(spin.enabled());
  Release();
  // Release took a frame itself, so this is 115 frames after it, about 1.92 s. The 12 frames of
  // the next wait make 127, about 2.12 s, just past the 2 s.
  Seconds(1.9f);
  EXPECT_FALSE(spin.enabled());
  Seconds(0.2f);
  EXPECT_TRUE(spin.enabled());

  Press({500, 500});
  Release();
  Seconds(1);
  Press({500, 500});  // within the 2 s: the restart is cancelled
  Release();
  Seconds(1.5f);
  EXPECT_FALSE(spin.enabled());  // 2.5 s after the first release, 1.5 s after the second
  Seconds(0.6f);
  EXPECT_TRUE(spin.enabled());
}

TEST_F(BehaviourTest, MoveTurnsOnlyAboutTheAxesItAllows) {
  struct Case {
    bool openX, openY;
    Vec2 drag;         // pixels in one frame
    float yaw, pitch;  // degrees it turns
  } cases[] = {
      {true, true, {100, 0}, -10, 0},  // right: yaw by minus the horizontal axis
      {false, true, {100, 0}, 0, 0},   // horizontal drags ignored
      {false, true, {0, 100}, 0, 10},  // vertical ones still pitch
      {true, false, {0, 100}, 0, 0},
  };
  for (const Case& c : cases) {
    World fresh;
    Object& model = fresh.activeScene().Create("model");
    auto& move = model.Add<Move>();
    move.target = model;
    move.openX = c.openX;
    move.openY = c.openY;
    move.sensiblity = 60;  // an axis of 10 (100 px) in 1/60 s turns 10 degrees
    fresh.WakePending();
    auto send = [&](WindowEvent::Type type, Vec2 at) {
      fresh.input().Feed({.type = type, .position = at});
      fresh.Step(1 / 60.f);
    };
    send(WindowEvent::Type::MouseMove, {500, 500});
    send(WindowEvent::Type::MouseDown, {500, 500});
    send(WindowEvent::Type::MouseMove, Vec2(500, 500) + c.drag);
    send(WindowEvent::Type::MouseUp, Vec2(500, 500) + c.drag);
    // One more frame after the release: a turn that went on without the button would show in the
    // angles.
    fresh.Step(1 / 60.f);
    const Vec3 angles = model.transform().eulerAngles();
    // DeltaAngle gives the signed difference, so a yaw read back as 350 degrees counts as -10.
    EXPECT_NEAR(DeltaAngle(0, angles.y), c.yaw, 1e-3f) << c.openX << c.openY;
    EXPECT_NEAR(DeltaAngle(0, angles.x), c.pitch, 1e-3f) << c.openX << c.openY;
  }
}

TEST_F(BehaviourTest, RotateSelfTurnsAboutItsOwnAxisAtItsRate) {
  struct Case {
    RotateSelfBehaviour::Direction dir;
    Vec3 axis;
  } cases[] = {
      {RotateSelfBehaviour::Direction::X, kRight},
      {RotateSelfBehaviour::Direction::Y, kUp},
      {RotateSelfBehaviour::Direction::Z, kForward},
      {static_cast<RotateSelfBehaviour::Direction>(7), kForward},  // from 2 up: Z
  };
  for (const Case& c : cases) {
    World fresh;
    Object& object = fresh.activeScene().Create("spinner");
    // Starts tilted so that the object's own axes differ from the world's; from an upright start,
    // turning about the wrong ones would go unnoticed.
    const Quat tilted = Euler({30, 20, 10});
    object.transform().SetLocalRotation(tilted);
    auto& spin = object.Add<RotateSelfBehaviour>();
    spin.rotationSpeed = 90;
    spin.dir = c.dir;
    fresh.WakePending();
    for (int i = 0; i < 60; ++i) fresh.Step(1 / 60.f);
    // The turn stands on the right of the product to apply in the object's own frame; on the left
    // it would be about the world's axis. 90 degrees a second for 60 frames of 1/60 s gives the
    // 90.
    const Quat expected = tilted * AngleAxis(90, c.axis);  // a quarter turn, in its own frame
    // A quaternion and its negative are the same rotation, so the dot product's sign is dropped; 1
    // means the two agree.
    EXPECT_NEAR(std::abs(glm::dot(object.transform().rotation(), expected)), 1, 1e-4f)
        << static_cast<int>(c.dir);
  }
}

TEST_F(BehaviourTest, ATeachingAidKeepsTurningWhileTheFingerRestsAndRestReturnsIt) {
  Object& model = Make("model");
  // A yaw other than 0, so that the reset in the first frame can be seen.
  model.transform().SetEulerAngles({0, 45, 0});
  Object& canvas = ui::MakeCanvas(world.activeScene(), "Canvas");
  Object& area = ui::Child(canvas, "touch area");
  ui::Place(area, ui::Anchor::Center, {400, 400});  // 760..1160 by 340..740 pixels
  // Clear, so the area takes the press without being seen.
  area.Add<Image>().color = Color::Clear();
  auto& move = area.Add<Move_JiaoFuModeoMove>();
  move.target = model;
  move.isRotate = false;
  world.WakePending();
  Frame();
  EXPECT_NEAR(DeltaAngle(0, model.transform().eulerAngles().y), 0, 1e-4f);  // reset when shown

  Press({100, 100});  // outside the area: no turn
  MoveBy({20, 0});
  Release();
  EXPECT_NEAR(DeltaAngle(0, model.transform().eulerAngles().y), 0, 1e-4f);

  Press({960, 540});
  MoveBy({20, 0});  // an axis of 2: minus 2 degrees of yaw a frame
  Seconds(0.1f);    // held still for six frames: it goes on
  // MoveBy's own frame and the six held ones make seven turns of -2 degrees: -14.
  EXPECT_NEAR(DeltaAngle(0, model.transform().eulerAngles().y), -14, 1e-3f);
  Release();
  // Half a second after the release the angle must be the same: only a held press keeps it
  // turning.
  Seconds(0.5f);
  EXPECT_NEAR(DeltaAngle(0, model.transform().eulerAngles().y), -14, 1e-3f);
  move.Rest();
  // No frame is stepped after Rest, so it must set the angle back within the call.
  EXPECT_NEAR(DeltaAngle(0, model.transform().eulerAngles().y), 0, 1e-4f);
}

TEST_F(BehaviourTest, ChangeCharacterShowsOneAtATimeAndWraps) {
  Object& button = Make("change");
  button.Add<Button>();
  auto& change = button.Add<ChangeCharacter>();
  Object* characters[] = {&Make("a"), &Make("b"), &Make("c")};
  for (Object* character : characters) change.mCharacters.push_back(character);
  // The last of the three, so the next press has to wrap round to 0.
  change.current = 2;
  world.WakePending();
  Frame();
  EXPECT_FALSE(characters[0]->activeSelf());
  EXPECT_TRUE(characters[2]->activeSelf());
  // Pressed directly, with no pointer event or frame: the change must be complete when Press
  // returns.
  button.Get<Button>()->Press();
  EXPECT_EQ(change.current, 0);
  EXPECT_TRUE(characters[0]->activeSelf());
  EXPECT_FALSE(characters[1]->activeSelf());
  EXPECT_FALSE(characters[2]->activeSelf());
}

TEST_F(BehaviourTest, PlayAnimsPlaysTheStateOfAButtonOrByName) {
  Object& model = Make("model");
  auto& animator = model.Add<Animator>();
  animator.SetController(AnimatorController()
                             .State("Idle", AnimationClip{.length = 1, .loop = true})
                             .State("Wave", AnimationClip{.length = 1})
                             .State("Jump", AnimationClip{.length = 1}));
  auto& play = model.Add<PlayAnims>();
  play.mAnimNames = {"Jump", "Wave"};
  world.WakePending();
  Frame();
  play.OnButtonClick(1);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Wave");
  // The number indexes mAnimNames, which ends at 1, and not the controller's states, where 2 would
  // be Jump. Playing Jump here would show the two mixed up.
  play.OnButtonClick(2);  // no such button: nothing changes
  play.OnButtonClick(-1);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Wave");
  play.OnButtonClickWithAnimName("Jump");
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Jump");
}

TEST_F(BehaviourTest, FlyCameraFliesAlongItsOwnAxesAndSpaceKeepsItsHeight) {
  Object& camera = Make("camera");
  camera.transform().SetEulerAngles({30, 0, 0});  // looking down
  camera.Add<FlyCamera>();
  world.WakePending();
  // The button is not released again in this test, so MoveBy at the end is a drag.
  Press({500, 500});
  Key(KeyOf('W'), true);
  Seconds(1);
  const Vec3 flown = camera.transform().position();
  EXPECT_NEAR(glm::length(flown), 100, 0.5f);
  // 100 units along a view pitched 30 degrees down drop 100 × sin 30° = 50, well past the 40 asked
  // for.
  EXPECT_LT(flown.y, -40);                                     // forward is down
  EXPECT_NEAR(camera.transform().eulerAngles().x, 30, 1e-3f);  // a still pointer does not turn

  Key(Key::Space, true);
  // W is still held, so the camera flies on, now with its height kept: y must stay while z grows.
  Seconds(1);
  EXPECT_NEAR(camera.transform().position().y, flown.y, 1e-3f);
  EXPECT_GT(camera.transform().position().z, flown.z + 40);

  MoveBy({40, 20});  // 0.25 degrees a pixel: yaw right 10, pitch up 5
  EXPECT_NEAR(camera.transform().eulerAngles().y, 10, 1e-3f);
  EXPECT_NEAR(camera.transform().eulerAngles().x, 25, 1e-3f);
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

TEST(SurfaceEffectsTest, AScrollingPictureMovesAtItsSpeedAndKeepsGoing) {
  World world;
  Object& object = world.activeScene().Create("stripe");
  auto& renderer = object.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  auto& effect = object.Add<GavoHomePageEffectUV>();
  effect.objType = GavoHomePageEffectUV::ObjType::Obj;
  effect.speed = 0.1f;
  object.Awaken();
  for (int i = 0; i < 50; ++i) world.Step(0.1f);
  // 50 steps of 0.1 s at 0.1 a second make 0.5. One step is worth 0.01, so the tolerance allows
  // for a first frame that does not scroll.
  EXPECT_NEAR(renderer.material->uv().offset.x, 0.5f, 0.011f);
  EXPECT_FLOAT_EQ(renderer.material->uv().offset.y, 0);
  for (int i = 0; i < 50; ++i) world.Step(0.1f);
  // The offset runs on to 1.0 and is not expected to wrap back to 0 there.
  EXPECT_NEAR(renderer.material->uv().offset.x, 1.0f, 0.011f);
}

TEST(SurfaceEffectsTest, TheCompanionFollowsTheRenderersSwitch) {
  World world;
  Object& body = world.activeScene().Create("body");
  Object& label = world.activeScene().Create("label");
  auto& renderer = body.Add<MeshRenderer>();
  // The label is not a child of the body, so only EnableObj can switch it. It watches the renderer
  // on its own object.
  body.Add<EnableObj>().go = &label;
  body.Awaken();
  world.Step(0.02f);
  EXPECT_TRUE(label.activeSelf());
  // Turns off the renderer alone. The body stays active, so EnableObj still runs and passes the
  // change on in the next step.
  renderer.SetEnabled(false);
  world.Step(0.02f);
  EXPECT_FALSE(label.activeSelf());
}

}  // namespace
}  // namespace geo
