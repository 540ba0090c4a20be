/*
 * Checks that stored data survives a crash and that hostile text stays text. The first test runs
 * the real server program, kills it right after an acknowledged edit and starts it again on the
 * same data folder. It follows the child through a pipe on its standard output, so the lines must
 * be read in the order they are printed: address, quiz rooms, then the SMS code. The second test
 * uses the in-process API instead.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "api_fixture.h"

namespace geo::testing {
namespace {

// Starts the server program on a free loopback port with its data in `data`; its standard
// output, where it says where it listens and prints the SMS codes, comes through `out`.
pid_t StartServer(const std::string& data, const std::string& site, FILE** out) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    // The path is relative, so the test must run in the folder that holds the server program. Port
    // 0 lets the system choose, and the first output line then tells the real port.
    execl("./geocourse-server", "geocourse-server", "--port", "0", "--quiz-port", "0", "--data-dir",
          data.c_str(), "--site", site.c_str(), nullptr);
    // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process, and the parent sees the end of the pipe instead of a greeting.
    _exit(127);
  }
  // The parent has to drop its copy of the write end, or a read would never see end of file after
  // the child dies.
  close(fds[1]);
  *out = fdopen(fds[0], "r");
  return child;
}

// Blocks until a line or the end of the pipe arrives. End of file and an empty line both give "",
// and a line longer than 255 bytes comes in pieces.
std::string ReadLine(FILE* pipe) {
  char line[256] = {};
  if (!std::fgets(line, sizeof line, pipe)) return "";
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST(Durability, AcknowledgedChangeOutlivesAKill) {
  ScratchFolders folders;
  const std::string data = folders.Path("server-data");
  FILE* out = nullptr;
  const pid_t server = StartServer(data, folders.Path("site"), &out);
  ASSERT_GT(server, 0);
  const std::string said = ReadLine(out);
  ASSERT_TRUE(said.starts_with("listening on http://127.0.0.1:")) << said;
  ASSERT_TRUE(ReadLine(out).starts_with("quiz rooms on "));
  const int port = std::atoi(said.substr(said.rfind(':') + 1).c_str());

  httplib::Client client("127.0.0.1", port);
  const auto post = [&](const std::string& path, const httplib::Params& params) {
    auto result = client.Post(path, params);
    EXPECT_TRUE(result);
    // The missing answer is wrapped as a failed Result so that both branches have one type.
    auto json = result ? ParseJson(result->body) : Result<Json>(Failure{"no answer"});
    return json ? *json : Json::object();
  };
  ASSERT_EQ(post("/api/smsCode", {{"phone", "13800000000"}})["code"], 0);
  const std::string line = ReadLine(out);
  ASSERT_TRUE(line.starts_with("验证码 138****0000: ")) << line;
  const std::string code = line.substr(line.rfind(' ') + 1);
  const Json user = post("/api/login", {{"phone", "13800000000"}, {"code", code}});
  ASSERT_EQ(user["code"], 0);
  const std::string token = user["data"]["api_token"];
  const Json saved = post("/api/edit", {{"api_token", token},
                                        {"nickname", "坚持到底"},
                                        {"gender", "2"},
                                        {"avatar_clothes", "0039"}});
  ASSERT_EQ(saved["code"], 0);
  // Killed right after the reply: no destructor, no flush, no clean close of the store.
  kill(server, SIGKILL);
  int status = 0;
  // Waits until the process is gone, so the second server does not share the data folder with the
  // first.
  waitpid(server, &status, 0);
  std::fclose(out);
  // Proves that the signal ended the server; an exit of its own could have closed the store in
  // order.
  ASSERT_TRUE(WIFSIGNALED(status));

  const pid_t again = StartServer(data, folders.Path("site"), &out);
  ASSERT_GT(again, 0);
  const std::string said_again = ReadLine(out);
  httplib::Client client_again("127.0.0.1",
                               std::atoi(said_again.substr(said_again.rfind(':') + 1).c_str()));
  // Signing in with the old token shows that the session was stored as well as the profile.
  auto restored = client_again.Post("/api/silentLogin", httplib::Params{{"api_token", token}});
  // The child is stopped before any assertion on the reply, because a failing ASSERT returns at
  // once and would leave it running.
  kill(again, SIGTERM);
  waitpid(again, &status, 0);
  std::fclose(out);
  ASSERT_TRUE(restored) << said_again;
  const auto json = ParseJson(restored->body);
  ASSERT_TRUE(json);
  ASSERT_EQ((*json)["code"], 0) << restored->body;
  EXPECT_EQ((*json)["data"]["nickname"], "坚持到底");
  EXPECT_EQ((*json)["data"]["gender"], 2);
  EXPECT_EQ((*json)["data"]["avatar_clothes"], "0039");
}

// Quotes and SQL in every kind of field are stored and given back as text, and change nothing
// else.
TEST(Durability, SqlInFieldsIsJustText) {
  ApiFixture api;
  const std::string token = api.SignIn("13800000000")["api_token"];
  const std::string other = api.SignIn("13900000000")["api_token"];
  const std::string nickname = "x');DROP TABLE--";  // 16 characters
  ASSERT_EQ(api.Post("/api/edit",
                     {{"api_token", token}, {"nickname", nickname}, {"gender", "1"}})["code"],
            0);
  EXPECT_EQ(api.Post("/api/device/adid",
                     {{"deviceId", "1'; DELETE FROM users; --"}, {"platform", "Android"}})["code"],
            0);
  // Three refusals with a code each: 2 for a malformed phone, 3 for a wrong SMS code, 1 for an
  // unknown token. Run as SQL, "OR 1=1" would have matched every row.
  EXPECT_EQ(api.Post("/api/smsCode", {{"phone", "1' OR '1'='1"}})["code"], 2);
  EXPECT_EQ(api.Post("/api/login", {{"phone", "13800000000"}, {"code", "' OR 1=1 --"}})["code"], 3);
  EXPECT_EQ(api.Get("/api/score", {{"api_token", "' OR 1=1 --"}})["code"], 1);

  EXPECT_EQ(api.Post("/api/silentLogin", {{"api_token", token}})["data"]["nickname"], nickname);
  // The second account must keep the empty nickname of a new one, which shows that the edit
  // touched a single row.
  EXPECT_EQ(api.Post("/api/silentLogin", {{"api_token", other}})["data"]["nickname"], "");
}

}  // namespace
}  // namespace geo::testing
