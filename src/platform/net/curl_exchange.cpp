/*
 * Turns a request description into a configured curl easy handle and collects what curl delivers
 * into one response. The constructor does the set-up; whoever owns the exchange drives the handle,
 * and curl calls back through OnHeader and OnBody into HeaderLine and Body, on the driving thread.
 * A streamed body passes through a buffer: Body pauses the transfer when it fills, Take empties
 * it, and Resume then restarts curl. Finish comes last and settles the status, final URL and error
 * text. Nothing here locks, so an exchange needs one thread at a time.
 */
#include "platform/net/curl_exchange.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstring>
#include <mutex>

namespace geo {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kReceiveBuffer = 128 * 1024;  // bytes curl reads from the socket at once

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && std::strchr(" \t\r\n", text.back())) text.remove_suffix(1);
  return text;
}

std::string FormBody(const std::vector<std::pair<std::string, std::string>>& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += UrlEncode(name) + "=" + UrlEncode(value);
  }
  return body;
}

}  // namespace

void EnsureCurl() {
  static std::once_flag once;
  // call_once makes late callers wait until the first has finished, so no thread reaches
  // curl_easy_init with the library half set up.
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // With CURLOPT_NOSIGNAL, a write to a peer that hung up would raise SIGPIPE and end the
    // program; it is a failed transfer instead.
    std::signal(SIGPIPE, SIG_IGN);
  });
}

CurlExchange::CurlExchange(const HttpRequestSpec& spec, bool stream) : stream_(stream) {
  EnsureCurl();
  easy_ = curl_easy_init();
  if (easy_ == nullptr) {
    setup_error_ = "can't start an HTTP exchange";
    return;
  }
  Configure(spec);
}

// The easy handle goes first, since it still points at the form and the header list. Both free
// functions accept null, so an exchange whose set-up stopped early ends here too.
CurlExchange::~CurlExchange() {
  if (easy_ != nullptr) curl_easy_cleanup(static_cast<CURL*>(easy_));
  curl_mime_free(static_cast<curl_mime*>(mime_));
  curl_slist_free_all(static_cast<curl_slist*>(header_list_));
}

void CurlExchange::Configure(const HttpRequestSpec& spec) {
  CURL* easy = static_cast<CURL*>(easy_);
  const bool web = spec.url.starts_with("http://") || spec.url.starts_with("https://");
  if (!web) {
    setup_error_ = "not an http or https URL: " + spec.url;
    return;
  }
  // curl keeps this pointer for the life of the handle, so error_text_ must not be resized or
  // reassigned after this.
  error_text_.assign(CURL_ERROR_SIZE, '\0');
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text_.data());
  curl_easy_setopt(easy, CURLOPT_URL, spec.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: we run in threads
  // Only the web: a redirect to file:// or another scheme is refused.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // The system's certificate store checks every https peer and its name.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBuffer);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "geocourse");
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlExchange::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlExchange::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (spec.timeout.count() > 0) {
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(spec.timeout.count()));
  }
  if (spec.rangeFrom) {
    const std::string range = fmt::format("{}-", std::max<std::int64_t>(*spec.rangeFrom, 0));
    curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());  // curl copies option texts
  }

  curl_slist* headers = nullptr;
  for (const auto& [name, value] : spec.headers) {
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }
  // curl copies each line but not the list itself, so the list stays in header_list_ until the
  // destructor.
  header_list_ = headers;
  if (headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  switch (spec.method) {
    case HttpMethod::Get:
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      break;
    case HttpMethod::Head:
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
      break;
    case HttpMethod::Post:
      if (spec.files.empty()) {
        const std::string body = FormBody(spec.form);
        // The size must be set before COPYPOSTFIELDS, which copies at once and uses it as the
        // length. A copy is needed because body is gone after the break.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        break;
      }
      curl_mime* mime = curl_mime_init(easy);
      mime_ = mime;
      for (const auto& [name, value] : spec.form) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
      }
      for (const HttpFilePart& file : spec.files) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, file.field.c_str());
        curl_mime_filename(part, file.fileName.c_str());
        if (!file.contentType.empty()) curl_mime_type(part, file.contentType.c_str());
        curl_mime_data(part, file.bytes.data(), file.bytes.size());
      }
      curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
      break;
  }
}

