/*
 * Feeds a ring buffer that the mixer drains: a producer appends frames here, and the output side
 * takes them from the same StreamState and moves the clock on. A stream enters its state in the
 * mixer's list when constructed and removes it before freeing it. Once listed, the state's fields
 * are touched here only under the mixer's lock. An empty or moved-from stream has no state, so its
 * calls return zero or false, or do nothing.
 */
#include "platform/audio/mixer_stream.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/mixer.h"
#include "platform/audio/mixer_state.h"

namespace geo {

MixerStream::MixerStream() = default;

MixerStream::MixerStream(Mixer& mixer, double capacity_seconds)
    : mixer_(mixer.state_), state_(std::make_unique<StreamState>()) {
  // The lower bound of 0.05 s keeps the ring from having no frames, which Write relies on when it
  // takes a remainder by the capacity.
  auto frames = static_cast<size_t>(std::clamp(capacity_seconds, 0.05, 10.0) * AudioClip::kRate);
  state_->ring.assign(frames * 2, 0.f);
  std::lock_guard lock(mixer_->mutex);
  mixer_->streams.push_back(state_.get());
}

MixerStream::~MixerStream() { Release(); }

// Moving the unique_ptr leaves StreamState at its address, so the mixer's list entry stays valid
// without registering again.
MixerStream::MixerStream(MixerStream&&) noexcept = default;

MixerStream& MixerStream::operator=(MixerStream&& other) noexcept {
  if (this != &other) {
    Release();
    mixer_ = std::move(other.mixer_);
    state_ = std::move(other.state_);
  }
  return *this;
}

// The state leaves the list before it is freed, as the list holds a bare pointer. The lock's scope
// ends before mixer_.reset(), which may destroy the mutex along with the last MixerState
// reference.
void MixerStream::Release() {
  if (!state_) return;
  {
    std::lock_guard lock(mixer_->mutex);
    std::erase(mixer_->streams, state_.get());
  }
  state_.reset();
  mixer_.reset();
}

size_t MixerStream::Write(std::span<const float> stereo) {
  if (!state_) return 0;
  std::lock_guard lock(mixer_->mutex);
  StreamState& s = *state_;
  size_t cap = s.capacity();
  size_t frames = std::min(stereo.size() / 2, cap - s.count);
  // With capacity 10, read 8 and count 5, frames wait at 8, 9, 0, 1 and 2, so writing starts at 13
  // % 10 = 3 and has room for 5.
  size_t at = (s.read + s.count) % cap;
  for (size_t i = 0; i < frames; ++i) {
    s.ring[2 * at] = stereo[2 * i];
    s.ring[2 * at + 1] = stereo[2 * i + 1];
    at = at + 1 == cap ? 0 : at + 1;
  }
  s.count += frames;
  return frames;
}

size_t MixerStream::room() const {
  if (!state_) return 0;
  std::lock_guard lock(mixer_->mutex);
  return state_->capacity() - state_->count;
}

void MixerStream::Restart(double seconds) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  state_->read = state_->count = 0;
  state_->played = 0;
  state_->start = std::isfinite(seconds) ? seconds : 0;
  state_->gain = 0;  // rises again over a few milliseconds
}

void MixerStream::SetPlaying(bool playing) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  // Only a change from stopped to playing ramps up from silence; repeating SetPlaying(true) leaves
  // the gain alone, so the sound does not dip.
  if (playing && !state_->is_playing) state_->gain = 0;
  state_->is_playing = playing;
}

bool MixerStream::playing() const {
  if (!state_) return false;
  std::lock_guard lock(mixer_->mutex);
  return state_->is_playing;
}

void MixerStream::SetVolume(float volume) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  state_->volume = ClampVolume(volume);
}

float MixerStream::volume() const {
  if (!state_) return 0;
  std::lock_guard lock(mixer_->mutex);
  return state_->volume;
}

void MixerStream::SetMute(bool mute) {
  if (!state_) return;
  std::lock_guard lock(mixer_->mutex);
  state_->mute = mute;
}

bool MixerStream::mute() const {
  if (!state_) return false;
  std::lock_guard lock(mixer_->mutex);
  return state_->mute;
}

double MixerStream::time() const {
  if (!state_) return 0;
  std::lock_guard lock(mixer_->mutex);
  return state_->start + static_cast<double>(state_->played) / AudioClip::kRate;
}

size_t MixerStream::buffered() const {
  if (!state_) return 0;
  std::lock_guard lock(mixer_->mutex);
  return state_->count;
}

}  // namespace geo
