/*
 * Exercises the HTTP client against a local server in three ways: a blocking fetch, a stream read
 * in pieces, and requests that move forward when a pump is called. The fixture's routes produce
 * redirects, error pages, cut bodies and stalled bodies on purpose. Failures show up as a status,
 * as an error text or as both, depending on how far the exchange got before it broke.
 */
#include "platform/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/http_test_server.h"

namespace geo {
namespace {

using namespace std::chrono_literals;
using testing::HttpTestServer;

// Derives each byte from its index, so comparisons check content as well as length. For i = 1,
// 7919 >> 3 is 989, and the cast keeps its low eight bits, 221.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  return bytes;
}

// A server with the answers most tests need.
class HttpTest : public ::testing::Test {
 protected:
  // The routes are registered before Start, so no request can meet a half-filled table. Handlers
  // run on the server's threads, not on the test's.
  void SetUp() override {
    auto& routes = server_.routes();
    routes.Get("/file", [this](const httplib::Request&, httplib::Response& response) {
      response.set_header("X-Kind", "pattern");
      response.set_content(file_, "application/octet-stream");
    });
    routes.Get("/old", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/file");
    });
    routes.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/loop");
    });
    routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    routes.Get("/echo-headers", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("X-Token"), "text/plain");
    });
    // Sends half its announced length, then hangs up.
    routes.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(1000, "application/octet-stream",
                                    [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // The provider is called again with the offset reached so
                                      // far: the first call writes 500 bytes, the second sees
                                      // offset 500 and returns false, which ends the connection
                                      // with half the body missing.
                                      if (offset >= 500) return false;
                                      return sink.write(std::string(500, 'x').data(), 500);
                                    });
    });
    // Sends a little, then nothing until the test ends.
    routes.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(
          1000, "application/octet-stream",
          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            // The first call sends three bytes, so the client already has its headers and a 200
            // status before the transfer falls silent.
            if (offset == 0) return sink.write("abc", 3);
            while (!ending_) std::this_thread::sleep_for(10ms);
            return false;
          });
    });
    routes.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      // 19 characters are the length of "multipart/form-data"; cutting there drops the boundary,
      // which differs between requests.
      std::string seen = request.get_header_value("Content-Type").substr(0, 19) + "|";
      // Multipart text fields also arrive in files, with an empty file name and type. Both
      // containers are sorted by name, so the order of the answer does not depend on the order
      // sent.
      for (const auto& [name, file] : request.files) {
        seen += name + "=" + file.content + ";" + file.filename + ";" + file.content_type + "|";
      }
      for (const auto& [name, value] : request.params) seen += name + "=" + value + "|";
      response.set_content(seen, "text/plain");
    });
    server_.Start();
  }
  // Releases any handler still looping in /stall. It runs before the members are destroyed, so the
  // server can finish its threads.
  void TearDown() override { ending_ = true; }

  std::string file_ = Pattern(300'000);
  std::atomic<bool> ending_{false};
  // Declared last so that it is destroyed first, while file_ and ending_, which its handlers use,
  // still exist.
  HttpTestServer server_;
};

