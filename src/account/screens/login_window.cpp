/*
 * Handles logging in by phone number and SMS code. Asking for a code checks the number, sends the
 * request and, once the reply reports success, starts a countdown that locks the code button.
 * OnFrame then updates the button's label until StopVerifyTimes unlocks it, when time runs out or
 * the window is hidden. Confirming needs the agreement toggle on before User::Login runs, and
 * Logined puts the window away.
 */
#include "account/screens/login_window.h"

#include <cmath>

#include "account/api/api_reply.h"
#include "account/api/user.h"
#include "account/api/user_helper.h"
#include "account/screens/bind_click.h"
#include "account/screens/content_pages.h"
#include "account/screens/login_manager.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr const char* kCodeLabel = "获取";

}  // namespace

void LoginWindow::OnCreate() {
  BindClick(Btn_Code, *this, &LoginWindow::BtnCodeListen);
  BindClick(Btn_OK, *this, &LoginWindow::BtnOKListen);
  BindClick(btn_UserAgreement, *this, &LoginWindow::UserAgreement);
  BindClick(btn_UserPrivacy, *this, &LoginWindow::UserPrivacy);
  Handle<LoginWindow> self(this);
  if (btn_Close) {
    btn_Close->onClick.Add([self] {
      if (self) self->object().SetActive(false);
    });
  }
}

void LoginWindow::OnShown() {
  if (inputField_Phone) inputField_Phone->SetText("");
  if (inputField_Code) inputField_Code->SetText("");
}

void LoginWindow::OnHidden() { StopVerifyTimes(); }

void LoginWindow::BtnCodeListen() {
  const std::string phone = inputField_Phone ? inputField_Phone->text() : "";
  if (!UserHelper::VerifyPhoneNumber(phone)) return;
  // The reply may come after the window is gone, so the callback holds a Handle and then does
  // nothing.
  Handle<LoginWindow> self(this);
  User::Instance().SendPhoneVerifyCode(phone, [self](const std::string& json) {
    if (self) self->CallBack_SendVerifyCode(json);
  });
}

void LoginWindow::CallBack_SendVerifyCode(const std::string& json) {
  // A reply that can't be parsed is logged and shown as a fixed text, while a parsed refusal shows
  // the server's own message. Neither starts the countdown.
  Result<ApiReply> reply = ParseApiReply(json);
  if (!reply) {
    Log::Warning("smsCode: {}", reply.error());
    Messages::Show("失败...");
    return;
  }
  if (!reply->success()) {
    Messages::Show(reply->msg);
    return;
  }
  Messages::Show("发送成功");
  StartVerifyTimes();
}

void LoginWindow::StartVerifyTimes() {
  LoadingPanel::Close();
  startTime = world().clock().time();
  if (Btn_Code) Btn_Code->SetInteractable(false);
  // Set before the OnFrame call below, which returns at once while the flag is false.
  isStartTime = true;
  OnFrame();  // the label shows the full count in this frame already
}

void LoginWindow::OnFrame() {
  if (!isStartTime) return;
  const double left = startTime - world().clock().time() + kResendSeconds;
  // Truncation drops the fraction: half a second after the start 59.5 is left and 59 is shown.
  // With less than one second left the result is 0, so the button unlocks just after 59 seconds
  // and a count of 0 is not shown.
  const int whole = static_cast<int>(std::trunc(left));
  if (whole <= 0) {
    StopVerifyTimes();
    return;
  }
  if (verifyText) verifyText->SetText("获取(" + std::to_string(whole) + ")");
}

void LoginWindow::StopVerifyTimes() {
  isStartTime = false;
  if (Btn_Code) Btn_Code->SetInteractable(true);
  if (verifyText) verifyText->SetText(kCodeLabel);
}

void LoginWindow::BtnOKListen() {
  const std::string phone = inputField_Phone ? inputField_Phone->text() : "";
  const std::string code = inputField_Code ? inputField_Code->text() : "";
  if (phone.empty() && code.empty()) {
    Messages::Show("请输入正确的手机号/验证码");
    return;
  }
  if (!tog_IsAgree || !tog_IsAgree->isOn()) {
    Messages::Show("需同意用户协议和隐私政策");
    return;
  }
  Handle<LoginWindow> self(this);
  User::Instance().Login(phone, code, [self] {
    if (self) self->Logined();
  });
}

void LoginWindow::Logined() {
  // The login callback carries no result, so the shared flag decides; while it is false the window
  // stays open.
  if (!User::isLogin) return;
  if (LoginManager::instance) LoginManager::instance->SetLoginUI(true);
  object().SetActive(false);
}

void LoginWindow::UserAgreement() { OpenContentPage(ContentPage::Agreement); }

void LoginWindow::UserPrivacy() { OpenContentPage(ContentPage::Privacy); }

}  // namespace geo
