/*
 * Small components that each tie one event of their object, such as being shown, hidden or
 * started, to one change in a toggle, text, picture or other object. They share no state, and
 * their targets are tested before use because a handle may be empty.
 */
#include "foundation/kit/small_helpers.h"

#include <string>

#include "foundation/core/build_settings.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"

namespace geo {

void VideoApplyToRawImage::OnCreate() {
  if (!player) player = object().Get<VideoPlayer>();
  if (!player) return;
  // The callback holds a handle instead of a bare this, and tests it, so an event that comes after
  // the component is gone does nothing.
  Handle<VideoApplyToRawImage> self(this);
  prepared_ = player->events.Connect([self](VideoPlayer&, VideoEvent event, const std::string&) {
    if (self && event == VideoEvent::Prepared && self->image) FadeTo(*self->image, 0, 1);
  });
}

void AutoEnableObject::OnShown() {
  if (go) go->SetActive(true);
}
void AutoEnableObject::OnHidden() {
  if (go) go->SetActive(false);
}

void EnableUI::OnShown() {
  if (UI_Obecjt) UI_Obecjt->SetActive(true);
}
void EnableUI::OnHidden() {
  if (UI_Obecjt) UI_Obecjt->SetActive(false);
}

void CloseSelf::Close() { object().SetActive(false); }

void ShowObject::EnableObject() { object().SetActive(true); }
void ShowObject::DisableObject() { object().SetActive(false); }

void ListAutoReseat::OnShown() {
  if (RectTransform* rect = object().rect()) {
    rect->anchoredPosition = {0, 0};
    world().MarkChanged();
  }
}

// Each showing goes back to the first toggle, whatever was picked before.
void ToogleGroupEnable::OnShown() { ToggleStateChange("One"); }

void ToogleGroupEnable::ToggleStateChange(std::string_view tag) {
  const bool first = tag == "One";
  if (t1) t1->SetIsOn(first);
  if (t2) t2->SetIsOn(!first);
}

void AppVersionText::OnBegin() {
  if (auto* label = Get<Text>()) label->SetText("版本:" + Settings().app_version);
}

void ProjectorControl::OnFrame() {
  // Comparing first leaves the material untouched while the colour stays the same.
  if (projector && projector->color() != mainColor) projector->SetColor(mainColor);
}

}  // namespace geo
