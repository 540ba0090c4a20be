/*
 * Drives the login scene from the saved account to the home screen. OnBegin restores the user,
 * wires the buttons and lets LoginInit choose between showing the account at once and trying its
 * token. The token's answer comes back through callbacks that set the same account line. The main
 * button then either enters the home scene or opens the login window and goes on to the permission
 * dialog. Callbacks hold a handle to the manager, since the scene may be gone when they run.
 */
#include "account/screens/login_manager.h"

#include <charconv>

#include "account/api/user.h"
#include "account/api/user_helper.h"
#include "account/content/res_loader.h"
#include "account/screens/bind_click.h"
#include "foundation/core/analytics_start.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/date_time_stamp.h"
#include "foundation/core/device_id.h"
#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/device/permissions.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr const char* kPermissionTitle = "相关权限获取";
constexpr const char* kPermissionText =
    "电话权限用于确认您的身份，以方便我们为您提供一致的服务。其次APP的统计分析、性能监控、"
    "崩溃检测和安全验证等使用。需要读取您的设备识别信息、安全登录。";

}  // namespace

void LoginManager::OnCreate() { instance = this; }

void LoginManager::OnBegin() {
  // Must come before LoginInit, which reads the current user.
  User::Init();
  BindClick(btn_LoginUser, *this, &LoginManager::LoginUser);
  BindClick(btn_SwitchUser, *this, &LoginManager::SwitchLogin);
  LoginInit();
  Handle<LoginManager> self(this);
  Invoke("InitDeviceInfos", 0.5f, [self] {
    if (self) self->InitDeviceInfos();
  });
}

void LoginManager::LoginInit() {
  // After a request to switch accounts the line is shown without a token login; SetLoginUI then
  // clears the flag.
  if (Global::swichUser) {
    SetLoginUI(true);
    return;
  }
  // Someone already logged in gets the account line, and with no saved user it is hidden. Just a
  // saved user who isn't logged in goes on to the token login below.
  if (User::isLogin || !User::CurrentUser()) {
    SetLoginUI(User::isLogin);
    return;
  }
  Handle<LoginManager> self(this);
  User::Instance().Login(
      User::CurrentUser()->Api_token,
      [self] {
        if (self) self->CallBack_LoginToken();
      },
      [self] {
        if (self) self->CallBack_LoginTokenFail();
      });
}

void LoginManager::CallBack_LoginToken() { SetLoginUI(true); }

void LoginManager::CallBack_LoginTokenFail() {
  SetLoginUI(false);
  User::LogOut();  // the saved record goes with the refused token
}

void LoginManager::SetLoginUI(bool isShow) {
  if (btn_SwitchUser) btn_SwitchUser->object().SetActive(isShow);
  if (!text_UserInfo) return;
  if (!isShow) {
    text_UserInfo->SetText("");
    return;
  }
  Global::swichUser = false;
  const auto& user = User::CurrentUser();
  if (!user) {
    text_UserInfo->SetText("");
    return;
  }
  // The nickname stands in when the account has no phone number.
  text_UserInfo->SetText(user->MobilePhone.empty()
                             ? user->NickName
                             : UserHelper::GetHideUserMobilePhone(user->MobilePhone));
}

void LoginManager::InitDeviceInfos() {
  if (first) return;
  const std::string id = DeviceID::Get();
  Log::Info("DeviceId{}", id);
  User::Instance().SendDevice_ADID(id, id);
  first = true;
}

void LoginManager::LoginUser() {
  if (User::isLogin) {
    SceneLoader::Instance().LoadAsyncScene(SceneName::Home);
    return;
  }
  SwitchLogin();
  CheckPermission();
}

void LoginManager::SwitchLogin() {
  // The window is made once and afterwards merely shown again.
  if (panel_Login) {
    panel_Login->SetActive(true);
    return;
  }
  LoadingPanel::Show();
  Handle<LoginManager> self(this);
  ResLoader::LoadResObject(kWindowTemplate, loginWindowPanelParent.get(), [self](Object* made) {
    // Closed before the checks, so the loading panel also goes away when the window couldn't be
    // made or the manager is gone.
    LoadingPanel::Close();
    if (!self || !made) return;
    self->panel_Login = made;
    made->SetActive(true);
  });
}

void LoginManager::CheckPermission() {
  RequestPermission(Permission::WifiState);
  // The dialog is skipped when the permission is held or the last answer is recent.
  if (HasPermission(Permission::PhoneState) || IsIn24Hourse()) return;
  Handle<LoginManager> self(this);
  MessagesPanel::Show(kPermissionTitle, std::string(kDialogIndent) + kPermissionText, [self] {
    RequestPermission(Permission::PhoneState);
    // Written before the analytics check, which can return early, so each answer starts a new
    // quiet period.
    Preferences::SetString(kPermissionKey,
                           DateTime_TimeStamp::GetTimeStamp(DateTime_TimeStamp::Now()));
    const std::string& flag = Settings().analytics_start_key;
    if (Preferences::HasKey(flag)) return;
    if (self) {
      if (auto* analytics = self->Get<AnalyticsStart>()) analytics->StartAnalytics();
    }
    Preferences::SetString(flag, "true");
  });
}

bool LoginManager::IsIn24Hourse() {
  const auto stored = Preferences::GetString(kPermissionKey);
  if (!stored) return false;
  std::int64_t then = 0;
  const auto [end, error] = std::from_chars(stored->data(), stored->data() + stored->size(), then);
  // The whole string has to be a number: a missing, empty or partly numeric value such as "12a"
  // counts as no answer, and the dialog may be shown.
  if (error != std::errc() || end != stored->data() + stored->size() || stored->empty()) {
    return false;
  }
  std::int64_t now = 0;
  const std::string stamp = DateTime_TimeStamp::GetTimeStamp(DateTime_TimeStamp::Now());
  std::from_chars(stamp.data(), stamp.data() + stamp.size(), now);
  // With a stored stamp of 1000, a present stamp of 87399 is still inside the period (86399), and
  // 87400 is outside it.
  return now - then < kPermissionQuietSeconds;
}

}  // namespace geo
