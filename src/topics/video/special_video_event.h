#pragma once

#include <span>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "topics/movies/topic_table.h"

namespace geo {

class Gavo_SpecialVideoControl;

// The fixed pause points of the sixteen topics by their number (0 to 15), in the order they
// are tested, as the topic table holds them; none for any other number.
std::span<const PausePoint> PausePointsOf(int type);

// Holds a topic's pause points: each frame with a known length the player asks it to test them.
class Gavo_SpecialVideoEvent : public Component {
 public:
  Handle<Gavo_SpecialVideoControl> videoControl;
  int type = -1;  // the topic's number, 0 to 15

  void VideoEvent();
};

}  // namespace geo
