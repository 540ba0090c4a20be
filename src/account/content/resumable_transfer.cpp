/*
 * Brings a local file up to a remote file's length over HTTP, continuing from the bytes already on
 * disk. The length comes from a separate HEAD request and is handed in with the plan.
 * ResumeTransfer claims the file, takes its size as the resume point, lets StartOfBody judge the
 * answer's status and headers, and only then writes the body in pieces at explicit offsets. The
 * file's size is the only record of progress, so what is on disk must stay a true beginning of the
 * remote file.
 */
#include "account/content/resumable_transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <fmt/core.h>

#include "account/content/file_claim.h"
#include "platform/net/http.h"

namespace geo {
namespace {

constexpr std::int64_t kChunk = 8192;  // bytes read and written at once

// Reads errno, so call it straight after the failed system call.
std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// A local file open for writing, closed on every path.
class OutputFile {
 public:
  ~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  Result<void> Open(const std::string& path) {
    // No O_TRUNC: the bytes already there are what the transfer goes on from.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return Failure{SystemError("can't open " + path)};
    return {};
  }
  Result<std::int64_t> Size() const {
    struct stat info{};
    if (::fstat(fd_, &info) != 0) return Failure{SystemError("can't read the file's length")};
    return static_cast<std::int64_t>(info.st_size);
  }
  Result<void> CutTo(std::int64_t length) {
    if (::ftruncate(fd_, length) != 0) return Failure{SystemError("can't shorten the file")};
    return {};
  }
  Result<void> WriteAt(std::int64_t offset, const char* bytes, std::int64_t size) {
    // pwrite may take fewer bytes than asked: if 5000 of 8192 go out, the next pass writes 3192 at
    // offset + 5000. An interrupted call is repeated, while a result of 0 counts as a failure, so
    // the loop can't spin.
    while (size > 0) {
      const ssize_t wrote = ::pwrite(fd_, bytes, static_cast<std::size_t>(size), offset);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return Failure{SystemError("can't write the file")};
      bytes += wrote;
      size -= wrote;
      offset += wrote;
    }
    return {};
  }

 private:
  int fd_ = -1;
};

// "bytes 100-199/1000" → first byte 100 and total 1000 (-1 for "*"); nothing when malformed.
bool ParseContentRange(std::string_view text, std::int64_t& first, std::int64_t& total) {
  if (!text.starts_with("bytes ")) return false;
  text.remove_prefix(6);
  const auto dash = text.find('-'), slash = text.find('/');
  if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash) {
    return false;
  }
  if (std::from_chars(text.data(), text.data() + dash, first).ec != std::errc()) return false;
  const std::string_view rest = text.substr(slash + 1);
  if (rest == "*") {
    total = -1;
    return true;
  }
  return std::from_chars(rest.data(), rest.data() + rest.size(), total).ec == std::errc();
}

TransferResult Fail(std::int64_t have, bool fetched, std::string error) {
  return {.end = TransferEnd::Failed, .have = have, .fetched = fetched, .error = std::move(error)};
}

// Where the answer's body belongs in the file, or why it belongs nowhere.
Result<std::int64_t> StartOfBody(const HttpResponse& head, std::int64_t have, std::int64_t length) {
  // With 300 of 1000 bytes held, a 206 for 300-999/1000 gives 300 and a 200 gives 0, which makes
  // the caller start again. A 200 without a length is let through, since the caller counts the
  // bytes anyway.
  if (head.status == 200) {
    if (head.contentLength >= 0 && head.contentLength != length) {
      return Failure{fmt::format("the server gives {} bytes, having announced {}",
                                 head.contentLength, length)};
    }
    return 0;  // the whole file again: a server that knows no ranges
  }
  if (head.status != 206) return Failure{head.Describe()};
  std::int64_t first = -1, total = -1;
  const auto range = head.headers.find("content-range");
  if (range == head.headers.end() || !ParseContentRange(range->second, first, total)) {
    return Failure{"a partial answer without a usable Content-Range"};
  }
  if (first != have) {
    return Failure{fmt::format("asked for the bytes from {}, given those from {}", have, first)};
  }
  if (total >= 0 && total != length) {
    return Failure{fmt::format("the file has {} bytes now, not {}", total, length)};
  }
  return first;
}

}  // namespace

