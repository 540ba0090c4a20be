/*
 * Runs the API service inside the test process: the constructor opens it, mounts it on an HTTP
 * server bound to a loopback port and serves it from a background thread, and the destructor stops
 * and joins that thread. Requests travel over a real connection, and the helpers that return Json
 * put the reply through one check of transport, status and envelope. The clock and the console
 * lines are shared with the server's side, hence the atomic and the mutex. Signing in ties these
 * together: it asks for a code, reads it off the captured console and logs in with it.
 */
#include "api_fixture.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>

#include "platform/picture/picture.h"

namespace geo::testing {

ApiFixture::ApiFixture(ApiSettings settings) {
  if (settings.data_folder.empty()) settings.data_folder = folders_.Path("api-data");
  // Replaces any clock in the caller's settings. The counter is read at each call, so Advance()
  // takes effect on the running server.
  settings.clock = [this] { return now_.load(); };
  settings.sms_console = [this](std::string_view line) {
    std::lock_guard lock(console_mutex_);
    console_.emplace_back(line);
  };
  auto api = ApiService::Open(std::move(settings));
  if (!api) throw std::runtime_error(api.error());
  server_ = std::make_unique<httplib::Server>();
  (*api)->Mount(*server_);
  // Binding before the thread starts makes the port known here, and a port picked by the system
  // lets several fixtures run side by side.
  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("no loopback port");
  base_ = "http://127.0.0.1:" + std::to_string(port);
  // listen_after_bind() blocks until stop(), so it needs its own thread. The wait that follows
  // keeps a test from sending a request, or reaching the destructor, before the loop runs.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
}

ApiFixture::~ApiFixture() {
  // Must come before the join, which would otherwise wait forever on a server still listening.
  server_->stop();
  thread_.join();
}

namespace {

// ADD_FAILURE records the failure without ending the test, so an empty object is returned for the
// caller to go on with.
Json EnvelopeOf(const httplib::Result& result) {
  if (!result) {
    ADD_FAILURE() << "no answer: " << httplib::to_string(result.error());
    return Json::object();
  }
  EXPECT_EQ(result->status, 200) << result->body;
  auto json = ParseJson(result->body);
  if (!json) {
    ADD_FAILURE() << "not JSON: " << result->body;
    return Json::object();
  }
  EXPECT_TRUE(json->contains("code") && json->contains("msg") && json->contains("data"))
      << result->body;
  return *json;
}

}  // namespace

Json ApiFixture::Post(const std::string& path, const Fields& fields) {
  httplib::Params params;
  for (const auto& [name, value] : fields) params.emplace(name, value);
  return EnvelopeOf(client_->Post(path, params));
}

Json ApiFixture::PostWithIcon(const std::string& path, const Fields& fields,
                              const std::string& icon) {
  httplib::MultipartFormDataItems items;
  for (const auto& [name, value] : fields) items.push_back({name, value, "", ""});
  items.push_back({"icon", icon, "icon.jpg", "multipart/form-data"});
  return EnvelopeOf(client_->Post(path, items));
}

Json ApiFixture::Get(const std::string& path, const Fields& query) {
  httplib::Params params;
  for (const auto& [name, value] : query) params.emplace(name, value);
  return EnvelopeOf(client_->Get(httplib::append_query_params(path, params)));
}

// Goes around EnvelopeOf, so that a test can expect a refusal such as 413 without failing on the
// status.
int ApiFixture::PostStatus(const std::string& path, const std::string& body) {
  auto result = client_->Post(path, body, "application/octet-stream");
  return result ? result->status : 0;
}

std::pair<int, std::string> ApiFixture::Fetch(const std::string& path) {
  auto result = client_->Get(path);
  if (!result) return {0, ""};
  return {result->status, result->body};
}

std::vector<std::string> ApiFixture::ConsoleLines() const {
  // Held until the returned copy is made, as the server may append a line at the same moment.
  std::lock_guard lock(console_mutex_);
  return console_;
}

std::string ApiFixture::LastCode() const {
  std::lock_guard lock(console_mutex_);
  if (console_.empty()) return "";
  const std::string& line = console_.back();
  // Takes what follows the last space: "验证码 138****0000: 4821" gives "4821". A line without a
  // space comes back whole, because npos + 1 wraps to 0.
  return line.substr(line.rfind(' ') + 1);
}

Json ApiFixture::SignIn(const std::string& phone) {
  EXPECT_EQ(Post("/api/smsCode", {{"phone", phone}})["code"], 0);
  const Json reply = Post("/api/login", {{"phone", phone},
                                         {"code", LastCode()},
                                         {"deviceId", "device-1"},
                                         {"deviceModel", "Test"},
                                         {"storeChannel", "AndroidStore"},
                                         {"appVersion", "1.0"}});
  EXPECT_EQ(reply["code"], 0) << reply.dump();
  return reply["data"];
}

std::string TestPng(int width, int height) {
  return EncodePng(Picture(width, height, Color::Hex(0x3DCB7F)));
}

}  // namespace geo::testing
