#pragma once

#include <memory>
#include <string>
#include <string_view>

// An HTTP server on a free loopback port for one test, with routes the test adds before Start.
// Handlers run on the server's threads.
namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace geo::testing {

class HttpTestServer {
 public:
  HttpTestServer();
  ~HttpTestServer();  // stops it, waiting for the answers under way
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  httplib::Server& routes();
  void Start();
  // "http://127.0.0.1:PORT" + path.
  std::string Url(std::string_view path = "") const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Makes the server answer the request whole, as a server that knows no ranges does.
void IgnoreRanges(const httplib::Request& request);

}  // namespace geo::testing
