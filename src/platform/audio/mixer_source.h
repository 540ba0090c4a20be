#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace geo {

class Mixer;
struct MixerState;
struct SourceState;

// A place sounds come from, owned by whoever makes it: one clip that plays, pauses and loops,
// and any number of one-shots over it. Destroying it stops its sounds. A default-made source is
// empty and plays nothing. Main thread only.
class MixerSource {
 public:
  MixerSource();
  explicit MixerSource(Mixer& mixer);
  ~MixerSource();
  MixerSource(MixerSource&&) noexcept;
  MixerSource& operator=(MixerSource&&) noexcept;

  explicit operator bool() const { return state_ != nullptr; }

  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> clip() const;

  void Play();  // the clip from its start
  // Stops the clip and the one-shots; the time goes back to 0.
  void Stop();
  // Holds the clip and the one-shots where they are, until UnPause, Play or Stop.
  void Pause();
  void UnPause();
  // True while the clip or a one-shot sounds, and the source is not paused. Muted counts, and
  // the listener's pause changes nothing here.
  bool IsPlaying() const;

  void SetLoop(bool loop);
  bool loop() const;
  void SetVolume(float volume);  // 0..1; one-shots are scaled by it too
  float volume() const;
  void SetMute(bool mute);  // a muted source keeps playing, silently
  bool mute() const;

  // Seconds into the clip; setting it moves the playing position, within the clip.
  double time() const;
  void SetTime(double seconds);

  // A copy of the clip at volume 0..1 (times the source's), over whatever plays already; it ends
  // on its own.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);

 private:
  void Release();

  std::shared_ptr<MixerState> mixer_;
  std::unique_ptr<SourceState> state_;  // pointer-stable: the mixer's list refers to it
};

}  // namespace geo
