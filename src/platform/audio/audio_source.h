#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_source.h"
#include "platform/scene/component.h"

namespace geo {

// A place on a scene object that sounds come from, on the world's mixer: one clip that plays,
// pauses and loops, and one-shots over it. It follows the listener's pause, stops when it is
// hidden, and goes silent when its object is destroyed.
//
// The fields may be set at any time: a change reaches the sound at the next call or, at the
// latest, at the end of the frame. A new clip stops the one playing.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;         // 0..1
  bool mute = false;        // a muted source keeps playing, silently
  bool playOnAwake = true;  // plays its clip each time it is shown

  void Play();  // the clip from its start
  void Pause();
  void UnPause();
  void Stop();  // the clip and the one-shots; the time goes back to 0
  // The clip or a one-shot sounds and the source is not paused; the listener's pause and mute
  // change nothing here.
  bool IsPlaying();
  // A copy of the clip at volume 0..1 (times the source's), over whatever plays already.
  void PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1);

  // Seconds into the clip.
  double time();
  void SetTime(double seconds);

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnLateFrame() override;

 private:
  // The platform source, made on first use, with the fields applied.
  MixerSource& Source();

  MixerSource source_;
  std::shared_ptr<AudioClip> applied_clip_;
};

}  // namespace geo
