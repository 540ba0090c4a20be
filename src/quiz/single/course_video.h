#pragma once

#include <cstdint>
#include <string>

#include "foundation/kit/video_clock.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"
#include "quiz/single/kuzo_gavo.h"

namespace geo {

class Button;
class Slider;
class Text;
class VideoPlayer;
enum class VideoEvent;

// "mm:ss / mm:ss" of a position and a length in milliseconds; minutes run past 59.
std::string VideoTimeLabel(std::int64_t position_ms, std::int64_t length_ms);

// The video page of a knowledge point: play and pause, a seek bar, the volume, the time, and
// bars that hide after four idle seconds and come back at a tap.
class CourseVideoController : public AbstractGameController {
 public:
  static constexpr int hideAllTime = 5;                           // idle ticks before the bars hide
  static constexpr float kTopHidden = 140, kBottomHidden = -140;  // the bars' anchored y

  Handle<VideoPlayer> moviePlayer;
  Handle<Button> MoviePlane, btn_Play, btn_Pause, btnClose;
  Handle<Object> top, bottom, page;
  Handle<Slider> videoSlider, volumeSlider;
  Handle<Text> titleText, timeText;
  bool isHide = false;
  bool canAnimate = true;
  int nowTime = 0;
  bool isControlSlider = false, isPlaying = false;

  void SetPlayVideo(const std::string& title, const std::string& path);
  void UIEnable();
  void MoviePlayEvent();
  void MoviePauseEvent();
  void MovieFinishEvent();
  void OnClickDown();
  void OnVideoSeekSlider();
  void OnClickUp();
  void OnVideoVolumeSlider();
  void Btn_Close();
  void Close();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void OnVideoEvent(VideoEvent type, const std::string& error);
  void StartIdleClock();
  void Seek();
  void SlideBars(float top_y, float bottom_y, bool flip);
  Connection events_;
  RoutineId idle_ = 0;
};

}  // namespace geo
