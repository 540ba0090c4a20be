#pragma once

#include <memory>
#include <string>

#include "platform/base/result.h"
#include "server/server_options.h"

namespace geo {

// The HTTP server with every part mounted, answering on threads of its own. The program runs
// one; tests run one on a free loopback port.
class LocalServer {
 public:
  explicit LocalServer(ServerOptions options);
  ~LocalServer();  // stops it
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Binds options.listen:options.port and starts answering. Gives the port bound, which is a free
  // one when the options say 0.
  Result<int> Start();
  // Starts the quiz rooms on options.listen:options.quiz_port, after Start. Gives the port
  // bound, which is a free one when the options say 0.
  Result<int> StartQuiz();
  // Finishes the answers under way and returns once the server has stopped. Safe to call twice.
  void Stop();

  int port() const;
  int quiz_port() const;
  // "http://127.0.0.1:PORT", without a trailing slash.
  std::string url() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace geo
