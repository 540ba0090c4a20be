#include <curl/curl.h>

#include <fmt/core.h>

#include "platform/net/curl_exchange.h"
#include "platform/net/http.h"

// The blocking client: each exchange drives a curl multi handle of its own on the calling
// thread, and reads the body only as fast as the caller takes it.
namespace geo {
namespace {

constexpr int kPollMs = 100;  // longest wait for the socket before the stall test runs again

class CurlBodyStream final : public HttpBodyStream {
 public:
  explicit CurlBodyStream(const HttpRequestSpec& spec)
      : exchange_(spec, /*stream=*/true),
        stall_(spec.stallTimeout.count() > 0 ? spec.stallTimeout : std::chrono::hours(24)),
        stop_(spec.stopRequested) {
    if (!exchange_.setupError().empty()) return;
    multi_ = curl_multi_init();
    curl_multi_add_handle(multi_, static_cast<CURL*>(exchange_.easy()));
  }

  ~CurlBodyStream() override { Close(); }

  // Runs the exchange until its headers are in. A failure before them is the stream's failure.
  Result<void> Begin() {
    if (!exchange_.setupError().empty()) return Failure{exchange_.setupError()};
    Drive([this] { return exchange_.headersDone(); });
    if (!exchange_.headersDone() && !exchange_.response().error.empty()) {
      return Failure{exchange_.response().Describe()};
    }
    return {};
  }

  const HttpResponse& head() const override { return exchange_.response(); }

  std::int64_t Read(char* buffer, std::int64_t size) override {
    if (closed_ || size <= 0) return 0;
    if (!exchange_.hasWaiting()) {
      exchange_.Resume();
      Drive([this] { return exchange_.hasWaiting(); });
    }
    if (exchange_.hasWaiting()) return exchange_.Take(buffer, size);
    return exchange_.response().error.empty() ? 0 : -1;
  }

  void Close() override {
    if (multi_ == nullptr) return;
    closed_ = true;
    curl_multi_remove_handle(multi_, static_cast<CURL*>(exchange_.easy()));
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }

 private:
  // Advances the transfer until `ready` holds, the transfer ends, or no byte arrives for the
  // stall time. Time spent before this call, while the caller was busy, is not a stall.
  template <class Ready>
  void Drive(Ready ready) {
    if (multi_ == nullptr || exchange_.finished()) return;
    const auto began = CurlExchange::Clock::now();
    while (true) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE) exchange_.Finish(message->data.result);
      }
      if (exchange_.finished() || ready()) return;
      if (stop_ && stop_()) {
        exchange_.Finish(CURLE_ABORTED_BY_CALLBACK, "aborted");
        return;
      }
      const auto since = std::max(began, exchange_.lastActivity());
      if (CurlExchange::Clock::now() - since > stall_) {
        exchange_.Finish(CURLE_OPERATION_TIMEDOUT,
                         fmt::format("no data for {} s", stall_.count() / 1000.0));
        return;
      }
      curl_multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
    }
  }

  CurlExchange exchange_;
  std::chrono::milliseconds stall_;
  std::function<bool()> stop_;
  CURLM* multi_ = nullptr;
  bool closed_ = false;
};

}  // namespace

namespace HttpClient {

Result<std::unique_ptr<HttpBodyStream>> Open(const HttpRequestSpec& spec) {
  auto stream = std::make_unique<CurlBodyStream>(spec);
  if (auto begun = stream->Begin(); !begun) return Failure{begun.error()};
  return std::unique_ptr<HttpBodyStream>(std::move(stream));
}

HttpResponse Fetch(const HttpRequestSpec& spec) {
  CurlBodyStream stream(spec);
  if (auto begun = stream.Begin(); !begun) {
    HttpResponse failed = stream.head();
    if (failed.error.empty()) failed.error = begun.error();
    return failed;
  }
  std::string body;
  char piece[64 * 1024];
  while (true) {
    const std::int64_t got = stream.Read(piece, sizeof piece);
    if (got <= 0) break;
    body.append(piece, static_cast<std::size_t>(got));
  }
  HttpResponse response = stream.head();
  response.body = std::move(body);
  return response;
}

}  // namespace HttpClient
}  // namespace geo
