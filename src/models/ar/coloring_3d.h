#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class CameraImageRenderer;
class CameraTexture;
class ImageTargetController;
class Material;
struct Picture;

// Paints the model it sits on (a sphere with an equirectangular texture) with the camera's
// view of a coloured-in page: each point of the model's texture takes the colour that the
// camera sees at the matching point of the page's map. Freeze keeps the colours of that
// moment; thaw paints from the live picture again.
class Coloring3D : public Component {
 public:
  Handle<CameraImageRenderer> CameraRenderer;
  std::shared_ptr<Material> material;         // the model's own
  Handle<ImageTargetController> imageTarget;  // found among the parents at creation
  std::shared_ptr<const CameraTexture> renderTexture;
  std::optional<bool> freezed;  // none until the target is first found; true while frozen
  std::shared_ptr<const Picture> freezedTexture;  // the camera picture kept at the freeze

  // Where the map lies on the page, as fractions from its top left corner.
  Vec2 mapOrigin{0, 0}, mapSize{1, 1};
  // The page's corners in world space: top left, bottom left, top right, bottom right, as
  // the last painted frame had them.
  std::array<Vec3, 4> uvPoints{};

  void Freeze();
  void Thaw();

  // The painted texture's size in pixels: 2:1, as the earth's.
  static constexpr int kTextureWidth = 512, kTextureHeight = 256;
  std::shared_ptr<const Picture> paintedTexture() const { return painted_; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Paint(const Picture& camera_picture);

  Connection found_;
  std::shared_ptr<Picture> painted_;
  std::uint64_t painted_version_ = 0, seen_camera_ = 0;
};

}  // namespace geo
