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
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "support/http_test_server.h"

namespace geo {
namespace {

// geocourse-server as ./run starts it, on a free loopback port. It shows each SMS code on its
// standard output in place of a text message: the journey reads the codes there.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& data) {
    int out[2];
    if (::pipe(out) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::execl("./geocourse-server", "geocourse-server", "--port", "0", "--quiz-port", "0",
              "--data-dir", data.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    lines_ = ::fdopen(out[0], "r");
    const std::string said = NextLine();
    if (said.starts_with("listening on ")) url_ = said.substr(13);
  }
  ~ServerProcess() {
    if (child_ > 0) {
      ::kill(child_, SIGTERM);
      ::waitpid(child_, nullptr, 0);
    }
    if (lines_) std::fclose(lines_);
  }

  const std::string& url() const { return url_; }

  // The code of the next text message, "验证码 138****5678: 123456".
  std::string NextCode() {
    for (std::string line = NextLine(); !line.empty(); line = NextLine()) {
      if (line.starts_with("验证码")) return line.substr(line.rfind(' ') + 1);
    }
    return "";
  }

 private:
  std::string NextLine() {
    char line[512] = {};
    if (!lines_ || !std::fgets(line, sizeof line, lines_)) return "";
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  pid_t child_ = -1;
  FILE* lines_ = nullptr;
  std::string url_;
};

class AccountJourney : public Journey {
 protected:
  std::string RecordPath() const { return scratch->Path("data/User/user.data"); }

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
  Shot("home");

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
