#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Text;
class Transform;

// The login scene's logic: it restores the saved account, tries a silent login with its token,
// reports the device once per process, shows the account line with the switch button, and on the
// main button enters "Home" or opens the phone login window, asking for the phone-state
// permission on the way.
class LoginManager : public Component {
 public:
  static inline Handle<LoginManager> instance;
  static inline bool first = false;  // the device report was sent in this process

  static constexpr const char* kWindowTemplate = "Prefabs/UI/LoginWindowPanel";
  static constexpr const char* kPermissionKey = "Permission-Phone";
  static constexpr int kPermissionQuietSeconds = 86'400;

  Handle<Button> btn_LoginUser;   // the main button
  Handle<Button> btn_SwitchUser;  // shown only with the account line
  Handle<Text> text_UserInfo;     // the masked phone number, or the nickname
  Handle<Object> loginWindowPanelParent;
  Handle<Object> panel_Login;  // the login window once made

  void LoginInit();
  // Shows the account line and the switch button, or hides both.
  void SetLoginUI(bool isShow);
  // The silent login's answers: the account line shown, or hidden and the record deleted.
  void CallBack_LoginToken();
  void CallBack_LoginTokenFail();
  void InitDeviceInfos();
  void LoginUser();
  void SwitchLogin();
  void CheckPermission();
  // Whether the pupil answered the phone-permission dialog less than 24 hours ago.
  static bool IsIn24Hourse();

 protected:
  void OnCreate() override;
  void OnBegin() override;
};

}  // namespace geo
