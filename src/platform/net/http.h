#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/result.h"
#include "platform/motion/routine.h"

// HTTP for the app, over http and https with the system's certificate checks and redirects.
// Two ways in: a request driven by the frame loop (WebRequest) for the main thread, and a
// blocking client (HttpClient, HttpBodyStream) for worker threads.
namespace geo {

class World;

enum class HttpMethod { Get, Head, Post };

// A file part of a multipart form.
struct HttpFilePart {
  std::string field;        // the form field's name
  std::string fileName;     // as declared to the server
  std::string contentType;  // "image/jpeg"
  std::string bytes;
};

struct HttpRequestSpec {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Form fields of a POST: sent URL-encoded, or as multipart when there are file parts.
  std::vector<std::pair<std::string, std::string>> form;
  std::vector<HttpFilePart> files;
  std::vector<std::pair<std::string, std::string>> headers;
  // The whole exchange must end within this; zero means no limit beyond the stall time-out.
  std::chrono::milliseconds timeout{0};
  // A transfer that moves no byte for this long fails.
  std::chrono::milliseconds stallTimeout{30'000};
  // An open-ended byte range "bytes=N-" when set (0 included).
  std::optional<std::int64_t> rangeFrom;
  // The blocking client asks this about every 0.1 s while it waits for the network, on the
  // waiting thread; once it gives true the exchange ends with the error "aborted".
  std::function<bool()> stopRequested;
};

struct HttpResponse {
  int status = 0;  // 0 when no answer arrived
  // Why the exchange failed: no answer, or an answer whose body was cut short, stalled, timed
  // out or was aborted. Empty when the whole answer arrived.
  std::string error;
  std::string body;                 // the whole body (WebRequest and HttpClient::Fetch)
  std::int64_t contentLength = -1;  // from the headers; -1 when they give none
  std::map<std::string, std::string, std::less<>> headers;  // names in lower case
  std::string finalUrl;                                     // after redirects

  // An answer arrived with a status of 200–299.
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
  // The text a log line or a toast gives for a failure.
  std::string Describe() const;
};

// Percent-encodes a value for a URL's query or a form ("a b&c" → "a%20b%26c").
std::string UrlEncode(std::string_view value);

// A request run by the frame loop: the world's HttpPump service advances every request each
// frame without blocking, so the main thread never waits on the network. Callers poll isDone()
// or wait in a routine: `co_await request->Wait();`. Dropping the last handle aborts it.
class WebRequest {
 public:
  static std::shared_ptr<WebRequest> Send(HttpRequestSpec spec);

  bool isDone() const;
  // After isDone().
  const HttpResponse& response() const;
  // The fraction of the body received, 0–1; 0 while the length is unknown.
  float downloadProgress() const;
  WaitAwaiter Wait() const;
  // Ends the transfer; the response then carries the error "aborted".
  void Abort();

  struct State;
  explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  ~WebRequest();

 private:
  std::shared_ptr<State> state_;
};

// Advances the frame-driven requests; the app adds it to the world as a service, and
// WebRequest::Send uses the one made last. Pump() is called once a frame on the main thread.
// Requests still running when the pump ends are aborted.
class HttpPump {
 public:
  HttpPump();
  // As the world's service: pumps in the events stage of every frame.
  explicit HttpPump(World& world);
  ~HttpPump();
  HttpPump(const HttpPump&) = delete;
  HttpPump& operator=(const HttpPump&) = delete;

  void Pump();
  bool busy() const;  // some request is running
  static HttpPump* Current();

  struct Impl;

 private:
  friend class WebRequest;
  std::unique_ptr<Impl> impl_;
};

// A response body read in pieces on a worker thread, so that a large file never sits in memory.
class HttpBodyStream {
 public:
  virtual ~HttpBodyStream() = default;
  // The status and headers, known once the stream is open.
  virtual const HttpResponse& head() const = 0;
  // Reads up to `size` bytes; 0 at the end of the body, -1 on an error (see head().error after).
  virtual std::int64_t Read(char* buffer, std::int64_t size) = 0;
  // Stops the transfer; later reads give 0.
  virtual void Close() = 0;
};

// The blocking client for worker threads. Each call is one exchange; none touches scene objects.
namespace HttpClient {
// The whole answer; a transport failure comes back in HttpResponse::error, not as a failure.
HttpResponse Fetch(const HttpRequestSpec& spec);
// Opens the exchange and returns once the status and headers have arrived. A transport failure
// before that is a failure.
Result<std::unique_ptr<HttpBodyStream>> Open(const HttpRequestSpec& spec);
}  // namespace HttpClient

}  // namespace geo
