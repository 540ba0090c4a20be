/*
 * Drives the login scene by pressing its buttons and answering its server requests by hand. Tests
 * enter through OpenLogin, or through OpenWindow when they need the phone and code fields. A
 * request waits until AnswerLast replies, and a step then lets the screen take in the answer, so
 * the state can be checked on both sides of a reply. The current user, the login manager and the
 * switch-user flag are static, so a test that depends on them sets them before it loads the scene.
 */
#include "../api/account_fixture.h"
#include "account/api/user_helper.h"
#include "account/menus/menu_scenes.h"
#include "account/screens/login_manager.h"
#include "account/screens/login_ui.h"
#include "account/screens/login_window.h"
#include "foundation/core/date_time_stamp.h"
#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "platform/device/permissions.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/input_field.h"

namespace geo::testing {
namespace {

// Home is a bare scene with one object: the tests only need to see that it became the active one.
class LoginScreensTest : public AccountTest {
 protected:
  LoginScreensTest() {
    RegisterAccountScenes(world);
    world.RegisterScene("Login", [](Scene& scene) { BuildLoginUi(scene, scene.Create("Start")); });
    world.RegisterScene("Home", [](Scene& scene) { scene.Create("home"); });
  }
  // The manager is read from the static instance after the step. Use the reference from the latest
  // call, since loading the scene again can replace the manager.
  LoginManager& OpenLogin() {
    world.LoadScene(SceneName::Login);
    Step();
    return *LoginManager::instance;
  }
  LoginWindow& OpenWindow() {
    LoginManager& manager = OpenLogin();
    manager.SwitchLogin();
    Step();
    return *manager.panel_Login->Get<LoginWindow>();
  }
  // Steps in tenths of a second and rounds up: 0.5 takes five steps, 30.05 takes 301. The small
  // slack keeps float error in the running sum from adding a step.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world.Step(0.1f);
  }
  // Writes the user to the saved record, then clears the state in memory, so the next login has to
  // start from the record, as after a restart.
  void SaveRecord(const std::string& token) {
    UserInfo pupil;
    pupil.Id = 3;
    pupil.MobilePhone = "13812345678";
    pupil.Api_token = token;
    User::currentUser = pupil;
    User::SaveData();
    User::ResetProcessState();
  }
  std::string CodeLabel(LoginWindow& window) { return window.verifyText->text; }
};

TEST_F(LoginScreensTest, TheCodeCountdownRunsSixtySecondsFromTheConfirmedSend) {
  LoginWindow& window = OpenWindow();
  window.inputField_Phone->SetText("1381234567");
  window.Btn_Code->Press();
  EXPECT_EQ(api.count(), 0);  // ten digits: refused before sending
  EXPECT_EQ(Toast(), "请输入正确的手机号");

  window.inputField_Phone->SetText("13812345678");
  window.Btn_Code->Press();
  // The first request of the test, which also shows that the ten-digit number sent none.
  ASSERT_EQ(api.count(), 1);
  api.AnswerLast(200, R"({"code":3,"msg":"验证码已发送，请稍后再试"})");
  Step();
  EXPECT_EQ(Toast(), "验证码已发送，请稍后再试");
  EXPECT_TRUE(window.Btn_Code->IsInteractable());  // a refused send starts nothing

  window.Btn_Code->Press();
  api.AnswerLast(200, R"({"code":0,"msg":"发送成功"})");
  Step(1);
  EXPECT_EQ(Toast(), "发送成功");
  EXPECT_EQ(CodeLabel(window), "获取(60)");
  EXPECT_FALSE(window.Btn_Code->IsInteractable());
  Run(30.05f);
  EXPECT_EQ(CodeLabel(window), "获取(29)");
  // The two runs take 301 and 299 steps, sixty seconds together, which brings the countdown to its
  // end.
  Run(29.9f);
  EXPECT_EQ(CodeLabel(window), "获取");
  EXPECT_TRUE(window.Btn_Code->IsInteractable());

  // Hiding the window ends a countdown at once.
  window.Btn_Code->Press();
  api.AnswerLast(200, R"({"code":0,"msg":"发送成功"})");
  Step();
  window.object().SetActive(false);
  // No step comes between hiding the window and this check, so the label must be reset by the
  // hiding itself.
  EXPECT_EQ(CodeLabel(window), "获取");
  EXPECT_TRUE(window.Btn_Code->interactable);
}

// Each press stops at the first check that fails, so the three presses meet the phone check, the
// agreement check and the request in turn.
TEST_F(LoginScreensTest, LoginChecksTheFieldsThenTheAgreementThenSends) {
  LoginWindow& window = OpenWindow();
  window.Btn_OK->Press();
  EXPECT_EQ(Toast(), "请输入正确的手机号/验证码");
  window.inputField_Phone->SetText("13812345678");  // the code may stay empty
  window.Btn_OK->Press();
  EXPECT_EQ(Toast(), "需同意用户协议和隐私政策");
  window.tog_IsAgree->SetIsOn(true);
  window.Btn_OK->Press();
  // One request after three presses: the two refused ones sent nothing.
  ASSERT_EQ(api.count(), 1);
  EXPECT_EQ(api.Field("code"), "");
  api.AnswerLast(200, LoginReply(4, "t4"));
  Step();
  EXPECT_FALSE(window.object().activeSelf());
  // The line keeps the first three and the last four digits of the number and masks the four
  // between.
  EXPECT_EQ(LoginManager::instance->text_UserInfo->text, "138****5678");
  EXPECT_TRUE(LoginManager::instance->btn_SwitchUser->object().activeSelf());
}

TEST_F(LoginScreensTest, ARejectedSavedTokenEmptiesTheLineAndDeletesTheRecord) {
  SaveRecord("old-token");
  LoginManager& manager = OpenLogin();
  // Opening the scene with a saved record sends its token without any button being pressed.
  ASSERT_EQ(api.count(), 1);
  EXPECT_EQ(api.Field("api_token"), "old-token");
  api.AnswerLast(200, R"({"code":1,"msg":"登录已失效，请重新登录","data":null})");
  Step();
  EXPECT_FALSE(User::CurrentUser());
  EXPECT_FALSE(FileExists(RecordPath()));
  EXPECT_EQ(manager.text_UserInfo->text, "");
  EXPECT_FALSE(manager.btn_SwitchUser->object().activeSelf());
  // The device is reported once, half a second in, whatever the login did.
  Run(0.6f);
  EXPECT_EQ(api.last().spec.url, User::url_api + "/api/device/adid");
  EXPECT_EQ(api.Field("adid"), api.Field("deviceId"));
}

TEST_F(LoginScreensTest, ThePhoneQuestionComesOnlyWithoutThePermissionOrAnAnswerWithinADay) {
  LoginManager& manager = OpenLogin();
  const auto dialog = [] { return MessagesPanel::Instance().isShowing(); };
  Preferences::SetString(LoginManager::kPermissionKey,
                         DateTime_TimeStamp::GetTimeStamp(DateTime_TimeStamp::Now()));
  manager.CheckPermission();
  EXPECT_FALSE(dialog());  // answered a moment ago
  // Puts the last answer a full quiet period back, so this also checks the limit itself: an answer
  // exactly that old no longer holds the question off.
  const std::int64_t day_ago =
      std::stoll(DateTime_TimeStamp::GetTimeStamp(DateTime_TimeStamp::Now())) -
      LoginManager::kPermissionQuietSeconds;
  Preferences::SetString(LoginManager::kPermissionKey, std::to_string(day_ago));
  manager.CheckPermission();
  ASSERT_TRUE(dialog());
  EXPECT_EQ(MessagesPanel::Instance().title->text, "相关权限获取");
  MessagesPanel::Instance().BtnOK->Press();
  EXPECT_TRUE(HasPermission(Permission::PhoneState));
  EXPECT_EQ(Preferences::GetString(Settings().analytics_start_key, ""), "true");
  // A time that can't be read counts as no recent answer, so only the permission granted above can
  // keep the dialog away.
  Preferences::SetString(LoginManager::kPermissionKey, "not a number");
  EXPECT_FALSE(LoginManager::IsIn24Hourse());
  manager.CheckPermission();
  EXPECT_FALSE(dialog());  // granted now
}

TEST_F(LoginScreensTest, TheMainButtonEntersHomeOnlyWhenLoggedInAndSwitchUserShowsTheLineOnce) {
  LoginManager& manager = OpenLogin();
  manager.btn_LoginUser->Press();
  Step();
  EXPECT_TRUE(manager.panel_Login);  // not logged in: the window
  LogIn(4, "t4", 0);
  // Set before the scene loads, because loading it uses the flag and clears it. The one request
  // counted below is the one from LogIn.
  Global::swichUser = true;
  LoginManager& again = OpenLogin();
  EXPECT_EQ(api.count(), 1);  // no silent login while switching user
  EXPECT_FALSE(Global::swichUser);
  EXPECT_TRUE(again.btn_SwitchUser->object().activeSelf());
  again.btn_LoginUser->Press();
  Run(0.5f);
  EXPECT_EQ(world.activeScene().name(), "Home");
}

}  // namespace
}  // namespace geo::testing
