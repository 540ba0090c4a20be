#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/video/video_playback.h"

namespace geo {

class Material;
class RawImage;

// A video on a scene object: it shows its picture on a raw image, as a material's main texture,
// or both, and sounds through the world's mixer in step with the picture. Times are in
// milliseconds, as the screens count them. The video goes on on unscaled time, so a paused
// lesson does not freeze it, and pauses while its object is hidden.
//
// A missing or damaged file raises Error and shows no picture: the image turns clear until a
// picture comes, so what lies below it shows.
class VideoPlayer : public Component {
 public:
  Handle<RawImage> targetImage;
  std::shared_ptr<Material> targetMaterial;
  bool loop = false;
  float volume = 1;   // 0..1
  bool mute = false;  // a muted video keeps playing, silently

  // The player, the event and, for Error, why.
  Signal<VideoPlayer&, VideoEvent, const std::string&> events;

  // An absolute path; a relative one is taken from the working folder.
  void Open(const std::string& path, bool autoplay = true);
  void Close();
  void Play();
  void Pause();
  void Stop();    // paused at the start
  void Rewind();  // to the start
  void SeekTo(std::int64_t milliseconds);
  void SetVolume(float value);
  void SetMute(bool value);

  bool isPrepared() const { return playback().isPrepared(); }
  bool isPlaying() const { return playback().isPlaying(); }
  bool isPaused() const { return playback().isPaused(); }
  bool failed() const { return playback().failed(); }
  std::int64_t positionMs() const;
  std::int64_t lengthMs() const;  // 0 until prepared
  const VideoPlayback& playback() const;

 protected:
  void OnHidden() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  VideoPlayback& Made();
  void Present();

  std::unique_ptr<VideoPlayback> playback_;
  Connection forwarded_;
  std::uint64_t presented_ = 0;
};

}  // namespace geo
