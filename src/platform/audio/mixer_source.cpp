/*
 * Edits one source's state under the mixer's mutex, while the mixer reads that same state through
 * a bare pointer in its list. Calls that cut a sound short first hand copies of its voices to
 * FadeOut, which die away on their own, and only then change the state. That order matters, since
 * a copy takes the position and gain of the moment. An empty source has no state, so its calls
 * return early.
 */
#include "platform/audio/mixer_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/audio/mixer_state.h"

namespace geo {
namespace {

// Beyond this, a source that is clicked very fast drops its oldest one-shot.
constexpr size_t kMostShots = 32;

}  // namespace

MixerSource::MixerSource() = default;

// Sharing the mixer's state keeps the mutex and the list alive even if the Mixer is destroyed
// first.
MixerSource::MixerSource(Mixer& mixer)
    : mixer_(mixer.state_), state_(std::make_unique<SourceState>()) {
  std::lock_guard lock(mixer_->mutex);
  mixer_->sources.push_back(state_.get());
}

MixerSource::~MixerSource() { Release(); }

// The moved-from source is left empty, and the listed pointer stays valid because the state itself
// does not move.
MixerSource::MixerSource(MixerSource&& other) noexcept = default;

MixerSource& MixerSource::operator=(MixerSource&& other) noexcept {
  if (this != &other) {
    // Takes the old state off the mixer's list before it is freed; overwriting it directly would
    // leave a dangling pointer there.
    Release();
    mixer_ = std::move(other.mixer_);
    state_ = std::move(other.state_);
  }
  return *this;
}

void MixerSource::Release() {
  if (!state_) return;
  {
    std::lock_guard lock(mixer_->mutex);
    mixer_->FadeOut(*state_, true);
    std::erase(mixer_->sources, state_.get());
  }
  state_.reset();
  // Last, and outside the lock: this may free the mutex.
  mixer_.reset();
}

void MixerSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  mixer_->FadeOut(*state_, false);
  state_->main = {.clip = std::move(clip)};
  state_->is_playing = false;
}

std::shared_ptr<AudioClip> MixerSource::clip() const {
  if (!state_) return nullptr;
  std::lock_guard lock(mixer_->mutex);
  return state_->main.clip;
}

void MixerSource::Play() {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  if (!state_->main.clip) return;
  // One-shots are left out, so they sound on across a restart.
  mixer_->FadeOut(*state_, false);
  state_->main.frame = 0;
  state_->main.gain = state_->mute ? 0 : state_->volume;  // the attack starts at full level
  state_->is_playing = true;
  state_->is_paused = false;
}

void MixerSource::Stop() {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  mixer_->FadeOut(*state_, true);
  state_->main.frame = 0;
  state_->is_playing = false;
  state_->is_paused = false;
  state_->shots.clear();
}

void MixerSource::Pause() {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  // Must precede the flag, as FadeOut skips a paused source.
  mixer_->FadeOut(*state_, true);  // a copy dies away; the source holds its place
  state_->is_paused = true;
}

void MixerSource::UnPause() {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  // Without this, a source already sounding would dip to silence and rise again.
  if (!state_->is_paused) return;
  state_->is_paused = false;
  state_->main.gain = 0;  // rises again over a few milliseconds
  for (Voice& shot : state_->shots) shot.gain = 0;
}

bool MixerSource::IsPlaying() const {
  if (!state_) return false;
  std::lock_guard lock(mixer_->mutex);
  return !state_->is_paused && (state_->is_playing || !state_->shots.empty());
}

void MixerSource::SetLoop(bool loop) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  state_->loop = loop;
}

bool MixerSource::loop() const {
  if (!state_) return false;
  std::lock_guard lock(mixer_->mutex);
  return state_->loop;
}

void MixerSource::SetVolume(float volume) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  state_->volume = ClampVolume(volume);
}

float MixerSource::volume() const {
  if (!state_) return 0;
  std::lock_guard lock(mixer_->mutex);
  return state_->volume;
}

void MixerSource::SetMute(bool mute) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  state_->mute = mute;
}

bool MixerSource::mute() const {
  if (!state_) return false;
  std::lock_guard lock(mixer_->mutex);
  return state_->mute;
}

double MixerSource::time() const {
  if (!state_) return 0;
  std::lock_guard lock(mixer_->mutex);
  return static_cast<double>(state_->main.frame) / AudioClip::kRate;
}

void MixerSource::SetTime(double seconds) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  if (!state_->main.clip) return;
  double frame =
      std::clamp(seconds * AudioClip::kRate, 0.0, static_cast<double>(state_->main.clip->frames()));
  // The clamp lets NaN through. Other values land within the clip: 2.5 s into a 2 s clip becomes
  // its end, where the next mix finishes it or, if looping, starts it over.
  if (std::isnan(frame)) frame = 0;
  mixer_->FadeOut(*state_, false);  // a jump would click: the old place dies away, the new rises
  state_->main.gain = 0;
  state_->main.frame = static_cast<std::int64_t>(std::llround(frame));
}

void MixerSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
  if (!state_ || !clip) return;
  volume = ClampVolume(volume);
  std::lock_guard lock(mixer_->mutex);
  auto& shots = state_->shots;
  if (shots.size() >= kMostShots) shots.erase(shots.begin());
  float level = state_->mute ? 0 : state_->volume;
  // Starts at the level the mix will aim for, so there is no ramp: a source at 0.5 and a shot at
  // 0.4 give 0.2.
  shots.push_back({.clip = std::move(clip), .volume = volume, .gain = level * volume});
}

}  // namespace geo
