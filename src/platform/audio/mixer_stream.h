#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace geo {

class Mixer;
struct MixerState;
struct StreamState;

// Sound that arrives while it plays, as a video's: a producer on any thread writes interleaved
// stereo at AudioClip::kRate, and the mixer plays it in order. The stream keeps the clock that a
// video follows: the seconds it has played since it was last restarted. When it runs dry the
// clock stands still, so picture and sound never drift apart. A default-made stream is empty.
class MixerStream {
 public:
  MixerStream();
  // Holds up to capacity_seconds of sound ahead of what plays.
  explicit MixerStream(Mixer& mixer, double capacity_seconds = 1.0);
  ~MixerStream();
  MixerStream(MixerStream&&) noexcept;
  MixerStream& operator=(MixerStream&&) noexcept;

  explicit operator bool() const { return state_ != nullptr; }

  // Any thread. Takes as many whole frames as there is room for and says how many it took.
  size_t Write(std::span<const float> stereo);
  // Frames that fit now; any thread.
  size_t room() const;

  // Drops what is waiting and sets the clock to `seconds`.
  void Restart(double seconds);
  // While not playing nothing is consumed and the clock holds; it starts held.
  void SetPlaying(bool playing);
  bool playing() const;
  void SetVolume(float volume);  // 0..1
  float volume() const;
  void SetMute(bool mute);  // a muted stream keeps playing, silently
  bool mute() const;

  // Seconds of the clock: the restart's time plus what has been played since.
  double time() const;
  // Frames written and not played yet.
  size_t buffered() const;

 private:
  void Release();

  std::shared_ptr<MixerState> mixer_;
  std::unique_ptr<StreamState> state_;  // pointer-stable: the mixer's list refers to it
};

}  // namespace geo
