#pragma once

#include <string>
#include <vector>

#include "platform/motion/animator_controller.h"

namespace geo {

// The avatar's moves: a breathing idle and numbered variants for each kind of moment, picked by
// an integer parameter and, except the idle ones, started by a trigger.
struct AvatarMoveKind {
  std::string name;     // "idleClick"
  std::string integer;  // "idleClickInt"
  std::string trigger;  // "idleClickTrigger"; empty: the idle variants, started by the integer
  int count;            // variants 1..count
};

const std::vector<AvatarMoveKind>& AvatarMoveKinds();

// The state of a variant, as "idleClick3".
std::string AvatarMoveState(const AvatarMoveKind& kind, int variant);

// The state machine with every variant; "Idle" is the default state.
AnimatorController AvatarController();

}  // namespace geo