float FractionOf(std::int64_t have, std::int64_t total) {
  // Also covers a total of 0, which would otherwise be a divisor below.
  if (have >= total) return 1.0f;
  const auto fraction = static_cast<float>(static_cast<double>(have) / static_cast<double>(total));
  return std::min(fraction, std::nextafter(1.0f, 0.0f));
}

Result<std::int64_t> RemoteLength(const std::string& url, const LengthRequest& request) {
  const HttpResponse head = HttpClient::Fetch({.method = HttpMethod::Head,
                                               .url = url,
                                               .timeout = request.timeout,
                                               .stallTimeout = request.stall,
                                               .stopRequested = request.stopped});
  if (!head.ok()) return Failure{"the length request failed: " + head.Describe()};
  if (head.contentLength < 0) return Failure{"the length request gave no length"};
  return head.contentLength;
}

TransferResult ResumeTransfer(const TransferPlan& plan) {
  // Taken before the file is opened and held until the return, so the size read below is read
  // under the claim. An empty claim is reported as Stopped.
  const auto claim = FileClaim::Take(plan.path, plan.stopped);
  if (!claim) return {.end = TransferEnd::Stopped};
  const auto folder = std::filesystem::path(plan.path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) return Fail(0, false, "can't make the folder " + folder.string());

  OutputFile file;
  if (auto opened = file.Open(plan.path); !opened) return Fail(0, false, opened.error());
  const auto size = file.Size();
  if (!size) return Fail(0, false, size.error());
  std::int64_t have = *size;
  // Nothing is requested and started isn't called. A planned length of 0 ends here too, with the
  // file created if it was missing.
  if (have >= plan.length) return {.end = TransferEnd::Complete, .have = have};

  if (plan.started) plan.started();
  HttpRequestSpec spec{.url = plan.url, .stallTimeout = plan.stall, .stopRequested = plan.stopped};
  if (have > 0 || plan.rangeForNewFile) spec.rangeFrom = have;
  auto stream = HttpClient::Open(spec);
  if (!stream) {
    // A stop can make the opening fail, so it is asked about before a failure is reported.
    if (plan.stopped && plan.stopped()) return {.end = TransferEnd::Stopped, .have = have};
    return Fail(have, true, stream.error());
  }
  const auto start = StartOfBody((*stream)->head(), have, plan.length);
  if (!start) return Fail(have, true, start.error());
  if (*start != have) {
    // WriteAt overwrites without shortening. If 300 old bytes stayed and a stop came after 100 new
    // ones, the size would still say 300 and the next transfer would go on from there.
    if (auto cut = file.CutTo(*start); !cut) return Fail(have, true, cut.error());
    have = *start;
  }
  const std::int64_t began_at = have;

  char chunk[kChunk];
  while (true) {
    const std::int64_t got = (*stream)->Read(chunk, kChunk);
    // Asked before got is looked at, so a read cut short by the stop isn't reported as a failure;
    // a piece just read is dropped.
    if (plan.stopped && plan.stopped()) {
      return {.end = TransferEnd::Stopped, .have = have, .fetched = true};
    }
    if (got < 0) return Fail(have, true, (*stream)->head().Describe());
    if (got == 0) break;
    // Checked before writing: with 900 of 1000 bytes held, a piece of 200 would end at 1100.
    if (have + got > plan.length) {
      // Past the announced end the bytes are not the file's: take back this transfer's.
      (void)file.CutTo(began_at);
      return Fail(began_at, true, fmt::format("the server sent more than {} bytes", plan.length));
    }
    if (auto wrote = file.WriteAt(have, chunk, got); !wrote) return Fail(have, true, wrote.error());
    have += got;
    if (plan.progressed) plan.progressed(have);
  }
  if (have != plan.length) {
    return Fail(have, true, fmt::format("the body ended at {} of {} bytes", have, plan.length));
  }
  return {.end = TransferEnd::Complete, .have = have, .fetched = true};
}

}  // namespace geo
