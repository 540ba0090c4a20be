/*
 * Picks a Content-Type by lower-casing what follows the last dot of a name and scanning a fixed
 * table for it. The views it returns point at string literals, so they stay valid for the whole
 * run.
 */
#include "server/content/content_types.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace geo {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kTypes{{
    {"html", "text/html; charset=utf-8"},
    {"htm", "text/html; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"json", "application/json; charset=utf-8"},
    {"txt", "text/plain; charset=utf-8"},
    {"xml", "application/xml"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"ico", "image/x-icon"},
    {"mp3", "audio/mpeg"},
    {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},
    {"mp4", "video/mp4"},
    {"webm", "video/webm"},
    {"zip", "application/zip"},
    {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},
    {"pdf", "application/pdf"},
}};

}  // namespace

std::string_view ContentTypeOf(std::string_view file_name) {
  const auto dot = file_name.rfind('.');
  const auto slash = file_name.rfind('/');
  // A dot before the last slash belongs to a folder: in "maps/v1.2/readme" the dot is at 7 and the
  // slash at 9, so the file has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) {
    return "application/octet-stream";
  }
  // A name ending in a dot gives an empty extension, which matches no entry and falls through to
  // the default.
  std::string extension(file_name.substr(dot + 1));
  // Table names are lower case, so "PNG" must become "png" first; unsigned char keeps bytes above
  // 127 from reaching tolower as negative values.
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [name, type] : kTypes) {
    if (name == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace geo