TEST_F(HttpTest, FetchGivesBodyHeadersAndLengthAfterRedirects) {
  const HttpResponse response = HttpClient::Fetch({.url = server_.Url("/old")});
  ASSERT_TRUE(response.ok()) << response.Describe();
  EXPECT_EQ(response.status, 200);
  EXPECT_TRUE(response.body == file_) << response.body.size();
  EXPECT_EQ(response.contentLength, static_cast<std::int64_t>(file_.size()));
  // The server sent X-Kind; header names are stored in lower case, so lookups must use that form.
  EXPECT_EQ(response.headers.at("x-kind"), "pattern");
  EXPECT_EQ(response.finalUrl, server_.Url("/file"));

  const HttpResponse head =
      HttpClient::Fetch({.method = HttpMethod::Head, .url = server_.Url("/file")});
  EXPECT_EQ(head.status, 200);
  EXPECT_TRUE(head.body.empty());
  // A HEAD answer announces the length but carries no body, so the length must come from the
  // header.
  EXPECT_EQ(head.contentLength, static_cast<std::int64_t>(file_.size()));

  // Asks for everything from byte 299,990 on: the last 10 of 300,000 bytes, answered with 206 for
  // partial content.
  const HttpResponse tail = HttpClient::Fetch({.url = server_.Url("/file"), .rangeFrom = 299'990});
  EXPECT_EQ(tail.status, 206);
  EXPECT_TRUE(tail.body == file_.substr(299'990));

  const HttpResponse token =
      HttpClient::Fetch({.url = server_.Url("/echo-headers"), .headers = {{"X-Token", "abc"}}});
  EXPECT_EQ(token.body, "abc");
}

TEST_F(HttpTest, PostsFormsUrlEncodedAndAsMultipart) {
  const HttpResponse plain = HttpClient::Fetch({.method = HttpMethod::Post,
                                                .url = server_.Url("/form"),
                                                .form = {{"name", "小明 & co"}, {"age", "12"}}});
  ASSERT_TRUE(plain.ok()) << plain.Describe();
  // The server sees the decoded value, so the space, the ampersand and the Chinese text must
  // survive encoding. The type is cut to 19 characters, and age sorts before name.
  EXPECT_EQ(plain.body, "application/x-www-f|age=12|name=小明 & co|");

  const HttpResponse multipart =
      HttpClient::Fetch({.method = HttpMethod::Post,
                         .url = server_.Url("/form"),
                         .form = {{"sessionToken", "t1"}},
                         .files = {{.field = "head",
                                    .fileName = "me.jpg",
                                    .contentType = "image/jpeg",
                                    .bytes = std::string("\xff\xd8\0\x01", 4)}}});
  ASSERT_TRUE(multipart.ok()) << multipart.Describe();
  // The length of 4 is given explicitly because the bytes contain a zero, where a plain C string
  // would end.
  EXPECT_EQ(multipart.body, "multipart/form-data|head=" + std::string("\xff\xd8\0\x01", 4) +
                                ";me.jpg;image/jpeg|sessionToken=t1;;|");
}

TEST_F(HttpTest, FailuresCarryAnErrorOrAStatus) {
  struct Case {
    const char* what;
    HttpRequestSpec spec;
    int status;           // expected status; -1: any
    bool transportError;  // HttpResponse::error is set
  };
  // The cut and stalled cases fail after the headers came, so they keep status 200 along with an
  // error. A refused connection or scheme has no answer at all, hence 0. A 404 is a complete
  // exchange and sets no error.
  const Case cases[] = {
      {"404", {.url = server_.Url("/missing")}, 404, false},
      {"refused", {.url = "http://127.0.0.1:1/"}, 0, true},
      {"body cut short", {.url = server_.Url("/cut")}, 200, true},
      {"stalled", {.url = server_.Url("/stall"), .stallTimeout = 300ms}, 200, true},
      {"time-out", {.url = server_.Url("/stall"), .timeout = 300ms}, 200, true},
      {"redirect loop", {.url = server_.Url("/loop")}, -1, true},
      {"not the web", {.url = "file:///etc/passwd"}, 0, true},
  };
  for (const Case& c : cases) {
    const auto began = std::chrono::steady_clock::now();
    const HttpResponse response = HttpClient::Fetch(c.spec);
    EXPECT_FALSE(response.ok()) << c.what;
    if (c.status >= 0) EXPECT_EQ(response.status, c.status) << c.what;
    EXPECT_EQ(!response.error.empty(), c.transportError) << c.what << ": " << response.error;
    EXPECT_FALSE(response.Describe().empty());
    // The limits above are 300 ms, so five seconds is ample on a slow machine yet still catches a
    // request that hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s) << c.what;
  }
}

TEST_F(HttpTest, StreamReadsTheBodyInPiecesAndStopsOnClose) {
  auto stream = HttpClient::Open({.url = server_.Url("/file")});
  ASSERT_TRUE(stream) << stream.error();
  EXPECT_EQ((*stream)->head().status, 200);
  EXPECT_EQ((*stream)->head().contentLength, static_cast<std::int64_t>(file_.size()));
  std::string body;
  char piece[8192];
  // A slow reader is not a stalled transfer.
  std::this_thread::sleep_for(100ms);
  // Read returns a byte count, 0 at the end or after Close, and -1 on failure. A -1 counts as true
  // here and enters the loop, where the assertion stops the test.
  while (const std::int64_t got = (*stream)->Read(piece, sizeof piece)) {
    ASSERT_GT(got, 0) << (*stream)->head().error;
    body.append(piece, static_cast<std::size_t>(got));
    if (body.size() >= 100'000) break;
  }
  (*stream)->Close();
  EXPECT_EQ((*stream)->Read(piece, sizeof piece), 0);
  EXPECT_TRUE(body == file_.substr(0, body.size())) << body.size();
  // The loop leaves at 100,000 bytes or more; the last piece adds at most 8,192, so the body stays
  // below 108,192.
  EXPECT_LT(body.size(), 110'000u);

  auto cut = HttpClient::Open({.url = server_.Url("/cut")});
  ASSERT_TRUE(cut);
  std::int64_t total = 0, got = 0;
  while ((got = (*cut)->Read(piece, sizeof piece)) > 0) total += got;
  // The 500 bytes that did arrive are handed out first, and the failure is reported afterwards.
  EXPECT_EQ(got, -1);
  EXPECT_EQ(total, 500);
  EXPECT_FALSE((*cut)->head().error.empty());

  // A connection that cannot be made fails in Open itself, so no stream is returned.
  EXPECT_FALSE(HttpClient::Open({.url = "http://127.0.0.1:1/"}));
}

TEST_F(HttpTest, WebRequestsAdvanceOnlyWhenPumped) {
  HttpPump pump;
  auto request = WebRequest::Send({.url = server_.Url("/old")});
  auto missing = WebRequest::Send({.url = server_.Url("/missing")});
  EXPECT_TRUE(pump.busy());
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(request->isDone());  // nothing happens between frames
  // Each round stands for a frame; the bound of 500 turns a request that never finishes into a
  // failed check instead of a hang.
  for (int frame = 0; frame < 500 && pump.busy(); ++frame) {
    pump.Pump();
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->response().ok()) << request->response().Describe();
  EXPECT_TRUE(request->response().body == file_);
  EXPECT_EQ(request->downloadProgress(), 1.0f);
  EXPECT_EQ(missing->response().status, 404);

  auto stalled = WebRequest::Send({.url = server_.Url("/stall"), .stallTimeout = 200ms});
  auto aborted = WebRequest::Send({.url = server_.Url("/stall")});
  auto dropped = WebRequest::Send({.url = server_.Url("/stall")});
  // Dropping the handle gives the request up. It has no stall limit, so if the pump kept it, the
  // last busy() check would fail.
  dropped.reset();
  // 20 × 5 ms is about 100 ms, enough to get the transfers going before one is aborted.
  for (int frame = 0; frame < 20; ++frame) {
    pump.Pump();
    std::this_thread::sleep_for(5ms);
  }
  aborted->Abort();
  // Abort completes the request at once, without another Pump.
  EXPECT_TRUE(aborted->isDone());
  EXPECT_EQ(aborted->response().error, "aborted");
  for (int frame = 0; frame < 500 && !stalled->isDone(); ++frame) {
    pump.Pump();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_TRUE(stalled->isDone());
  EXPECT_FALSE(stalled->response().ok());
  EXPECT_FALSE(pump.busy());
}

TEST(Http, RequestsWithoutAPumpOrWithABadUrlEndAtOnce) {
  // No pump exists yet, so nothing could ever advance this request; it ends with an error instead
  // of staying pending.
  auto request = WebRequest::Send({.url = "http://127.0.0.1:1/"});
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(request->response().error.empty());
  HttpPump pump;
  // The scheme is refused before the request joins the pump, which therefore stays idle.
  auto bad = WebRequest::Send({.url = "ftp://example.org/x"});
  EXPECT_TRUE(bad->isDone());
  EXPECT_FALSE(pump.busy());
}

TEST(Http, UrlEncodeKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(UrlEncode("a b&c"), "a%20b%26c");
  EXPECT_EQ(UrlEncode("Az09-_.~"), "Az09-_.~");
  // The Chinese character is three bytes in UTF-8, and each byte is escaped separately. A plus
  // sign is escaped too, since form decoding would read it as a space.
  EXPECT_EQ(UrlEncode("地/=?+"), "%E5%9C%B0%2F%3D%3F%2B");
  EXPECT_EQ(UrlEncode(""), "");
}

}  // namespace
}  // namespace geo
