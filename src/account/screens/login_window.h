#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class InputField;
class Text;
class Toggle;

// The phone login window: phone number and SMS code, the code button with its 60-second
// countdown, the agreement check and the login button.
class LoginWindow : public Component {
 public:
  static constexpr float kResendSeconds = 60;

  Handle<InputField> inputField_Phone;
  Handle<InputField> inputField_Code;
  Handle<Button> Btn_Code;  // its label is verifyText
  Handle<Button> Btn_OK;
  Handle<Button> btn_UserAgreement;
  Handle<Button> btn_UserPrivacy;
  Handle<Button> btn_Close;  // puts the window away
  Handle<Toggle> tog_IsAgree;
  Handle<Text> verifyText;
  bool isStartTime = false;  // the countdown runs
  double startTime = 0;      // scaled seconds when it started

  void BtnCodeListen();
  void CallBack_SendVerifyCode(const std::string& json);
  void StartVerifyTimes();
  void StopVerifyTimes();
  void BtnOKListen();
  void Logined();
  void UserAgreement();
  void UserPrivacy();

 protected:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;
  void OnFrame() override;
};

}  // namespace geo
