#include "topics/video/special_video_event.h"

#include <array>
#include <vector>

#include "topics/video/special_video_control.h"

namespace geo {
namespace {

// Seconds of each topic's video where its narration has led up to an exercise.
const std::array<std::vector<PausePoint>, kTopicCount> kPausePoints{{
    {{48, 0}, {207, 1}, {394, 2}},  // 0 大洲和大洋
    {{341, 0}},                     // 1 经纬网
    {{44, 0}, {404, 1}},            // 2 中国的疆域
    {{120, 0}, {222, 1}},           // 3 地图的阅读
    {{17, 0}, {618, 1}},            // 4 世界的气候
    {{23, 0}, {189, 1}, {276, 2}},  // 5 中国的地形和地势
    {{23, 0}},                      // 6 中国的铁路
    {{255, 0}, {273, 1}},           // 7 地球的运动
    {{362, 0}},                     // 8 地形口诀
    {{263, 0}},                     // 9 气候口诀
    {{273, 0}},                     // 10 河流口诀
    {{320, 0}},                     // 11 土地资源口诀
    {{248, 0}},                     // 12 中国的气候
    {{182, 0}},                     // 13 中东
    {{247, 0}},                     // 14 东南亚
    {{91, 0}},                      // 15 极地地区
}};

}  // namespace

std::span<const PausePoint> PausePointsOf(int type) {
  if (type < 0 || type >= kTopicCount) return {};
  return kPausePoints[static_cast<std::size_t>(type)];
}

void Gavo_SpecialVideoEvent::VideoEvent() {
  if (!videoControl) return;
  for (const PausePoint& point : PausePointsOf(type)) {
    videoControl->AutoShowSpecialMenu(static_cast<float>(point.second), point.effect);
  }
}

}  // namespace geo
