#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/http.h"

namespace geo {

// One exchange with the account API, as the frame loop advances it. The app's exchanges are
// frame-driven web requests; tests put a stand-in in their place.
class ApiExchange {
 public:
  virtual ~ApiExchange() = default;
  virtual bool isDone() const = 0;
  // After isDone().
  virtual const HttpResponse& response() const = 0;
};

using ApiTransport = std::function<std::shared_ptr<ApiExchange>(HttpRequestSpec)>;

// What the account API's requests go through. Setting none restores the web requests.
void SetApiTransport(ApiTransport transport);
std::shared_ptr<ApiExchange> SendApiRequest(HttpRequestSpec spec);

// An exchange that has already ended: for a stand-in transport, or for a request that could not
// start.
class FinishedExchange : public ApiExchange {
 public:
  explicit FinishedExchange(HttpResponse response) : response_(std::move(response)) {}
  bool isDone() const override { return true; }
  const HttpResponse& response() const override { return response_; }

 private:
  HttpResponse response_;
};

}  // namespace geo
