#include "account/api/user_helper.h"
#include "account_fixture.h"
#include "platform/storage/files.h"

namespace geo::testing {
namespace {

using UserRequestsTest = AccountTest;

TEST_F(UserRequestsTest, PhoneLoginSendsItsFieldsAndMakesThePupilLoggedInAndSaved) {
  bool called = false;
  user().Login("13812345678", "1234", [&] { called = true; });
  ASSERT_EQ(api.count(), 1);
  EXPECT_TRUE(OverlayShown());
  const HttpRequestSpec& spec = api.last().spec;
  EXPECT_EQ(spec.method, HttpMethod::Post);
  EXPECT_EQ(spec.url, User::url_api + "/api/login");
  EXPECT_EQ(spec.timeout, std::chrono::seconds(30));
  EXPECT_EQ(api.Field("phone"), "13812345678");
  EXPECT_EQ(api.Field("code"), "1234");
  EXPECT_EQ(api.Field("deviceId"), User::deviceId);
  EXPECT_EQ(api.Field("storeChannel"), StoreChannelName(User::storeChannel));
  EXPECT_EQ(api.Field("appVersion"), Settings().app_version);

  api.AnswerLast(200, LoginReply(5, "secret-token", 0, "小明🌏<i>"));
  Step();
  EXPECT_TRUE(called);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(User::isLogin);
  ASSERT_TRUE(User::CurrentUser());
  EXPECT_EQ(User::CurrentUser()->Id, 5);
  EXPECT_EQ(User::CurrentUser()->Gender, 2);  // sent as the text "2"
  EXPECT_EQ(User::CurrentUser()->NickName, "小明🌏<i>");
  // The device id went out with the request, but the reply has no such member, so the pupil's
  // stays unset.
  EXPECT_EQ(User::CurrentUser()->DeviceId, std::nullopt);
  EXPECT_TRUE(FileExists(RecordPath()));
  // The reply's body carries the token, which must not reach the log.
  EXPECT_FALSE(LogMentions("secret-token"));
}

// Every bad answer ends the same way: the toast, the overlay closed and the account unchanged.
TEST_F(UserRequestsTest, BadAnswersToALoginToastCloseTheOverlayAndKeepTheAccount) {
  LogIn(5, "first-token", 1);
  // The pupil and the file's text are copied here, so that each round is compared with the state
  // before the first bad login.
  const UserInfo before = *User::CurrentUser();
  const std::string record = *ReadFile(RecordPath());
  struct Case {
    const char* what;
    int status;
    std::string body;
    std::string error;
    std::string toast;
  };
  // The toast depends on how far the answer gets. A transport error or the 502 page gives the
  // network message, a body under 200 that lacks the expected shape gives "失败...", and a
  // well-formed refusal shows the server's own msg. The null code case has the msg "x", yet it
  // counts as unreadable and "x" is not shown.
  const std::vector<Case> cases = {
      {"server down", 0, "", "Couldn't connect to server", "网络连接失败"},
      {"time-out", 0, "", "Timeout was reached", "网络连接失败"},
      {"error page", 502, "<html>Bad Gateway</html>", "", "网络连接失败"},
      {"broken JSON", 200, R"({"code":0,"data":{"id":)", "", "失败..."},
      {"not an object", 200, "[]", "", "失败..."},
      {"null code", 200, R"({"code":null,"msg":"x","data":{}})", "", "失败..."},
      {"null data", 200, R"({"code":0,"msg":"ok","data":null})", "", "失败..."},
      {"member missing", 200, R"({"code":0,"data":{"id":6,"api_token":"t"}})", "", "失败..."},
      {"id as text", 200, R"({"code":0,"data":)" + std::string("{\"id\":\"six\"}}"), "", "失败..."},
      {"gender not a number", 200,
       R"({"code":0,"msg":"","data":{"id":6,"phone":"","nickname":"","gender":"boy","icon":"",)"
       R"("avatar_face":"","avatar_clothes":"","api_token":"t","score":0,"level":0,)"
       R"("last_login_time":"","create_time":""}})",
       "", "失败..."},
      {"refused", 200, R"({"code":2,"msg":"验证码错误","data":null})", "", "验证码错误"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the toast of the previous case could still be showing and pass for this one's.
    Messages::Close();
    bool called = false;
    user().Login("13900000000", "0000", [&] { called = true; });
    // A case with an error text stands for a transport failure, which has no status or body to
    // give.
    if (c.error.empty()) {
      api.AnswerLast(c.status, c.body);
    } else {
      api.FailLast(c.error);
    }
    Step();
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(called);
    EXPECT_EQ(*User::CurrentUser(), before);
    EXPECT_EQ(*ReadFile(RecordPath()), record);
  }
}

TEST_F(UserRequestsTest, SilentLoginWithoutATokenFailsAtOnceAndARefusalCallsTheFailure) {
  int failed = 0, succeeded = 0;
  user().Login(std::string(), [&] { ++succeeded; }, [&] { ++failed; });
  // There is no Step before this check: the failure callback has to run inside the call itself.
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(api.count(), 0);
  EXPECT_FALSE(OverlayShown());

  user().Login(std::string("saved"), [&] { ++succeeded; }, [&] { ++failed; });
  EXPECT_EQ(api.Field("api_token"), "saved");
  EXPECT_EQ(api.last().spec.url, User::url_api + "/api/silentLogin");
  api.AnswerLast(200, R"({"code":1,"msg":"请重新登录","data":null})");
  Step();
  // The empty token already made it 1, so 2 means that this refusal called the failure exactly
  // once.
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(Toast(), "请重新登录");

  // A transport failure calls neither.
  user().Login(std::string("saved"), [&] { ++succeeded; }, [&] { ++failed; });
  api.FailLast("Couldn't connect to server");
  Step();
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(Toast(), "网络连接失败");
}

TEST_F(UserRequestsTest, RequestsForThePupilAreNotSentWhenNobodyIsKnown) {
  bool error = false;
  user().GetScore();
  user().SelectLevel(1);
  user().GetNotice([](const std::string&) {});
  user().EditUserInfo("小明", 1, "", "", std::nullopt, {});
  user().SaveSingelScore("c1", 3, 20, {}, [&] { error = true; });
  // Nothing was sent and no frame has passed, yet the error callback given to the last call has
  // already run, so its caller is not left waiting.
  EXPECT_EQ(api.count(), 0);
  EXPECT_TRUE(error);
}

TEST_F(UserRequestsTest, RepliesForAPupilWhoLoggedOutOrWasReplacedChangeNothing) {
  LogIn(5, "token-a", 0);
  bool scored = false;
  user().GetScore([&](const std::string&) { scored = true; });
  // The exchanges are held by reference because LogIn below sends a request of its own, after
  // which last() means that one. They live behind shared pointers, so the references stay valid
  // while sent_ grows.
  FakeApi::Exchange& score = api.last();
  user().SelectLevel(1);
  FakeApi::Exchange& level = api.last();
  user().EditUserInfo("改名", 1, "", "", std::nullopt, {});
  FakeApi::Exchange& edit = api.last();

  LogIn(8, "token-b", 0);  // another pupil on this device
  // All three late replies are successes in themselves; they are dropped because they were asked
  // for pupil 5 and pupil 8 is now logged in.
  api.Answer(score, 200, R"({"code":0,"msg":"","data":999})");
  api.Answer(level, 200, R"({"code":0,"msg":"","data":null})");
  api.Answer(edit, 200, LoginReply(5, "token-a", 0, "改名"));
  Step();
  EXPECT_FALSE(scored);
  EXPECT_EQ(User::CurrentUser()->Id, 8);
  // 40 is the score in LoginReply; 999 would mean that the late reply was applied to the wrong
  // pupil.
  EXPECT_EQ(User::CurrentUser()->Score, 40);
  EXPECT_EQ(User::CurrentUser()->Level, 0);

  user().GetScore();
  User::LogOut();
  // This reply arrives with nobody logged in: it must neither bring a pupil back nor write the
  // record again.
  api.AnswerLast(200, R"({"code":0,"msg":"","data":999})");
  Step();
  EXPECT_FALSE(User::CurrentUser());
  EXPECT_FALSE(FileExists(RecordPath()));
}

TEST_F(UserRequestsTest, ScoreAcceptsOnlyAWholeNumberUnderCodeZeroAndEncodesTheToken) {
  // The token is full of characters that have a meaning in a URL. The é is two bytes in UTF-8, so
  // it becomes %C3%A9 in the query.
  LogIn(5, "a b&c=d/é", 0);
  int replies = 0;
  const auto ask = [&](const std::string& body) {
    user().GetScore([&](const std::string&) { ++replies; });
    api.AnswerLast(200, body);
    Step();
  };
  ask(R"({"code":0,"msg":"","data":77})");
  EXPECT_EQ(api.last().spec.url, User::url_api + "/api/score?api_token=a%20b%26c%3Dd%2F%C3%A9");
  EXPECT_EQ(User::CurrentUser()->Score, 77);
  ask(R"({"code":3,"msg":"服务器忙","data":12})");
  EXPECT_EQ(Toast(), "服务器忙");
  ask(R"({"code":0,"msg":"","data":"12"})");
  ask(R"({"code":0,"msg":"","data":null})");
  EXPECT_EQ(User::CurrentUser()->Score, 77);
  // Of the four answers only the first ran the callback. Code 3 is refused although its data is a
  // number, and "12" in quotes and null are refused although their code is 0.
  EXPECT_EQ(replies, 1);
  EXPECT_FALSE(LogMentions("a b&c=d"));
  // The encoded form is checked as well, since logging the URL would give the token away in that
  // shape.
  EXPECT_FALSE(LogMentions("a%20b"));
}

TEST_F(UserRequestsTest, LevelChoiceReadsEnvelopesEvenUnderAnErrorStatus) {
  LogIn(5, "token", -1);
  // Starts at a value that no level in this test has, so the 1 below can only come from the
  // signal.
  int heard = -2;
  Connection listening = User::levelChanged.Connect([&](int level) { heard = level; });
  user().SelectLevel(1);
  EXPECT_EQ(api.Field("level"), "1");
  EXPECT_FALSE(OverlayShown());
  // The code in the body outweighs the status: 500 with code 0 still moves the level from -1 to 1.
  api.AnswerLast(500, R"({"code":0,"msg":"","data":null})");
  Step();
  EXPECT_EQ(User::CurrentUser()->Level, 1);
  EXPECT_EQ(heard, 1);

  // A refusal and an unreadable body both leave the level at 1 without a toast; unlike at login,
  // the server's msg is not shown.
  for (const char* body : {R"({"code":4,"msg":"不行","data":null})", "<html>oops</html>"}) {
    Messages::Close();
    user().SelectLevel(0);
    api.AnswerLast(200, body);
    Step();
    EXPECT_EQ(User::CurrentUser()->Level, 1);
    EXPECT_EQ(Toast(), "");
  }
  user().SelectLevel(0);
  api.FailLast("Couldn't connect to server");
  Step();
  // A transport failure, in contrast, does tell the pupil, and the level still stays at 1.
  EXPECT_EQ(Toast(), "失败");
  EXPECT_EQ(User::CurrentUser()->Level, 1);
}

TEST_F(UserRequestsTest, EditSendsAPictureAsAFilePartAndSaveScoreReportsFailures) {
  LogIn(5, "token", 1);
  user().EditUserInfo("新名字", 2, "#FFCC99", "4", std::string("JPEG"), {});
  const HttpRequestSpec& edit = api.last().spec;
  EXPECT_EQ(api.Field("nickname"), "新名字");
  EXPECT_EQ(api.Field("gender"), "2");
  // The picture travels apart from the form fields, so it is looked up in files and not through
  // Field.
  ASSERT_EQ(edit.files.size(), 1u);
  EXPECT_EQ(edit.files[0].field, "icon");
  EXPECT_EQ(edit.files[0].fileName, "icon.jpg");
  api.FailLast("Couldn't connect to server");
  Step();
  EXPECT_EQ(Toast(), "保存失败");

  bool error = false;
  std::string reply;
  user().SaveSingelScore(
      "c1", 3, 42, [&](const std::string& text) { reply = text; }, [&] { error = true; });
  // No level was passed to the call: this is the pupil's own, set by LogIn above. The 3 and 42 are
  // the call's arguments.
  EXPECT_EQ(api.Field("level"), "1");
  EXPECT_EQ(api.Field("star_count"), "3");
  EXPECT_EQ(api.Field("time"), "42");
  api.AnswerLast(200, R"({"code":0})");
  Step();
  // The callback receives the reply's text as it came, not a value read from it.
  EXPECT_EQ(reply, R"({"code":0})");
  user().SaveSingelScore("c1", 3, 42, {}, [&] { error = true; });
  api.AnswerLast(503, "busy");
  Step();
  EXPECT_TRUE(error);
}

TEST_F(UserRequestsTest, VerifyInfoSuccessLogsOutOnCodeOne) {
  LogIn(5, "token", 1);
  // The helper takes a reply's text directly, so no request or Step is involved. Code 0 passes,
  // code 2 shows the msg and keeps the pupil, and code 1 also removes the pupil and the record.
  // Code 1 therefore comes last, as the check before it needs the pupil still there.
  EXPECT_TRUE(UserHelper::VerifyInfoSuccess(R"({"code":0,"msg":"ok"})"));
  EXPECT_FALSE(UserHelper::VerifyInfoSuccess(R"({"code":2,"msg":"稍后再试"})"));
  EXPECT_EQ(Toast(), "稍后再试");
  EXPECT_TRUE(User::CurrentUser());
  EXPECT_FALSE(UserHelper::VerifyInfoSuccess(R"({"code":1,"msg":"登录已过期"})"));
  EXPECT_FALSE(User::CurrentUser());
  EXPECT_FALSE(FileExists(RecordPath()));
}

}  // namespace
}  // namespace geo::testing
