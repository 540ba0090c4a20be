/*
 * Passes account API requests to a replaceable transport kept in one process-wide function; while
 * none is set, each request becomes a platform web request wrapped as an ApiExchange.
 */
#include "account/api/api_exchange.h"

namespace geo {
namespace {

ApiTransport& Transport() {
  // A function-local static is built at first use, so setting a transport does not depend on the
  // order of static initialisers.
  static ApiTransport transport;
  return transport;
}

// The frame loop's web request.
class WebExchange : public ApiExchange {
 public:
  explicit WebExchange(HttpRequestSpec spec) : request_(WebRequest::Send(std::move(spec))) {}
  bool isDone() const override { return request_->isDone(); }
  const HttpResponse& response() const override { return request_->response(); }

 private:
  std::shared_ptr<WebRequest> request_;
};

std::shared_ptr<ApiExchange> SendWebRequest(HttpRequestSpec spec) {
  return std::make_shared<WebExchange>(std::move(spec));
}

}  // namespace

void SetApiTransport(ApiTransport transport) { Transport() = std::move(transport); }

std::shared_ptr<ApiExchange> SendApiRequest(HttpRequestSpec spec) {
  if (Transport()) return Transport()(std::move(spec));
  return SendWebRequest(std::move(spec));
}

}  // namespace geo
