/*
 * Looks up a topic's pause points by its number and offers them in table order to the video
 * control, which decides whether one fires.
 */
#include "topics/video/special_video_event.h"

#include "topics/video/special_video_control.h"

namespace geo {

std::span<const PausePoint> PausePointsOf(int type) {
  const TopicEntry* topic = TopicOfType(type);
  return topic ? topic->pauses : std::span<const PausePoint>{};
}

void Gavo_SpecialVideoEvent::VideoEvent() {
  if (!videoControl) return;
  for (const PausePoint& point : PausePointsOf(type)) {
    videoControl->AutoShowSpecialMenu(static_cast<float>(point.second), point.effect);
  }
}

}  // namespace geo
