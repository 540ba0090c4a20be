#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "account/api/user_info.h"
#include "platform/base/json.h"

namespace geo {

// geocourse-server as ./run starts it, on a free loopback port, from the folder the tests run
// in. It shows each SMS code on its standard output in place of a text message: a journey reads
// the codes there.
class ServerProcess {
 public:
  // With a site folder of the journey's own, or the baked site beside the program when empty;
  // on a free port, or on the one given, to come back where a stopped server was.
  explicit ServerProcess(const std::string& data, const std::string& site = {},
                         const std::string& port = "0") {
    int out[2];
    if (::pipe(out) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      if (site.empty()) {
        ::execl("./geocourse-server", "geocourse-server", "--port", port.c_str(), "--quiz-port",
                "0", "--data-dir", data.c_str(), nullptr);
      } else {
        ::execl("./geocourse-server", "geocourse-server", "--port", port.c_str(), "--quiz-port",
                "0", "--data-dir", data.c_str(), "--site", site.c_str(), nullptr);
      }
      ::_exit(127);
    }
    ::close(out[1]);
    lines_ = ::fdopen(out[0], "r");
    const std::string said = NextLine();
    if (said.starts_with("listening on ")) url_ = said.substr(13);
    // "quiz rooms on 127.0.0.1:PORT" comes next.
    const std::string rooms = NextLine();
    if (rooms.starts_with("quiz rooms on ")) {
      quiz_ = rooms.substr(14);
      quiz_port_ = std::atoi(rooms.substr(rooms.rfind(':') + 1).c_str());
    }
  }
  ~ServerProcess() { Stop(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& url() const { return url_; }
  pid_t pid() const { return child_; }  // to pause or kill it under a transfer
  std::string port() const { return url_.substr(url_.rfind(':') + 1); }
  // HOST:PORT of its quiz rooms, as the app's --quiz takes it.
  const std::string& quiz() const { return quiz_; }
  int quiz_port() const { return quiz_port_; }  // the quiz rooms', on the same host

  // Ends the server, as when it goes down under the app.
  void Stop() {
    if (child_ > 0) {
      ::kill(child_, SIGTERM);
      ::waitpid(child_, nullptr, 0);
      child_ = -1;
    }
    if (lines_) std::fclose(lines_);
    lines_ = nullptr;
  }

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
  std::string quiz_;
  int quiz_port_ = 0;
};

// A pupil signed in on the server through its own requests and given the nickname: the account
// as the app keeps it, or a failure naming the step.
inline Result<UserInfo> SignInPupil(ServerProcess& server, const std::string& phone,
                                    const std::string& nickname) {
  httplib::Client client(server.url());
  if (!client.Post("/api/smsCode", httplib::Params{{"phone", phone}})) return Failure{"smsCode"};
  const std::string code = server.NextCode();
  auto login = client.Post("/api/login", httplib::Params{{"phone", phone}, {"code", code}});
  auto signed_in = login ? ParseJson(login->body) : Result<Json>(Failure{"login"});
  if (!signed_in || (*signed_in)["code"] != 0) return Failure{"login"};
  const std::string token = (*signed_in)["data"]["api_token"];
  auto edit = client.Post("/api/edit", httplib::Params{{"api_token", token},
                                                       {"nickname", nickname},
                                                       {"gender", "1"},
                                                       {"avatar_face", "#FF0000FF"},
                                                       {"avatar_clothes", "0012"}});
  auto edited = edit ? ParseJson(edit->body) : Result<Json>(Failure{"edit"});
  if (!edited || (*edited)["code"] != 0) return Failure{"edit"};
  return UserInfoFromReply((*edited)["data"]);
}

}  // namespace geo
