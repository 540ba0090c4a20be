#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace geo {

struct MixerState;

struct MixerOptions {
  enum class Output {
    Device,  // the default sound device that SDL_AUDIODRIVER picks; silent when there is none
    Manual,  // no device: the mix moves on only through Advance and Render
  };
  Output output = Output::Device;
  int device_frames = 1024;  // the device's block, in frames: about 21 ms
};

// The app's one sound output: every MixerSource made on it is mixed here, at AudioClip::kRate in
// stereo, through the listener's volume and a safety limiter. Use it from the main thread; the
// device's own thread only renders.
//
// With no sound device it runs silent (one log line says so) and behaves as a manual mixer, so
// the frame loop's Advance still moves every source's time on and ends its one-shots.
// What comes out runs Limiter::kDelayFrames (1 ms) behind the mix. Destroy it before SDL_Quit.
class Mixer {
 public:
  explicit Mixer(MixerOptions options = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool has_device() const { return device_ != 0; }

  // Called once a frame with the frame's unscaled time. With a device, the device keeps time
  // and this does nothing.
  void Advance(double seconds);
  // The next frames of the mix, interleaved stereo. Only without a device.
  std::vector<float> Render(int frames);

  // The listener: a pause holds every source where it is (after a 5 ms fade), and the volume
  // (0..1) scales them all.
  void SetPaused(bool paused);
  bool paused() const;
  void SetVolume(float volume);
  float volume() const;

  // Records what the output plays from now on, up to ten minutes; TakeCapture stops and hands
  // it over, named "capture".
  void StartCapture();
  std::shared_ptr<AudioClip> TakeCapture();

 private:
  friend class MixerSource;
  friend class MixerStream;

  void OpenDevice(int frames);

  std::shared_ptr<MixerState> state_;
  unsigned device_ = 0;        // SDL's id; 0 when there is none
  double pending_frames_ = 0;  // the part of a frame that Advance has not rendered yet
  std::vector<float> scratch_;
};

}  // namespace geo
