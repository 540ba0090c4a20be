#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/result.h"

// The body shared by the two downloaders: a remote file's length, and a transfer that goes on
// from the bytes a local file already has. Runs on a worker thread, on the blocking client.
namespace geo {

struct LengthRequest {
  std::chrono::milliseconds timeout{0};  // zero: only the stall time-out
  std::chrono::milliseconds stall{30'000};
  std::function<bool()> stopped;
};

// The length by a HEAD request. A failure when the exchange fails, the status is not 2xx or
// the answer gives no length: a length of 0 is never a stand-in for "unknown".
Result<std::int64_t> RemoteLength(const std::string& url, const LengthRequest& request);

struct TransferPlan {
  std::string url;
  std::string path;             // the local file; its folder is made when missing
  std::int64_t length = 0;      // the remote file's, from RemoteLength
  bool rangeForNewFile = true;  // send "bytes=0-" to a new file too
  std::chrono::milliseconds stall{30'000};
  std::function<bool()> stopped;                      // asked after each read
  std::function<void()> started;                      // once, just before the GET
  std::function<void(std::int64_t have)> progressed;  // after each write: bytes in the file
};

enum class TransferEnd {
  Complete,  // the file has `length` bytes
  Stopped,   // `stopped` said so; the file keeps what was written
  Failed,    // see `error`; the file keeps what was written, never a wrong byte
};

struct TransferResult {
  TransferEnd end = TransferEnd::Failed;
  std::int64_t have = 0;  // bytes in the file at the end
  bool fetched = false;   // a GET was sent
  std::string error;
};

// have / total as the downloaders report it: below 1 until the last byte is in, since a float
// rounds 199999999 / 200000000 up to 1.
float FractionOf(std::int64_t have, std::int64_t total);

// Brings the file at plan.path to the remote file's length, going on from its current length by
// a byte range. A whole-file answer to the range starts the file again; an error status, a range
// that starts elsewhere, or lengths that disagree fail before a byte is written. Completion is
// counted in bytes: a body that ends early or runs past the length fails. Holds the file's
// FileClaim for the whole transfer.
TransferResult ResumeTransfer(const TransferPlan& plan);

}  // namespace geo
