#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/base/log.h"
#include "server/content/content_types.h"
#include "server/content/site_path.h"
#include "server/routes.h"
#include "server/server_options.h"

// The content host: the baked site's files by GET and HEAD, with byte ranges, so that a download
// cut off can go on where it stopped. The HTTP library answers the Range header from the file's
// length and the reader below; a file is never read into memory whole.
namespace geo {
namespace {

constexpr std::size_t kPiece = 64 * 1024;  // bytes read from the file per write to the socket

void AnswerNotFound(httplib::Response& response) {
  response.status = 404;
  response.set_content("not found\n", "text/plain; charset=utf-8");
}

// A range the file can't satisfy: one starting at or past its end, or an empty suffix "-0".
// The HTTP library would answer those with a 206 and a negative length.
bool Unsatisfiable(const httplib::Ranges& ranges, std::uintmax_t length) {
  return std::ranges::any_of(ranges, [length](const httplib::Range& range) {
    if (range.first < 0) return range.second <= 0 || length == 0;
    return static_cast<std::uintmax_t>(range.first) >= length ||
           (range.second >= 0 && range.second < range.first);
  });
}

// Ends each range at the file's last byte ("10-999999" of 100 bytes is 10-99), as the library
// would otherwise announce the length asked for and send less. The request belongs to the
// server's thread and is not const there.
void ClampRanges(const httplib::Request& request, std::uintmax_t length) {
  for (httplib::Range& range : const_cast<httplib::Ranges&>(request.ranges)) {
    if (range.first >= 0 && static_cast<std::uintmax_t>(range.second) >= length) {
      range.second = static_cast<ssize_t>(length) - 1;
    }
  }
}

void ServeFile(const std::string& site, const httplib::Request& request,
               httplib::Response& response) {
  const auto path = SitePath(site, request.path);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return AnswerNotFound(response);
  const auto length = std::filesystem::file_size(*path, error);
  auto file = std::make_shared<std::ifstream>(*path, std::ios::binary);
  if (error || !*file) return AnswerNotFound(response);

  response.set_header("Accept-Ranges", "bytes");
  response.set_header("Cache-Control", "no-cache");
  if (Unsatisfiable(request.ranges, length)) {
    response.status = 416;
    response.set_header("Content-Range", fmt::format("bytes */{}", length));
    return;
  }
  ClampRanges(request, length);
  if (length == 0) {
    response.set_content("", std::string(ContentTypeOf(*path)));
    return;
  }
  response.set_content_provider(
      length, std::string(ContentTypeOf(*path)),
      [file, path = *path](std::size_t offset, std::size_t size, httplib::DataSink& sink) {
        std::string piece(std::min(size, kPiece), '\0');
        file->clear();
        file->seekg(static_cast<std::streamoff>(offset));
        file->read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(file->gcount());
        if (got == 0) {
          Log::Warning("content host: {} ended early at byte {}", path, offset);
          return false;  // the file shrank under us: end the connection, not a wrong body
        }
        return sink.write(piece.data(), got);
      });
}

}  // namespace

void MountContent(httplib::Server& server, const ServerOptions& options) {
  const std::string site = SiteFolder(options);
  if (!std::filesystem::is_directory(site)) {
    Log::Warning("content host: no site folder at {}; run geocourse-bake first", site);
  }
  server.Get(".*", [site](const httplib::Request& request, httplib::Response& response) {
    ServeFile(site, request, response);
  });
}

}  // namespace geo
