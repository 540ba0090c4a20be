/*
 * Gives each kind of card its own way to fade, and adds the drag signal and the arrow steps to the
 * shared row. TakeLook finds what Fade later changes, so it has to run first.
 */
#include "foundation/ui/scroll_flow_faces.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace geo {

void UI_Control_ScrollFlow_Item::TakeLook() {
  img = Get<Image>();
  if (img) color = img->color;
  childImg = object().childCount() > 0 ? object().child(0).Get<Graphic>() : nullptr;
  if (childImg) childColor = childImg->color;
  alpha = color.a;
}

// Starts from the colours TakeLook kept, not from those now shown, so repeated fades do not build
// on each other.
void UI_Control_ScrollFlow_Item::Fade(float opacity) {
  if (img) img->SetColor(color.WithAlpha(opacity));
  if (childImg) childImg->SetColor(childColor.WithAlpha(opacity));
}

Signal<bool>& UI_Control_ScrollFlow::cameraHold() {
  static Signal<bool> hold;
  return hold;
}

void UI_Control_ScrollFlow_Item_new::TakeLook() {
  _canvasGroup = &object().GetOrAdd<CanvasGroup>();
  alpha = _canvasGroup->alpha;
}

void UI_Control_ScrollFlow_Item_new::Fade(float opacity) {
  if (_canvasGroup) _canvasGroup->SetAlpha(opacity);
}

void UI_Control_ScrollFlow_new::LeftOrRight(float var) {
  // The lock runs on time, not on the snap's end: at speed 1 a step of 0.2 is done in about 0.2 s,
  // yet presses are dropped until 0.7 s.
  if (isMove) return;
  HideHighlight();
  isMove = true;
  AnimToEnd(var);
  Invoke("arrow lock", 0.7f, [this] { isMove = false; });
}

void UI_Control_ScrollFlow_new::HideHighlight() {
  if (middle_bg) middle_bg->SetActive(false);
}

}  // namespace geo
