#pragma once

#include <cstdint>
#include <string>

#include "foundation/kit/video_clock.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"

namespace geo {

class Button;
class Image;
class Slider;
class Text;
class VideoPlayer;

// A lesson's video: it plays from the streaming-assets folder when shown, with a seek bar, the
// time gone and the whole length, and a play/pause button.
class Gavo_HuDongMovieController : public Component {
 public:
  static constexpr std::int64_t kLongestTimed = 6'000'000;  // ms: from 100 minutes no total

  Handle<VideoPlayer> mediaPlayer;
  Handle<Object> specialVideoPanel;  // not used here
  std::string path;                  // under the streaming-assets folder
  Handle<Slider> _videoSeekSlider;
  float _setVideoSeekSliderValue = 0;  // what the player last wrote into the slider
  Handle<Text> timeFen, timeMiao, timeAll_Fen, timeAll_Miao;
  std::string pauseSprite = "Icons/pause", playSprite = "Icons/play";
  Handle<Button> bnt_Play;
  float _time = 0;  // not used

  void OnVideoSeekSlider();
  void OnVideoSliderDown();
  void OnVideoSliderUp();
  void BtnPlayOnClick();
  void SetAllTimeText();

 protected:
  void OnCreate() override;
  void OnShown() override;
  void OnFrame() override;

 private:
  void ShowFace(const std::string& icon);
};

struct LessonVideoOptions {
  std::string path;   // under the streaming-assets folder
  std::string title;  // over the picture
};

// The video's panel on a canvas: the picture, its title, the bar below and a close button
// ("btn_CloseVideo") whose job the caller gives. A missing video says so over the picture and
// leaves the panel's buttons working.
Object& BuildLessonVideoPanel(Object& canvas, const LessonVideoOptions& options);

}  // namespace geo
