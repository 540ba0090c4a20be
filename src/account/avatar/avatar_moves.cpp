/*
 * Builds the avatar's animations from formulas. A move maps a time of 0..1 to a Pose, built on
 * Rest or Jump with some joints overwritten. ClipOf wraps a move in a clip that scales the seconds
 * and lets Apply write the pose to the joints under "rig". AvatarController turns the table of
 * AvatarMoveKinds into parameters, states and transitions around a looping Idle. Kind names,
 * variant counts and the order of the move lists must agree, because variant n plays entry n - 1
 * of its list.
 */
#include "account/avatar/avatar_moves.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/motion/animator.h"
#include "platform/scene/object.h"

namespace geo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Where every joint stands at one moment, in degrees and units. Arms: x swings forward (hand
// towards the viewer) when negative; raise lifts the arm out sideways. Legs: x swings forward
// when negative.
struct Pose {
  float hop = 0;  // the body's height above its rest
  Vec3 body{0, 0, 0};
  Vec3 head{0, 0, 0};
  float armLSwing = 0, armLRaise = 0, armRSwing = 0, armRRaise = 0;
  float legL = 0, legR = 0;
};

using Move = std::function<Pose(float t)>;  // t: 0..1 over the move

// times counts full swings. A whole number ends where it began, and std::abs of it gives two bumps
// a swing, so abs(Wave(t, 3)) beats six times.
float Wave(float t, float times) { return std::sin(2 * kPi * times * t); }
// The clamp keeps it at 0 outside the range, so callers can shift and stretch t to place the bump
// within a move.
float Bump(float t) { return std::sin(kPi * std::clamp(t, 0.f, 1.f)); }  // 0 → 1 → 0
// Rises in the first part, holds, falls in the last: the envelope of a gesture.
float Hold(float t, float edge = 0.2f) {
  // With edge 0.2 this gives 0.5 at t = 0.1, 1 from 0.2 to 0.8 and 0.5 again at 0.9. With an edge
  // over 0.5 it would not reach 1.
  return std::clamp(std::min(t / edge, (1 - t) / edge), 0.f, 1.f);
}

// Writes every joint from the pose, zeros included, so nothing of an earlier move lingers. A joint
// that is not found is skipped.
void Apply(Object& animated, const Pose& pose) {
  auto set = [&](const char* path, Vec3 degrees) {
    if (Object* joint = animated.Find(path)) joint->transform().SetLocalEulerAngles(degrees);
  };
  if (Object* body = animated.Find("rig/body")) {
    // 0.8 is the rest height BuildAvatarFigure gives the body. The position is set outright, so
    // hops do not add up over frames.
    body->transform().SetLocalPosition({0, 0.8f + pose.hop, 0});
    body->transform().SetLocalEulerAngles(pose.body);
  }
  set("rig/body/head", pose.head);
  set("rig/body/armL", {pose.armLSwing, 0, -pose.armLRaise});
  set("rig/body/armR", {pose.armRSwing, 0, pose.armRRaise});
  // Legs stay under the hips when the body leans.
  set("rig/body/legL", {pose.legL - pose.body.x, 0, 0});
  set("rig/body/legR", {pose.legR - pose.body.x, 0, 0});
}

// The rest: breathing, the arms swaying a little.
Pose Rest(float t) {
  Pose pose;
  pose.hop = 0.012f * Wave(t, 1);
  // The half swing of the roll still starts and ends at 0, so the Idle loop closes without a jerk.
  pose.head = {2 * Wave(t, 1), 0, 1.5f * Wave(t, 0.5f)};
  pose.armLRaise = pose.armRRaise = 8 + 2 * Wave(t, 1);
  return pose;
}

Pose Jump(float t, float height) {
  Pose pose = Rest(0);
  // The crouch deepens until t = 0.2, then the leap runs from 0.2 to 0.8 with its top at 0.5; the
  // last fifth is spent on the ground. For height 0.45 the body is 0.45 above its rest at t = 0.5.
  const float crouch = t < 0.2f ? Bump(t / 0.4f) : 0;
  pose.hop = -0.08f * crouch + height * Bump((t - 0.2f) / 0.6f);
  pose.legL = pose.legR = 20 * crouch;
  return pose;
}

struct MoveDef {
  // A move gets t = elapsed / seconds, so changing this alters the speed and not the shape. It
  // must not be zero.
  float seconds;
  Move move;
};

// Reactions to a tap.
std::vector<MoveDef> IdleClickMoves() {
  // The order is the numbering: the first entry is variant 1. A kind's list needs at least as many
  // entries as its count in AvatarMoveKinds.
  return {
      {1.8f,
       [](float t) {  // waves hello with the right hand
         Pose p = Rest(t);
         const float up = Hold(t);
         // Starting from Rest's 8 degrees lets the gesture grow out of the idle stance; fully up,
         // the arm stands at 158.
         p.armRRaise = 8 + 150 * up;
         p.armRSwing = -10 * up + 18 * Wave(t, 3) * up;
         p.head = {0, 0, -8 * up};
         return p;
       }},
      {1.2f,
       [](float t) {  // jumps with both arms up
         Pose p = Jump(t, 0.45f);
         // Runs from t = 0.15 to 0.85, so the arms peak together with the leap at 0.5.
         const float up = Bump((t - 0.15f) / 0.7f);
         p.armLRaise = p.armRRaise = 10 + 160 * up;
         return p;
       }},
      {1.4f,
       [](float t) {  // spins round once
         Pose p = Rest(t);
         // Eases in and out: at t = 0.25 it has turned about 56 degrees, not 90. It ends on 360,
         // which looks the same as 0, so going back to Idle does not snap the body round.
         p.body = {0, 360 * (t * t * (3 - 2 * t)), 0};
         p.hop = 0.12f * Bump(t);
         p.armLRaise = p.armRRaise = 8 + 60 * Bump(t);
         return p;
       }},
      {1.6f,
       [](float t) {  // nods and claps
         Pose p = Rest(t);
         const float on = Hold(t);
         p.head = {14 * std::abs(Wave(t, 2)) * on, 0, 0};
         // Maps the wave to 0..1, so that at full hold the raise runs between 8 and 36 degrees,
         // closing and opening the arms four times.
         const float clap = 0.5f + 0.5f * Wave(t, 4);
         p.armLSwing = p.armRSwing = -70 * on;
         p.armLRaise = p.armRRaise = (8 + 28 * clap) * on;
         return p;
       }},
      {1.6f,
       [](float t) {  // hands on hips, shaking the head, "no way!"
         Pose p = Rest(t);
         const float on = Hold(t);
         p.armLRaise = p.armRRaise = 8 + 40 * on;
         p.armLSwing = p.armRSwing = 30 * on;
         p.head = {0, 25 * Wave(t, 3) * on, 0};
         return p;
       }},
      {1.8f,
       [](float t) {  // bows politely
         Pose p = Rest(t);
         const float on = Hold(t, 0.3f);
         // The head hangs from the body, so the angles add up: 35 + 15 tilts the face by 50
         // degrees.
         p.body = {35 * on, 0, 0};
         p.head = {15 * on, 0, 0};
         p.armLSwing = p.armRSwing = -10 * on;
         return p;
       }},
      {2.0f,
       [](float t) {  // a little side-step dance
         Pose p = Rest(t);
         // One wave drives both sides: its positive half moves the left arm and leg, its negative
         // half the right.
         const float sway = Wave(t, 2);
         p.body = {0, 15 * sway, 10 * sway};
         p.hop = 0.08f * std::abs(Wave(t, 4));
         p.armLRaise = 40 + 50 * std::max(0.f, sway);
         p.armRRaise = 40 + 50 * std::max(0.f, -sway);
         p.legL = -20 * std::max(0.f, sway);
         p.legR = -20 * std::max(0.f, -sway);
         return p;
       }},
  };
}

// Things it does by itself while waiting.
std::vector<MoveDef> IdleRandomMoves() {
  return {
      {2.4f,
       [](float t) {  // looks left and right
         Pose p = Rest(t);
         p.head = {0, 40 * Wave(t, 1) * Hold(t), 0};
         p.body = {0, 10 * Wave(t, 1) * Hold(t), 0};
         return p;
       }},
      {2.0f,
       [](float t) {  // stretches both arms up
         Pose p = Rest(t);
         const float on = Hold(t, 0.3f);
         p.armLRaise = p.armRRaise = 8 + 165 * on;
         p.hop = 0.05f * on;
         p.head = {-15 * on, 0, 0};
         return p;
       }},
      {2.0f,
       [](float t) {  // scratches the head, puzzled
         Pose p = Rest(t);
         const float on = Hold(t);
         p.armRRaise = 8 + 140 * on;
         p.armRSwing = (-30 + 10 * Wave(t, 5)) * on;
         p.head = {0, 0, -15 * on};
         return p;
       }},
      {2.0f,
       [](float t) {  // taps a foot and sways
         Pose p = Rest(t);
         // std::abs keeps the foot swinging forward from the hip, not behind it, for six taps.
         p.legR = -18 * std::abs(Wave(t, 3));
         p.body = {0, 0, 5 * Wave(t, 1)};
         return p;
       }},
      {1.0f,
       [](float t) {  // a small hop on the spot
         Pose p = Jump(t, 0.2f);
         p.armLRaise = p.armRRaise = 20 + 30 * Bump(t);
         return p;
       }},
  };
}

// Before a game: warming up.
std::vector<MoveDef> GamePrepareMoves() {
  return {
      {1.6f,
       [](float t) {  // pumps both fists
         Pose p = Rest(t);
         const float on = Hold(t);
         p.armLSwing = p.armRSwing = -60 * on;
         p.armLRaise = p.armRRaise = (20 + 60 * std::abs(Wave(t, 3))) * on;
         p.hop = 0.05f * std::abs(Wave(t, 3));
         return p;
       }},
      {2.0f,
       [](float t) {  // stretches to each side
         Pose p = Rest(t);
         const float lean = Wave(t, 1) * Hold(t);
         p.body = {0, 0, 25 * lean};
         // The arm opposite the lean goes up: a positive lean tips the body to the left and lifts
         // the right arm.
         p.armLRaise = 8 + 150 * std::max(0.f, -lean);
         p.armRRaise = 8 + 150 * std::max(0.f, lean);
         return p;
       }},
      {2.0f,
       [](float t) {  // squats twice
         Pose p = Rest(t);
         // Each half of the wave is one squat, so a single full wave gives two.
         const float down = std::abs(Wave(t, 1));
         p.hop = -0.25f * down;
         // Apply takes the body's lean off again: at the bottom the joint gets -40 - 20 = -60,
         // which leaves the leg 40 degrees forward of the vertical.
         p.legL = p.legR = -40 * down;
         p.body = {20 * down, 0, 0};
         p.armLSwing = p.armRSwing = -80 * down;
         return p;
       }},
      {2.0f,
       [](float t) {  // circles the arms
         Pose p = Rest(t);
         const float on = Hold(t);
         p.armLSwing = 360 * t * on;
         p.armRSwing = 360 * t * on;
         p.armLRaise = p.armRRaise = 15 * on;
         return p;
       }},
      {1.6f,
       [](float t) {  // crouches, ready to go
         Pose p = Rest(t);
         const float on = Hold(t, 0.25f);
         p.hop = -0.12f * on;
         p.body = {18 * on, 0, 0};
         p.legL = -35 * on;
         p.legR = 15 * on;
         p.armLSwing = 40 * on;
         p.armRSwing = -50 * on;
         // Lifts the head against the 18 degree lean, so the gaze stays almost level, 3 degrees
         // down.
         p.head = {-15 * on, 0, 0};
         return p;
       }},
  };
}

std::vector<MoveDef> AnswerRightMoves() {
  return {
      {1.3f,
       [](float t) {  // leaps and cheers
         Pose p = Jump(t, 0.5f);
         const float up = Hold(t, 0.25f);
         p.armLRaise = p.armRRaise = 10 + 150 * up;
         p.armLSwing = p.armRSwing = -15 * up;
         return p;
       }},
      {1.4f,
       [](float t) {  // claps quickly
         Pose p = Rest(t);
         const float on = Hold(t, 0.15f);
         const float clap = 0.5f + 0.5f * Wave(t, 6);
         p.armLSwing = p.armRSwing = -85 * on;
         p.armLRaise = p.armRRaise = (5 + 30 * clap) * on;
         p.hop = 0.04f * clap * on;
         return p;
       }},
      {1.5f,
       [](float t) {  // punches the air with one arm and nods
         Pose p = Rest(t);
         const float on = Hold(t);
         p.armRRaise = 8 + 20 * on;
         // Swinging forward by 150 degrees brings the arm nearly overhead; the wave pumps it
         // between 125 and 175.
         p.armRSwing = (-150 + 25 * Wave(t, 3)) * on;
         p.head = {12 * std::abs(Wave(t, 3)) * on, 0, 0};
         return p;
       }},
  };
}

std::vector<MoveDef> AnswerWrongMoves() {
  return {
      {1.8f,
       [](float t) {  // slumps, head down
         Pose p = Rest(t);
         const float on = Hold(t, 0.3f);
         p.body = {15 * on, 0, 0};
         p.head = {35 * on, 0, 0};
         p.hop = -0.06f * on;
         p.armLRaise = p.armRRaise = 3;
         return p;
       }},
      {1.5f,
       [](float t) {  // shakes the head
         Pose p = Rest(t);
         p.head = {8 * Hold(t), 30 * Wave(t, 3) * Hold(t), 0};
         return p;
       }},
      {1.8f,
       [](float t) {  // holds the head in both hands
         Pose p = Rest(t);
         const float on = Hold(t);
         p.armLRaise = p.armRRaise = 8 + 145 * on;
         p.armLSwing = p.armRSwing = -25 * on;
         p.head = {0, 0, 10 * Wave(t, 2) * on};
         return p;
       }},
      {1.5f,
       [](float t) {  // shrugs
         Pose p = Rest(t);
         const float on = Hold(t, 0.3f);
         p.armLRaise = p.armRRaise = 8 + 45 * on;
         p.armLSwing = p.armRSwing = -45 * on;
         p.head = {0, 0, 14 * on};
         p.hop = 0.03f * on;
         return p;
       }},
  };
}

// The winner's celebrations.
std::vector<MoveDef> FinishFirstMoves() {
  return {
      {1.8f,
       [](float t) {  // leaps and spins
         Pose p = Jump(t, 0.6f);
         // The same 0.2 to 0.8 window as the leap in Jump, so the turn happens in the air and is
         // complete on landing.
         p.body = {0, 360 * std::clamp((t - 0.2f) / 0.6f, 0.f, 1.f), 0};
         p.armLRaise = p.armRRaise = 10 + 150 * Bump(t);
         return p;
       }},
      {2.0f,
       [](float t) {  // a V of victory
         Pose p = Rest(t);
         const float on = Hold(t, 0.2f);
         p.armLRaise = p.armRRaise = 8 + 125 * on;
         p.head = {-15 * on, 0, 0};
         p.hop = 0.04f * std::abs(Wave(t, 2));
         return p;
       }},
      {2.4f,
       [](float t) {  // dances
         Pose p = Rest(t);
         const float beat = Wave(t, 3);
         p.body = {0, 25 * beat, 0};
         // Six waves to the beat's three make two hops for each turn to a side.
         p.hop = 0.1f * std::abs(Wave(t, 6));
         p.armLSwing = -90 * std::max(0.f, beat);
         p.armRSwing = -90 * std::max(0.f, -beat);
         p.armLRaise = p.armRRaise = 30;
         p.legL = -25 * std::max(0.f, beat);
         p.legR = -25 * std::max(0.f, -beat);
         return p;
       }},
      {2.0f,
       [](float t) {  // bows to the crowd, one arm across
         Pose p = Rest(t);
         const float on = Hold(t, 0.3f);
         p.body = {45 * on, 0, 0};
         p.armRSwing = -70 * on;
         p.armLRaise = 8 + 50 * on;
         return p;
       }},
      {2.0f,
       [](float t) {  // waves both hands
         Pose p = Rest(t);
         const float on = Hold(t);
         p.armLRaise = p.armRRaise = 8 + 150 * on;
         p.armLSwing = 20 * Wave(t, 3) * on;
         p.armRSwing = -20 * Wave(t, 3) * on;
         return p;
       }},
      {2.0f,
       [](float t) {  // runs on the spot
         Pose p = Rest(t);
         const float step = Wave(t, 5);
         p.legL = -45 * step;
         p.legR = 45 * step;
         // Each arm swings against the leg on its own side, as in a real run.
         p.armLSwing = 45 * step;
         p.armRSwing = -45 * step;
         p.hop = 0.06f * std::abs(step);
         p.body = {10, 0, 0};
         return p;
       }},
  };
}

// Second and third: polite applause.
std::vector<MoveDef> FinishOtherMoves() {
  return {{1.8f, [](float t) {
             Pose p = Rest(t);
             const float on = Hold(t);
             const float clap = 0.5f + 0.5f * Wave(t, 3);
             p.armLSwing = p.armRSwing = -70 * on;
             p.armLRaise = p.armRRaise = (5 + 20 * clap) * on;
             p.head = {8 * on, 0, 0};
             return p;
           }}};
}

std::vector<MoveDef> MovesOf(const std::string& kind) {
  if (kind == "idleClick") return IdleClickMoves();
  if (kind == "idleRandom") return IdleRandomMoves();
  if (kind == "gamePrepare") return GamePrepareMoves();
  if (kind == "answerRight") return AnswerRightMoves();
  if (kind == "answerWrong") return AnswerWrongMoves();
  if (kind == "finish_1") return FinishFirstMoves();
  // Takes finish_2_3 and also a name not listed above, so a new kind needs its own line here.
  return FinishOtherMoves();
}

AnimationClip ClipOf(std::string name, const MoveDef& def, bool loop) {
  // The lambda keeps its own copy of def, since the list it came from is gone once
  // AvatarController moves on to the next kind.
  return AnimationClip::Function(
      std::move(name), def.seconds, loop,
      [def](Object& animated, float seconds) { Apply(animated, def.move(seconds / def.seconds)); });
}

}  // namespace

