/*
 * Copies the session's camera picture into one shared texture and shows it on a raw image, cropped
 * to the screen's shape. Each late frame runs Present, which takes a new picture if there is one,
 * and then Crop, which needs that picture's size. Requests made before the first picture wait in a
 * list that Present empties.
 */
#include "platform/ar/camera_image_renderer.h"

#include "platform/ar/session.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace geo {

void CameraImageRenderer::RequestRenderTexture(
    std::function<void(std::shared_ptr<const CameraTexture>)> callback) {
  if (!callback) return;
  if (texture_->picture_) {
    callback(texture_);
  } else {
    waiting_.push_back(std::move(callback));
  }
}

std::shared_ptr<const CameraTexture> CameraImageRenderer::texture() const {
  // Null until the first picture, so a caller never gets a texture without pixels.
  return texture_->picture_ ? texture_ : nullptr;
}

void CameraImageRenderer::OnLateFrame() {
  Present();
  Crop();
}

// Copies a new camera picture into the texture's one picture, in place.
void CameraImageRenderer::Present() {
  Session* from = session.get();
  if (!from || !from->cameraPicture() || from->cameraPictureNumber() == shown_) return;
  shown_ = from->cameraPictureNumber();
  const Picture& picture = *from->cameraPicture();
  // The Picture object is made once and then assigned to, so those who hold it see the new pixels;
  // the version tells them that it changed.
  if (!texture_->picture_) texture_->picture_ = std::make_shared<Picture>();
  *texture_->picture_ = picture;
  ++texture_->version_;
  if (RawImage* image = targetImage.get()) {
    ImageSource source;
    source.picture = texture_->picture_;
    source.version = texture_->version_;
    image->SetSource(std::move(source));
    image->sourceAspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
  }
  // The list is emptied before the calls, so a callback may make another request without
  // disturbing the loop; that one is answered at once.
  for (auto& callback : std::exchange(waiting_, {})) callback(texture_);
}

// Shows the middle of the picture that has the screen's shape, as the session's camera sees it.
void CameraImageRenderer::Crop() {
  RawImage* image = targetImage.get();
  Session* from = session.get();
  if (!image || !texture_->picture_ || texture_->picture_->height == 0) return;
  Camera* camera = from ? from->arCamera.get() : nullptr;
  if (!camera) camera = Camera::main();
  if (!camera) return;
  float screen = camera->aspect();
  float frame = static_cast<float>(texture_->picture_->width) /
                static_cast<float>(texture_->picture_->height);
  Rect uv{0, 0, 1, 1};
  // A 640x480 frame (1.333) on a 16:9 screen (1.778) keeps its full width and 0.75 of its height,
  // starting at 0.125. On a narrower screen the sides are cut instead.
  if (screen > frame) {
    uv.height = frame / screen;
    uv.y = (1 - uv.height) / 2;
  } else {
    uv.width = screen / frame;
    uv.x = (1 - uv.width) / 2;
  }
  // Marked only when the crop differs, so an unchanged screen shape asks for nothing.
  if (!(image->uvRect == uv)) {
    image->uvRect = uv;
    world().MarkChanged();
  }
}

CameraImageRenderer& BuildCameraBackground(Scene& scene, Session& session) {
  Object& root = scene.Create("CameraBackground");
  root.MakeRect();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = -100;  // under the 3D scene
  Object& picture = scene.Create("CameraImage", &root);
  picture.MakeRect().Fill();
  RawImage& image = picture.Add<RawImage>();
  image.color = Color::White();
  image.raycastTarget = false;
  CameraImageRenderer& renderer = root.Add<CameraImageRenderer>();
  renderer.session = &session;
  renderer.targetImage = &image;
  return renderer;
}

}  // namespace geo
