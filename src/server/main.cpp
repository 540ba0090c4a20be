// geocourse-server: the course's API, its content host and its quiz rooms on one machine.
#include <csignal>
#include <cstdio>

#include "platform/base/log.h"
#include "server/local_server.h"
#include "server/server_options.h"

int main(int argc, char** argv) {
  geo::ServerOptions options;
  const auto parsed = geo::ParseServerOptions(argc, argv, options);
  if (!parsed || *parsed == geo::Parsed::Exit) return geo::ExitCodeOf(parsed);

  // The signals that end the server wait for sigwait below, in every thread started after this.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up is a failed write, not our end

  geo::LocalServer server(options);
  const auto port = server.Start();
  if (!port) {
    std::fprintf(stderr, "geocourse-server: %s\n", port.error().c_str());
    return 1;
  }
  const auto quiz_port = server.StartQuiz();
  if (!quiz_port) {
    std::fprintf(stderr, "geocourse-server: %s\n", quiz_port.error().c_str());
    return 1;
  }
  std::printf("listening on %s\n", server.url().c_str());
  std::printf("quiz rooms on %s:%d\n", options.listen.c_str(), *quiz_port);
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stop_signals, &signal);
  geo::Log::Info("server: stopping");
  server.Stop();
  return 0;
}
