/*
 * Walks the sign-in path against the API fixture: /api/smsCode prints a code on the console,
 * /api/login trades it for a token, and later requests present that token. The tests read the code
 * with LastCode and move the fixture's time with Advance, so expiry and waits need no sleeping.
 * Replies carry 0 for success, 1 for a refused token, 2 for a malformed value, 3 for a code that
 * doesn't match or no longer works, and 4 for a new code asked for too soon.
 */
#include <gtest/gtest.h>

#include <set>

#include "api_fixture.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace geo::testing {
namespace {

constexpr const char* kPhone = "13800000000";

Fields LoginFields(const std::string& phone, const std::string& code) {
  return {{"phone", phone},
          {"code", code},
          {"deviceId", "d"},
          {"deviceModel", "m"},
          {"storeChannel", "AndroidStore"},
          {"appVersion", "1.0"}};
}

TEST(SignIn, CodeOnTheConsoleSignsInANewAccountOnce) {
  ApiFixture api;
  ASSERT_EQ(api.Post("/api/smsCode", {{"phone", kPhone}})["code"], 0);
  const auto lines = api.ConsoleLines();
  ASSERT_EQ(lines.size(), 1u);
  const std::string code = api.LastCode();
  // The phone is masked to its first three and last four digits, so the line doesn't show it
  // whole.
  EXPECT_EQ(lines[0], "验证码 138****0000: " + code);
  ASSERT_EQ(code.size(), 6u);

  const Json reply = api.Post("/api/login", LoginFields(kPhone, code));
  ASSERT_EQ(reply["code"], 0) << reply.dump();
  const Json& user = reply["data"];
  // Every member the app's reader needs, with a new account's values.
  EXPECT_EQ(user["phone"], kPhone);
  EXPECT_EQ(user["nickname"], "");
  EXPECT_EQ(user["gender"], 0);
  EXPECT_EQ(user["icon"], "");
  EXPECT_EQ(user["level"], -1);
  EXPECT_EQ(user["score"], 0);
  for (const char* key :
       {"id", "avatar_face", "avatar_clothes", "last_login_time", "create_time"}) {
    EXPECT_TRUE(user.contains(key)) << key;
  }
  EXPECT_EQ(user["api_token"].get<std::string>().size(), 64u);

  // The code is used up.
  EXPECT_EQ(api.Post("/api/login", LoginFields(kPhone, code))["code"], 3);
  // The same phone again is the same account, with a new token.
  api.Advance(60);
  // SignIn asks for another code, which is refused until 60 seconds after the last one; hence the
  // step in time before it.
  const Json again = api.SignIn(kPhone);
  EXPECT_EQ(again["id"], user["id"]);
  EXPECT_NE(again["api_token"], user["api_token"]);
}

TEST(SignIn, CodesAreRandom) {
  ApiFixture api;
  std::set<std::string> codes;
  for (int i = 0; i < 20; ++i) {
    // A new phone each time, 13900001000 to 13900001019, because one phone can get only one code a
    // minute.
    const std::string phone = "1390000" + std::to_string(1000 + i);
    ASSERT_EQ(api.Post("/api/smsCode", {{"phone", phone}})["code"], 0);
    codes.insert(api.LastCode());
  }
  // Twenty six-digit codes: a repeat is unlikely, a run of equal ones impossible.
  EXPECT_GE(codes.size(), 18u);
}

TEST(SignIn, CodeExpiresAndAllowsFewTries) {
  ApiFixture api;
  api.Post("/api/smsCode", {{"phone", kPhone}});
  std::string code = api.LastCode();
  // At 300 seconds the code is already dead. The same step also clears the one-minute wait for the
  // next request.
  api.Advance(300);
  EXPECT_EQ(api.Post("/api/login", LoginFields(kPhone, code))["msg"], "验证码已过期，请重新获取");

  api.Post("/api/smsCode", {{"phone", kPhone}});
  code = api.LastCode();
  const std::string wrong = code == "000000" ? "111111" : "000000";
  // Four wrong tries get the plain message; the fifth, below, gets another and ends the code.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(api.Post("/api/login", LoginFields(kPhone, wrong))["msg"], "验证码错误");
  }
  EXPECT_EQ(api.Post("/api/login", LoginFields(kPhone, wrong))["msg"],
            "验证码错误次数过多，请重新获取");
  // The fifth wrong try ended the code: the right one no longer works.
  EXPECT_EQ(api.Post("/api/login", LoginFields(kPhone, code))["code"], 3);
}

TEST(SignIn, NewCodeOnlyAfterAMinuteAndItReplacesTheOld) {
  ApiFixture api;
  api.Post("/api/smsCode", {{"phone", kPhone}});
  const std::string first = api.LastCode();
  // One second short of the minute the request is refused and prints nothing; at 60 seconds it
  // passes.
  api.Advance(59);
  EXPECT_EQ(api.Post("/api/smsCode", {{"phone", kPhone}})["code"], 4);
  EXPECT_EQ(api.ConsoleLines().size(), 1u);
  api.Advance(1);
  ASSERT_EQ(api.Post("/api/smsCode", {{"phone", kPhone}})["code"], 0);
  const std::string second = api.LastCode();
  // Two random codes can be equal by chance. This login would then succeed and use up the code the
  // next line needs.
  if (first != second) EXPECT_EQ(api.Post("/api/login", LoginFields(kPhone, first))["code"], 3);
  EXPECT_EQ(api.Post("/api/login", LoginFields(kPhone, second))["code"], 0);
}

