#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "server/api/api_service.h"
#include "support/scratch_folders.h"

namespace httplib {
class Client;
class Server;
}  // namespace httplib

namespace geo::testing {

// Form fields of a request, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

// The API on a loopback port of its own, with a clock the test moves and the SMS console
// captured.
class ApiFixture {
 public:
  explicit ApiFixture(ApiSettings settings = {});
  ~ApiFixture();

  const ScratchFolders& folders() const { return folders_; }
  const std::string& base() const { return base_; }  // "http://127.0.0.1:PORT"
  void Advance(std::int64_t seconds) { now_ += seconds; }

  // The reply's envelope; a transport failure or a status other than 200 fails the test.
  Json Post(const std::string& path, const Fields& fields);
  // A multipart form with the file part "icon" named "icon.jpg", as the app sends it.
  Json PostWithIcon(const std::string& path, const Fields& fields, const std::string& icon);
  Json Get(const std::string& path, const Fields& query);
  // The status of a POST of raw bytes, 0 when no answer came.
  int PostStatus(const std::string& path, const std::string& body);
  // The status and body of a plain GET, as for a picture.
  std::pair<int, std::string> Fetch(const std::string& path);

  // The code of the last SMS console line, or "" when none came.
  std::string LastCode() const;
  std::vector<std::string> ConsoleLines() const;
  // Asks for a code and signs in with it; gives the reply's data.
  Json SignIn(const std::string& phone);

 private:
  ScratchFolders folders_;
  std::atomic<std::int64_t> now_{1'800'000'000};
  mutable std::mutex console_mutex_;
  std::vector<std::string> console_;
  std::unique_ptr<httplib::Server> server_;
  std::unique_ptr<httplib::Client> client_;
  std::thread thread_;
  std::string base_;
};

// A small opaque picture encoded as PNG.
std::string TestPng(int width = 8, int height = 8);

}  // namespace geo::testing
