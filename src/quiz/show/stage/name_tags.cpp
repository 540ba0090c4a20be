/*
 * Makes the players' name tags and keeps them over the avatars. CanvasHUD creates a tag under its
 * root and fills it in; the tag stays transparent until its Show. ModelHUDText sits on the avatar,
 * does nothing before Init has given it the tag and the show camera, and from then on moves or
 * hides the tag each late frame.
 */
#include "quiz/show/stage/name_tags.h"

#include "foundation/kit/ui_geometry.h"
#include "foundation/ui/theme.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace geo::QA {

// ---- the tag

void AvatarTagItem::SetInfo(int index, const std::string& name, bool isMe) {
  if (text_Index) text_Index->SetText(std::to_string(index));
  if (text_Name) text_Name->SetText(name);
  if (img_BG) {
    img_BG->SetColor(isMe ? theme::kOwnTag : theme::kOtherTag);
  }
}

void AvatarTagItem::Show() {
  fade_.Kill();
  if (group) fade_ = FadeTo(*group, 1, 0.5f);
}

// ---- following the avatar

void ModelHUDText::Init(Camera* objectCamera_, Camera* uiCamera_, Object* hud_,
                        Vec3 normalOffset_) {
  objectCamera = objectCamera_;
  uiCamera = uiCamera_;
  hud = hud_;
  normalOffset = normalOffset_;
  isShow = true;
}

bool ModelHUDText::InView(const Camera& camera, Vec3 point) {
  const Transform& eye = camera.transform();
  // A point behind the camera can still project to a pixel inside the viewport, so the side is
  // tested first.
  if (glm::dot(point - eye.position(), eye.forward()) <= 0) return false;
  const Vec3 pixel = camera.WorldToScreenPoint(point);
  const Vec4 area = camera.PixelRect();
  if (area.z <= 0 || area.w <= 0) return false;
  // The pixel as a share of the viewport: on 1920 by 1080 from the origin, x = 960 gives 0.5 and
  // is in view, while x = 2000 gives 1.04 and is not.
  const float x = (pixel.x - area.x) / area.z, y = (pixel.y - area.y) / area.w;
  return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

void ModelHUDText::OnLateFrame() {
  if (!isShow || !hud || !objectCamera) return;
  const Vec3 at = transform().position();
  const bool seen = InView(*objectCamera, at);
  if (hud->activeSelf() != seen) hud->SetActive(seen);
  if (!seen || !hud->rect() || !hud->parent()) return;
  // Screen pixels to the tags' parent's units; the tags' canvas is drawn over the screen.
  const Vec3 pixel = objectCamera->WorldToScreenPoint(at + normalOffset);
  if (auto local = ScreenToLocal(*hud->parent(), Vec2(pixel))) {
    // The position is written and reported only when it differs, so a still avatar under a still
    // camera marks no change.
    if (hud->rect()->anchoredPosition != *local) {
      hud->rect()->anchoredPosition = *local;
      world().MarkChanged();
    }
  }
}

void ModelHUDText::OnHidden() {
  // The tag hangs under the canvas and not under the avatar, so it would stay on screen when the
  // avatar is hidden.
  if (hud) hud->SetActive(false);
}

// ---- the canvas

void CanvasHUD::OnCreate() { instance = *this; }

AvatarTagItem* CanvasHUD::InitHud(HUDType type, const std::string& name, int id, bool isMe) {
  if (type != HUDType::AvatarQA || !root) return nullptr;
  Object* made = world().Instantiate(AvatarTagItem::kTemplate, root.get());
  AvatarTagItem* tag = made ? made->Get<AvatarTagItem>() : nullptr;
  if (tag) tag->SetInfo(id, name, isMe);
  return tag;
}

}  // namespace geo::QA