std::size_t CurlExchange::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  static_cast<CurlExchange*>(self)->HeaderLine(std::string_view(data, size * count));
  return size * count;
}

std::size_t CurlExchange::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  return static_cast<CurlExchange*>(self)->Body(data, size * count);
}

void CurlExchange::HeaderLine(std::string_view line) {
  NoteActivity();
  if (line.starts_with("HTTP/")) {  // a new answer: an earlier one was a redirect or a 100
    response_.headers.clear();
    response_.contentLength = -1;
    const auto space = line.find(' ');
    int status = 0;
    if (space != std::string_view::npos) {
      std::from_chars(line.data() + space + 1, line.data() + line.size(), status);
    }
    response_.status = status;
    return;
  }
  const std::string_view text = Trim(line);
  // An empty line closes a header block, but not always the last one. A 302 with a location leaves
  // headers_done_ false, because curl goes on to the next answer; a 304 without one counts as
  // final.
  if (text.empty()) {
    const bool interim = response_.status >= 100 && response_.status < 200;
    const bool followed =
        response_.status >= 300 && response_.status < 400 && response_.headers.contains("location");
    if (!interim && !followed) headers_done_ = true;
    return;
  }
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return;
  std::string name = Lower(Trim(text.substr(0, colon)));
  const std::string_view value = Trim(text.substr(colon + 1));
  if (name == "content-length") {
    std::int64_t length = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // Text that is no number, a negative number or one too big for 64 bits all count as unknown,
    // -1.
    response_.contentLength = error == std::errc() && length >= 0 ? length : -1;
  }
  response_.headers[std::move(name)] = std::string(value);
}

std::size_t CurlExchange::Body(const char* data, std::size_t size) {
  headers_done_ = true;  // a body byte means the final answer's headers are all in
  // Waiting bytes are those past read_at_, not the whole body. On a pause nothing is stored or
  // counted, otherwise the bytes curl repeats later would appear twice.
  if (stream_ && response_.body.size() - read_at_ >= kStreamBuffer) {
    paused_ = true;
    return CURL_WRITEFUNC_PAUSE;  // curl hands the same bytes again after Resume
  }
  NoteActivity();
  response_.body.append(data, size);
  received_ += static_cast<std::int64_t>(size);
  return size;
}

std::int64_t CurlExchange::Take(char* buffer, std::int64_t size) {
  const auto count = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), response_.body.size() - read_at_);
  std::memcpy(buffer, response_.body.data() + read_at_, count);
  read_at_ += count;
  // Taken bytes stay at the front until the buffer is drained, which spares moving the rest. With
  // 100 bytes waiting, a Take of 64 gives 64 and sets read_at_ to 64; the next gives 36 and resets
  // both.
  if (read_at_ == response_.body.size()) {
    response_.body.clear();
    read_at_ = 0;
  }
  return static_cast<std::int64_t>(count);
}

void CurlExchange::Resume() {
  if (!paused_ || hasWaiting()) return;
  // Cleared before the call, because curl may deliver the held bytes from inside curl_easy_pause
  // and Body may then set it again.
  paused_ = false;
  curl_easy_pause(static_cast<CURL*>(easy_), CURLPAUSE_CONT);
}

void CurlExchange::Finish(int code, const std::string& reason) {
  finished_ = true;
  CURL* easy = static_cast<CURL*>(easy_);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  if (status != 0) response_.status = static_cast<int>(status);
  char* url = nullptr;
  curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
  if (url != nullptr) response_.finalUrl = url;
  // A given reason wins, then curl's detailed message, then its general text for the code. On
  // success error stays empty, even for a 404: only the transfer is judged.
  if (!reason.empty()) {
    response_.error = reason;
  } else if (code != CURLE_OK) {
    // Reading through c_str() stops at the first zero byte; error_text_ itself is CURL_ERROR_SIZE
    // long, so its own empty() would not tell whether curl wrote a message.
    const std::string detail = error_text_.c_str();
    response_.error = detail.empty() ? curl_easy_strerror(static_cast<CURLcode>(code)) : detail;
  }
}

}  // namespace geo
