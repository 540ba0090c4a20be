#pragma once

#include <functional>

#include "platform/motion/tween.h"
#include "platform/scene/handle.h"

namespace geo::QA {

// A timed step of the show: the action runs `seconds` of scaled time later (at the next tween
// update when 0 or less), and only while `owner` still lives, so a step whose scene has ended
// does nothing. Killing the returned tween cancels it.
inline Tween After(const Tracked& owner, float seconds, std::function<void()> action) {
  std::weak_ptr<LifeToken> life = owner.life();
  return Tween::Delay(seconds, [life, action = std::move(action)] {
    auto alive = life.lock();
    if (alive && alive->alive && action) action();
  });
}

}  // namespace geo::QA
