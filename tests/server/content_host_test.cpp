/*
 * Tests the local server that hands out a folder of files: content types, lengths, byte ranges,
 * index pages and refusals. The fixture writes a small site with a secret file beside it and
 * starts the server on a free port. Tests then ask through the app's HTTP client, or through a
 * bare socket where the request must arrive exactly as written. The last two tests call the path
 * mapping and the type lookup directly, with no server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/http.h"
#include "server/content/content_types.h"
#include "server/content/site_path.h"
#include "server/local_server.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// The bytes a raw request gets back: the client library would tidy "/../" away.
std::string RawExchange(int port, const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port and address go into the structure in network byte order, hence htons and htonl.
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "";
  (void)::write(fd, request.data(), request.size());
  std::string answer;
  char piece[4096];
  ssize_t got = 0;
  // Reads until the server closes the connection, as an answer may come in several pieces.
  // Requests therefore need "Connection: close", or the loop would wait on a connection kept
  // alive.
  while ((got = ::read(fd, piece, sizeof piece)) > 0)
    answer.append(piece, static_cast<std::size_t>(got));
  ::close(fd);
  return answer;
}

class ContentHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Put("site/maps/china.png", png_);
    scratch_.Put("site/pages/index.html", "<p>帮助</p>");
    scratch_.Put("site/empty.txt", "");
    // Lies one level above the site root, so a request that climbed out with ".." would bring back
    // this text.
    scratch_.Put("secret.txt", "not for the web");
    const auto port = server_.Start();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a server
    // that did not start.
    ASSERT_TRUE(port) << port.error();
  }
  // `from` asks for the bytes from that offset to the end; without it the whole file is requested.
  HttpResponse Get(const std::string& path, HttpMethod method = HttpMethod::Get,
                   std::optional<std::int64_t> from = std::nullopt) {
    return HttpClient::Fetch({.method = method, .url = server_.url() + path, .rangeFrom = from});
  }

  // An 8-byte signature and 5000 filler bytes make 5008 bytes, the size behind the range numbers
  // in the tests.
  std::string png_ = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(5000, 'p');
  // Must be declared before server_, whose initialiser asks it for paths. Destruction runs the
  // other way, so the server goes before its folders.
  testing::ScratchFolders scratch_;
  // Its store in the scratch folder too: test cases run side by side in processes of their own.
  LocalServer server_{{.data_dir = scratch_.Path("data"),
                       .site = scratch_.Path("site"),
                       .listen = "127.0.0.1",
                       .port = 0}};
};

TEST_F(ContentHostTest, ServesFilesWithTheirTypesLengthsAndRanges) {
  const HttpResponse whole = Get("/maps/china.png");
  EXPECT_EQ(whole.status, 200);
  EXPECT_TRUE(whole.body == png_);
  EXPECT_EQ(whole.headers.at("content-type"), "image/png");
  EXPECT_EQ(whole.headers.at("accept-ranges"), "bytes");

  const HttpResponse head = Get("/maps/china.png", HttpMethod::Head);
  EXPECT_EQ(head.status, 200);
  // The length can only come from the header here, as a HEAD answer has no body.
  EXPECT_EQ(head.contentLength, static_cast<std::int64_t>(png_.size()));
  EXPECT_TRUE(head.body.empty());

  // Offset 5000 leaves the last 8 of 5008 bytes. Content-Range counts its end inclusively, hence
  // 5007.
  const HttpResponse tail = Get("/maps/china.png", HttpMethod::Get, 5000);
  EXPECT_EQ(tail.status, 206);
  EXPECT_EQ(tail.body, png_.substr(5000));
  EXPECT_EQ(tail.headers.at("content-range"), "bytes 5000-5007/5008");

  // A folder path ending in a slash is answered with the folder's index.html.
  const HttpResponse page = Get("/pages/");
  EXPECT_EQ(page.body, "<p>帮助</p>");
  EXPECT_EQ(page.headers.at("content-type"), "text/html; charset=utf-8");
  EXPECT_EQ(Get("/empty.txt").status, 200);
}

TEST_F(ContentHostTest, RefusesRangesPastTheEndAndPathsOutOfTheSite) {
  const HttpResponse past = Get("/maps/china.png", HttpMethod::Get, 5008);
  EXPECT_EQ(past.status, 416);
  EXPECT_EQ(past.headers.at("content-range"), "bytes */5008");
  // An empty file has no byte 0, so even a range from the start is refused, while a plain GET
  // gives 200.
  EXPECT_EQ(Get("/empty.txt", HttpMethod::Get, 0).status, 416);

  // A range ending past the file ends at its last byte, and the length says so.
  const std::string clamped =
      RawExchange(server_.port(),
                  "GET /maps/china.png HTTP/1.1\r\nHost: x\r\nRange: bytes=5000-99999\r\n"
                  "Connection: close\r\n\r\n");
  EXPECT_NE(clamped.find("Content-Length: 8\r\n"), std::string::npos) << clamped;
  EXPECT_NE(clamped.find("Content-Range: bytes 5000-5007/5008"), std::string::npos);

  EXPECT_EQ(Get("/maps/none.png").status, 404);
  EXPECT_EQ(Get("/maps").status, 404);  // a folder without an index
  // Steps out of the site written plainly, from inside a folder, with encoded dots, with an
  // encoded slash and with backslashes. The exact status is left open: it must not be 200, and the
  // secret must not appear.
  for (const char* path : {"/../secret.txt", "/maps/../../secret.txt", "/%2e%2e/secret.txt",
                           "/..%2fsecret.txt", "/maps/..\\..\\secret.txt"}) {
    const std::string answer =
        RawExchange(server_.port(), std::string("GET ") + path +
                                        " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(answer.find("not for the web"), std::string::npos) << path;
    EXPECT_FALSE(answer.starts_with("HTTP/1.1 200")) << path;
  }
}

// Repeated slashes collapse into one. A climbing "..", a "." segment, a backslash or a missing
// leading slash gives nullopt, but "..b.png" is an ordinary name because only a whole segment
// counts as a step.
TEST(SitePath, KeepsEveryPathInsideTheSite) {
  const struct {
    const char* request;
    std::optional<std::string> file;
  } cases[] = {
      {"/a/b.png", "/site/a/b.png"},
      {"//a///b.png", "/site/a/b.png"},
      {"/a/..b.png", "/site/a/..b.png"},
      {"/", "/site"},
      {"/../etc/passwd", std::nullopt},
      {"/a/../../x", std::nullopt},
      {"/a/./b", std::nullopt},
      {"/a\\..\\x", std::nullopt},
      {std::string_view("/a\0b", 4).data(), "/site/a"},  // a C string ends at the NUL
      {"a/b", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SitePath("/site", c.request), c.file) << c.request;
  // The explicit length of 5 carries the NUL into the function, which a C string in the table
  // cannot do.
  EXPECT_EQ(SitePath("/site", std::string_view("/a\0/b", 5)), std::nullopt);
}

TEST(ContentTypes, FollowTheExtensionInAnyCase) {
  EXPECT_EQ(ContentTypeOf("a/b.MP4"), "video/mp4");
  EXPECT_EQ(ContentTypeOf("x.json"), "application/json; charset=utf-8");
  EXPECT_EQ(ContentTypeOf("archive"), "application/octet-stream");
  // The last dot belongs to the folder name, so the file has no extension and gets the fallback
  // type.
  EXPECT_EQ(ContentTypeOf("a.d/file"), "application/octet-stream");
}

}  // namespace
}  // namespace geo
