/*
 * Runs HTTP transfers in steps on the main thread. WebRequest::Send puts an exchange on the pump
 * made last; each Step lets curl move the transfers along, then collects those that finished and
 * ends those that went silent. A running request finishes through End, which moves the answer into
 * the State that request and pump share and sets `done`, the flag that callers poll or wait on.
 * Nothing is locked, so requests and pumps must stay on one thread, and a pump has to exist before
 * Send.
 */
#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/net/curl_exchange.h"
#include "platform/net/http.h"
#include "platform/scene/world.h"

// The frame-driven requests: one curl multi handle per pump, advanced once a frame without
// waiting, so the main thread never blocks on the network.
namespace geo {

struct WebRequest::State {
  std::unique_ptr<CurlExchange> exchange;  // while running
  HttpResponse response;                   // once done
  std::chrono::milliseconds stall{0};
  HttpPump::Impl* pump = nullptr;  // while running
  bool done = false;
};

struct HttpPump::Impl {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<WebRequest::State>> running;
  Connection frame;  // the world's events stage, for a pump made as a service
  CurlExchange::Clock::time_point last_step = CurlExchange::Clock::now();

  void Add(const std::shared_ptr<WebRequest::State>& state) {
    curl_multi_add_handle(multi, static_cast<CURL*>(state->exchange->easy()));
    state->pump = this;
    running.push_back(state);
  }

  // Takes the request out of the multi handle and records its answer.
  void End(WebRequest::State& state, int code, const std::string& reason = {}) {
    // The handle leaves curl before its exchange is destroyed. Erasing the entry drops the pump's
    // reference, so a caller must hold its own reference to the state while this runs.
    curl_multi_remove_handle(multi, static_cast<CURL*>(state.exchange->easy()));
    state.exchange->Finish(code, reason);
    state.response = std::move(state.exchange->response());
    state.exchange.reset();
    state.pump = nullptr;
    state.done = true;
    std::erase_if(running, [&](const auto& entry) { return entry.get() == &state; });
  }

  void Step() {
    // Time the loop spent away from the pump (a long scene load) is not the network's stall.
    const auto began = CurlExchange::Clock::now();
    // After a gap of 1.2 s each running request counts as just active, so the stall check below
    // does not end it for time in which nobody read the network.
    if (began - last_step > std::chrono::seconds(1)) {
      for (const auto& state : running) state->exchange->NoteActivity();
    }
    last_step = began;
    int still_running = 0;
    curl_multi_perform(multi, &still_running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CurlExchange* exchange = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
      const auto found = std::ranges::find_if(
          running, [&](const auto& state) { return state->exchange.get() == exchange; });
      if (found == running.end()) continue;
      const auto keep = *found;  // End takes it off the list
      // The result code is read before End removes the handle, after which curl no longer keeps
      // `message` valid.
      End(*keep, message->data.result);
    }
    const auto now = CurlExchange::Clock::now();
    for (const auto& state : std::vector(running)) {
      if (now - state->exchange->lastActivity() > state->stall) {
        End(*state, CURLE_OPERATION_TIMEDOUT,
            fmt::format("no data for {} s", state->stall.count() / 1000.0));
      }
    }
  }
};

namespace {

HttpPump* current_pump = nullptr;  // the one made last; main thread only

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequestSpec spec) {
  auto state = std::make_shared<State>();
  state->stall = spec.stallTimeout.count() > 0 ? spec.stallTimeout : std::chrono::hours(24);
  auto request = std::make_shared<WebRequest>(state);
  auto exchange = std::make_unique<CurlExchange>(spec, /*stream=*/false);
  HttpPump* pump = HttpPump::Current();
  const std::string problem = !exchange->setupError().empty() ? exchange->setupError()
                              : pump == nullptr               ? "no HTTP pump runs"
                                                              : std::string();
  if (!problem.empty()) {
    Log::Warning("http: {}", problem);
    state->response.error = problem;
    state->response.finalUrl = spec.url;
    state->done = true;
    return request;
  }
  state->exchange = std::move(exchange);
  pump->impl_->Add(state);
  return request;
}

// A caller must keep the request: dropping the last reference aborts the transfer.
WebRequest::~WebRequest() { Abort(); }

bool WebRequest::isDone() const { return state_->done; }

const HttpResponse& WebRequest::response() const { return state_->response; }

float WebRequest::downloadProgress() const {
  if (state_->done) return state_->response.ok() ? 1.0f : 0.0f;
  const HttpResponse& partial = state_->exchange->response();
  // Without an announced length progress stays 0 until the end. With one, 50 of 200 bytes give
  // 0.25, capped at 1 should more arrive.
  if (partial.contentLength <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(state_->exchange->received()) /
                            static_cast<float>(partial.contentLength));
}

WaitAwaiter WebRequest::Wait() const {
  // Holds the state, not the request, so the wait stays valid and ends if the request is
  // destroyed, as its abort sets `done`.
  return WaitUntil([state = state_] { return state->done; });
}

void WebRequest::Abort() {
  if (state_->done || state_->pump == nullptr) return;
  state_->pump->End(*state_, CURLE_ABORTED_BY_CALLBACK, "aborted");
}

HttpPump::HttpPump() : impl_(std::make_unique<Impl>()) {
  EnsureCurl();
  impl_->multi = curl_multi_init();
  current_pump = this;
}

HttpPump::HttpPump(World& world) : HttpPump() {
  impl_->frame = world.Join(Stage::Events, [this] { Pump(); });
}

HttpPump::~HttpPump() {
  impl_->frame.Disconnect();
  // Ending them clears each state's `pump`, so a later Abort does not reach into the destroyed
  // pump. The copy keeps the loop valid while End erases.
  for (const auto& state : std::vector(impl_->running)) {
    impl_->End(*state, CURLE_ABORTED_BY_CALLBACK, "aborted");
  }
  curl_multi_cleanup(impl_->multi);
  // A newer pump may have taken the place; it stays current.
  if (current_pump == this) current_pump = nullptr;
}

void HttpPump::Pump() {
  if (!impl_->running.empty()) impl_->Step();
}

bool HttpPump::busy() const { return !impl_->running.empty(); }

HttpPump* HttpPump::Current() { return current_pump; }

}  // namespace geo