const std::vector<AvatarMoveKind>& AvatarMoveKinds() {
  // The last number is the variant count. It must not exceed the length of the kind's move list,
  // or moves.at throws, and AvatarItem draws its numbers up to the same count.
  static const std::vector<AvatarMoveKind> kinds = {
      {"idleClick", "idleClickInt", "idleClickTrigger", 7},
      {"idleRandom", "idleRandomInt", "", 5},
      {"gamePrepare", "gamePrepareInt", "gamePrepareTrigger", 5},
      {"answerRight", "answerRightInt", "answerRightTrigger", 3},
      {"answerWrong", "answerWrongInt", "answerWrongTrigger", 4},
      {"finish_1", "finish_1Int", "finish_1Trigger", 6},
      {"finish_2_3", "finish_2_3Int", "finish_2_3Trigger", 1},
  };
  return kinds;
}

std::string AvatarMoveState(const AvatarMoveKind& kind, int variant) {
  // "idleClick" and 3 give "idleClick3"; "finish_1" and 2 give "finish_12".
  return kind.name + std::to_string(variant);
}

AnimatorController AvatarController() {
  AnimatorController controller;
  controller.State("Idle", ClipOf("Idle", {3.0f, Rest}, true));
  for (const AvatarMoveKind& kind : AvatarMoveKinds()) {
    controller.Parameter(kind.integer, ParameterType::Int);
    if (!kind.trigger.empty()) controller.Parameter(kind.trigger, ParameterType::Trigger);
    const std::vector<MoveDef> moves = MovesOf(kind.name);
    // Variants count from 1, which leaves 0 free to mean that no idle move is chosen.
    for (int variant = 1; variant <= kind.count; ++variant) {
      const std::string state = AvatarMoveState(kind, variant);
      AnimationClip clip = ClipOf(state, moves.at(variant - 1), false);
      if (kind.trigger.empty()) {
        // An idle variant plays once; clearing its number keeps it from coming round again.
        const std::string integer = kind.integer;
        clip.Event(0, [integer](Object& animated) {
          if (auto* animator = animated.Get<Animator>()) animator->SetInteger(integer, 0);
        });
        controller.Transition({.from = "Idle",
                               .to = state,
                               .conditions = {Condition::Equals(kind.integer, variant)}});
      } else {
        // The trigger gates these moves, so their number may stay set afterwards. to_self lets a
        // second tap restart the variant that is already playing.
        controller.Transition({.to = state,
                               .conditions = {Condition::Trigger(kind.trigger),
                                              Condition::Equals(kind.integer, variant)},
                               .to_self = true});
      }
      controller.State(state, std::move(clip));
      controller.OnExit(state, "Idle");
    }
  }
  controller.Default("Idle");
  return controller;
}

}  // namespace geo
