#include "account/api/api_exchange.h"

#include <cctype>

namespace geo {
namespace {

ApiTransport& Transport() {
  static ApiTransport transport;
  return transport;
}

// The frame loop's web request.
std::shared_ptr<ApiExchange> SendWebRequest(HttpRequestSpec) {
  // The frame-driven client is not part of this build yet.
  HttpResponse response;
  response.error = "no HTTP client";
  return std::make_shared<FinishedExchange>(std::move(response));
}

}  // namespace

std::string PercentEncoded(std::string_view value) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

void SetApiTransport(ApiTransport transport) { Transport() = std::move(transport); }

std::shared_ptr<ApiExchange> SendApiRequest(HttpRequestSpec spec) {
  if (Transport()) return Transport()(std::move(spec));
  return SendWebRequest(std::move(spec));
}

}  // namespace geo
