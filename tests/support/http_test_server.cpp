/*
 * Runs an httplib server on a thread of its own; Start binds the port before the thread begins, so
 * Url is good as soon as Start returns.
 */
#include "support/http_test_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace geo::testing {

struct HttpTestServer::Impl {
  httplib::Server http;
  std::thread thread;
  std::atomic<bool> ended{false};
  int port = 0;
};

HttpTestServer::HttpTestServer() : impl_(std::make_unique<Impl>()) {}

HttpTestServer::~HttpTestServer() {
  if (!impl_->thread.joinable()) return;
  // stop does nothing before the server is running, and join would then hang; ended covers a
  // listen that returned at once.
  while (!impl_->http.is_running() && !impl_->ended) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  impl_->http.stop();
  impl_->thread.join();
}

httplib::Server& HttpTestServer::routes() { return impl_->http; }

void HttpTestServer::Start() {
  impl_->port = impl_->http.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("can't bind a loopback port");
  // The raw pointer stays valid because the destructor joins the thread before impl_ goes.
  impl_->thread = std::thread([impl = impl_.get()] {
    impl->http.listen_after_bind();
    impl->ended = true;
  });
}

std::string HttpTestServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void IgnoreRanges(const httplib::Request& request) {
  const_cast<httplib::Request&>(request).ranges.clear();
}

}  // namespace geo::testing
