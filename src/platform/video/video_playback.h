#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/mixer_stream.h"
#include "platform/picture/picture.h"
#include "platform/scene/signal.h"
#include "platform/video/video_decoding.h"

namespace geo {

class Mixer;

enum class VideoEvent {
  Prepared,    // the file is open and its length known: ready to play
  Started,     // playing began (or went on after a pause)
  FrameReady,  // the first picture after opening or a seek is there
  ReachedEnd,  // the clock reached the end; a looping video goes on from the start
  Error,       // the file is missing or damaged: no picture shows
};

// Plays one video file: decoding runs on a worker, the sound through a MixerStream whose clock
// leads, and the picture is the last decoded frame at or before that clock (baked videos have a
// variable frame rate). Without a mixer, or for a file without sound, the clock follows the time
// given to Update. No window is needed: the picture is a Picture, which a raw image or a
// material shows. Main thread only.
class VideoPlayback {
 public:
  explicit VideoPlayback(Mixer* mixer = nullptr);
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  // The event and, for Error, why. Raised during Update, or during the call that caused it.
  Signal<VideoEvent, const std::string&> events;

  // Closes what was open and starts opening `path`; it plays once prepared when `autoplay`.
  void Open(std::string path, bool autoplay = true);
  void Close();  // no file, no picture

  void Play();  // from the start again when it had reached the end
  void Pause();
  void Stop();    // paused, back at the start
  void Rewind();  // back at the start, playing on if it was playing
  // Seconds from the start, within the length; the picture there shows promptly, also paused.
  void Seek(double seconds);
  void SetLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  void SetVolume(float volume);  // 0..1
  float volume() const { return volume_; }
  void SetMute(bool mute);
  bool mute() const { return mute_; }

  // Once a frame, with the frame's unscaled seconds: moves the clock and the picture on.
  void Update(double seconds);

  bool isOpen() const { return decoding_ != nullptr; }
  bool isPrepared() const { return state_ >= State::Paused; }
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool failed() const { return state_ == State::Failed; }
  const std::string& path() const { return path_; }

  double time() const;  // seconds of the clock, within the length
  double duration() const { return info_.duration; }
  int width() const { return info_.width; }
  int height() const { return info_.height; }

  // The picture showing now, none before the first or after an error; its version grows with
  // every new picture.
  std::shared_ptr<const Picture> picture() const { return picture_; }
  std::uint64_t pictureVersion() const { return version_; }
  // Pictures shown, and pictures that came too late to show while playing.
  std::int64_t shownFrames() const { return shown_; }
  std::int64_t droppedFrames() const { return dropped_; }

 private:
  enum class State { Closed, Opening, Failed, Paused, Playing };

  void Fail(const std::string& why);
  void TakeOpened();
  void MoveClock(double seconds);
  void ShowDueFrames();
  void CheckEnd();
  void Display(Picture& frame);
  void SetState(State state);

  Mixer* mixer_;
  MixerStream sound_;
  std::unique_ptr<VideoDecoding> decoding_;
  std::string path_;
  VideoInfo info_;
  State state_ = State::Closed;
  bool autoplay_ = false, loop_ = false, mute_ = false;
  float volume_ = 1;
  double clock_ = 0;
  bool want_first_ = false;  // the next picture shows whatever its time: after opening or a seek
  bool at_end_ = false;
  std::shared_ptr<const Picture> picture_;
  std::shared_ptr<Picture> display_;  // the one picture that frames are copied into
  std::uint64_t version_ = 0;
  std::int64_t shown_ = 0, dropped_ = 0;
};

}  // namespace geo
