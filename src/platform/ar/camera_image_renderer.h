#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class RawImage;
class Scene;
class Session;

// The live camera picture as a texture: one picture whose pixels are replaced in place at each
// new camera frame, with a version that grows each time. Give both to a material
// (SetTexture(picture, version)) each frame, or copy the picture to keep a moment.
class CameraTexture {
 public:
  std::shared_ptr<const Picture> picture() const { return picture_; }
  std::uint64_t version() const { return version_; }
  int width() const { return picture_ ? picture_->width : 0; }
  int height() const { return picture_ ? picture_->height : 0; }

 private:
  friend class CameraImageRenderer;
  std::shared_ptr<Picture> picture_;
  std::uint64_t version_ = 0;
};

// Draws the session's camera picture behind the scene, on `targetImage` (a raw image filling a
// backdrop canvas, which draws under the 3D scene), cropped to cover the screen as the session's
// camera is. Hands the picture as a texture to whoever asks, once the first picture is there.
class CameraImageRenderer : public Component {
 public:
  Handle<Session> session;
  Handle<RawImage> targetImage;

  // The callback runs once, at the frame the first camera picture arrives (or at once if one
  // has), with the texture, which then follows the camera for as long as this renderer lives.
  void RequestRenderTexture(std::function<void(std::shared_ptr<const CameraTexture>)> callback);
  std::shared_ptr<const CameraTexture> texture() const;

 protected:
  void OnLateFrame() override;

 private:
  void Present();
  void Crop();

  std::shared_ptr<CameraTexture> texture_ = std::make_shared<CameraTexture>();
  std::uint64_t shown_ = 0;
  std::vector<std::function<void(std::shared_ptr<const CameraTexture>)>> waiting_;
};

// A backdrop canvas named "CameraBackground", under the 3D scene, whose one raw image
// "CameraImage" fills the screen, with the renderer that shows the session's camera on it.
CameraImageRenderer& BuildCameraBackground(Scene& scene, Session& session);

}  // namespace geo
