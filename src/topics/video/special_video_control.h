#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/kit/video_clock.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Button;
class Image;
class Object;
class Slider;
class Text;
class VideoPlayer;
enum class VideoEvent;

// A special topic's video with its own controls: play and pause (also the big button in the
// middle), the seek bar with a marker at each pause point, mute and volume, the explanation
// menu that slides in at each pause point with that point's effect, bars that slide away after
// 10 s without a press, the menu at the end and the close button. Times are milliseconds.
class Gavo_SpecialVideoControl : public Component {
 public:
  Handle<VideoPlayer> mediaPlayer;
  std::string path;  // under the persistent-data folder: "/data/<name>.mp4"
  Handle<Object> specialVideoPanel;
  Handle<Object> downPanel, upPanel;
  std::vector<Handle<Object>> btn_SliderTags;
  Handle<Slider> _videoSeekSlider, _audioVolumeSlider;
  float _setVideoSeekSliderValue = 0;
  Handle<Button> playBtn, playBtnCenter;
  Handle<Object> centerBg, endMenu;
  std::string playSprite = "Icons/play", pauseSprite = "Icons/pause";
  Handle<Text> timeFen, timeMiao, timeAll_Fen, timeAll_Miao;
  Handle<Object> menu;
  Handle<Button> btn_Menu;
  Handle<Image> voiceImage;
  std::string muteSprite = "Icons/volume-x", voiceOpenSprite = "Icons/volume-2";
  std::vector<Handle<Object>> effects;  // one a pause point, in their order
  float hideY = -1100, showY = 0;
  Handle<Object> objParent;
  float _time = 0;  // seconds since the last press
  bool upAndDownPanelIsShow = true;
  bool isMute = false;
  bool explainMenu = false;  // while set, no pause point fires
  float videoTime = 0;       // the position at the last pause check
  bool menuState = false;    // the menu is open
  Vec3 menuOriginPos{0, 0, 0};
  // Told when the file cannot be played, so that the pupil knows why nothing moves.
  Handle<Object> errorNote;

  static constexpr float kIdleSeconds = 10;  // the bars hide after this long without a press
  static constexpr float kSlide = 0.5f;      // seconds of every slide
  static constexpr float kUpHidden = 92, kDownHidden = -99;

  void MovieEnd(VideoPlayer& player, VideoEvent event, const std::string& error);
  void OnPlayButton();
  void PlayVideo();
  void ShowSpecialMenu();
  void ShowUpAndDownPanel();
  void OnVideoSeekSlider();
  void OnVideoSliderDown();
  void OnVideoSliderUp();
  void SliderTagBtnOnClick(float seconds);
  void OnAudioVolumeSlider();
  void OnVoiceButton();
  void ResetState();
  void CloseVideo();
  void ShowTips();
  void AutoShowSpecialMenu(float waitTime, int index);
  void ShowTargetEffect(int index);
  void BtnSliderTagControl(bool active);
  // Puts each marker at its second along the seek bar, once the length is known.
  void PlaceSliderTags(std::int64_t length_ms);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetPlayIcon(const std::string& icon);
  void SlideMenu(float y, std::function<void()> done = {});
  void ShowCentre(bool shown);
  void HideEffects();
  void ClearExplainLater();
  void SeekToSlider();

  Connection events_;
  bool tags_placed_ = false;
};

// The seconds each marker of `btn_SliderTags` seeks to; kept beside the marker by the builder.
class SliderTag : public Component {
 public:
  float seconds = 0;  // where the marker stands on the bar
  float seekTo = 0;   // where a tap on it seeks: a little before, so the lead-up is heard
};

}  // namespace geo
