#include <httplib.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "account/api/user.h"
#include "account/screens/login_manager.h"
#include "foundation/shell/tips_canvas.h"
#include "journey.h"
#include "platform/picture/picture.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "server_process.h"
#include "support/http_test_server.h"

namespace geo {
namespace {

class AccountJourney : public Journey {
 protected:
  std::string RecordPath() const { return scratch->Path("data/User/user.data"); }

  // The profile editor opens by itself for a pupil without a nickname: one is typed and saved.
  void NameTheNewPupil(const std::string& name) {
    Do("until btnSure");
    Do("tap nickName");
    Do("type " + name);
    Do("tap tog_Male");
    Do("tap btnSure");
    Do("until \"保存成功!\"");
    EXPECT_EQ(User::CurrentUser()->NickName, name);
    Do("until \"" + name + "\"");
  }

  // Steps the app until the condition holds; the server answers in real time.
  void StepUntil(const std::function<bool()>& done, const char* what) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "still waiting for " << what;
      Do("wait 0.05");
    }
  }
  std::string AccountLine() {
    Object* line = app->world().activeScene().Find("LoginCanvas/account/text_UserInfo");
    return line ? line->Get<Text>()->text : "<none>";
  }
  // Types the nickname into the profile editor that opens for a new pupil, and saves it.
  void NameThePupil(const std::string& name) {
    Do("until btnSure");
    Shot("profile-editor");
    Do("tap nickName");
    Do("type " + name);
    Do("tap tog_Female");
    Do("tap btnSure");
    StepUntil([&] { return User::CurrentUser() && User::CurrentUser()->NickName == name; },
              "the nickname");
    Do("wait 0.5");
  }
  // A fresh process on the same data folder.
  void Restart() {
    driver.reset();
    app.reset();
    User::ResetProcessState();
    LoginManager::first = false;
    ASSERT_NO_FATAL_FAILURE(Open());
  }
  // From the login scene's main button to a logged-in account line.
  void LogInWithPhone(ServerProcess& server, const std::string& phone) {
    Do("until inputField_Phone");
    Do("tap inputField_Phone");
    Do("type " + phone);
    Do("tap Btn_Code");
    Do("until \"发送成功\"");
    Do("until \"获取(\"");
    Shot("login-code-countdown");
    const std::string code = server.NextCode();
    ASSERT_EQ(code.size(), 6u);
    Do("tap inputField_Code");
    Do("type " + code);
    Do("tap tog_IsAgree");
    Do("tap Btn_OK");
    StepUntil(
        [&] {
          return User::isLogin && User::CurrentUser() && User::CurrentUser()->MobilePhone == phone;
        },
        "the login");
    Do("until btn_SwitchUser");
  }
};

