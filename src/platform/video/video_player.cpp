/*
 * Ties a video playback to a scene object. The playback is made on the first Open, and until then
 * the controls do nothing beyond storing volume and mute. Each frame passes the public settings
 * down, advances the playback and presents its picture if the version has changed. Events from the
 * playback are forwarded with this player added.
 */
#include "platform/video/video_player.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/render/material.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"

namespace geo {

VideoPlayback& VideoPlayer::Made() {
  if (!playback_) {
    playback_ = std::make_unique<VideoPlayback>(&world().Service<AudioSystem>().mixer());
    forwarded_ = playback_->events.Connect(
        [this](VideoEvent event, const std::string& why) { events.Emit(*this, event, why); });
  }
  return *playback_;
}

const VideoPlayback& VideoPlayer::playback() const {
  // One shared, closed playback answers the queries before the first Open, so callers need no null
  // check.
  static const VideoPlayback kNone;
  return playback_ ? *playback_ : kNone;
}

void VideoPlayer::Open(const std::string& path, bool autoplay) {
  VideoPlayback& playback = Made();
  playback.SetLoop(loop);
  playback.SetVolume(volume);
  playback.SetMute(mute);
  playback.Open(path, autoplay);
  Present();
}

void VideoPlayer::Close() {
  if (!playback_) return;
  playback_->Close();
  Present();
}

void VideoPlayer::Play() {
  if (playback_) playback_->Play();
}

void VideoPlayer::Pause() {
  if (playback_) playback_->Pause();
}

void VideoPlayer::Stop() {
  if (playback_) playback_->Stop();
}

void VideoPlayer::Rewind() {
  if (playback_) playback_->Rewind();
}

void VideoPlayer::SeekTo(std::int64_t milliseconds) {
  if (playback_) playback_->Seek(static_cast<double>(milliseconds) / 1000);
}

void VideoPlayer::SetVolume(float value) {
  volume = value;
  if (playback_) playback_->SetVolume(value);
}

void VideoPlayer::SetMute(bool value) {
  mute = value;
  if (playback_) playback_->SetMute(value);
}

std::int64_t VideoPlayer::positionMs() const {
  // Rounds down: 1.2345 seconds gives 1234.
  return static_cast<std::int64_t>(std::floor(playback().time() * 1000));
}

std::int64_t VideoPlayer::lengthMs() const {
  return static_cast<std::int64_t>(std::floor(playback().duration() * 1000));
}

void VideoPlayer::OnHidden() {
  // Nothing here resumes the video when the object shows again; that takes a call to Play.
  if (playback_ && playback_->isPlaying()) playback_->Pause();
}

void VideoPlayer::OnFrame() {
  if (!playback_) return;
  // The settings are public fields that can be written directly, so they are applied every frame
  // and not only in the setters.
  playback_->SetLoop(loop);
  playback_->SetVolume(volume);
  playback_->SetMute(mute);
  playback_->Update(world().clock().unscaledDelta());
  Present();
}

void VideoPlayer::OnDestroyed() {
  // The forwarding lambda holds this player, so it is cut before the playback goes.
  forwarded_.Disconnect();
  playback_.reset();
}

// Hands a new picture to the image and the material; their textures follow its version.
void VideoPlayer::Present() {
  // Both versions start at 0, so the targets stay untouched until a first picture arrives. A close
  // that removes a picture raises the version and so gets through to clear the image.
  if (!playback_ || playback_->pictureVersion() == presented_) return;
  presented_ = playback_->pictureVersion();
  std::shared_ptr<const Picture> picture = playback_->picture();
  if (RawImage* image = targetImage.get()) {
    ImageSource source;
    source.picture = picture;
    source.version = presented_;
    image->SetSource(std::move(source));
    image->SetAlpha(picture ? 1.f : 0.f);  // without a picture, nothing rather than a blank
    image->sourceAspect =
        picture ? static_cast<float>(picture->width) / static_cast<float>(picture->height) : 0;
  }
  if (targetMaterial) targetMaterial->SetTexture(picture, presented_);
}

}  // namespace geo
