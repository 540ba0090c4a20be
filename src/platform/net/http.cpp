/*
 * Builds the failure text of a response and percent-encodes values byte by byte.
 */
#include "platform/net/http.h"

#include <fmt/core.h>

namespace geo {

std::string HttpResponse::Describe() const {
  // The error goes first, since an answer cut short has a status too.
  if (!error.empty()) return "网络连接失败（" + error + "）";
  if (status == 0) return "服务器没有回答";
  return fmt::format("服务器回答 {}", status);
}

std::string UrlEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  for (const unsigned char c : value) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      encoded += static_cast<char>(c);
    } else {
      // The byte's high, then low four bits: '/' is 47, or 2 * 16 + 15, giving "%2F".
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

}  // namespace geo
