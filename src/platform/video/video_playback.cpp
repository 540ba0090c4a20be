/*
 * Keeps one clock for a video and shows the pictures that are due on it. Open hands the sound
 * stream to a decoding worker, and Update then takes over the result, moves the clock, shows
 * frames and looks for the end, in that order. The worker writes into the stream, so the decoder
 * is dropped before the stream is replaced. Events are raised in the middle of these steps and a
 * listener may call back in, so state is checked again after them.
 */
#include "platform/video/video_playback.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/base/log.h"

namespace geo {
namespace {

constexpr double kSoundAhead = 1.0;  // seconds of sound the stream holds
// With the clock at 2.0, a frame stamped 2.00005 shows now instead of waiting for another update.
constexpr double kTimeSlack = 1e-4;  // a frame whose time is this close to the clock is due

}  // namespace

VideoPlayback::VideoPlayback(Mixer* mixer) : mixer_(mixer) {}

VideoPlayback::~VideoPlayback() { Close(); }

void VideoPlayback::Open(std::string path, bool autoplay) {
  Close();
  path_ = std::move(path);
  autoplay_ = autoplay;
  // Each file gets a new stream, so the stored volume and mute are set again before the worker
  // receives it.
  sound_ = mixer_ ? MixerStream(*mixer_, kSoundAhead) : MixerStream();
  sound_.SetVolume(volume_);
  sound_.SetMute(mute_);
  decoding_ = std::make_unique<VideoDecoding>(path_, &sound_);
  state_ = State::Opening;
  want_first_ = true;
}

void VideoPlayback::Close() {
  decoding_.reset();  // stops the worker before the stream it writes into goes
  sound_ = MixerStream();
  info_ = {};
  state_ = State::Closed;
  clock_ = 0;
  at_end_ = false;
  if (picture_) {
    picture_.reset();
    // The version grows for a lost picture too, so whoever compares versions notices that it has
    // gone.
    ++version_;
  }
}

void VideoPlayback::Fail(const std::string& why) {
  Log::Warning("video: {}", why);
  decoding_.reset();
  sound_ = MixerStream();
  state_ = State::Failed;
  if (picture_) {
    picture_.reset();
    ++version_;
  }
  events.Emit(VideoEvent::Error, why);
}

void VideoPlayback::SetState(State state) {
  state_ = state;
  sound_.SetPlaying(state == State::Playing);
}

// While opening, this only records the wish, and TakeOpened acts on it. A closed or failed video
// ignores it.
void VideoPlayback::Play() {
  if (state_ == State::Opening) {
    autoplay_ = true;
    return;
  }
  if (state_ != State::Paused) return;
  if (at_end_) Seek(0);
  SetState(State::Playing);
  events.Emit(VideoEvent::Started, "");
}

void VideoPlayback::Pause() {
  if (state_ == State::Opening) autoplay_ = false;
  if (state_ == State::Playing) SetState(State::Paused);
}

void VideoPlayback::Stop() {
  Pause();
  if (isPrepared()) Seek(0);
}

void VideoPlayback::Rewind() {
  if (isPrepared()) Seek(0);
}

void VideoPlayback::Seek(double seconds) {
  if (!isPrepared()) return;
  if (!std::isfinite(seconds)) seconds = 0;
  // With a length of 10, a seek to 12 lands on 10. With no known length only the lower bound
  // holds, so 12 stays 12 and -5 becomes 0.
  double end = info_.duration > 0 ? info_.duration : seconds;
  seconds = std::clamp(seconds, 0.0, std::max(end, 0.0));
  decoding_->Seek(seconds);
  clock_ = seconds;
  want_first_ = true;
  at_end_ = false;
}

void VideoPlayback::SetVolume(float volume) {
  // NaN fails the comparison and so becomes silence.
  volume_ = volume > 0 ? std::min(volume, 1.f) : 0.f;
  sound_.SetVolume(volume_);
}

void VideoPlayback::SetMute(bool mute) {
  mute_ = mute;
  sound_.SetMute(mute);
}

double VideoPlayback::time() const {
  return info_.duration > 0 ? std::min(clock_, info_.duration) : clock_;
}

void VideoPlayback::Update(double seconds) {
  if (state_ == State::Opening) TakeOpened();
  if (!isPrepared()) return;
  if (state_ == State::Playing) MoveClock(seconds);
  ShowDueFrames();
  // A listener may have closed the video during ShowDueFrames, hence the new look at the decoder.
  if (decoding_ && state_ == State::Playing) CheckEnd();
}

void VideoPlayback::TakeOpened() {
  auto opened = decoding_->TakeOpened();
  if (!opened) return;
  if (!*opened) return Fail(opened->error());
  info_ = **opened;
  state_ = State::Paused;
  events.Emit(VideoEvent::Prepared, "");
  // The Prepared listener may already have started, paused or closed the video, so both values are
  // read afresh.
  if (autoplay_ && state_ == State::Paused) Play();
}

// The sound's clock leads while there is sound to come; past its end, the frame time does.
void VideoPlayback::MoveClock(double seconds) {
  bool sound_left =
      sound_ && info_.has_audio && !(decoding_->SoundDone() && sound_.buffered() == 0);
  if (sound_left) {
    clock_ = sound_.time();
  } else if (seconds > 0 && std::isfinite(seconds)) {
    clock_ += seconds;
  }
}

void VideoPlayback::ShowDueFrames() {
  std::shared_ptr<Picture> next;
  // With the clock at 1.00 and frames at 0.90, 0.95, 1.00 and 1.05 queued, the third shows, two
  // count as dropped while playing, and the last stays queued.
  while (std::optional<VideoFrame> frame = decoding_->Front()) {
    if (!want_first_ && frame->time > clock_ + kTimeSlack) break;
    if (next && state_ == State::Playing) ++dropped_;
    next = frame->picture;
    decoding_->Pop();
    if (want_first_) {
      want_first_ = false;
      Display(*next);  // shown even when paused
      next.reset();
      events.Emit(VideoEvent::FrameReady, "");
      if (!decoding_) return;  // a listener closed it
    }
  }
  if (next) Display(*next);
}

// The shown picture keeps its address, so that its texture is updated rather than made anew.
void VideoPlayback::Display(Picture& frame) {
  if (!display_ || display_->width != frame.width || display_->height != frame.height) {
    display_ = std::make_shared<Picture>(std::move(frame));
  } else {
    // Swapping passes the pixels over without a copy. It empties the frame of its own content, so
    // a frame can be displayed once.
    std::swap(display_->rgba, frame.rgba);
  }
  picture_ = display_;
  ++version_;
  ++shown_;
}

void VideoPlayback::CheckEnd() {
  if (!decoding_->Drained()) return;
  if (!picture_) return Fail(path_ + ": no picture in it could be decoded");
  bool sound_left = sound_ && info_.has_audio && sound_.buffered() > 0;
  if (sound_left || (info_.duration > 0 && clock_ < info_.duration)) return;
  if (info_.duration > 0) clock_ = info_.duration;
  if (loop_) {
    Seek(0);
  } else {
    SetState(State::Paused);
    at_end_ = true;
  }
  // Raised last, when the clock and state are settled, so a listener can seek, play or close from
  // here.
  events.Emit(VideoEvent::ReachedEnd, "");
}

}  // namespace geo
