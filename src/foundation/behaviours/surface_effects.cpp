/*
 * Scrolls a surface's picture and mirrors a mesh renderer's on/off state onto another object. The
 * scroller finds its image or material once in OnBegin, then adds to one running offset each
 * frame.
 */
#include "foundation/behaviours/surface_effects.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"

namespace geo {

void GavoHomePageEffectUV::OnBegin() {
  if (objType == ObjType::UI) {
    image_ = Get<Image>();
  } else if (auto* renderer = Get<MeshRenderer>()) {
    mat = renderer->material;
  }
}

void GavoHomePageEffectUV::OnFrame() {
  if (changeType != ChangeType::Mask && changeType != ChangeType::MainTex) return;
  // At the default speed the offset grows by 1, one whole picture, in ten seconds.
  defaultNum += speed * world().clock().delta();
  vec = axi == Axi::X ? Vec2(defaultNum, 0) : Vec2(0, defaultNum);
  if (Image* image = image_.get()) {
    image->uvRect.x = vec.x;
    image->uvRect.y = vec.y;
    world().MarkChanged();
  } else if (mat) {
    mat->SetTextureOffset(vec);
  }
}

void EnableObj::OnLateFrame() {
  const MeshRenderer* renderer = Get<MeshRenderer>();
  // Having no renderer counts as switched off, so the object is hidden.
  if (go) go->SetActive(renderer && renderer->enabled());
}

}  // namespace geo
