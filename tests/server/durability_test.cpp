#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "api_fixture.h"
#include "server/api/api_service.h"

namespace geo::testing {
namespace {

// Serves the API in a child process that tells its port and SMS codes through a pipe, one line
// each, until it is killed.
[[noreturn]] void ServeInChild(const std::string& data, int out) {
  FILE* pipe = fdopen(out, "w");
  auto api =
      ApiService::Open({.data_folder = data, .sms_console = [pipe](std::string_view line) {
                          std::fprintf(pipe, "%.*s\n", static_cast<int>(line.size()), line.data());
                          std::fflush(pipe);
                        }});
  if (!api) _exit(3);
  httplib::Server server;
  (*api)->Mount(server);
  const int port = server.bind_to_any_port("127.0.0.1");
  std::fprintf(pipe, "%d\n", port);
  std::fflush(pipe);
  server.listen_after_bind();
  _exit(0);
}

std::string ReadLine(FILE* pipe) {
  char line[256] = {};
  if (!std::fgets(line, sizeof line, pipe)) return "";
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST(Durability, AcknowledgedChangeOutlivesAKill) {
  ScratchFolders folders;
  const std::string data = folders.Path("api-data");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    ServeInChild(data, fds[1]);
  }
  close(fds[1]);
  FILE* from_child = fdopen(fds[0], "r");
  const int port = std::atoi(ReadLine(from_child).c_str());
  ASSERT_GT(port, 0);

  httplib::Client client("127.0.0.1", port);
  const auto post = [&](const std::string& path, const httplib::Params& params) {
    auto result = client.Post(path, params);
    EXPECT_TRUE(result);
    auto json = result ? ParseJson(result->body) : Result<Json>(Failure{"no answer"});
    return json ? *json : Json::object();
  };
  ASSERT_EQ(post("/api/smsCode", {{"phone", "13800000000"}})["code"], 0);
  const std::string line = ReadLine(from_child);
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
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  std::fclose(from_child);
  ASSERT_TRUE(WIFSIGNALED(status));

  ApiFixture again({.data_folder = data});
  const Json restored = again.Post("/api/silentLogin", {{"api_token", token}});
  ASSERT_EQ(restored["code"], 0) << restored.dump();
  EXPECT_EQ(restored["data"]["nickname"], "坚持到底");
  EXPECT_EQ(restored["data"]["gender"], 2);
  EXPECT_EQ(restored["data"]["avatar_clothes"], "0039");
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
  EXPECT_EQ(api.Post("/api/smsCode", {{"phone", "1' OR '1'='1"}})["code"], 2);
  EXPECT_EQ(api.Post("/api/login", {{"phone", "13800000000"}, {"code", "' OR 1=1 --"}})["code"], 3);
  EXPECT_EQ(api.Get("/api/score", {{"api_token", "' OR 1=1 --"}})["code"], 1);

  EXPECT_EQ(api.Post("/api/silentLogin", {{"api_token", token}})["data"]["nickname"], nickname);
  EXPECT_EQ(api.Post("/api/silentLogin", {{"api_token", other}})["data"]["nickname"], "");
}

}  // namespace
}  // namespace geo::testing
