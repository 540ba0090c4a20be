#pragma once

#include <span>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Gavo_SpecialVideoControl;

// A second of a topic's video at which the player stops and shows one effect.
struct PausePoint {
  int second;  // whole seconds of the position
  int effect;  // index into the player's effects
};

// The fixed pause points of the sixteen topics by their number (0 to 15), in the order they
// are tested; none for any other number.
std::span<const PausePoint> PausePointsOf(int type);
inline constexpr int kTopicCount = 16;

// Holds a topic's pause points: each frame with a known length the player asks it to test them.
class Gavo_SpecialVideoEvent : public Component {
 public:
  Handle<Gavo_SpecialVideoControl> videoControl;
  int type = -1;  // the topic's number, 0 to 15

  void VideoEvent();
};

}  // namespace geo