TEST(SignIn, RefusesPhonesThatAreNotMobileNumbers) {
  ApiFixture api;
  // Among these are ten digits, twelve, a wrong first digit, a letter, and spaces. The last three
  // are eleven characters long, so a check of length alone would let them through.
  for (const char* phone :
       {"", "1380000000", "138000000001", "23800000000", "1380000000a", "138 0000 00"}) {
    const Json reply = api.Post("/api/smsCode", {{"phone", phone}});
    EXPECT_EQ(reply["code"], 2) << phone;
    EXPECT_EQ(reply["msg"], "请输入正确的手机号");
  }
  EXPECT_TRUE(api.ConsoleLines().empty());
  EXPECT_EQ(api.Post("/api/login", LoginFields("abc", "123456"))["code"], 2);
  EXPECT_EQ(api.Post("/api/login", LoginFields(kPhone, ""))["code"], 2);
}

TEST(SignIn, SilentLoginKeepsTheTokenAndRecordsTheLogin) {
  ApiFixture api;
  const Json user = api.SignIn(kPhone);
  const std::string token = user["api_token"];
  api.Advance(3600);
  const Json reply = api.Post("/api/silentLogin", {{"api_token", token}, {"deviceId", "d"}});
  ASSERT_EQ(reply["code"], 0) << reply.dump();
  EXPECT_EQ(reply["data"]["id"], user["id"]);
  // Unlike /api/login, which gives a new token, this keeps the one in use.
  EXPECT_EQ(reply["data"]["api_token"], token);
  EXPECT_NE(reply["data"]["last_login_time"], user["last_login_time"]);
  EXPECT_EQ(reply["data"]["create_time"], user["create_time"]);
}

// Every request that acts for an account refuses a missing, malformed or unknown token with
// code 1, which makes the app log the pupil out.
TEST(SignIn, EveryAccountRequestChecksTheToken) {
  ApiFixture api;
  api.SignIn(kPhone);
  const std::string unknown(64, 'a');
  for (const std::string& token :
       {std::string(), std::string("x"), unknown, std::string("' OR '1'='1")}) {
    SCOPED_TRACE(token);
    // The other fields hold plausible values, which leaves the token as the reason to refuse.
    const Fields fields = {{"api_token", token}, {"nickname", "小明"}, {"gender", "1"},
                           {"level", "1"},       {"tag", "c1"},        {"star_count", "3"},
                           {"time", "20"}};
    for (const char* path : {"/api/silentLogin", "/api/edit", "/api/trainingCamp/selectLevel",
                             "/api/trainingRecord/save"}) {
      const Json reply = api.Post(path, fields);
      EXPECT_EQ(reply["code"], 1) << path;
      EXPECT_EQ(reply["msg"], "登录已失效，请重新登录");
    }
    for (const char* path : {"/api/score", "/api/announcement"}) {
      EXPECT_EQ(api.Get(path, {{"api_token", token}})["code"], 1) << path;
    }
  }
}

TEST(SignIn, TokenLapsesAfterAMonthUnused) {
  ApiFixture api;
  const std::string token = api.SignIn(kPhone)["api_token"];
  api.Advance(29 * 24 * 3600);
  EXPECT_EQ(api.Get("/api/score", {{"api_token", token}})["code"], 0);  // use keeps it alive
  // This makes 58 days since the sign-in: the token still works only because its use on day 29
  // started the month again.
  api.Advance(29 * 24 * 3600);
  EXPECT_EQ(api.Get("/api/score", {{"api_token", token}})["code"], 0);
  api.Advance(31 * 24 * 3600);
  EXPECT_EQ(api.Get("/api/score", {{"api_token", token}})["code"], 1);
}

// Neither the store nor the log holds a token or a code in the clear.
TEST(SignIn, TokensAndCodesStayOutOfTheStoreAndTheLog) {
  std::vector<std::string> logged;
  std::mutex logged_mutex;
  // Subscribed before the fixture is made, to catch what it logs while starting. The list and its
  // mutex are declared first, so they outlive the subscription; the mutex covers lines logged on
  // other threads.
  Log::Subscription listen([&](Log::Level, std::string_view line) {
    std::lock_guard lock(logged_mutex);
    logged.emplace_back(line);
  });
  ApiFixture api;
  const std::string token = api.SignIn(kPhone)["api_token"];
  const std::string code = api.LastCode();
  api.Post("/api/edit", {{"api_token", token}, {"nickname", "小明"}, {"gender", "1"}});
  api.Get("/api/score", {{"api_token", token}});

  std::string stored;
  // SQLite keeps recent commits in the -wal file until a checkpoint moves them to the main one, so
  // both are searched; one that can't be read is skipped.
  for (const char* file : {"api.db", "api.db-wal"}) {
    if (auto bytes = ReadFile(api.folders().Path(std::string("api-data/") + file))) {
      stored += *bytes;
    }
  }
  // Without this, and the same check on the log, the searches would pass on nothing at all.
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.find(token), std::string::npos);
  std::lock_guard lock(logged_mutex);
  ASSERT_FALSE(logged.empty());
  for (const std::string& line : logged) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    // The scratch folder's random name might hold six digits by chance.
    if (line.find(api.folders().root()) == std::string::npos) {
      EXPECT_EQ(line.find(code), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace geo::testing
