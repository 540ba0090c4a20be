/*
 * Runs the video page: button, slider and player events are turned into calls on the VideoPlayer,
 * and two bars slide in and out. SetPlayVideo resets the page and opens the video; the Prepared
 * event then starts playback. OnFrame copies the position to the seek bar and the label. It shares
 * nowTime with a routine that ticks once a second: a held mouse button sets it to 0, the routine
 * counts it up and hides the bars at hideAllTime.
 */
#include "quiz/single/course_video.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"

namespace geo {

std::string VideoTimeLabel(std::int64_t position_ms, std::int64_t length_ms) {
  // 65000 of 3725000 ms reads "01:05 / 62:05".
  const auto part = [](std::int64_t ms) { return MinutesText(ms) + ":" + SecondsText(ms); };
  return part(position_ms) + " / " + part(length_ms);
}

void CourseVideoController::OnCreate() {
  if (moviePlayer) {
    events_ = moviePlayer->events.Connect(
        [this](VideoPlayer&, VideoEvent type, const std::string& error) {
          OnVideoEvent(type, error);
        });
  }
  if (MoviePlane) MoviePlane->onClick.Add([this] { UIEnable(); });
  if (btn_Play) btn_Play->onClick.Add([this] { MoviePlayEvent(); });
  if (btn_Pause) btn_Pause->onClick.Add([this] { MoviePauseEvent(); });
  if (btnClose) btnClose->onClick.Add([this] { Btn_Close(); });
  if (volumeSlider) volumeSlider->onValueChanged.Add([this](float) { OnVideoVolumeSlider(); });
  if (videoSlider) {
    // The slider's value signal does not tell when a drag begins or ends, so press and release are
    // taken from PressSignals.
    auto& press = videoSlider->object().GetOrAdd<PressSignals>();
    press.down.Add([this] { OnClickDown(); });
    press.up.Add([this] { OnClickUp(); });
    videoSlider->onValueChanged.Add([this](float) { OnVideoSeekSlider(); });
  }
}

void CourseVideoController::SetPlayVideo(const std::string& title, const std::string& path) {
  if (btn_Play) btn_Play->object().SetActive(false);
  if (btn_Pause) btn_Pause->object().SetActive(true);
  canAnimate = true;
  nowTime = 0;
  if (videoSlider) videoSlider->SetValueWithoutNotify(0);
  if (timeText) timeText->SetText("00:00 / 00:00");
  if (page) page->SetActive(true);
  isHide = false;
  if (top) top->rect()->anchoredPosition.y = 0;
  if (bottom) bottom->rect()->anchoredPosition.y = 0;
  if (titleText) titleText->SetText(title);
  if (moviePlayer) {
    // Undoes the clear colour that an Error event of an earlier video left.
    if (moviePlayer->targetImage) moviePlayer->targetImage->color = Color::White();
    moviePlayer->Open(path, true);
  }
  StartIdleClock();
}

void CourseVideoController::OnFrame() {
  if (!moviePlayer) return;
  const std::int64_t length = moviePlayer->lengthMs();
  // Until a length is known there is nothing to divide by, and the label keeps its zeros.
  if (length > 0) {
    const std::int64_t position = moviePlayer->positionMs();
    // While the pupil holds the seek bar, playback must not pull it away.
    if (!isControlSlider && videoSlider) {
      videoSlider->SetValueWithoutNotify(
          std::clamp(static_cast<float>(position) / static_cast<float>(length), 0.0f, 1.0f));
    }
    if (timeText) timeText->SetText(VideoTimeLabel(position, length));
  }
  Input& input = world().input();
  bool pressed = false;
  for (int button = 0; button < 3; ++button) {
    // A held button keeps the idle count at 0, but only a fresh press brings hidden bars back.
    if (input.GetMouseButton(button)) nowTime = 0;
    pressed = pressed || input.GetMouseButtonDown(button);
  }
  if (isHide && pressed) {
    nowTime = 0;
    UIEnable();
  }
}

void CourseVideoController::StartIdleClock() {
  // At most one clock may run; two would count nowTime at double speed.
  StopRoutine(idle_);
  // The controller is a parameter, not a capture: the coroutine's frame keeps its parameters,
  // while captures would die with the temporary lambda.
  idle_ = StartRoutine([](CourseVideoController* self) -> Routine {
    while (true) {
      if (self->nowTime >= hideAllTime || self->isHide) co_return;
      // The first tick counts at once, so from 0 the ticks at 0, 1, 2, 3 and 4 seconds reach 5 and
      // the bars go after four seconds.
      self->nowTime += 1;
      if (self->nowTime >= hideAllTime) {
        self->SlideBars(kTopHidden, kBottomHidden, true);
        co_return;
      }
      co_await WaitRealSeconds(1);
    }
  }(this));
}

void CourseVideoController::SlideBars(float top_y, float bottom_y, bool flip) {
  canAnimate = false;
  if (bottom) AnchorPosTo(*bottom, {bottom->rect()->anchoredPosition.x, bottom_y}, 0.5f);
  // The top bar's tween reports the end for both bars, as both take half a second. Without a top
  // bar the state changes at once.
  if (!top) {
    canAnimate = true;
    if (flip) isHide = !isHide;
    return;
  }
  // The tween may end after the controller is gone.
  Handle<CourseVideoController> self = this;
  AnchorPosTo(*top, {top->rect()->anchoredPosition.x, top_y}, 0.5f).OnComplete([self, flip] {
    if (!self) return;
    self->canAnimate = true;
    if (!flip) return;
    self->isHide = !self->isHide;
    // The idle clock ended when the bars went, so it is started anew once they are back.
    if (!self->isHide) {
      self->nowTime = 0;
      self->StartIdleClock();
    }
  });
}

void CourseVideoController::UIEnable() {
  // One tap can arrive twice, as a press in OnFrame and as MoviePlane's click; the second is
  // ignored while the slide started by the first still runs.
  if (!canAnimate) return;
  if (isHide) {
    SlideBars(0, 0, true);
  } else {
    SlideBars(kTopHidden, kBottomHidden, true);
  }
}

void CourseVideoController::OnVideoEvent(VideoEvent type, const std::string& error) {
  switch (type) {
    case VideoEvent::Prepared:
      MoviePlayEvent();
      break;
    case VideoEvent::ReachedEnd:
      MovieFinishEvent();
      break;
    case VideoEvent::Error:
      // No picture, only the page's black; the page still closes by its button.
      Log::Warning("video: {}", error);
      if (moviePlayer && moviePlayer->targetImage) moviePlayer->targetImage->color = Color::Clear();
      break;
    default:
      break;
  }
}

void CourseVideoController::MoviePlayEvent() {
  if (moviePlayer) moviePlayer->Play();
  if (btn_Play) btn_Play->object().SetActive(false);
  if (btn_Pause) btn_Pause->object().SetActive(true);
}

void CourseVideoController::MoviePauseEvent() {
  if (moviePlayer) moviePlayer->Pause();
  if (btn_Play) btn_Play->object().SetActive(true);
  if (btn_Pause) btn_Pause->object().SetActive(false);
}

void CourseVideoController::MovieFinishEvent() {
  if (top) AnchorPosTo(*top, {top->rect()->anchoredPosition.x, 0}, 0.5f);
  if (bottom) AnchorPosTo(*bottom, {bottom->rect()->anchoredPosition.x, 0}, 0.5f);
  if (moviePlayer) {
    // Back to the start and held there, so the play button begins the video again.
    moviePlayer->Rewind();
    moviePlayer->Pause();
  }
  if (btn_Play) btn_Play->object().SetActive(true);
  if (btn_Pause) btn_Pause->object().SetActive(false);
}

void CourseVideoController::Seek() {
  if (!moviePlayer || !videoSlider) return;
  // The slider's value is a fraction of the length: 0.25 of 120000 ms seeks to 30000.
  moviePlayer->SeekTo(static_cast<std::int64_t>(videoSlider->value() *
                                                static_cast<float>(moviePlayer->lengthMs())));
}

void CourseVideoController::OnClickDown() {
  isControlSlider = true;
  // Remembers the state at the press, not the current one, so that OnClickUp resumes only a video
  // that was playing.
  isPlaying = moviePlayer && moviePlayer->isPlaying();
  if (isPlaying) moviePlayer->Pause();
  Seek();
}

void CourseVideoController::OnVideoSeekSlider() {
  // Changes of the value outside a press do not seek.
  if (isControlSlider) Seek();
}

void CourseVideoController::OnClickUp() {
  if (isPlaying && moviePlayer) moviePlayer->Play();
  isControlSlider = false;
  Seek();
}

void CourseVideoController::OnVideoVolumeSlider() {
  if (moviePlayer && volumeSlider) moviePlayer->SetVolume(volumeSlider->value());
}

void CourseVideoController::Btn_Close() {
  if (MoviePlane) MoviePlane->object().SetActive(true);
  if (moviePlayer) moviePlayer->Close();
  if (page) page->SetActive(false);
}

void CourseVideoController::Close() {
  if (moviePlayer) moviePlayer->Close();
  // Unlike Btn_Close, this leaves page itself active and switches off its first child, if it has
  // one.
  if (page && page->childCount() > 0) page->child(0).SetActive(false);
}

}  // namespace geo
