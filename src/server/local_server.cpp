/*
 * Runs the HTTP server on one background thread and owns the quiz server beside it. The
 * constructor mounts the API and the content, Start binds the port and launches the thread, and
 * StartQuiz then builds the rooms on the account store the API opened. Stop ends the quiz first,
 * then the HTTP thread, and the destructor calls it too.
 */
#include "server/local_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/base/log.h"
#include "server/quiz/quiz_server.h"
#include "server/routes.h"
#include "server/store/account_store.h"

namespace geo {

struct LocalServer::Impl {
  ServerOptions options;
  httplib::Server http;
  std::thread thread;
  std::atomic<bool> ended{false};  // listen_after_bind has returned
  int port = 0;
  std::string mount_failure;            // why a part could not be mounted; Start reports it
  std::shared_ptr<AccountStore> store;  // the API's, shared with the quiz rooms
  std::unique_ptr<QuizServer> quiz;
};

LocalServer::LocalServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  if (auto mounted = MountApi(impl_->http, impl_->options); !mounted) {
    // A constructor has no result to return, so the error is kept for Start; the store stays null,
    // which StartQuiz checks as well.
    impl_->mount_failure = mounted.error();
  } else {
    impl_->store = std::move(*mounted);
  }
  MountContent(impl_->http, impl_->options);
  impl_->http.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    if (response.status >= 500) {
      Log::Warning("server: {} {} answered {}", request.method, request.path, response.status);
    }
  });
}

LocalServer::~LocalServer() { Stop(); }

Result<int> LocalServer::Start() {
  if (!impl_->mount_failure.empty()) return Failure{impl_->mount_failure};
  const ServerOptions& options = impl_->options;
  int port = options.port;
  // Port 0 asks the system for a free port; a fixed port that can't be bound becomes -1, so one
  // test below covers both ways of failing.
  if (port == 0) {
    port = impl_->http.bind_to_any_port(options.listen);
  } else if (!impl_->http.bind_to_port(options.listen, port)) {
    port = -1;
  }
  if (port <= 0) {
    return Failure{fmt::format("can't listen on {}:{}", options.listen, options.port)};
  }
  impl_->port = port;
  // The socket listens from here on: a client may connect before the thread runs.
  impl_->thread = std::thread([impl = impl_.get()] {
    // Blocks until the server stops. The thread uses a bare pointer to Impl, so it must be joined
    // before Impl goes.
    impl->http.listen_after_bind();
    // Releases the wait in Stop if listening ended by itself, since is_running would then stay
    // false for good.
    impl->ended = true;
  });
  return port;
}

Result<int> LocalServer::StartQuiz() {
  if (!impl_->store) return Failure{"the API's store is not open"};
  // A second call gives the port of the rooms already running.
  if (impl_->quiz) return impl_->quiz->port();
  QuizSettings settings;
  settings.listen = impl_->options.listen;
  settings.port = impl_->options.quiz_port;
  settings.site = SiteFolder(impl_->options);
  // Holds the bound port only after Start has succeeded; before that it is 0.
  settings.http_port = impl_->port;
  auto quiz = std::make_unique<QuizServer>(settings, impl_->store);
  auto port = quiz->Start();
  if (!port) return port;
  // Kept only once started, so a failed start leaves no quiz server behind and a later call can
  // try again.
  impl_->quiz = std::move(quiz);
  return port;
}

int LocalServer::quiz_port() const { return impl_->quiz ? impl_->quiz->port() : 0; }

void LocalServer::Stop() {
  if (impl_->quiz) impl_->quiz->Stop();
  // Not joinable means never started or already joined, which is what makes a second call
  // harmless.
  if (!impl_->thread.joinable()) return;
  // A stop asked before the thread has begun to accept would be lost.
  while (!impl_->http.is_running() && !impl_->ended) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  impl_->http.stop();
  impl_->thread.join();
}

int LocalServer::port() const { return impl_->port; }

std::string LocalServer::url() const {
  const std::string& host = impl_->options.listen;
  const bool ipv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, impl_->port);
}

}  // namespace geo