TEST_F(AccountJourney, ANewPupilLogsInChoosesALevelExploresRestartsSwitchesAndLogsOut) {
  ServerProcess server(scratch->Path("server"));
  ASSERT_FALSE(server.url().empty());
  settings.api = settings.content = server.url();
  settings.camera = "/dev/video-none";  // no camera here: the AR tile ends in its dialog
  // One photo in the pupil's pictures folder, for the profile picture.
  const std::string pictures = scratch->Path("Pictures");
  ASSERT_TRUE(MakeFolders(pictures));
  ASSERT_TRUE(
      WriteFileAtomic(pictures + "/me.png", EncodePng(Picture(600, 400, Color::Hex(0x66AADD)))));
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("until scene Login");
  Shot("login");

  // The permission question comes once, then the window; it checks before it sends.
  Do("tap btn_LoginUser");
  Do("until \"相关权限获取\"");
  Shot("login-permission");
  Do("tap \"确 定\"");
  Do("until inputField_Phone");
  Do("tap Btn_OK");
  Do("until \"请输入正确的手机号/验证码\"");
  Do("tap inputField_Phone");
  Do("type 13812345678");
  Do("tap Btn_OK");
  Do("until \"需同意用户协议和隐私政策\"");
  Shot("login-toast");
  ASSERT_NO_FATAL_FAILURE(LogInWithPhone(server, "13812345678"));
  EXPECT_EQ(AccountLine(), "138****5678");
  Shot("login-done");

  struct stat info{};
  ASSERT_EQ(::stat(RecordPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);

  // A new pupil starts in the profile editor; the nickname is kept and shown as typed.
  Do("tap btn_LoginUser");
  Do("until scene Home");
  ASSERT_NO_FATAL_FAILURE(NameThePupil("小明🌏<b>"));
  Do("until \"小明🌏<b>\"");
  // The announcements come up once a run, over Home; the pupil reads them and closes them.
  Do("until btnOK");
  Shot("home-notices");
  Do("tap btnOK");
  Do("wait 0.3");
  Shot("home");

  // A picture from the gallery, through the crop frame, saved on the server.
  Do("tap btnUserEdit");
  Do("until btnAlbum");
  Do("tap btnAlbum");
  Do("tap \"确 定\"");
  Do("until picture0");
  Do("tap picture0");
  Do("until btnSubmit");
  Do("tap btnSubmit");
  Do("wait 0.2");
  Do("tap btnSure");
  StepUntil([] { return User::CurrentUser() && !User::CurrentUser()->Icon.empty(); },
            "the saved picture");
  EXPECT_TRUE(User::CurrentUser()->Icon.starts_with(server.url() + "/icons/"));
  Do("wait 0.5");
  Shot("home-with-picture");

  // The help page, from the content host, in its portrait panel; closing it brings Home back.
  Do("tap btnHelp");
  Do("until \"使用帮助\"");
  EXPECT_TRUE(UntilPagePainted());
  Shot("help-page");
  Do("tap btn_Close");
  Do("wait 0.2");
  Do("until btnSingle");

  // Without a level, study asks for one first.
  Do("tap btnSingle");
  Do("until \"选择你的学习阶段\"");
  Shot("select-level");
  Do("tap toggle_Simple");
  StepUntil([] { return User::CurrentUser()->Level == 0; }, "the level");
  Do("tap btnSingle");
  Do("until scene ExploreMenu");
  Do("until btnBasics");
  EXPECT_NE(Fails("tap btnElite"), "");  // not at the basic level
  Shot("explore-basic");

  Do("tap btnEarth");
  Do("until scene 3DModel");
  Do("until button_Close");
  Do("tap button_Close");
  Do("until scene ExploreMenu");
  Do("tap back");
  Do("until scene Home");

  // The quiz show and AR open from their tiles, and lead home again.
  Do("tap btnZorbix");
  Do("until scene Zorbix");
  Do("until btn_Math");
  Do("wait 2");  // the curtain that hides the change of scene fades within 1.8 s
  Do("tap back");
  Do("until scene Home");
  Do("tap btnAR");
  Do("until \"获取权限提示\"");
  Do("tap \"确 定\"");
  Do("until scene AR");
  Do("until \"摄像头无法使用\"");
  Do("tap \"确 定\"");
  Do("until scene Home");

  // A restart logs in again with the saved token, silently.
  ASSERT_NO_FATAL_FAILURE(Restart());
  Do("until scene Login");
  StepUntil([] { return User::isLogin; }, "the silent login");
  Do("until btn_SwitchUser");
  EXPECT_EQ(AccountLine(), "138****5678");
  const int first_pupil = User::CurrentUser()->Id;
  Do("tap btn_LoginUser");
  Do("until scene Home");

  // Switching user goes back to the login scene with the account shown.
  Do("tap btnSetting");
  Do("until btnSwitchUser");
  Shot("settings");
  Do("tap btnSwitchUser");
  Do("until scene Login");
  Do("until btn_SwitchUser");
  Do("tap btn_SwitchUser");
  ASSERT_NO_FATAL_FAILURE(LogInWithPhone(server, "13900001111"));
  EXPECT_EQ(AccountLine(), "139****1111");
  EXPECT_NE(User::CurrentUser()->Id, first_pupil);

  // Logging out forgets the pupil and the record.
  Do("tap btn_LoginUser");
  Do("until scene Home");
  ASSERT_NO_FATAL_FAILURE(NameThePupil("小红"));
  Do("tap btnSetting");
  Do("until btnLogOut");
  Do("tap btnLogOut");
  Do("until scene Login");
  Do("wait 0.5");
  EXPECT_FALSE(User::CurrentUser());
  EXPECT_FALSE(FileExists(RecordPath()));
  EXPECT_EQ(AccountLine(), "");
  EXPECT_NE(Fails("tap btn_SwitchUser"), "");
}

// A server that is down, or one that answers with broken text: the toast, the overlay closed,
// and the account as it was.
TEST_F(AccountJourney, BadServersLeaveTheAccountAsItWas) {
  testing::HttpTestServer broken;
  broken.routes().Post("/api/silentLogin", [](const httplib::Request&, httplib::Response& out) {
    out.set_content(R"({"code":0,"msg":"ok","data":{"id":)", "application/json");
  });
  broken.routes().Post("/api/smsCode", [](const httplib::Request&, httplib::Response& out) {
    out.set_content("<html>502 Bad Gateway</html>", "text/html");
    out.status = 502;
  });
  broken.Start();

  // A pupil saved by an earlier run.
  UserInfo saved;
  saved.Id = 12;
  saved.MobilePhone = "13700001234";
  saved.Api_token = "saved-token";
  saved.Level = 1;
  User::currentUser = saved;
  User::SaveData();
  User::ResetProcessState();
  const std::string record = *ReadFile(RecordPath());

  settings.api = broken.Url();
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("until scene Login");
  Do("until \"失败...\"");
  Do("wait 0.3");
  EXPECT_FALSE(User::isLogin);
  EXPECT_EQ(User::CurrentUser()->Id, 12);
  EXPECT_EQ(*ReadFile(RecordPath()), record);
  EXPECT_FALSE(LoadingPanel::Instance().panel->activeInHierarchy());

  Do("tap btn_LoginUser");
  Do("until \"相关权限获取\"");
  Do("tap \"确 定\"");
  Do("until inputField_Phone");
  Do("tap inputField_Phone");
  Do("type 13812345678");
  Do("tap Btn_Code");
  Do("until \"网络连接失败\"");
  Shot("login-network-failed");
  EXPECT_FALSE(LoadingPanel::Instance().panel->activeInHierarchy());
  Do("tap Btn_Code");  // no countdown started: the button still works

  // Nobody answers at all: the pupil stays known but not logged in.
  settings.api = "http://127.0.0.1:1";
  ASSERT_NO_FATAL_FAILURE(Restart());
  Do("until scene Login");
  Do("until \"网络连接失败\"");
  Do("wait 0.3");
  EXPECT_FALSE(User::isLogin);
  EXPECT_EQ(User::CurrentUser()->Id, 12);
  EXPECT_EQ(*ReadFile(RecordPath()), record);
  EXPECT_FALSE(LoadingPanel::Instance().panel->activeInHierarchy());
}

}  // namespace
}  // namespace geo
