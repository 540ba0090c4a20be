/*
 * Switches the close, back and reset buttons between the main model's set and a planet's, passing
 * over a handle that is unset.
 */
#include "models/host/model_main_ui_ctrl.h"

#include "platform/scene/object.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

void Show(const Handle<Button>& button, bool shown) {
  if (button) button->object().SetActive(shown);
}

}  // namespace

void ModelMainUICtrl::OnCreate() { ClaimInstance(); }

void ModelMainUICtrl::ShowCloseButton(bool isShow) {
  Show(button_Close, isShow);
  // Reset follows isShow, so false leaves only back showing of the three.
  Show(button_Reset, isShow);
  Show(button_Back, !isShow);
}

void ModelMainUICtrl::ShowBackButton(bool isShow) {
  Show(button_Back, isShow);
  Show(button_Reset, isShow);
  Show(button_Close, !isShow);
}

}  // namespace geo
