#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/base/result.h"
#include "platform/net/http.h"

// One HTTP exchange on a curl easy handle, shared by the frame-driven requests and the blocking
// client. Internal to the net folder.
namespace geo {

class CurlExchange {
 public:
  using Clock = std::chrono::steady_clock;

  // `stream`: the body is handed out in pieces (Take), so the transfer pauses while a piece of
  // kStreamBuffer bytes waits; otherwise the whole body gathers in response().body.
  CurlExchange(const HttpRequestSpec& spec, bool stream);
  ~CurlExchange();
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;

  // Empty when the request could be set up; otherwise why not (the exchange then never runs).
  const std::string& setupError() const { return setup_error_; }
  void* easy() const { return easy_; }  // the CURL handle

  HttpResponse& response() { return response_; }
  const HttpResponse& response() const { return response_; }
  // The status and headers of the final answer have arrived (redirects followed).
  bool headersDone() const { return headers_done_; }
  // Body bytes received so far.
  std::int64_t received() const { return received_; }
  // When a byte last arrived, or the exchange began.
  Clock::time_point lastActivity() const { return last_activity_; }
  void NoteActivity() { last_activity_ = Clock::now(); }

  // Streams: moves up to `size` waiting body bytes into `buffer`; gives the count.
  std::int64_t Take(char* buffer, std::int64_t size);
  bool hasWaiting() const { return read_at_ < response_.body.size(); }
  // Streams: lets a paused transfer go on once the waiting bytes are taken.
  void Resume();

  // Records the end of the transfer with curl's result code; `reason` overrides its text.
  void Finish(int code, const std::string& reason = {});
  bool finished() const { return finished_; }

  static constexpr std::size_t kStreamBuffer = 256 * 1024;  // bytes kept waiting at most

 private:
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  void HeaderLine(std::string_view line);
  std::size_t Body(const char* data, std::size_t size);
  void Configure(const HttpRequestSpec& spec);

  void* easy_ = nullptr;         // CURL*
  void* mime_ = nullptr;         // curl_mime* of a multipart form
  void* header_list_ = nullptr;  // curl_slist* of the request's headers
  std::string setup_error_;
  std::string error_text_;  // curl's error buffer
  HttpResponse response_;
  std::size_t read_at_ = 0;  // streams: how much of response_.body was taken
  std::int64_t received_ = 0;
  bool stream_ = false, paused_ = false, headers_done_ = false, finished_ = false;
  Clock::time_point last_activity_ = Clock::now();
};

// Sets up curl once for the process; any thread may call it.
void EnsureCurl();

}  // namespace geo
