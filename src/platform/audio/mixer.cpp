/*
 * Owns the shared mix state and settles who pulls sound out of it: SDL's callback once a device is
 * open, otherwise Advance or Render on the caller's thread. Both ways end in MixerState::Render
 * with the state's mutex held, and the settings and the capture go through the same mutex. A
 * failed open leaves the device id at 0, which selects the manual path everywhere else.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/mixer_state.h"
#include "platform/base/log.h"

namespace geo {
namespace {

// Runs on SDL's audio thread: a short lock, then arithmetic only.
void FillDevice(void* userdata, Uint8* stream, int bytes) {
  auto& state = *static_cast<MixerState*>(userdata);
  std::lock_guard lock(state.mutex);
  state.Render({reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

}  // namespace

Mixer::Mixer(MixerOptions options) : state_(std::make_shared<MixerState>()) {
  if (options.output == MixerOptions::Output::Device) OpenDevice(options.device_frames);
}

Mixer::~Mixer() {
  if (!device_) return;
  // Must come before the members go: the callback holds a bare pointer into state_.
  SDL_CloseAudioDevice(device_);  // waits for the callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice(int frames) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio: no sound output ({}); running silent", SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted = {};
  wanted.freq = AudioClip::kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioClip::kChannels;
  wanted.samples = static_cast<Uint16>(std::clamp(frames, 64, 8192));
  wanted.callback = FillDevice;
  wanted.userdata = state_.get();
  // No changes allowed: SDL converts to whatever the device really takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!device_) {
    Log::Warning("audio: no sound device ({}); running silent", SDL_GetError());
    // Undoes the init above; with device_ at 0 the destructor returns early and does not quit a
    // second time.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Log::Info("audio: playing through {}", SDL_GetCurrentAudioDriver());
  // SDL opens a device paused, so the callback first runs after this.
  SDL_PauseAudioDevice(device_, 0);
}

void Mixer::Advance(double seconds) {
  // Written as a negation so that NaN is turned away too.
  if (device_ || !(seconds > 0)) return;
  pending_frames_ += seconds * AudioClip::kRate;
  double whole = std::floor(pending_frames_);
  // The fraction carries over, so short steps do not lose time: 484.8 frames render 484 and keep
  // 0.8, and the next 484.8 make 485.6, rendering 485.
  pending_frames_ -= whole;
  // In blocks, so that a long step needs no long buffer.
  constexpr double kBlockFrames = 4096;
  std::lock_guard lock(state_->mutex);
  for (double done = 0; done < whole; done += kBlockFrames) {
    scratch_.resize(static_cast<size_t>(std::min(kBlockFrames, whole - done)) * 2);
    state_->Render(scratch_);
  }
}

std::vector<float> Mixer::Render(int frames) {
  assert(!device_ && "the device renders for itself");
  std::vector<float> stereo(static_cast<size_t>(std::max(frames, 0)) * 2);
  std::lock_guard lock(state_->mutex);
  state_->Render(stereo);
  return stereo;
}

void Mixer::SetPaused(bool paused) {
  std::lock_guard lock(state_->mutex);
  state_->is_paused = paused;
}

bool Mixer::paused() const {
  std::lock_guard lock(state_->mutex);
  return state_->is_paused;
}

void Mixer::SetVolume(float volume) {
  std::lock_guard lock(state_->mutex);
  state_->volume = ClampVolume(volume);
}

float Mixer::volume() const {
  std::lock_guard lock(state_->mutex);
  return state_->volume;
}

void Mixer::StartCapture() {
  std::lock_guard lock(state_->mutex);
  state_->capture.clear();
  state_->is_capturing = true;
}

std::shared_ptr<AudioClip> Mixer::TakeCapture() {
  std::vector<float> samples;
  {
    std::lock_guard lock(state_->mutex);
    // Only the swap needs the lock; the clip is built after it, without holding up the audio
    // thread.
    samples.swap(state_->capture);
    state_->is_capturing = false;
  }
  return AudioClip::FromSamples(std::move(samples), AudioClip::kChannels, "capture");
}

}  // namespace geo
