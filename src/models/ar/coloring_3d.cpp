#include "models/ar/coloring_3d.h"

#include "platform/ar/camera_image_renderer.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/picture/picture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"

namespace geo {

void Coloring3D::OnCreate() {
  if (auto* renderer = object().Get<MeshRenderer>()) material = renderer->material;
  imageTarget = object().GetInParent<ImageTargetController>();
  // Blank paper until the page is first seen: the sea pale blue, so the sphere reads as an earth.
  painted_ = std::make_shared<Picture>(kTextureWidth, kTextureHeight, Color::Hex(0xDCE8F5));
  if (material) material->SetTexture(painted_, ++painted_version_);
  Handle<Coloring3D> self = this;
  if (CameraRenderer) {
    CameraRenderer->RequestRenderTexture([self](std::shared_ptr<const CameraTexture> texture) {
      if (self) self->renderTexture = std::move(texture);
    });
  }
  if (imageTarget) {
    found_ = imageTarget->targetFound.Connect([self](TargetController&) {
      if (self && !self->freezed) self->freezed = false;
    });
    if (imageTarget->isTracked() && !freezed) freezed = false;  // found before this was made
  }
}

void Coloring3D::OnFrame() {
  if (!freezed || *freezed || !imageTarget || !imageTarget->loadedTarget()) return;
  if (!renderTexture || !renderTexture->picture() || !imageTarget->isTracked()) return;
  if (renderTexture->version() == seen_camera_) return;
  seen_camera_ = renderTexture->version();
  Paint(*renderTexture->picture());
}

// Each texel of the equirectangular texture is a point of the page's map; the camera's
// pinhole model says where the camera picture shows that point.
void Coloring3D::Paint(const Picture& camera_picture) {
  const LoadedTarget& target = *imageTarget->loadedTarget();
  const float w = target.width, h = 0.5f * target.width / target.aspectRatio();
  const Transform& page = imageTarget->object().transform();
  uvPoints = {page.TransformPoint({-0.5f * w, h, 0}), page.TransformPoint({-0.5f * w, -h, 0}),
              page.TransformPoint({0.5f * w, h, 0}), page.TransformPoint({0.5f * w, -h, 0})};
  Session* session = CameraRenderer ? CameraRenderer->session.get() : nullptr;
  if (!session || !session->arCamera) return;
  const Transform& eye = session->arCamera->object().transform();
  const PinholeCamera& pinhole = session->pinhole();
  if (pinhole.width == 0) return;
  // The rectangle in camera space: affine in the page's own coordinates.
  const Vec3 top_left = eye.InverseTransformPoint(uvPoints[0]);
  const Vec3 down = eye.InverseTransformPoint(uvPoints[1]) - top_left;
  const Vec3 across = eye.InverseTransformPoint(uvPoints[2]) - top_left;
  Picture& out = *painted_;
  for (int y = 0; y < out.height; ++y) {
    const float page_y = mapOrigin.y + mapSize.y * (y + 0.5f) / out.height;
    for (int x = 0; x < out.width; ++x) {
      const float page_x = mapOrigin.x + mapSize.x * (x + 0.5f) / out.width;
      const Vec3 point = top_left + across * page_x + down * page_y;
      if (point.z <= 0) continue;
      const Vec2 pixel = pinhole.Project(point);
      out.Set(
          x, y,
          camera_picture.Sample(pixel.x / camera_picture.width, pixel.y / camera_picture.height));
    }
  }
  if (material) material->SetTexture(painted_, ++painted_version_);
}

void Coloring3D::Freeze() {
  freezed = true;
  freezedTexture.reset();
  if (renderTexture && renderTexture->picture()) {
    freezedTexture = std::make_shared<const Picture>(*renderTexture->picture());
    // The colours of this moment stay on the model: painted once more from the copy.
    if (imageTarget && imageTarget->loadedTarget() && imageTarget->isTracked()) {
      Paint(*freezedTexture);
    }
  }
}

void Coloring3D::Thaw() {
  freezedTexture.reset();
  freezed = false;
  seen_camera_ = 0;
}

void Coloring3D::OnDestroyed() { freezedTexture.reset(); }

}  // namespace geo
