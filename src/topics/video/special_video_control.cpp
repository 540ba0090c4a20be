/*
 * Runs one topic's video panel, where player events, widget handlers and a per-frame update meet
 * in a few shared flags. Each frame with a known length writes the position to the seek bar and
 * texts, then lets the event component on objParent test its pause points, which call back into
 * AutoShowSpecialMenu. Opening the menu pauses the video; resuming closes it and re-arms the pause
 * points a second later. Handlers branch on menuState, explainMenu and upAndDownPanelIsShow, so a
 * new path must keep them in step with the screen. Tween callbacks test a Handle first, as the
 * panel may be destroyed mid-slide.
 */
#include "topics/video/special_video_control.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/core/path_info.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/math/color.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"
#include "topics/menu/special_video_menu.h"
#include "topics/video/special_video_event.h"

namespace geo {

void Gavo_SpecialVideoControl::OnCreate() {
  if (btn_Menu) btn_Menu->SetInteractable(false);
  if (!mediaPlayer) return;
  // Connected before Open, so that an event raised while opening still reaches MovieEnd.
  events_ = mediaPlayer->events.Connect(
      [this](VideoPlayer& player, VideoEvent event, const std::string& error) {
        MovieEnd(player, event, error);
      });
  mediaPlayer->Open(PathInfo::persistentAssetPath() + path, true);
}

void Gavo_SpecialVideoControl::MovieEnd(VideoPlayer&, VideoEvent event, const std::string& error) {
  switch (event) {
    case VideoEvent::ReachedEnd:
      if (endMenu) endMenu->SetActive(true);
      break;
    case VideoEvent::Started:
      if (btn_Menu) btn_Menu->SetInteractable(true);
      break;
    case VideoEvent::Error:
      // The menu button stays off and nothing counts; the close button still works.
      Log::Warning("topic video {}: {}", path, error);
      if (errorNote) errorNote->SetActive(true);
      if (mediaPlayer && mediaPlayer->targetImage) mediaPlayer->targetImage->color = Color::Clear();
      SetPlayIcon(playSprite);
      break;
    default:
      break;
  }
}

void Gavo_SpecialVideoControl::OnFrame() {
  if (mediaPlayer) {
    const std::int64_t length = mediaPlayer->lengthMs();
    // An unknown length is not positive: this keeps the division below from zero and holds back
    // the markers and pause points.
    if (length > 0) {
      const std::int64_t p = mediaPlayer->positionMs();
      // Stored before the slider is written: a change handler that runs inside SetValue then finds
      // the same value in SeekToSlider and does not seek. 30,000 ms of 120,000 gives 0.25.
      _setVideoSeekSliderValue = static_cast<float>(p) / static_cast<float>(length);
      if (_videoSeekSlider) _videoSeekSlider->SetValue(_setVideoSeekSliderValue);
      if (timeFen) timeFen->SetText(MinutesText(p));
      if (timeMiao) timeMiao->SetText(SecondsText(p));
      // 6,000,000 ms is 100 minutes; from that length on the total texts keep what they had.
      if (length < 6000000) {
        if (timeAll_Fen) timeAll_Fen->SetText(MinutesText(length));
        if (timeAll_Miao) timeAll_Miao->SetText(SecondsText(length));
      }
      if (!tags_placed_) PlaceSliderTags(length);
      if (objParent) {
        if (auto* events = objParent->Get<Gavo_SpecialVideoEvent>()) events->VideoEvent();
      }
    }
  }
  if (!specialVideoPanel) return;
  _time += world().clock().unscaledDelta();
  if (world().input().GetMouseButton(0)) _time = 0;
  // The call below is a toggle, so without the flag test an idle panel would bring its hidden bars
  // back.
  if (_time >= kIdleSeconds && upAndDownPanelIsShow) {
    ShowUpAndDownPanel();
    _time = 0;
  }
}

void Gavo_SpecialVideoControl::PlaceSliderTags(std::int64_t length_ms) {
  if (length_ms <= 0) return;
  tags_placed_ = true;
  for (auto& tag : btn_SliderTags) {
    if (!tag || !tag->rect()) continue;
    const auto* info = tag->Get<SliderTag>();
    // A marker at 30 s in a video of 120,000 ms stands at 0.25. One past the end is held at 1, and
    // one without a SliderTag goes to the start.
    const float at =
        info ? std::clamp(info->seconds * 1000 / static_cast<float>(length_ms), 0.f, 1.f) : 0.f;
    tag->rect()->anchorMin.x = tag->rect()->anchorMax.x = at;
    tag->SetActive(true);
  }
  world().MarkChanged();
}

void Gavo_SpecialVideoControl::AutoShowSpecialMenu(float waitTime, int index) {
  if (!mediaPlayer) return;
  const std::int64_t position = mediaPlayer->positionMs();
  videoTime = static_cast<float>(position);
  const int whole_seconds = static_cast<int>(position / 1000);
  // A point at 12 matches positions 12,000 to 12,999 ms, which many frames fall in. explainMenu
  // lets the first of them through and blocks the rest.
  if (whole_seconds != static_cast<int>(waitTime) || explainMenu) return;
  explainMenu = true;
  ShowCentre(true);
  mediaPlayer->Pause();
  SetPlayIcon(playSprite);
  SlideMenu(showY);
  menuState = true;
  ShowTargetEffect(index);
}

void Gavo_SpecialVideoControl::ShowTargetEffect(int index) {
  // Hidden before the index is checked, so a bad index leaves no effect showing instead of the
  // previous one.
  HideEffects();
  if (index < 0 || index >= static_cast<int>(effects.size())) {
    Log::Warning("topic {}: no effect {}", path, index);
    return;
  }
  if (effects[static_cast<std::size_t>(index)]) {
    effects[static_cast<std::size_t>(index)]->SetActive(true);
  }
}

void Gavo_SpecialVideoControl::OnPlayButton() {
  if (!mediaPlayer) return;
  if (!mediaPlayer->isPlaying()) {
    mediaPlayer->Play();
    SetPlayIcon(pauseSprite);
    // Needed even when menuState is false: hiding the bars closes the menu without clearing
    // explainMenu, and a plain resume would then leave later pause points blocked.
    ClearExplainLater();
    ShowCentre(false);
    if (menuState) {
      SlideMenu(hideY);
      menuState = false;
      ClearExplainLater();
      HideEffects();
    }
    return;
  }
  mediaPlayer->Pause();
  SetPlayIcon(playSprite);
  ShowCentre(true);
}

void Gavo_SpecialVideoControl::PlayVideo() {
  if (mediaPlayer) mediaPlayer->Play();
}

void Gavo_SpecialVideoControl::ShowSpecialMenu() {
  if (!mediaPlayer) return;
  // Opening by hand does not set explainMenu. If the video stops inside a pause point's second,
  // the next frame's test still fires and brings up that point's effect.
  if (!menuState) {
    mediaPlayer->Pause();
    SetPlayIcon(playSprite);
    SlideMenu(showY);
    menuState = true;
    ShowCentre(true);
    return;
  }
  mediaPlayer->Play();
  SetPlayIcon(pauseSprite);
  SlideMenu(hideY);
  menuState = false;
  ClearExplainLater();
  ShowCentre(false);
  HideEffects();
}

// The flag flips at once, not when the slides end, so a second call during a slide turns the bars
// back. When hiding, the menu starts to leave after the upper bar has gone, so menuState turns
// false about a second after the call.
void Gavo_SpecialVideoControl::ShowUpAndDownPanel() {
  Handle<Gavo_SpecialVideoControl> self(this);
  if (upAndDownPanelIsShow) {
    if (upPanel) {
      AnchorPosTo(*upPanel, {upPanel->rect()->anchoredPosition.x, kUpHidden}, kSlide)
          .OnComplete([self] {
            if (!self) return;
            // The menu goes with the bars; the video stays as it is.
            self->SlideMenu(self->hideY, [self] {
              if (self) self->menuState = false;
            });
          });
    }
    if (downPanel) {
      AnchorPosTo(*downPanel, {downPanel->rect()->anchoredPosition.x, kDownHidden}, kSlide)
          .OnComplete([self] {
            if (self) self->BtnSliderTagControl(false);
          });
    }
  } else {
    if (upPanel) AnchorPosTo(*upPanel, {upPanel->rect()->anchoredPosition.x, 0}, kSlide);
    if (downPanel) {
      AnchorPosTo(*downPanel, {downPanel->rect()->anchoredPosition.x, 0}, kSlide)
          .OnComplete([self] {
            if (self) self->BtnSliderTagControl(true);
          });
    }
  }
  upAndDownPanelIsShow = !upAndDownPanelIsShow;
}

void Gavo_SpecialVideoControl::BtnSliderTagControl(bool active) {
  for (auto& tag : btn_SliderTags) {
    // Scaled and not deactivated, so this stays independent of the SetActive in PlaceSliderTags.
    if (tag) Tween::ScaleTo(tag->transform(), Vec3(active ? 1.0f : 0.0f), kSlide);
  }
}

void Gavo_SpecialVideoControl::SeekToSlider() {
  if (!mediaPlayer || !_videoSeekSlider) return;
  const float value = _videoSeekSlider->value();
  if (value == _setVideoSeekSliderValue) return;  // written by the frame, not by the pupil
  mediaPlayer->SeekTo(
      static_cast<std::int64_t>(value * static_cast<float>(mediaPlayer->lengthMs())));
  // Remembered so that the release after a drag does not seek again to the value the drag already
  // reached.
  _setVideoSeekSliderValue = value;
}

void Gavo_SpecialVideoControl::OnVideoSeekSlider() { SeekToSlider(); }

void Gavo_SpecialVideoControl::OnVideoSliderDown() {
  // OnFrame writes the position to the slider, so a running video would pull the handle away from
  // the finger.
  if (mediaPlayer && mediaPlayer->isPlaying()) mediaPlayer->Pause();
  Log::Info("sliderDown");
}

void Gavo_SpecialVideoControl::OnVideoSliderUp() {
  SeekToSlider();
  Log::Info("sliderUp");
  ClearExplainLater();
}

void Gavo_SpecialVideoControl::SliderTagBtnOnClick(float seconds) {
  if (mediaPlayer) mediaPlayer->SeekTo(static_cast<std::int64_t>(seconds * 1000));
}

void Gavo_SpecialVideoControl::OnAudioVolumeSlider() {
  if (mediaPlayer && _audioVolumeSlider) mediaPlayer->SetVolume(_audioVolumeSlider->value());
}

void Gavo_SpecialVideoControl::OnVoiceButton() {
  if (voiceImage) {
    ImageSource icon;
    // Read before isMute flips at the end, so the icon shows the state being entered: from sound
    // on, the mute icon, SetMute(true), then isMute true.
    icon.path = isMute ? voiceOpenSprite : muteSprite;
    voiceImage->SetSource(icon);
  }
  if (mediaPlayer) mediaPlayer->SetMute(!isMute);
  isMute = !isMute;
}

void Gavo_SpecialVideoControl::ResetState() {
  explainMenu = false;
  if (mediaPlayer) {
    mediaPlayer->Rewind();
    mediaPlayer->Stop();
  }
  if (menu && menu->rect()) menu->rect()->anchoredPosition = {menuOriginPos.x, menuOriginPos.y};
  menuState = false;
  SetPlayIcon(pauseSprite);
  ShowCentre(false);
  HideEffects();
  if (endMenu) endMenu->SetActive(false);
  world().MarkChanged();
}

void Gavo_SpecialVideoControl::CloseVideo() {
  if (mediaPlayer) mediaPlayer->Close();
  auto& topics = Gavo_SpecialVideoMainControl::instance;
  if (topics && topics->mainMenu) topics->mainMenu->SetActive(true);
  // Last, since this component may go with objParent; no member is to be touched after it.
  if (objParent) world().Destroy(*objParent);
}

void Gavo_SpecialVideoControl::ShowTips() { Messages::Show("敬请期待!"); }

void Gavo_SpecialVideoControl::SetPlayIcon(const std::string& icon) {
  if (!playBtn) return;
  auto* image =
      playBtn->object().Find("icon") ? playBtn->object().Find("icon")->Get<Image>() : nullptr;
  if (!image) return;
  ImageSource source;
  source.path = icon;
  image->SetSource(source);
}

// Slides the menu, holding its button until the slide ends.
void Gavo_SpecialVideoControl::SlideMenu(float y, std::function<void()> done) {
  // Held for the half second of the slide, so a second press cannot start the opposite slide over
  // this one.
  if (btn_Menu) btn_Menu->SetInteractable(false);
  if (!menu) return;
  Handle<Gavo_SpecialVideoControl> self(this);
  AnchorPosTo(*menu, {menu->rect()->anchoredPosition.x, y}, kSlide)
      .OnComplete([self, done = std::move(done)] {
        if (!self) return;
        if (self->btn_Menu) self->btn_Menu->SetInteractable(true);
        if (done) done();
      });
}

void Gavo_SpecialVideoControl::ShowCentre(bool shown) {
  if (playBtnCenter) playBtnCenter->object().SetActive(shown);
  if (centerBg) centerBg->SetActive(shown);
}

void Gavo_SpecialVideoControl::HideEffects() {
  for (auto& effect : effects) {
    if (effect) effect->SetActive(false);
  }
}

// Each resume, menu close and seek release starts its own second.
void Gavo_SpecialVideoControl::ClearExplainLater() {
  Handle<Gavo_SpecialVideoControl> self(this);
  // The second lets playback leave the whole second a pause point matched. Resumed at 12,050 ms,
  // the video is near 13,050 when the flag clears; cleared at once, the same point would fire on
  // the next frame.
  Tween::Delay(1, [self] {
    if (self) self->explainMenu = false;
  }).SetUnscaled();
}

}  // namespace geo
